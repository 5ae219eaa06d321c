#include "week/main_window_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "editing/focus_memory.h"
#include "fake_ui.h"
#include "handlers.h"
#include "io_faults.h"
#include "storage/session_file.h"
#include "full_week.h"
#include "storage/file_io.h"
#include "symlinks.h"
#include "temp_folder.h"
#include "log/failure_messages.h"
#include "week/weekly_log.h"

namespace hrk {
namespace {

// The main window's port as far as these commands use it: the focus goes
// back through the focus code.
test::Handlers FocusReturns() {
    test::Handlers handlers;
    handlers.onRestoreFocus = RestoreFocus;
    return handlers;
}

namespace fs = std::filesystem;

// The boxes as the user must see them, written out here rather than taken
// from the code under test.
const Message kClearAllConfirm{
    "Are you sure you want to clear all entered\r\ntimes, and apply your preferences now?\r\n\r\n"
    "This action will also update the weekly log\r\nfile if it is being used.",
    "Confirm Clear", Icon::Question, Buttons::OkCancel, Button::Cancel};
const Message kNoLog{"You don't appear to have any log entries!", "File \"hrklog.txt\" Not Found!", Icon::Information,
                     Buttons::Ok, Button::Ok};
const Message kClearLogConfirm{"Are you sure you want to clear the time log?", "Confirm Clear", Icon::Question,
                               Buttons::OkCancel, Button::Cancel};
const Message kResetConfirm{
    "Are you sure you want to reset the program to the \r\nway it was before you used it for the "
    "first time?",
    "Reset EVERYTHING?", Icon::Question, Buttons::YesNo, Button::No};
const Message kResetDone{"All program data has been cleared.  You may now\r\nrestart the program.", "Done",
                         Icon::Information, Buttons::Ok, Button::Ok};
const Message kReadMeMissing{"The file \"hrk.txt\" could not be found.", "File Not Found!", Icon::Information,
                             Buttons::Ok, Button::Ok};

class MainWindowCommands : public ::testing::Test {
protected:
    void SetUp() override {
        program.folder = folder;
        ui.onFocus = [this](Control c) { test::MarkClockFocus(program, c); };
        FillSheet();
    }

    // A week in progress, as shown in the main window.
    void FillSheet() {
        WeekSheet& s = program.sheet;
        test::FillEightToFiveWeek(s);
        s.txtWeekStart = "12/14/2026";
        s.txtWeekEnd = "12/20/2026";
        s.txtDayOfWeek = {"Monday", "Sunday"};
        s.txtComment = "left early on Friday";
        s.txtOvertime = "05 h, 00 m";
        test::MarkClockFocus(program, {ControlId::txtLunchEnd, 2});
    }

