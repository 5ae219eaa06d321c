#include "week/main_window_commands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/weekly_calculation.h"
#include "storage/target_file.h"
#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "storage/corrupt_file.h"
#include "log/failure_messages.h"
#include "week/main_window.h"
#include "week/new_week.h"
#include "week/weekly_log.h"

namespace hrk {
namespace {

// Whether the file is there; nullopt when the folder could not be looked
// into, which is reported as the failure to read the file it is, never as a
// file not found.
std::optional<bool> FileExists(Program& program, const char* name) {
    std::error_code error;
    const bool there = std::filesystem::exists(program.folder / name, error);
    if (!error) return there;
    program.ui.Alert(IoFailureMessage(IoResult{false, name, error.message()}, false));
    return std::nullopt;
}

// Deletes the file if it is there. A file that stays behind is reported, so
// that the user is never told it is gone when it is not.
bool DeleteIfPresent(Program& program, const char* name) {
    const IoResult removed = RemoveFile(program.folder / name);
    if (!removed) program.ui.Alert(DeleteFailureMessage(removed));
    return static_cast<bool>(removed);
}

void OpenOrReport(Program& program, const char* name, const Message& missing) {
    const std::optional<bool> there = FileExists(program, name);
    if (!there) return;
    if (*there) {
        program.ui.OpenInViewer(name);
        return;
    }
    program.ui.Alert(missing);
}

void RestoreFocusOfWeek(Program& program) {
    for (int d = 0; d < kDays; ++d) program.handlers.RestoreFocus(program, d);
}

Message Info(std::string text, std::string title) {
    return Message{std::move(text), std::move(title), Icon::Information, Buttons::Ok, Button::Ok};
}

// A CLEAR ALL cut short whose waiting week the start could not settle:
// looked at again. True when CLEAR ALL may log the week shown, which the log
// then lacks; false when it must not, the user told why.
bool SettledBeforeLogging(Program& program) {
    if (!program.pendingUnsettled) return true;
    const PendingSettlement settled = SettlePendingSession(program.folder, program.folder / kLogFileName);
    if (settled.outcome == PendingSettlement::Unread) {
        program.ui.Alert(UnsettledPendingMessage(settled.failure));
        return false;
    }
    program.pendingUnsettled = false;
    if (settled.outcome != PendingSettlement::RolledForward) return true;
    // The week shown was logged: the week after it takes its place.
    program.ui.Alert(AlreadyLoggedMessage());
    if (!settled.failure) program.ui.Alert(IoFailureMessage(settled.failure, true));
    try {
        ApplySession(program, ReadSession(settled.session));
    } catch (const CorruptFile&) {
        // Not as written: the week begins anew, as after a CLEAR ALL.
        StartNewWeek(program);
    }
    program.handlers.WeekReplaced(program);
    return false;
}

}  // namespace

Message AlreadyLoggedMessage() {
    return Info(QT_TRANSLATE_NOOP("Message",
                                  "The week shown had been logged already, by a CLEAR ALL\r\n"
                                  "that was cut short. The week after it is shown now."),
                QT_TRANSLATE_NOOP("Message", "Week Already Logged"));
}

Message ClearAllConfirmation() {
    return Message{QT_TRANSLATE_NOOP("Message",
                                     "Are you sure you want to clear all entered\r\n"
                                     "times, and apply your preferences now?\r\n"
                                     "\r\n"
                                     "This action will also update the weekly log\r\n"
                                     "file if it is being used."),
                   QT_TRANSLATE_NOOP("Message", "Confirm Clear"), Icon::Question, Buttons::OkCancel, Button::Cancel};
}

Message ClearLogConfirmation() {
    return Message{QT_TRANSLATE_NOOP("Message", "Are you sure you want to clear the time log?"),
                   QT_TRANSLATE_NOOP("Message", "Confirm Clear"), Icon::Question, Buttons::OkCancel, Button::Cancel};
}

Message ResetConfirmation() {
    return Message{QT_TRANSLATE_NOOP("Message",
                                     "Are you sure you want to reset the program to the \r\n"
                                     "way it was before you used it for the first time?"),
                   QT_TRANSLATE_NOOP("Message", "Reset EVERYTHING?"), Icon::Question, Buttons::YesNo, Button::No};
}

Message ResetDoneMessage() {
    return Info(QT_TRANSLATE_NOOP("Message", "All program data has been cleared.  You may now\r\nrestart the program."),
                QT_TRANSLATE_NOOP("Message", "Done"));
}

Message ReadMeMissingMessage() {
    return Info(QT_TRANSLATE_NOOP("Message", "The file \"hrk.txt\" could not be found."),
                QT_TRANSLATE_NOOP("Message", "File Not Found!"));
}

Message NoViewerMessage(const std::string& fullPath) {
    Message m = Info({}, QT_TRANSLATE_NOOP("Message", "No Viewer Found"));
    m.Say(QT_TRANSLATE_NOOP("Message",
                            "No viewer could be started to show the file\r\n%1\r\n\r\n"
                            "It can be opened from there with any text editor."),
          {{fullPath}});
    return m;
}

void ViewerNotStarted(Program& program, const std::string& file) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(program.folder / file, error);
    if (error) full = program.folder / file;
    program.ui.Alert(NoViewerMessage(PathText(full.lexically_normal())));
}

