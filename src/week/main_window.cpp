#include "week/main_window.h"

#include <filesystem>
#include <system_error>

#include "storage/target_file.h"
#include "storage/config_file.h"
#include "log/failure_messages.h"
#include "week/new_week.h"
#include "log/scratch_file.h"
#include "week/weekly_log.h"

namespace hrk {
namespace {

// A sheet whose clock texts are still those of a freshly created window was
// never set up (a corrupt hrk.cfg stopped the new week); saving it would only
// hand the next start a week without dates or selections.
bool IsSetUp(const WeekSheet& sheet) {
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) {
            if (!sheet.Entry(kind, d).text.empty()) return true;
        }
    }
    return false;
}

// The day's enabled and italic states of the read sheet.
void TakeDayStates(WeekSheet& sheet, const WeekSheet& read, int d) {
    for (const EntryKind kind : kEntryKinds) {
        ClockEntry& entry = sheet.Entry(kind, d);
        const ClockEntry& from = read.Entry(kind, d);
        entry.enabled = from.enabled;
        entry.italic = from.italic;
        entry.selector.enabled = from.selector.enabled;
        entry.selector.italic = from.selector.italic;
    }
}

}  // namespace

void ApplySession(Program& program, const SessionRecord& record) {
    WeekSheet& sheet = program.sheet;
    const WeekSheet& read = record.sheet;
    // Everything but the focus markers, which only the focus handlers set,
    // and the selectors, which follow with their handlers.
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) {
            ClockEntry& entry = sheet.Entry(kind, d);
            entry.text = read.Entry(kind, d).text;
            entry.enabled = entry.selector.enabled = true;
            entry.italic = entry.selector.italic = false;
        }
        sheet.txtHoursWorked[d] = read.txtHoursWorked[d];
    }
    sheet.txtTotalHoursWorked = read.txtTotalHoursWorked;
    sheet.txtOvertime = read.txtOvertime;
    sheet.txtOvertimeEnabled = read.txtOvertimeEnabled;
    sheet.lblOvertimeEnabled = read.lblOvertimeEnabled;
    sheet.txtPayEarned = read.txtPayEarned;
    sheet.txtWeekStart = read.txtWeekStart;
    sheet.txtWeekEnd = read.txtWeekEnd;
    sheet.txtDayOfWeek = read.txtDayOfWeek;
    sheet.txtComment = read.txtComment;
    // A selector's handler moves the focus on to the next field while that is
    // still enabled, as it was when the file was read field by field.
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds)
            SetSelector(program, kind, d, read.Entry(kind, d).selector.ListIndex());
        TakeDayStates(sheet, read, d);
    }
    if (record.focus && sheet.Entry(record.focus->kind, record.focus->d).enabled) {
        program.ui.SetFocus(ClockControl(record.focus->kind, record.focus->d));
    }
}

void Form_Load(MainWindow& window) {
    window.ui.SetFocus({ControlId::txtShiftStart, 0});
    // A save cut short by a crash leaves its temporary file; the file it was
    // to replace is still whole, so the leftover is only clutter.
    RemoveStaleTemporaryFiles(window.folder,
                              {kSessionFileName, kConfigFileName, kLogFileName, kPendingSessionFileName, kTargetFileName});
    RemoveStaleExportFiles(window.folder);
    ScratchFile::RemoveStaleFiles();
    // A CLEAR ALL cut short: its new week goes into hrk.ses if the log shows
    // the week was logged, and is dropped if not.
    const PendingSettlement pending = SettlePendingSession(window.folder, window.folder / kLogFileName);
    if (pending.outcome == PendingSettlement::Unread) {
        // hrk.ses's week is shown, and is not logged until the files read.
        window.ui.Alert(UnsettledPendingMessage(pending.failure));
        window.pendingUnsettled = true;
    } else if (!pending.failure) {
        // hrk.ses could not take it: the new week is shown all the same, and
        // the pending file stays until a save succeeds.
        window.ui.Alert(IoFailureMessage(pending.failure, true));
        try {
            ApplySession(window, ReadSession(pending.session));
            return;
        } catch (const CorruptFile&) {
            // Not as written; what hrk.ses holds is shown instead.
        }
    }
    std::error_code error;
    if (!std::filesystem::exists(window.folder / kSessionFileName, error) && !error) {
        StartNewWeek(window);
        return;
    }
    SessionRecord session;
    const IoResult loaded = LoadSession(window.folder, session);
    if (!loaded) {
        window.ui.Alert(UnreadableSessionMessage(loaded));
        window.keepUnreadableSession = true;
        StartNewWeek(window);
        return;
    }
    ApplySession(window, session);
}

