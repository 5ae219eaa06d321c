#include "week/main_window.h"

#include <filesystem>
#include <system_error>

#include "storage/config_file.h"
#include "storage/session_file.h"
#include "week/new_week.h"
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

}  // namespace

void Form_Load(MainWindow& window) {
    window.ui.SetFocus({ControlId::txtShiftStart, 0});
    // A save cut short by a crash leaves its temporary file; the file it was
    // to replace is still whole, so the leftover is only clutter.
    RemoveStaleTemporaryFiles(window.folder, {kSessionFileName, kConfigFileName, kLogFileName});
    std::error_code error;
    if (!std::filesystem::exists(window.folder / kSessionFileName, error) && !error) {
        StartNewWeek(window);
        return;
    }
    const IoResult loaded = LoadSession(window);
    if (!loaded) {
        window.ui.Alert(UnreadableSessionMessage(loaded));
        window.keepUnreadableSession = true;
        StartNewWeek(window);
    }
}

Message UnreadableSessionMessage(const IoResult& failure) {
    Message m = IoFailureMessage(failure, false);
    m.text += "\r\nIt is kept as it is, and the week begun now will not be saved in it.";
    return m;
}

bool SessionMayBeSaved(const MainWindow& window) { return IsSetUp(window.sheet) && !window.keepUnreadableSession; }

IoResult SaveSessionAtClosing(MainWindow& window) {
    window.prefs.Discard();
    if (window.ui.IsShown(Window::Prefs)) window.ui.Close(Window::Prefs);
    if (window.ui.IsShown(Window::About)) window.ui.Close(Window::About);
    // Not written: a sheet never set up, or one the user was told at the
    // start is not saved, or the file under the session's name was found
    // corrupt and is not written through.
    if (!SessionMayBeSaved(window)) return {};
    return SaveSession(window);
}

Message SaveFailedAtClosingMessage(const IoResult& failure) {
    Message m = IoFailureMessage(failure, true);
    m.text = "The week has not been saved.\r\n" + m.text;
    m.title = "Week Not Saved";
    m.buttons = Buttons::RetryKeepOpenClose;
    // Enter keeps the window and the week; nothing is lost by it.
    m.defaultButton = Button::KeepOpen;
    return m;
}

bool Form_QueryUnload(MainWindow& window) {
    for (IoResult saved = SaveSessionAtClosing(window); !saved; saved = SaveSession(window)) {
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
    SetCorruptFileAside(window, corrupt.file);
    if (corrupt.file == RecordFileKind::Session) window.keepUnreadableSession = true;
    window.prefs.Discard();
    if (window.ui.IsShown(Window::Prefs)) window.ui.Close(Window::Prefs);
    // The main window's closing saves the session, so the week being edited
    // survives a corrupt configuration file.
    window.ui.Close(Window::Main);
}

}  // namespace hrk