    void Write(const char* name, const std::string& bytes) const { test::WriteBytes(folder / name, bytes); }
    std::string Read(const char* name) const { return test::ReadBytes(folder / name); }
    bool Exists(const char* name) const { return fs::exists(folder / name); }
    // Every file of the folder with its bytes, to prove nothing changed.
    std::vector<std::pair<std::string, std::string>> Snapshot() const {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            files.emplace_back(name, Read(name.c_str()));
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // A directory that is not empty stands in for a file the system will not
    // let go of (the tests may run with every permission).
    void BlockDeletion(const char* name) const {
        fs::create_directory(folder / name);
        std::ofstream(folder / name / "held") << "x";
    }

    const test::TempFolder temp;
    const fs::path folder = temp.Path();
    test::FakeUi ui;
    test::Handlers handlers = FocusReturns();
    Program program{ui, handlers};
};

TEST_F(MainWindowCommands, ClearAllCancelledChangesNothingAndGivesTheFocusBack) {
    Write("hrklog.txt", LogHeader() + LogEntry(program.sheet));
    Write("hrk.cfg", "config bytes");
    const auto files = Snapshot();
    const WeekSheet before = program.sheet;

    ui.SetNextAnswer(Button::Cancel);
    cmdClearAll_Click(program);

    EXPECT_EQ(ui.messages, std::vector<Message>{kClearAllConfirm});
    EXPECT_EQ(ui.events, (std::vector<std::string>{"beep", "ask Confirm Clear", "focus txtLunchEnd(2)"}));
    EXPECT_EQ(program.sheet, before);
    EXPECT_EQ(Snapshot(), files);
}

TEST_F(MainWindowCommands, ClearAllConfirmedLogsTheWeekAsShownAndStartsTheNextOne) {
    const std::string loggedWeek = LogEntry(program.sheet);
    ui.SetNextAnswer(Button::Ok);
    cmdClearAll_Click(program);

    EXPECT_EQ(Read("hrklog.txt"), LogHeader() + loggedWeek);
    const WeekSheet& s = program.sheet;
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) EXPECT_EQ(s.Entry(kind, d).text, "--:--");
    }
    EXPECT_EQ(s.txtComment, "");
    EXPECT_EQ(s.txtOvertime, "00 h, 00 m");
    // The fake's today is Tuesday 12/22/2026.
    EXPECT_EQ(s.txtWeekStart, "12/21/2026");
    EXPECT_EQ(s.txtWeekEnd, "12/27/2026");
    EXPECT_EQ(ui.focus, (Control{ControlId::txtShiftStart, 0}));
    EXPECT_EQ(ui.events.back(), "focus txtShiftStart(0)");
    EXPECT_EQ(ui.messages, std::vector<Message>{kClearAllConfirm});
}

TEST_F(MainWindowCommands, ClearAllKeepsTheWeekWhenItCannotBeLogged) {
    fs::create_directory(folder / "hrklog.txt");
    const WeekSheet before = program.sheet;
    ui.SetNextAnswer(Button::Ok);
    cmdClearAll_Click(program);

    EXPECT_EQ(program.sheet, before);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1], IoFailureMessage(IoResult{false, "hrklog.txt", "Is a directory"}, false));
    EXPECT_EQ(ui.events,
              (std::vector<std::string>{"beep", "ask Confirm Clear", "beep", "ask Warning", "focus txtLunchEnd(2)"}));
}

