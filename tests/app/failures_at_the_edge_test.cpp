// Failures nobody below the shell reports: something thrown in a handler, in
// a save as the user goes, in the closing, at the end from outside, inside
// the preferences window or on the command line. None reaches Qt's event loop; the week is kept and
// the failure told as what it is.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/start/command_line.h"
#include "app/windows/frm_main.h"
#include "full_week.h"
#include "main_window_fixture.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "log/failure_messages.h"
#include "log/log_file.h"
#include "week/main_window.h"

namespace hrk::app {
namespace {

namespace fs = std::filesystem;

constexpr int kLimitMs = 30000;  // for waits on events, never a measure of speed
const std::string kNoMemory = "Cannot allocate memory";

// From construction on, every new file a save makes runs out of memory.
class SavesThrow {
public:
    SavesThrow() {
        SetIoFaultHook([](IoStep step, const fs::path&) -> int {
            if (step == IoStep::Create) throw std::bad_alloc();
            return 0;
        });
    }
    ~SavesThrow() { SetIoFaultHook({}); }
    SavesThrow(const SavesThrow&) = delete;
    SavesThrow& operator=(const SavesThrow&) = delete;
};

class FailuresAtTheEdge : public MainWindowFixture {
protected:
    void TypeShiftStart(const char* keys, int d = 0) {
        QTest::keyClicks(window->WidgetFor(ClockControl(EntryKind::ShiftStart, d)), QString::fromLatin1(keys));
    }
    bool SessionSaved() const { return fs::exists(folder / kSessionFileName); }

    // The end from outside leaves every event loop with the order to stop;
    // the next test's boxes need them back.
    static void LetEventLoopsRunAgain() {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

TEST_F(FailuresAtTheEdge, AThrowInAHandlerPutsTheWeekBackAndIsTold) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::string reason;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("the printer caught fire"); },
         "the printer caught fire"},
        {"no memory", [] { throw std::bad_alloc(); }, kNoMemory},
        {"a file system's failure",
         [] {
             throw fs::filesystem_error("status", "folder/hrk.ses", std::make_error_code(std::errc::permission_denied));
         },
         "hrk.ses: Permission denied"},
        {"a system call's failure", [] { throw std::system_error(EIO, std::generic_category()); },
         "Input/output error"},
        {"something that is no exception", [] { throw 7; }, "An unknown failure"},
    };
    FrmMain& w = Open();
    TypeShiftStart("0830");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WeekSheet before = w.program().sheet;
        recorder.SetNextAnswer(Button::Ok);
        w.Run([&] {
            w.program().sheet.txtHoursWorked[0] = "half way";
            w.program().sheet.txtComment = "half way";
            c.fail();
        });
        EXPECT_EQ(w.program().sheet, before);
        ASSERT_FALSE(recorder.asked.empty());
        EXPECT_EQ(recorder.asked.back(), InterruptedActionMessage(c.reason));
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.HasEnded());
    }
    // The window goes on as before.
    TypeShiftStart("0900", 1);
    EXPECT_EQ(w.program().sheet.txtShiftStart[1].text, "09:00");
}

// CLEAR ALL runs out of memory as it writes the log: the week stays on the
// sheet and nothing is logged.
TEST_F(FailuresAtTheEdge, ARealHandlerThatThrowsKeepsTheWeek) {
    FrmMain& w = Open();
    TypeShiftStart("0830");
    const WeekSheet before = w.program().sheet;
    recorder.SetNextAnswer(Button::Ok);  // Confirm Clear
    recorder.SetNextAnswer(Button::Ok);  // the failure
    {
        const SavesThrow saves;
        w.Widget<QPushButton>({ControlId::cmdClearAll, 0})->click();
    }
    EXPECT_EQ(w.program().sheet, before);
    EXPECT_EQ(recorder.asked.back(), InterruptedActionMessage(kNoMemory));
    EXPECT_FALSE(fs::exists(folder / "hrklog.txt"));
    EXPECT_TRUE(w.AutosaveActive());
}

// Saving as the user goes throws when its pause ends: told once as the
// failed save it is, the week kept, and the next change saved.
TEST_F(FailuresAtTheEdge, ASaveThatThrowsAfterAPauseIsToldAsAFailedSave) {
    FrmMain& w = Open();
    {
        const SavesThrow saves;
        recorder.SetNextAnswer(Button::Ok);
        TypeShiftStart("0830");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.asked.empty(); }, kLimitMs));
    }
    EXPECT_EQ(recorder.asked, std::vector<Message>{IoFailureMessage(IoResult{false, "hrk.ses", kNoMemory}, true)});
    EXPECT_FALSE(SessionSaved());
    EXPECT_EQ(w.program().sheet.txtShiftStart[0].text, "08:30");
    TypeShiftStart("0900", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SessionSaved(); }, kLimitMs));
    EXPECT_EQ(test::ReadBytes(folder / kSessionFileName), WriteSession(w.program().sheet));
}