void cmdCalculate_Click(Program& program) { CalculateWeek(program); }

// The result boxes take no caret: a click gives the focus back to the clock
// field the user was in.
void txtHoursWorked_Click(Program& program, int /*d*/) { RestoreFocusOfWeek(program); }

void txtTotalHoursWorked_Click(Program& program) { RestoreFocusOfWeek(program); }

void cmdClearAll_Click(Program& program) {
    if (program.ui.Alert(ClearAllConfirmation()) != Button::Ok) {
        RestoreFocusOfWeek(program);
        return;
    }
    if (!SettledBeforeLogging(program)) {
        RestoreFocusOfWeek(program);
        return;
    }
    // The week goes to the log before anything is cleared; if it cannot be
    // logged, the sheet stays as it is so that the week is not lost.
    LogChange change;
    if (const LogResult planned = PlanWeekForLog(program, change); !planned) {
        WarnLogFailure(program, planned);
        RestoreFocusOfWeek(program);
        return;
    }
    const WeekSheet logged = program.sheet;
    StartNewWeek(program);
    program.ui.SetFocus({ControlId::txtShiftStart, 0});
    program.sheet.txtComment.clear();
    program.sheet.txtOvertime = std::string(kZeroHm);
    // The logged week must not come back from hrk.ses after a crash, to be
    // logged a second time: the new week waits beside hrk.ses, and the log's
    // rename decides which of the two the next start takes. Without it the
    // log and the session would be two commits, and a crash between them
    // would log the week again; so a new week that cannot wait there, or
    // whose place there may not outlast a power cut, is CLEAR ALL's failure.
    if (change.appends) {
        IoResult pending = SavePendingSession(program.folder, program.sheet, *change.log);
        if (!pending) {
            pending.committed = false;
            program.ui.Alert(IoFailureMessage(pending, true));
            // A pending week left behind names a log that was never written:
            // the next start drops it.
            if (const IoResult removed = RemovePendingSession(program.folder); !removed) {
                program.ui.Alert(DeleteFailureMessage(removed));
            }
            program.sheet = logged;
            RestoreFocusOfWeek(program);
            return;
        }
    }
    const LogResult committed = CommitLogChange(program, change);
    // A log in place is the commit, whether its folder synced or not.
    if (!committed && !committed.committed) {
        WarnLogFailure(program, committed);
        if (const IoResult removed = RemovePendingSession(program.folder); !removed) {
            program.ui.Alert(DeleteFailureMessage(removed));
        }
        program.sheet = logged;
        RestoreFocusOfWeek(program);
        return;
    }
    // Saved before any box, so that an end from outside while it waits
    // writes the new week. Unsaved, the pending week stays for the next
    // start to roll forward.
    if (program.handlers.WeekReplaced(program)) {
        if (const IoResult removed = RemovePendingSession(program.folder); !removed) {
            program.ui.Alert(DeleteFailureMessage(removed));
        }
    }
    if (!committed) WarnLogFailure(program, committed);
}

void cmdExit_Click(Program& program) { program.ui.Close(Window::Main); }

void mnuView_Click(Program& program) { OpenOrReport(program, kLogFileName, NoLogMessage()); }

void mnuPrint_Click(Program& program) {
    program.ui.Beep();
    const std::optional<bool> there = FileExists(program, kLogFileName);
    if (!there) return;
    if (!*there) {
        program.ui.Alert(NoLogMessage());
        return;
    }
    if (program.ui.Ask(ClearLogConfirmation()) == Button::Ok) DeleteIfPresent(program, kLogFileName);
}

void mnuReset_Click(Program& program) {
    if (program.ui.Alert(ResetConfirmation()) != Button::Yes) return;
    // The main window's closing writes hrk.ses, so the files are deleted only
    // after it; the handler runs on with no window left.
    program.ui.Close(Window::Main);
    // The user kept the window open when its week could not be saved.
    if (program.ui.IsShown(Window::Main)) return;
    bool cleared = true;
    for (const char* name : {kLogFileName, kConfigFileName, kSessionFileName, kTargetFileName}) {
        cleared = DeleteIfPresent(program, name) && cleared;
    }
    if (!cleared) return;
    program.ui.Alert(ResetDoneMessage());
}

void mnuReadMe_Click(Program& program) { OpenOrReport(program, kReadMeFileName, ReadMeMissingMessage()); }

void mnuAbout_Click(Program& program) { program.ui.Show(Window::About); }

}  // namespace hrk