// CLEAR ALL with one write step failing, each step in turn, then CLEAR ALL
// again: a failure before the log's rename is a failed CLEAR ALL that leaves
// the week as it was; one after it (the folder's sync) leaves the new week,
// says the log may not survive a power cut, and is not redone. Either way
// the week is logged once in the end.
TEST_F(MainWindowCommands, ClearAllFailingAtAnyWriteStepLogsTheWeekOnceAfterARetry) {
    // The session saved as the main window saves it.
    handlers.onWeekReplaced = [this](Program& p) {
        const IoResult saved = SaveSession(p.folder, p.sheet);
        handlers.weekSaved = saved || saved.committed;
    };
    const WeekSheet before = program.sheet;
    const auto clearAll = [this] {
        ui.SetNextAnswer(Button::Ok);
        cmdClearAll_Click(program);
    };
    // The file each step works on, the folder's sync taken as its file's.
    std::vector<std::string> stepFiles;
    {
        const test::InjectFaults counting;
        SetIoFaultHook([&stepFiles](IoStep step, const fs::path& path) {
            if (step == IoStep::Read) return 0;
            stepFiles.push_back(step == IoStep::SyncFolder && !stepFiles.empty() ? stepFiles.back()
                                                                                 : path.filename().string());
            return 0;
        });
        clearAll();
        program.sheet = before;
        fs::remove(folder / kLogFileName);
        fs::remove(folder / kSessionFileName);
    }
    const int steps = static_cast<int>(stepFiles.size());
    ASSERT_GT(steps, 12);  // the pending week, the log, the session at least
    bool sawCommitted = false;
    for (int step = 1; step <= steps; ++step) {
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE("step " + std::to_string(step) + ", " + std::strerror(error));
            program.sheet = before;
            fs::remove(folder / kLogFileName);
            fs::remove(folder / kSessionFileName);
            ui.messages.clear();
            {
                const test::InjectFaults faults({step, error});
                clearAll();
            }
            const bool cleared = program.sheet.txtShiftStart[0].text == kBlankClock;
            if (!cleared) {
                EXPECT_EQ(program.sheet, before);
                EXPECT_FALSE(Exists(kLogFileName));
            }
            // A pending week that cannot be made, or may not outlast a power
            // cut, fails CLEAR ALL with a word: without it the log and the
            // session would be two commits.
            const std::string& file = stepFiles[static_cast<std::size_t>(step - 1)];
            const bool beforeTheLog = std::none_of(stepFiles.begin(), stepFiles.begin() + step, [](const std::string& f) {
                return f.find(kLogFileName) != std::string::npos;
            });
            if (beforeTheLog && file.find(kPendingSessionFileName) != std::string::npos) {
                EXPECT_FALSE(cleared) << file;
                ASSERT_EQ(ui.messages.size(), 2u) << file;
                EXPECT_NE(ui.messages[1].text.find(kPendingSessionFileName), std::string::npos) << ui.messages[1].text;
            }
            ASSERT_LE(ui.messages.size(), 2u);
            if (cleared && ui.messages.size() == 2 && ui.messages[1].text.find(kLogFileName) != std::string::npos) {
                sawCommitted = true;
                EXPECT_NE(ui.messages[1].text.find("may not\r\nsurvive a power cut"), std::string::npos)
                    << ui.messages[1].text;
            }
            // The user's retry, or the next week's CLEAR ALL.
            if (!cleared) clearAll();
            // A session that failed after the log's rename: the next start
            // rolls the pending week forward.
            if (Exists(kPendingSessionFileName)) {
                EXPECT_EQ(SettlePendingSession(folder, folder / kLogFileName).outcome,
                          PendingSettlement::RolledForward);
            }
            const std::string log = Read(kLogFileName);
            std::size_t logged = 0;
            const std::string week = std::string(kLogEntryStart) + "12/14/2026";
            for (auto at = log.find(week); at != std::string::npos; at = log.find(week, at + 1)) ++logged;
            EXPECT_EQ(logged, 1u);
            EXPECT_FALSE(Exists(kPendingSessionFileName));
            EXPECT_EQ(ReadSession(Read(kSessionFileName)).sheet.txtShiftStart[0].text, kBlankClock);
        }
    }
    EXPECT_TRUE(sawCommitted) << "no fault came after the log's rename";
}

