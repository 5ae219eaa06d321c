#pragma once
// The main window's opening and closing, as the Qt shell's FrmMain calls
// them: the week of the last run restored or a new one begun, the week saved
// when the window closes, and the report of a corrupt file, which ends in
// that closing. The window's commands are in week/main_window_commands.h.

#include "core/program.h"
#include "storage/corrupt_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"

namespace hrk {

// The main window's program: the sheet, preferences and toolkit every handler
// works on, and what the start decided for the closing.
struct MainWindow : Program {
    using Program::Program;
    // Set when hrk.ses was there but could not be read at the start, or was
    // found corrupt: the closing and saving as the user goes then leave the
    // name alone, so the week in it is not overwritten by the new week begun
    // in its place.
    bool keepUnreadableSession = false;
};

// Runs once the window is shown: Monday's Shift Start takes the focus, then
// the sheet is restored from hrk.ses or, without one, set up as a new week.
// A session that cannot be read is reported and a new week begins. A corrupt
// file throws CorruptFile; the caller reports it and ends the program.
void Form_Load(MainWindow& window);

// Puts a session read from hrk.ses in front of the user, as a newly opened
// window takes it: every field enabled, the texts in, each selector set
// through SetSelector (so its selection handler runs) and the day's fields
// switched off as the file says, day by day, then the focus back in the
// clock field the file names, if it is enabled.
void ApplySession(Program& program, const SessionRecord& record);

// The warning at the start when hrk.ses is there but cannot be read: it is
// kept, and the week begun in its place is not saved over it.
Message UnreadableSessionMessage(const IoResult& failure);

// The warning at the start when CLEAR ALL's waiting week cannot be settled:
// which file could not be read and why, and that the week shown is not
// logged until it can be.
Message UnsettledPendingMessage(const IoResult& failure);

// What saving the week does to CLEAR ALL's waiting week: it is kept while
// the start could not settle it (Program::pendingUnsettled).
PendingWeek KeptOrSuperseded(const Program& program);

// Whether the sheet may go to hrk.ses: not a sheet that was never set up, nor
// one begun in place of an unreadable session that is being kept.
bool SessionMayBeSaved(const MainWindow& window);

// The main window's closing without a word: the preferences are discarded,
// the other windows closed and the sheet saved (unless the week must not be
// written: never set up, or hrk.ses was unreadable or corrupt at the start).
// For a closing that cannot ask (a signal, the desktop session ending); the
// caller tells the failure where it can, e.g. IoFailureLine on stderr.
IoResult SaveSessionAtClosing(MainWindow& window);

// The main window's closing when the user can be asked: as above, and a
// failed save is reported with Retry, Keep Open and Close Without Saving.
// Returns false when the window is to stay open.
bool Form_QueryUnload(MainWindow& window);
Message SaveFailedAtClosingMessage(const IoResult& failure);

// The warning, then the file is moved aside to hrk.ses.corrupt or
// hrk.cfg.corrupt (replacing an older copy) so that its owner can mend it,
// then the windows close; the main window's closing saves the session unless
// the session was the corrupt file. The caller ends the program afterwards,
// unless the user kept the main window open because its week could not be
// saved.
void ReportCorruptFile(MainWindow& window, const CorruptFile& corrupt);

}  // namespace hrk
