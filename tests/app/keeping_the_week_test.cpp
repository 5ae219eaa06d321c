// The real main window, offscreen: the week saved as the user goes, the end
// from outside, the caret of a click into a blank field, a viewer that cannot
// be started, and the lock that keeps one copy per folder.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/frm_main.h"
#include "app/widgets/mask_field.h"
#include "app/widgets/notes_field.h"
#include "app/platform/single_copy.h"
#include "main_window_fixture.h"
#include "qt_app.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "week/main_window_commands.h"
#include "week/weekly_log.h"

namespace hrk::app {
namespace {

namespace fs = std::filesystem;

constexpr int kLimitMs = 30000;  // for waits on events, never a measure of speed

class KeepingTheWeek : public MainWindowFixture {
protected:
    MaskField* Clock(EntryKind kind, int d) { return window->Widget<MaskField>(ClockControl(kind, d)); }

    static void Type(QWidget* target, const char* keys) { QTest::keyClicks(target, QString::fromLatin1(keys)); }

    bool SessionSaved() const { return fs::exists(folder / kSessionFileName); }
    WeekSheet SessionSheet() const { return ReadSession(test::ReadBytes(folder / kSessionFileName)).sheet; }
};

TEST_F(KeepingTheWeek, TypingIsSavedAfterAPauseNotAtEveryKey) {
    FrmMain& w = Open();
    Type(Clock(EntryKind::ShiftStart, 0), "0830");
    EXPECT_FALSE(SessionSaved());
    ASSERT_TRUE(QTest::qWaitFor([&] { return SessionSaved(); }, kLimitMs));
    EXPECT_EQ(SessionSheet().txtShiftStart[0].text, "08:30");
    EXPECT_EQ(test::ReadBytes(folder / kSessionFileName), WriteSession(w.program().sheet));

    // The notes count as a change too.
    w.Widget<NotesField>({ControlId::txtComment})->setFocus();
    Type(w.Widget<NotesField>({ControlId::txtComment}), "late bus");
    ASSERT_TRUE(QTest::qWaitFor([&] { return SessionSheet().txtComment == "late bus"; }, kLimitMs));
}

TEST_F(KeepingTheWeek, ClearAllSavesTheNewWeekBeforeTheHandlerReturns) {
    FrmMain& w = Open();
    Type(Clock(EntryKind::ShiftStart, 0), "0830");
    recorder.SetNextAnswer(Button::Ok);
    w.Widget<QPushButton>({ControlId::cmdClearAll})->click();
    ASSERT_TRUE(SessionSaved());
    EXPECT_EQ(SessionSheet().txtShiftStart[0].text, kBlankClock);
    EXPECT_NE(test::ReadBytes(folder / kLogFileName).find("08:30"), std::string::npos);
}

// Reset to Defaults deletes hrk.ses after the closing: a pause still running
// must not write it again.
TEST_F(KeepingTheWeek, NothingWritesTheSessionAgainAfterAReset) {
    FrmMain& w = Open();
    Type(Clock(EntryKind::ShiftStart, 0), "0830");
    recorder.SetNextAnswer(Button::Yes);
    recorder.SetNextAnswer(Button::Ok);
    w.Action(MenuItem::mnuReset)->trigger();
    EXPECT_FALSE(SessionSaved());
    EXPECT_FALSE(w.AutosaveActive());
    EXPECT_FALSE(w.autosaveTimerRunning());
    w.EndAutosavePause();
    EXPECT_FALSE(SessionSaved());
}

// A signal or the end of the desktop session while a box waits for an
// answer: the week as it stands is saved, the box goes, the command takes
// the safe answer, and nothing more is asked.
TEST_F(KeepingTheWeek, EndingFromOutsideWhileABoxIsOpenSavesAndAsksNothingMore) {
    FrmMain& w = Open();
    Type(Clock(EntryKind::ShiftStart, 0), "0830");
    QTimer::singleShot(0, &w, [&] { w.EndWithoutAsking(); });
    w.Widget<QPushButton>({ControlId::cmdClearAll})->click();  // the real box: nobody answers it

    EXPECT_TRUE(w.HasEnded());
    ASSERT_TRUE(SessionSaved());
    EXPECT_EQ(SessionSheet().txtShiftStart[0].text, "08:30");
    EXPECT_FALSE(fs::exists(folder / kLogFileName)) << "CLEAR ALL went on without its answer";
    const std::size_t asked = recorder.asked.size();
    w.Action(MenuItem::mnuView)->trigger();
    w.close();
    EXPECT_EQ(recorder.asked.size(), asked);

    // Ending left every event loop with the order to stop; the next test's
    // boxes need them back.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// A corrupt hrk.cfg found by a calculation: the closing saves the week as
// it always has, and from then on nothing is written behind the report.
TEST_F(KeepingTheWeek, NothingIsSavedAsYouGoOnceACorruptFileIsReported) {
    FrmMain& w = Open();
    Type(Clock(EntryKind::ShiftStart, 0), "0830");
    ASSERT_TRUE(w.autosaveTimerRunning());
    test::WriteBytes(folder / "hrk.cfg", "");
    recorder.SetNextAnswer(Button::Ok);
    w.Widget<QPushButton>({ControlId::cmdCalculate})->click();

    EXPECT_TRUE(w.HasEnded());
    EXPECT_FALSE(w.AutosaveActive());
    EXPECT_FALSE(w.autosaveTimerRunning());
    EXPECT_EQ(SessionSheet().txtShiftStart[0].text, "08:30");
    EXPECT_FALSE(fs::exists(folder / "hrk.cfg"));

    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(KeepingTheWeek, AClickIntoABlankClockFieldPutsTheCaretAtTheStart) {
    FrmMain& w = Open();
    MaskField* blank = Clock(EntryKind::ShiftStart, 1);
    const QPoint middle = blank->rect().center();
    ASSERT_GT(blank->cursorPositionAt(middle), 0);

    w.Widget<NotesField>({ControlId::txtComment})->setFocus();
    QTest::mouseClick(blank, Qt::LeftButton, {}, middle);
    EXPECT_EQ(blank->cursorPosition(), 0);
    Type(blank, "0830");
    EXPECT_EQ(w.program().sheet.txtShiftStart[1].text, "08:30");
    EXPECT_EQ(w.program().sheet.txtLunchStart[1].text, kBlankClock);

    // A field that holds a time keeps the caret where the click put it.
    w.Widget<NotesField>({ControlId::txtComment})->setFocus();
    QTest::mouseClick(blank, Qt::LeftButton, {}, middle);
    EXPECT_EQ(blank->cursorPosition(), blank->cursorPositionAt(middle));

    // So does a second click into a blank field that has the focus already.
    MaskField* other = Clock(EntryKind::ShiftStart, 2);
    QTest::mouseClick(other, Qt::LeftButton, {}, middle);
    ASSERT_EQ(other->cursorPosition(), 0);
    QTest::mouseClick(other, Qt::LeftButton, {}, middle);
    EXPECT_EQ(other->cursorPosition(), other->cursorPositionAt(middle));
}

// xdg-open stand-ins on a PATH of the test's own.
class NoViewer : public KeepingTheWeek {
protected:
    void SetUp() override {
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.Path().string()));
        test::WriteBytes(folder / kLogFileName, "log\r\n");
        test::WriteBytes(folder / "hrk.txt", "read me\r\n");
    }
    void TearDown() override {
        qputenv("PATH", savedPath_);
        KeepingTheWeek::TearDown();
    }

    void FakeOpener(int exitCode) {
        const fs::path opener = bin / "xdg-open";
        test::WriteBytes(
            opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.args\"\nexit " + std::to_string(exitCode) + "\n");
        fs::permissions(opener, fs::perms::owner_all);
    }

    // Waits until no starter is left, so that a late report would be seen.
    void WaitForStarters() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChildren<QProcess*>().isEmpty(); }, kLimitMs));
    }

    const test::TempFolder bin;