TEST_F(MainWindowCommands, ClearLogAsksFirstAndBeepsTwiceWithoutALog) {
    struct Case {
        const char* name;
        bool logPresent;
        Button answer;
        int beeps;
        Message shown;
        bool logAfter;
    };
    const Case cases[] = {
        {"no log", false, Button::Ok, 2, kNoLog, false},
        {"confirmed", true, Button::Ok, 1, kClearLogConfirm, false},
        {"cancelled", true, Button::Cancel, 1, kClearLogConfirm, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeUi fresh;
        Program p{fresh};
        p.folder = folder;
        fs::remove(folder / "hrklog.txt");
        if (c.logPresent) Write("hrklog.txt", "a week");
        fresh.SetNextAnswer(c.answer);
        mnuPrint_Click(p);
        EXPECT_EQ(fresh.beeps, c.beeps);
        EXPECT_EQ(fresh.messages, std::vector<Message>{c.shown});
        EXPECT_EQ(Exists("hrklog.txt"), c.logAfter);
        if (c.logAfter) {
            EXPECT_EQ(Read("hrklog.txt"), "a week");
        }
    }
}

// A folder that cannot be looked into is no missing file: View Log, Read Me
// and Clear Log name the file and the system's reason, and open or delete
// nothing.
TEST_F(MainWindowCommands, AFolderThatCannotBeLookedIntoIsNotReportedAsAMissingFile) {
    HRK_SYMLINK("loop", folder / "loop");
    const std::string reason = std::error_code(ELOOP, std::generic_category()).message();
    struct Case {
        const char* file;
        std::function<void(Program&)> command;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"hrklog.txt", mnuView_Click, {"beep", "ask Warning"}},
        {"hrk.txt", mnuReadMe_Click, {"beep", "ask Warning"}},
        {"hrklog.txt", mnuPrint_Click, {"beep", "beep", "ask Warning"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::FakeUi fresh;
        Program p{fresh};
        p.folder = folder / "loop";
        c.command(p);
        EXPECT_TRUE(fresh.opened.empty());
        EXPECT_EQ(fresh.events, c.events);
        EXPECT_EQ(fresh.messages, std::vector<Message>{IoFailureMessage(IoResult{false, c.file, reason}, false)});
    }
}

TEST_F(MainWindowCommands, ViewLogAndReadMeOpenTheFileOrSayItIsMissing) {
    struct Case {
        const char* file;
        std::function<void(Program&)> command;
        Message missing;
    };
    const Case cases[] = {
        {"hrklog.txt", mnuView_Click, kNoLog},
        {"hrk.txt", mnuReadMe_Click, kReadMeMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (bool present : {false, true}) {
            SCOPED_TRACE(present ? "present" : "absent");
            fs::remove(folder / c.file);
            if (present) Write(c.file, "text");
            test::FakeUi fresh;
            Program p{fresh};
            p.folder = folder;
            c.command(p);
            if (present) {
                EXPECT_EQ(fresh.opened, std::vector<std::string>{c.file});
                EXPECT_EQ(fresh.beeps, 0);
                EXPECT_TRUE(fresh.messages.empty());
                EXPECT_EQ(Read(c.file), "text");
            } else {
                EXPECT_TRUE(fresh.opened.empty());
                EXPECT_EQ(fresh.events, (std::vector<std::string>{"beep", "ask " + c.missing.title}));
                EXPECT_EQ(fresh.messages, std::vector<Message>{c.missing});
            }
        }
    }
}

TEST_F(MainWindowCommands, ResetAnsweredNoLeavesEverythingRunning) {
    Write("hrklog.txt", "log");
    Write("hrk.cfg", "cfg");
    Write("hrk.ses", "ses");
    const auto files = Snapshot();
    const WeekSheet before = program.sheet;
    ui.SetNextAnswer(Button::No);
    mnuReset_Click(program);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"beep", "ask Reset EVERYTHING?"}));
    EXPECT_EQ(ui.messages, std::vector<Message>{kResetConfirm});
    EXPECT_TRUE(ui.IsShown(Window::Main));
    EXPECT_EQ(Snapshot(), files);
    EXPECT_EQ(program.sheet, before);
}

// The user kept the window open when its week could not be saved: the reset
// stops there and deletes nothing.
TEST_F(MainWindowCommands, ResetStopsWhenTheWindowIsKeptOpen) {
    Write("hrklog.txt", "log");
    Write("hrk.cfg", "cfg");
    ui.onClose = [this](Window w) {
        if (w == Window::Main) ui.shown[static_cast<int>(Window::Main)] = true;
    };
    ui.SetNextAnswer(Button::Yes);
    mnuReset_Click(program);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"beep", "ask Reset EVERYTHING?", "close 0"}));
    EXPECT_EQ(Read("hrklog.txt"), "log");
    EXPECT_EQ(Read("hrk.cfg"), "cfg");
}

TEST_F(MainWindowCommands, ResetDeletesTheDataFilesIncludingTheSessionWrittenOnClosing) {
    Write("hrklog.txt", "log");
    Write("hrk.cfg", "cfg");
    Write("hrk.tgt", "\"37.5\"\r\n");
    Write("hrk.txt", "read me");
    ASSERT_FALSE(Exists("hrk.ses"));
    // The main window's closing saves the session, as the real one does.
    ui.onClose = [this](Window w) {
        if (w == Window::Main) Write("hrk.ses", "session bytes");
    };
    ui.SetNextAnswer(Button::Yes);
    mnuReset_Click(program);

    EXPECT_EQ(ui.events, (std::vector<std::string>{"beep", "ask Reset EVERYTHING?", "close 0", "beep", "ask Done"}));
    EXPECT_EQ(ui.messages, (std::vector<Message>{kResetConfirm, kResetDone}));
    EXPECT_FALSE(Exists("hrklog.txt"));
    EXPECT_FALSE(Exists("hrk.cfg"));
    EXPECT_FALSE(Exists("hrk.ses"));
    EXPECT_FALSE(Exists("hrk.tgt"));
    EXPECT_EQ(Read("hrk.txt"), "read me");
}