Message UnreadableSessionMessage(const IoResult& failure) {
    Message m = IoFailureMessage(failure, false);
    m.Append(QT_TRANSLATE_NOOP("Message", "\r\nIt is kept as it is, and the week begun now will not be saved in it."));
    return m;
}

Message UnsettledPendingMessage(const IoResult& failure) {
    Message m = IoFailureMessage(failure, false);
    m.Append(QT_TRANSLATE_NOOP("Message",
                               "\r\nA CLEAR ALL cut short may have logged the week shown already, so it"
                               "\r\ncannot be logged until the file can be read again."));
    return m;
}

PendingWeek KeptOrSuperseded(const Program& program) {
    return program.pendingUnsettled ? PendingWeek::Kept : PendingWeek::Superseded;
}

bool SessionMayBeSaved(const MainWindow& window) { return IsSetUp(window.sheet) && !window.keepUnreadableSession; }

IoResult SaveSessionAtClosing(MainWindow& window) {
    window.prefs.Discard();
    if (window.ui.IsShown(Window::Prefs)) window.ui.Close(Window::Prefs);
    if (window.ui.IsShown(Window::About)) window.ui.Close(Window::About);
    if (window.ui.IsShown(Window::History)) window.ui.Close(Window::History);
    // Not written: a sheet never set up, or one the user was told at the
    // start is not saved, or the file under the session's name was found
    // corrupt and is not written through.
    if (!SessionMayBeSaved(window)) return {};
    return SaveSession(window.folder, window.sheet, KeptOrSuperseded(window));
}

Message SaveFailedAtClosingMessage(const IoResult& failure) {
    Message m = IoFailureMessage(failure, true);
    m.Prepend(QT_TRANSLATE_NOOP("Message", "The week has not been saved.\r\n"));
    m.title = QT_TRANSLATE_NOOP("Message", "Week Not Saved");
    m.buttons = Buttons::RetryKeepOpenClose;
    // Enter keeps the window and the week; nothing is lost by it.
    m.defaultButton = Button::KeepOpen;
    return m;
}

bool Form_QueryUnload(MainWindow& window) {
    for (IoResult saved = SaveSessionAtClosing(window); !saved; saved = SaveSession(window.folder, window.sheet, KeptOrSuperseded(window))) {
        if (saved.committed) {
            // The week is in hrk.ses; only its lasting is in doubt.
            window.ui.Alert(IoFailureMessage(saved, true));
            return true;
        }
        switch (window.ui.Alert(SaveFailedAtClosingMessage(saved))) {
            case Button::Retry: continue;
            case Button::CloseWithoutSaving: return true;
            default: return false;  // Keep Open, or the box closed without a choice
        }
    }
    return true;
}

void ReportCorruptFile(MainWindow& window, const CorruptFile& corrupt) {
    window.ui.Alert(CorruptFileMessage(corrupt));
    // Moved aside before anything is written, so that nothing is written
    // through the name that was just found corrupt: not the configuration
    // (which a later use would otherwise read again), and not the session,
    // which the closing below must leave alone.
    if (const IoResult aside = SetCorruptFileAside(window.folder, corrupt.file); !aside) {
        window.ui.Alert(DeleteFailureMessage(aside));
    }
    if (corrupt.file == RecordFileKind::Session) window.keepUnreadableSession = true;
    window.prefs.Discard();
    if (window.ui.IsShown(Window::Prefs)) window.ui.Close(Window::Prefs);
    // The main window's closing saves the session, so the week being edited
    // survives a corrupt configuration file.
    window.ui.Close(Window::Main);
}

}  // namespace hrk