private:
    QByteArray savedPath_;
};

TEST_F(NoViewer, TheUserIsToldWhereTheFileIsWhenNoViewerStarts) {
    struct Case {
        const char* name;
        std::optional<int> opener;  // none: no xdg-open at all
    };
    for (const Case& c : {Case{"no xdg-open", std::nullopt}, Case{"no application for text files", 3}}) {
        SCOPED_TRACE(c.name);
        fs::remove(bin / "xdg-open");
        if (c.opener) FakeOpener(*c.opener);
        FrmMain& w = Open();
        for (QAction* command : {w.Action(MenuItem::mnuView), w.Action(MenuItem::mnuReadMe)}) {
            const std::string file = command == w.Action(MenuItem::mnuView) ? kLogFileName : "hrk.txt";
            recorder.asked.clear();
            recorder.SetNextAnswer(Button::Ok);
            const int beeps = recorder.beeps;
            command->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.asked.empty(); }, kLimitMs));
            const std::string full = fs::weakly_canonical(folder / file).string();
            EXPECT_EQ(recorder.asked.front(), NoViewerMessage(full));
            EXPECT_NE(recorder.asked.front().text.find(full), std::string::npos);
            EXPECT_EQ(recorder.beeps, beeps + 1);
            if (c.opener) {
                // One argument, the full path, no shell in between.
                EXPECT_EQ(test::ReadBytes(bin / "xdg-open.args"), "1|" + full);
            }
            WaitForStarters();
            EXPECT_EQ(recorder.asked.size(), 1u);
        }
        window.reset();
    }
}

