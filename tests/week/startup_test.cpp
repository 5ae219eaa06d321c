/*
 * Runs the program's start and closing against real files in a temporary folder, with a fake user
 * interface recording messages, focus and closings. One ProgramRun stands for one launch: Start
 * loads the week, and closing the main window saves it. Several runs on the same folder, one after
 * another, show what a launch leaves for the next. The folder is the only state they share, so a
 * test prepares or damages its files between runs and then checks the sheet, the messages and the
 * files left behind.
 */
#include "week/main_window.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "editing/focus_memory.h"
#include "fake_ui.h"
#include "handlers.h"
#include "storage/config_file.h"
#include "storage/corrupt_file.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "log/failure_messages.h"
#include "log/log_file.h"
#include "week/main_window_commands.h"
#include "week/saved_preferences.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;
using test::FakeUi;
using test::ReadBytes;
using test::WriteBytes;

// One run of the program in a working directory, wired as the Qt shell wires
// it: the real loader and handlers, and a main window whose closing runs
// Form_QueryUnload.
struct ProgramRun {
    FakeUi ui;
    test::Handlers handlers;
    // Built from the two members above, which must stay declared first because members are
    // initialized in declaration order.
    MainWindow program{ui, handlers};

    explicit ProgramRun(const fs::path& folder) {
        program.folder = folder;
        handlers.loader = LoadSavedPreferences;
        handlers.onSelector = SelectorClicked;
        handlers.onRestoreFocus = RestoreFocus;
        // Focus changes go through the program's own handler, so the sheet's focus marker follows
        // the fake's focus and can be saved with the session.
        ui.onFocus = [this](Control c) { ControlGotFocus(program, c); };
        ui.onClose = [this](Window w) {
            if (w == Window::Main) Form_QueryUnload(program);
        };
        // A Wednesday, so the week of a new sheet runs from Monday 12/28/2026 to Sunday
        // 01/03/2027, across the end of the year.
        ui.today = Date{2026, 12, 30};
    }
    // Form_Load with the shell's handling of a corrupt file; true when the
    // program goes on running.
    bool Start() {
        // Only a corrupt file ends a start in this way. A file that cannot be read at all raises
        // no CorruptFile, and Start still returns true.
        try {
            Form_Load(program);
            return true;
        } catch (const CorruptFile& corrupt) {
            ReportCorruptFile(program, corrupt);
            return false;
        }
    }
};

class Startup : public ::testing::Test {
protected:
    // Counts the entries directly in the folder, directories included, without going into them.
    std::size_t FileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    void ExpectNewWeekWithDefaults(const WeekSheet& s) {
        EXPECT_EQ(s.txtWeekStart, "12/28/2026");
        EXPECT_EQ(s.txtWeekEnd, "01/03/2027");
        EXPECT_EQ(s.txtDayOfWeek[0], "Monday");
        EXPECT_EQ(s.txtDayOfWeek[1], "Sunday");
        for (int d = 0; d < kDays; ++d) {
            for (const EntryKind kind : kEntryKinds) EXPECT_EQ(s.Entry(kind, d).text, "--:--");
            EXPECT_EQ(s.txtHoursWorked[d], "00.00 hrs.");
        }
        EXPECT_TRUE(s.IsTwelveHourMode());
        EXPECT_EQ(s.txtPayEarned, "--------");
    }

    // Declared before folder, which is initialized from its path.
    const test::TempFolder temp;
    const fs::path folder = temp.Path();
};

