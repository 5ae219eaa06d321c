#include "week/autosave.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "handlers.h"
#include "full_week.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "log/failure_messages.h"
#include "week/main_window.h"
#include "week/main_window_commands.h"
#include "week/preferences_window.h"
#include "week/weekly_log.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A single-shot timer on a clock the test moves by hand.
class FakeTimer : public AutosaveTimer {
public:
    void Start(milliseconds delay) override { due_ = now_ + delay; }
    void Stop() override { due_.reset(); }
    bool Running() const { return due_.has_value(); }

    // Lets time pass; the timer runs out on the way when it is due.
    void Advance(milliseconds step) {
        now_ += step;
        if (due_ && *due_ <= now_) {
            due_.reset();
            if (onTimeout) onTimeout();
        }
    }

    std::function<void()> onTimeout;

private:
    milliseconds now_{0};
    std::optional<milliseconds> due_;
};

class AutosaveTest : public ::testing::Test {
protected:
    AutosaveTest() {
        program.folder = folder.Path();
        ui.onFocus = [this](Control c) { test::MarkClockFocus(program, c); };
        timer.onTimeout = [this] { autosave.TimerFired(); };
        handlers.onWeekReplaced = [this](Program&) { autosave.SaveNow(); };
    }

    // The week on screen, as the start leaves it.
    void StartWeek() {
        Form_Load(program);
        autosave.Begin();
    }

    // One handler's worth of change, as the shell reports it.
    void Type(const std::string& shiftStart, int d = 0) {
        autosave.HandlerStarted();
        program.sheet.txtShiftStart[d].text = shiftStart;
        autosave.HandlerEnded();
    }

    bool Saved() const { return fs::is_regular_file(folder / kSessionFileName); }
    std::string OnDisk() const { return test::ReadBytes(folder / kSessionFileName); }
    std::string Expected() const { return WriteSession(program.sheet); }

    test::TempFolder folder;
    test::FakeUi ui;
    test::Handlers handlers;  // the week replaced goes to saving as you go, as in the window
    MainWindow program{ui, handlers};
    FakeTimer timer;
    int saves = 0;
    IoResult nextResult{};
    Autosave autosave{program, timer, [this](const Program& p, std::string_view session) {
                          ++saves;
                          return nextResult ? Autosave::SaveSessionFile(p, session) : nextResult;
                      }};
};

TEST_F(AutosaveTest, AChangeAndAPauseSaveTheSheet) {
    StartWeek();
    Type("08:30");
    timer.Advance(999ms);
    EXPECT_FALSE(Saved());
    timer.Advance(1ms);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(OnDisk(), Expected());
    EXPECT_EQ(saves, 1);
}

TEST_F(AutosaveTest, ABurstOfChangesIsSavedOnceAfterTheLast) {
    StartWeek();
    const char* const keys[] = {"0-:--", "08:--", "08:3-", "08:30"};
    for (int i = 0; i < 12; ++i) {
        Type(keys[i % 4], i / 4);
        timer.Advance(400ms);
    }
    EXPECT_EQ(saves, 0);
    timer.Advance(600ms);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(OnDisk(), Expected());
    // Nothing changed since: no more writes, however long the pause.
    timer.Advance(10s);
    EXPECT_EQ(saves, 1);
}

TEST_F(AutosaveTest, NothingIsWrittenWithoutAChange) {
    StartWeek();
    // A handler that changes nothing (a refused key), and one that changes a
    // field and puts it back before the pause ends.
    autosave.HandlerStarted();
    autosave.HandlerEnded();
    Type("08:30");
    Type(std::string(kBlankClock));
    timer.Advance(5s);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(Saved());
}

TEST_F(AutosaveTest, APauseThatEndsWhileAHandlerWaitsSavesWhenItHasEnded) {
    StartWeek();
    autosave.HandlerStarted();
    program.sheet.txtShiftStart[0].text = "08:30";
    autosave.SheetMayHaveChanged();  // the notes, say, typed before the box
    timer.Advance(2s);
    EXPECT_EQ(saves, 0);
    program.sheet.txtHoursWorked[0] = "half way";
    autosave.HandlerEnded();
    timer.Advance(1s);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(OnDisk(), Expected());
}

TEST_F(AutosaveTest, ASheetNeverSetUpIsNeverWritten) {
    // A corrupt hrk.cfg stopped the new week: the clock texts are still empty.
    autosave.Begin();
    autosave.HandlerStarted();
    program.sheet.txtComment = "typed while the warning was up";
    autosave.HandlerEnded();
    timer.Advance(5s);
    EXPECT_TRUE(autosave.SaveNow());
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(fs::exists(folder / kSessionFileName));
}