TEST_F(NoViewer, AViewerThatStartsIsNotReported) {
    FakeOpener(0);
    FrmMain& w = Open();
    recorder.SetNextAnswer(Button::Ok);  // a report would not wait for an answer
    w.Action(MenuItem::mnuView)->trigger();
    WaitForStarters();
    EXPECT_TRUE(fs::exists(bin / "xdg-open.args"));
    EXPECT_TRUE(recorder.asked.empty());
}

// The lock, in a runtime folder of the test's own.
class OneCopyPerFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }
    void SetUp() override {
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.Path().string()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", savedRuntime_); }

    QString Folder(const test::TempFolder& f) const { return QString::fromStdString(f.Path().string()); }

    const test::TempFolder runtime;
    const test::TempFolder work;

private:
    QByteArray savedRuntime_;
};

TEST_F(OneCopyPerFolder, TheFirstCopyHoldsTheFolderOutsideIt) {
    SingleCopy first(Folder(work));
    ASSERT_EQ(first.Claim(), SingleCopy::Outcome::First);
    // In the folder only the empty file other users' copies are kept out by.
    std::vector<std::string> inFolder;
    for (const auto& entry : fs::directory_iterator(work.Path())) inFolder.push_back(entry.path().filename().string());
    EXPECT_EQ(inFolder, std::vector<std::string>{".hrk.lock"});
    EXPECT_EQ(fs::file_size(SingleCopy::FolderLockPath(Folder(work)).toStdString()), 0u);
    EXPECT_EQ(fs::path(SingleCopy::LockPath(Folder(work)).toStdString()).parent_path(), runtime.Path());
    // Another folder is another copy's, however it is spelt.
    const test::TempFolder elsewhere;
    SingleCopy second(Folder(elsewhere));
    EXPECT_EQ(second.Claim(), SingleCopy::Outcome::First);
    EXPECT_EQ(SingleCopy::BaseName(Folder(work) + "/./"), SingleCopy::BaseName(Folder(work)));
}

TEST_F(OneCopyPerFolder, ALockHeldByARunningCopyThatCannotBeAskedStopsTheSecond) {
    // The first copy holds the folder but does not listen yet.
    SingleCopy running(Folder(work));
    ASSERT_EQ(running.Claim(), SingleCopy::Outcome::First);
    SingleCopy second(Folder(work));
    EXPECT_EQ(second.Claim(), SingleCopy::Outcome::OtherRunning);
    EXPECT_EQ(SingleCopy::AlreadyRunningText(), "Chronoweekhourreckoner is already running in this folder.");
}

// A copy that died (kill -9, a power cut) leaves its lock file behind, empty
// or naming it; only a running copy holds the folder.
TEST_F(OneCopyPerFolder, ALockFileLeftBehindNeverBlocks) {
    const std::string lock = SingleCopy::LockPath(Folder(work)).toStdString();
    for (const char* left : {"", "4242\n"}) {
        SCOPED_TRACE(left);
        test::WriteBytes(lock, left);
        SingleCopy copy(Folder(work));
        EXPECT_EQ(copy.Claim(), SingleCopy::Outcome::First);
    }
    {
        SingleCopy first(Folder(work));
        ASSERT_EQ(first.Claim(), SingleCopy::Outcome::First);
    }
    SingleCopy next(Folder(work));
    EXPECT_EQ(next.Claim(), SingleCopy::Outcome::First);
}

}  // namespace
}  // namespace hrk::app