TEST_F(MainWindowCommands, ResetWithoutAnyDataFileStillSaysDone) {
    ui.SetNextAnswer(Button::Yes);
    mnuReset_Click(program);
    EXPECT_EQ(ui.messages, (std::vector<Message>{kResetConfirm, kResetDone}));
}

// A file that cannot be deleted is named; the user is not told it is gone.
TEST_F(MainWindowCommands, DeletionThatFailsIsReportedNotClaimedDone) {
    Write("hrklog.txt", "log");
    BlockDeletion("hrk.cfg");
    Write("hrk.ses", "ses");
    ui.SetNextAnswer(Button::Yes);
    mnuReset_Click(program);
    const Message blocked = DeleteFailureMessage(IoResult{false, "hrk.cfg", "Directory not empty"});
    EXPECT_EQ(ui.messages, (std::vector<Message>{kResetConfirm, blocked}));
    EXPECT_FALSE(Exists("hrklog.txt"));
    EXPECT_FALSE(Exists("hrk.ses"));

    test::FakeUi fresh;
    Program p{fresh};
    p.folder = folder;
    BlockDeletion("hrklog.txt");
    fresh.SetNextAnswer(Button::Ok);
    mnuPrint_Click(p);
    EXPECT_EQ(fresh.messages,
              (std::vector<Message>{kClearLogConfirm,
                                    DeleteFailureMessage(IoResult{false, "hrklog.txt", "Directory not empty"})}));
}

TEST_F(MainWindowCommands, ExitClosesTheMainWindowAndAboutShowsTheBox) {
    cmdExit_Click(program);
    EXPECT_EQ(ui.events, std::vector<std::string>{"close 0"});
    ui.events.clear();
    mnuAbout_Click(program);
    EXPECT_EQ(ui.events, std::vector<std::string>{"show 2"});
}

// The result boxes take no caret; a click gives the focus back.
struct ResultBoxClicks : ::testing::Test {
    test::FakeUi ui;
    test::Handlers handlers = FocusReturns();
    Program program{ui, handlers};

    ResultBoxClicks() {
        ui.onFocus = [this](Control c) { test::MarkClockFocus(program, c); };
    }
};

TEST_F(ResultBoxClicks, ResultBoxClicksGiveTheFocusBackUnchanged) {
    program.sheet.txtLunchEnd[2].text = "12:30";
    ui.onFocus(Control{ControlId::txtLunchEnd, 2});  // the user typed there
    ui.events.clear();
    const WeekSheet before = program.sheet;

    txtHoursWorked_Click(program, 4);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"focus txtLunchEnd(2)"}));
    txtTotalHoursWorked_Click(program);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"focus txtLunchEnd(2)", "focus txtLunchEnd(2)"}));
    // Neither the markers nor any text changed, and no caret was placed.
    EXPECT_EQ(program.sheet, before);
}

TEST_F(ResultBoxClicks, ResultBoxClicksWithoutAFocusTarget) {
    // No clock field has had the focus yet.
    txtHoursWorked_Click(program, 0);
    txtTotalHoursWorked_Click(program);
    EXPECT_TRUE(ui.events.empty());

    // Lunch switched off on the marked day.
    program.sheet.txtLunchEnd[2].tag = FocusMarker(EntryKind::LunchEnd, 2);
    DisableLunchFields(program.sheet, 2);
    txtHoursWorked_Click(program, 4);
    txtTotalHoursWorked_Click(program);
    EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace hrk