TEST_F(AutosaveTest, AKeptUnreadableSessionIsNeverWrittenOver) {
    // A folder where hrk.ses should be cannot be read as one.
    fs::create_directory(folder / kSessionFileName);
    StartWeek();
    ASSERT_TRUE(program.keepUnreadableSession);
    Type("08:30");
    timer.Advance(5s);
    EXPECT_TRUE(autosave.SaveNow());
    ui.SetNextAnswer(Button::Ok);
    cmdClearAll_Click(program);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(fs::is_directory(folder / kSessionFileName));
}

TEST_F(AutosaveTest, ClearAllSavesTheNewWeekAtOnceSoTheLogAndSessionAgree) {
    StartWeek();
    autosave.HandlerStarted();
    test::FillEightToFiveWeek(program.sheet);
    autosave.HandlerEnded();
    ASSERT_FALSE(Saved());

    ui.SetNextAnswer(Button::Ok);
    autosave.HandlerStarted();
    cmdClearAll_Click(program);
    // Killed here, before any pause: the file already holds the new week.
    ASSERT_TRUE(Saved());
    EXPECT_EQ(OnDisk(), Expected());
    autosave.HandlerEnded();
    EXPECT_EQ(program.sheet.txtShiftStart[0].text, kBlankClock);
    EXPECT_FALSE(timer.Running());
    const std::string log = test::ReadBytes(folder / kLogFileName);
    std::size_t entries = 0;
    for (std::size_t at = log.find("Monday"); at != std::string::npos; at = log.find("Monday", at + 1)) ++entries;
    EXPECT_GE(entries, 1u);
    EXPECT_EQ(saves, 1);
}

TEST_F(AutosaveTest, ApplyingPreferencesSavesTheConvertedWeekBeforeTheTotalsBox) {
    StartWeek();
    autosave.HandlerStarted();
    test::FillEightToFiveWeek(program.sheet);
    program.sheet.txtTotalHoursWorked = "01.00 hrs.";  // calculated before the last changes
    autosave.HandlerEnded();

    program.prefs.Get().optTwelveHr_optTwentyFourHr.SelectSecond();
    ui.SetNextAnswer(Button::Yes);
    std::optional<std::string> atTotalsBox;
    ui.onAsk = [&](const Message& m) {
        if (m.title == "Totals Updated") atTotalsBox = Saved() ? OnDisk() : "(none)";
    };
    cmdOK_Click(program);

    ASSERT_TRUE(Saved());
    EXPECT_EQ(OnDisk(), Expected());
    EXPECT_FALSE(program.sheet.IsTwelveHourMode());
    EXPECT_EQ(OnDisk().substr(0, 7), "#FALSE#");
    ASSERT_TRUE(atTotalsBox.has_value());
    EXPECT_EQ(*atTotalsBox, OnDisk());
}

TEST_F(AutosaveTest, AFailureIsReportedOnceUntilASaveSucceeds) {
    StartWeek();
    std::vector<bool> reports;
    const IoResult full{false, "hrk.ses", "No space left on device"};
    handlers.onAutosaveFailed = [&](const Message& message, const std::string& line, bool first) {
        // The failure of hrk.ses, in the words the window shows and prints.
        EXPECT_EQ(line, IoFailureLine(full, true));
        EXPECT_EQ(message.text, IoFailureMessage(full, true).text);
        reports.push_back(first);
    };
    nextResult = full;
    Type("08:30");
    timer.Advance(1s);
    // The same sheet is not tried again at every pause, only after a change.
    timer.Advance(5s);
    EXPECT_EQ(saves, 1);
    Type("09:30");
    timer.Advance(1s);
    nextResult = IoResult{};
    Type("10:30");
    timer.Advance(1s);
    nextResult = IoResult{false, "hrk.ses", "No space left on device"};
    Type("11:30");
    timer.Advance(1s);
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(saves, 4);
}