TEST_F(Startup, WithoutASessionANewWeekBeginsAndNothingIsWritten) {
    ProgramRun run(folder);
    ASSERT_TRUE(run.Start());
    ASSERT_FALSE(run.ui.events.empty());
    // Being the first event, the focus shows that no beep or message box came before it.
    EXPECT_EQ(run.ui.events.front(), "focus txtShiftStart(0)");
    ExpectNewWeekWithDefaults(run.program.sheet);
    EXPECT_EQ(run.ui.focus, (Control{ControlId::txtShiftStart, 0}));
    EXPECT_EQ(run.program.sheet.txtShiftStart[0].tag, FocusMarker(EntryKind::ShiftStart, 0));
    // The preferences used to set up the new week are let go again, so a later Get reads hrk.cfg
    // afresh.
    EXPECT_FALSE(run.program.prefs.IsHeld());
    EXPECT_TRUE(run.ui.messages.empty());
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(Startup, TheNextStartShowsTheSheetAsItWasLeft) {
    ProgramRun first(folder);
    ASSERT_TRUE(first.Start());
    WeekSheet& s = first.program.sheet;
    // The fields are set directly, without the editing handlers, so the test fills in the hours
    // itself: 08:00 to 04:30 in the afternoon is 8.5 hours.
    s.txtShiftStart[3].text = "08:00";
    s.txtShiftEnd[3].text = "04:30";
    s.txtHoursWorked[3] = "08.50 hrs.";
    // Quotes, a comma, a line break and bytes outside ASCII are the characters most likely to be
    // damaged in a text file of quoted, comma-separated fields.
    s.txtComment = "Call \"Sam\", 5 pm\r\nCaf\xC3\xA9";
    DisableLunchFields(s, 3);
    first.ui.SetFocus({ControlId::txtShiftEnd, 3});
    // Makes the program hold its preferences, since otherwise the check after the closing that
    // they were dropped would prove nothing.
    first.program.prefs.Get();
    first.ui.Close(Window::Main);
    EXPECT_FALSE(first.program.prefs.IsHeld());
    ASSERT_TRUE(fs::exists(folder / "hrk.ses"));

    ProgramRun second(folder);
    ASSERT_TRUE(second.Start());
    EXPECT_EQ(second.program.sheet, first.program.sheet);
    // The focus comes back from the marker saved in the sheet, not from the first field as in a
    // new week.
    EXPECT_EQ(second.ui.focus, (Control{ControlId::txtShiftEnd, 3}));
    EXPECT_FALSE(second.program.prefs.IsHeld()) << "loading a session reads no hrk.cfg";
}

TEST_F(Startup, ACorruptConfigurationIsNotReadWhileASessionIsThere) {
    ProgramRun first(folder);
    ASSERT_TRUE(first.Start());
    first.ui.Close(Window::Main);
    WriteBytes(folder / "hrk.cfg", "#TRUE#\r\n");

    ProgramRun second(folder);
    ASSERT_TRUE(second.Start());
    EXPECT_TRUE(second.ui.messages.empty());
    // A configuration found corrupt would have been moved to hrk.cfg.corrupt, so its old name
    // shows that it was left alone.
    EXPECT_TRUE(fs::exists(folder / "hrk.cfg"));
}

TEST_F(Startup, ACorruptConfigurationWithoutASessionLeavesNoSessionBehind) {
    WriteBytes(folder / "hrk.cfg", "#TRUE#\r\n#FALSE#\r\n");
    ProgramRun first(folder);
    EXPECT_FALSE(first.Start());
    ASSERT_EQ(first.ui.messages.size(), 1u);
    EXPECT_EQ(first.ui.messages[0], CorruptFileMessage(CorruptFile(RecordFileKind::Configuration, false)));
    // The one file left is hrk.cfg.corrupt, whose bytes are checked next.
    EXPECT_EQ(FileCount(), 1u) << "neither hrk.cfg nor a session of a week never set up";
    EXPECT_EQ(ReadBytes(folder / "hrk.cfg.corrupt"), "#TRUE#\r\n#FALSE#\r\n");

    // With the damaged file moved aside, this run finds neither a configuration nor a session and
    // uses the defaults.
    ProgramRun second(folder);
    ASSERT_TRUE(second.Start());
    EXPECT_TRUE(second.ui.messages.empty());
    ExpectNewWeekWithDefaults(second.program.sheet);
}

TEST_F(Startup, ACorruptSessionIsRemovedAndTheNextStartBeginsANewWeek) {
    ProgramRun first(folder);
    ASSERT_TRUE(first.Start());
    first.ui.Close(Window::Main);
    const std::string whole = ReadBytes(folder / "hrk.ses");
    WriteBytes(folder / "hrk.ses", whole.substr(0, whole.size() - 9));  // 49 lines

    ProgramRun second(folder);
    EXPECT_FALSE(second.Start());
    ASSERT_EQ(second.ui.messages.size(), 1u);
    // The flag is false for this file cut short, and true in the next test, where no line is lost
    // but the fields are shifted.
    EXPECT_EQ(second.ui.messages[0], CorruptFileMessage(CorruptFile(RecordFileKind::Session, false)));
    EXPECT_FALSE(fs::exists(folder / "hrk.ses"));
    EXPECT_EQ(ReadBytes(folder / "hrk.ses.corrupt"), whole.substr(0, whole.size() - 9));

    ProgramRun third(folder);
    ASSERT_TRUE(third.Start());
    EXPECT_TRUE(third.ui.messages.empty());
    ExpectNewWeekWithDefaults(third.program.sheet);
}

// The session of the report: one comma after the first flag shifts every
// field. It is reported and kept aside, never loaded nor saved over, and the
// next start begins a new week.
TEST_F(Startup, ASessionWithOneCommaTooManyIsKeptAsideAndTheNextStartBeginsANewWeek) {
    ProgramRun first(folder);
    ASSERT_TRUE(first.Start());
    first.program.sheet.txtComment = "the week of the last run";
    first.ui.Close(Window::Main);
    std::string shifted = ReadBytes(folder / "hrk.ses");
    // Guards the offset used below: #TRUE# fills positions 0 to 5, so a comma inserted at 6 lands
    // just before the line end and gives #TRUE#, as the first line.
    ASSERT_EQ(shifted.substr(0, 8), "#TRUE#\r\n");
    shifted.insert(6, ",");
    WriteBytes(folder / "hrk.ses", shifted);

    ProgramRun second(folder);
    EXPECT_FALSE(second.Start());
    ASSERT_EQ(second.ui.messages.size(), 1u);
    EXPECT_EQ(second.ui.messages[0], CorruptFileMessage(CorruptFile(RecordFileKind::Session, true)));
    EXPECT_FALSE(fs::exists(folder / "hrk.ses"));
    EXPECT_EQ(ReadBytes(folder / "hrk.ses.corrupt"), shifted);

    ProgramRun third(folder);
    ASSERT_TRUE(third.Start());
    EXPECT_TRUE(third.ui.messages.empty());
    ExpectNewWeekWithDefaults(third.program.sheet);
}

TEST_F(Startup, TemporaryFilesLeftByACrashAreRemoved) {
    WriteBytes(folder / ".hrk.ses.2718281828.tmp", "a newer week, never renamed");
    WriteBytes(folder / ".hrklog.txt.1.tmp", "x");
    // Ends in .tmp like the others but lacks the leading dot and the data file's name, so the
    // cleanup must pass it by.
    WriteBytes(folder / "notes.tmp", "the user's");
    ProgramRun run(folder);
    ASSERT_TRUE(run.Start());
    EXPECT_FALSE(fs::exists(folder / ".hrk.ses.2718281828.tmp"));
    EXPECT_FALSE(fs::exists(folder / ".hrklog.txt.1.tmp"));
    EXPECT_EQ(ReadBytes(folder / "notes.tmp"), "the user's");
}

TEST_F(Startup, ASessionThatCannotBeReadIsReportedAndANewWeekBegins) {
    fs::create_directory(folder / "hrk.ses");
    ProgramRun run(folder);
    // Unlike a corrupt session, an unreadable one does not stop the program.
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.ui.messages[0], UnreadableSessionMessage(IoResult{false, "hrk.ses", "Is a directory"}));
    ExpectNewWeekWithDefaults(run.program.sheet);
}