// The closing's save throws: the window stays open with its week, and the
// next closing saves it.
TEST_F(FailuresAtTheEdge, AClosingThatThrowsKeepsTheWindowOpen) {
    FrmMain& w = Open();
    TypeShiftStart("0830");
    recorder.SetNextAnswer(Button::Ok);
    {
        const SavesThrow saves;
        w.close();
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.HasEnded());
    EXPECT_EQ(recorder.asked.back(), InterruptedActionMessage(kNoMemory));
    EXPECT_EQ(w.program().sheet.txtShiftStart[0].text, "08:30");
    EXPECT_TRUE(w.AutosaveActive());
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(test::ReadBytes(folder / kSessionFileName), WriteSession(w.program().sheet));
}

// A signal to end, and the save throws: the program ends all the same, says
// on stderr that the week was not saved and why, and leaves the old file.
TEST_F(FailuresAtTheEdge, AnEndFromOutsideWhoseSaveThrowsEndsAndSaysSo) {
    test::WriteBytes(folder / kSessionFileName, WriteSession(WeekSheet{}));
    const std::string old = test::ReadBytes(folder / kSessionFileName);
    FrmMain& w = Open();
    TypeShiftStart("0830");
    const std::size_t asked = recorder.asked.size();
    testing::internal::CaptureStderr();
    {
        const SavesThrow saves;
        w.EndWithoutAsking();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(w.HasEnded());
    EXPECT_NE(said.find("the week has not been saved. The file \"hrk.ses\" could not be written: " + kNoMemory + "."),
              std::string::npos)
        << said;
    EXPECT_EQ(test::ReadBytes(folder / kSessionFileName), old);
    EXPECT_EQ(recorder.asked.size(), asked);
    LetEventLoopsRunAgain();
}

// OK in the preferences window runs out of memory saving hrk.cfg: the
// window closes as by CANCEL, and the main window tells it, with its week.
TEST_F(FailuresAtTheEdge, AThrowInThePreferencesWindowIsToldByTheMainWindow) {
    FrmMain& w = Open();
    TypeShiftStart("0830");
    const WeekSheet before = w.program().sheet;
    recorder.SetNextAnswer(Button::Yes);  // apply to the week
    recorder.SetNextAnswer(Button::Ok);   // the failure
    bool clicked = false;
    QTimer::singleShot(0, &w, [&] {
        QDialog* prefs = w.ui().prefsWindow();
        ASSERT_NE(prefs, nullptr);
        for (QPushButton* button : prefs->findChildren<QPushButton*>()) {
            if (button->text() != "&OK") continue;
            const SavesThrow saves;
            clicked = true;
            button->click();
            return;
        }
    });
    w.Action(MenuItem::mnuPrefs)->trigger();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(w.ui().prefsWindow(), nullptr);
    EXPECT_FALSE(w.program().prefs.IsHeld());
    EXPECT_EQ(recorder.asked.back(), InterruptedActionMessage(kNoMemory));
    EXPECT_EQ(w.program().sheet, before);
    EXPECT_FALSE(fs::exists(folder / "hrk.cfg"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.HasEnded());
}

// --export-csv runs out of memory as it writes: it says which file was not
// written and why, ends with 1, and leaves no file.
TEST(CommandLineAtTheEdge, AnExportThatThrowsSaysSoAndWritesNothing) {
    const test::TempFolder temp;
    WeekSheet week;
    test::FillEightToFiveWeek(week);
    week.txtWeekStart = "12/14/2026";
    week.txtWeekEnd = "12/20/2026";
    test::WriteBytes(temp.Path() / "hrklog.txt", LogHeader() + LogEntry(week));
    const fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    std::optional<int> code;
    testing::internal::CaptureStderr();
    {
        const SavesThrow saves;
        code = RunCommandLine({"chronoweekhourreckoner", "--export-csv", "out.csv"});
    }
    const std::string said = testing::internal::GetCapturedStderr();
    fs::current_path(before);
    EXPECT_EQ(code, std::optional<int>(1));
    EXPECT_EQ(said, "chronoweekhourreckoner: out.csv could not be written: " + kNoMemory + "\n");
    EXPECT_FALSE(fs::exists(temp.Path() / "out.csv"));
}

}  // namespace
}  // namespace hrk::app