// The folder's sync failing after the rename: the sheet is in hrk.ses, so
// it is not written again, and the user hears of it once.
TEST_F(AutosaveTest, AFailureAfterTheRenameCountsAsWrittenAndIsToldOnce) {
    StartWeek();
    std::vector<bool> reports;
    IoResult afterRename{false, "hrk.ses", "Input/output error"};
    afterRename.committed = true;
    handlers.onAutosaveFailed = [&](const Message&, const std::string& line, bool first) {
        // Told as a failure after the rename.
        EXPECT_EQ(line, IoFailureLine(afterRename, true));
        EXPECT_NE(line, IoFailureLine(IoResult{false, "hrk.ses", "Input/output error"}, true));
        reports.push_back(first);
    };
    nextResult = afterRename;
    Type("08:30");
    timer.Advance(1s);
    // Typed back and forth to the same sheet: nothing new to write.
    Type("09:30");
    Type("08:30");
    timer.Advance(5s);
    EXPECT_EQ(saves, 1);
    Type("10:30");
    timer.Advance(1s);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(AutosaveTest, NothingIsWrittenOnceEnded) {
    StartWeek();
    Type("08:30");
    autosave.End();
    timer.Advance(5s);
    EXPECT_TRUE(autosave.SaveNow());
    ui.SetNextAnswer(Button::Ok);
    cmdClearAll_Click(program);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(Saved());
}

// The closing's save failed and the user kept the window: the week is not on
// disk, so saving goes on, and its failures no longer bring up boxes.
TEST_F(AutosaveTest, AWindowKeptOpenAfterAFailedClosingTriesAgainQuietly) {
    StartWeek();
    Type("08:30");
    autosave.End();  // the closing begins; its own save fails
    std::vector<bool> reports;
    handlers.onAutosaveFailed = [&](const Message&, const std::string&, bool first) { reports.push_back(first); };
    nextResult = IoResult{false, "hrk.ses", "No space left on device"};
    autosave.Resume();
    timer.Advance(1s);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(reports, (std::vector<bool>{false}));
    nextResult = IoResult{};
    Type("09:30");
    timer.Advance(1s);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(OnDisk(), Expected());
}

// The program is ended from outside while a handler waits for the user: the
// file gets the sheet as it was before the handler, or as the handler left
// it when it replaced the week whole, never the half-way sheet on screen.
TEST_F(AutosaveTest, TheEndFromOutsideWritesTheLastWholeSheet) {
    StartWeek();
    autosave.HandlerStarted();
    test::FillWeekWithAnImpossibleMonday(program.sheet);
    autosave.HandlerEnded();
    const WeekSheet before = program.sheet;

    std::optional<std::string> atWarning;
    ui.onAsk = [&](const Message& m) {
        if (m.title != "OOPS!") return;
        ASSERT_EQ(program.sheet.txtHoursWorked[0], "32 hrs.");  // half way
        ASSERT_TRUE(autosave.SaveAtEnd());
        atWarning = OnDisk();
    };
    autosave.HandlerStarted();
    cmdCalculate_Click(program);
    autosave.HandlerEnded();
    ASSERT_TRUE(atWarning.has_value()) << "the calculation showed no warning";
    EXPECT_EQ(*atWarning, WriteSession(before));

    // CLEAR ALL has logged the week and written the new one; a box that
    // follows in the same handler does not bring the old week back.
    ui.onAsk = nullptr;
    test::FillEightToFiveWeek(program.sheet);
    autosave.SheetMayHaveChanged();
    autosave.HandlerStarted();
    ui.SetNextAnswer(Button::Ok);
    cmdClearAll_Click(program);
    const std::string newWeek = WriteSession(program.sheet);
    program.sheet.txtComment = "typed while a later box waits";
    ASSERT_TRUE(autosave.SaveAtEnd());
    EXPECT_EQ(OnDisk(), newWeek);
    autosave.HandlerEnded();

    // With no handler running the sheet on screen is whole.
    ASSERT_TRUE(autosave.SaveAtEnd());
    EXPECT_EQ(OnDisk(), Expected());
}

// A save that failed by another way than the saver's answer (it threw) is
// told as any failed save: once until a save succeeds.
TEST_F(AutosaveTest, AFailureToldFromOutsideCountsAsAFailedSave) {
    StartWeek();
    std::vector<bool> reports;
    handlers.onAutosaveFailed = [&](const Message&, const std::string& line, bool first) {
        EXPECT_NE(line.find("Cannot allocate memory"), std::string::npos) << line;
        reports.push_back(first);
    };
    autosave.Failed(IoResult{false, "hrk.ses", "Cannot allocate memory"});
    autosave.Failed(IoResult{false, "hrk.ses", "Cannot allocate memory"});
    Type("08:30");
    timer.Advance(1s);
    autosave.Failed(IoResult{false, "hrk.ses", "Cannot allocate memory"});
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace hrk