// The week in a session file that could not be read is not replaced by the
// new week begun in its place; the closing says so.
TEST_F(Startup, ASessionThatCannotBeReadIsKeptAtTheClosing) {
    const std::string week = "a week the program cannot read as a file";
    fs::create_directory(folder / "hrk.ses");
    // The stream is a temporary closed at the end of this statement, so the bytes are written
    // before the run begins. The inner file would be gone if the directory were replaced.
    std::ofstream(folder / "hrk.ses" / "inside", std::ios::binary) << week;
    ProgramRun run(folder);
    ASSERT_TRUE(run.Start());
    run.ui.Close(Window::Main);
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_TRUE(fs::is_directory(folder / "hrk.ses"));
    EXPECT_TRUE(fs::exists(folder / "hrk.ses" / "inside"));
}

// A CLEAR ALL killed after the log's rename leaves its new week waiting; a
// start that cannot read the log then settles nothing. The old week is
// shown but not logged again, and its saves leave the waiting week; once the
// log reads, the waiting week takes the old one's place.
TEST_F(Startup, ALogThatCannotBeReadAtTheStartSettlesNothingAndTheWeekIsNotLoggedTwice) {
    for (const bool readsAgainInTheSameRun : {true, false}) {
        SCOPED_TRACE(readsAgainInTheSameRun ? "the log reads again before CLEAR ALL" : "the log reads at the next start");
        // Both passes use the same folder, so each one begins by emptying it.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        {
            ProgramRun first(folder);
            ASSERT_TRUE(first.Start());
            // This entry tells the old week from the blank one that CLEAR ALL puts in its place.
            first.program.sheet.txtShiftStart[0].text = "08:00";
            first.ui.Close(Window::Main);
        }
        const std::string oldWeek = ReadBytes(folder / kSessionFileName);
        {
            // Killed once the log is in place: hrk.ses is not written.
            ProgramRun clearing(folder);
            ASSERT_TRUE(clearing.Start());
            // Tells CLEAR ALL that the new session was not saved, so the pending file stays. The
            // run then ends without closing its window, which would have written hrk.ses.
            clearing.handlers.weekSaved = false;
            clearing.ui.SetNextAnswer(Button::Ok);
            cmdClearAll_Click(clearing.program);
        }
        ASSERT_TRUE(fs::exists(folder / kPendingSessionFileName));
        ASSERT_EQ(ReadBytes(folder / kSessionFileName), oldWeek);
        const std::string logged = ReadBytes(folder / kLogFileName);
        ASSERT_NE(logged.find(kLogEntryStart), std::string::npos);

        // The hook holds this by reference, so changing it makes the log readable in the middle of
        // a run without setting a new hook.
        bool logReads = false;
        SetIoFaultHook([&logReads](IoStep step, const fs::path& path) {
            // The condition covers the whole && chain: EIO is returned only for reading the log
            // while logReads is false, and 0 lets the other steps go on.
            return step == IoStep::Read && path.filename() == kLogFileName && !logReads ? EIO : 0;
        });
        {
            ProgramRun unsure(folder);
            ASSERT_TRUE(unsure.Start());
            ASSERT_EQ(unsure.ui.messages.size(), 1u);
            EXPECT_EQ(unsure.ui.messages[0],
                      UnsettledPendingMessage(IoResult{false, "hrklog.txt", "Input/output error"}));
            EXPECT_EQ(unsure.program.sheet.txtShiftStart[0].text, "08:00");
            // Asked to log the week while the log still cannot be read.
            unsure.ui.SetNextAnswer(Button::Ok);
            cmdClearAll_Click(unsure.program);
            // One message from the start, then the confirmation and the refusal from CLEAR ALL.
            // The refusal repeats the start's message, so index 2 equals index 0.
            ASSERT_EQ(unsure.ui.messages.size(), 3u);
            EXPECT_EQ(unsure.ui.messages[2], unsure.ui.messages[0]);
            EXPECT_EQ(unsure.program.sheet.txtShiftStart[0].text, "08:00");
            if (readsAgainInTheSameRun) {
                logReads = true;
                unsure.ui.SetNextAnswer(Button::Ok);
                cmdClearAll_Click(unsure.program);
                // Two more messages, the confirmation at index 3 and the notice at index 4. The
                // week is already in the log, so the sheet goes blank without a second entry.
                ASSERT_EQ(unsure.ui.messages.size(), 5u);
                EXPECT_EQ(unsure.ui.messages[4], AlreadyLoggedMessage());
                EXPECT_EQ(unsure.program.sheet.txtShiftStart[0].text, kBlankClock);
            }
            unsure.ui.Close(Window::Main);
            // If the log became readable in this run, the second CLEAR ALL has settled the pending
            // week and its file is gone. Otherwise the closing must leave it for the next start.
            EXPECT_EQ(fs::exists(folder / kPendingSessionFileName), !readsAgainInTheSameRun)
                << "a save let go of the waiting week while it was unsettled";
        }
        // Needed for the pass in which the log stayed unreadable until now. This start then rolls
        // the waiting week forward without a message.
        logReads = true;
        {
            ProgramRun next(folder);
            ASSERT_TRUE(next.Start());
            EXPECT_TRUE(next.ui.messages.empty());
            EXPECT_EQ(next.program.sheet.txtShiftStart[0].text, kBlankClock);
        }
        // The hook refers to logReads, which goes out of scope with this pass, so it is removed
        // first.
        SetIoFaultHook({});
        EXPECT_FALSE(fs::exists(folder / kPendingSessionFileName));
        // Comparing all the bytes catches a second entry as well as any change to the first.
        EXPECT_EQ(ReadBytes(folder / kLogFileName), logged) << "the week was logged again";
    }
}

TEST_F(Startup, ANewWeekFollowsTheSavedPreferences) {
    Preferences prefs;
    // The choices made here show in the sheet: twenty-four hour mode, totals as hours and minutes,
    // and pay starting at 0.00 where the defaults show dashes.
    prefs.optTwelveHr_optTwentyFourHr.SelectSecond();
    prefs.optDecimalFormat_optHmFormat.SelectSecond();
    prefs.optCalculatePay_optDontCalculatePay.SelectFirst();
    prefs.chkDayOfWeek[5] = 0;
    ASSERT_TRUE(SavePreferences(folder, prefs));
    ProgramRun run(folder);
    ASSERT_TRUE(run.Start());
    const WeekSheet& s = run.program.sheet;
    EXPECT_FALSE(s.IsTwelveHourMode());
    EXPECT_EQ(s.txtTotalHoursWorked, "00 h, 00 m");
    EXPECT_EQ(s.txtPayEarned, "0.00");
    EXPECT_TRUE(s.IsPayCalculated());
    EXPECT_FALSE(s.HasLunch(5));
    // The day before keeps its lunch, so clearing one box affects that day and not its neighbour.
    EXPECT_TRUE(s.HasLunch(4));
}

}  // namespace
}  // namespace hrk
