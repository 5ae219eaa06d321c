#pragma once
// The main window's commands: CALCULATE!, the clicks into the result boxes,
// CLEAR ALL, SAVE AND EXIT and the File and Help menus' View Log, Clear Log,
// Reset to Defaults, Read Me and About. Its opening and closing are in
// week/main_window.h, the preferences window's handlers in
// week/preferences_window.h.

#include "core/program.h"
#include "log/own_files.h"

namespace hrk {

void cmdCalculate_Click(Program& program);
void txtHoursWorked_Click(Program& program, int d);
void txtTotalHoursWorked_Click(Program& program);
void cmdClearAll_Click(Program& program);
void cmdExit_Click(Program& program);
void mnuView_Click(Program& program);
// Clear Log...: deletes hrklog.txt, the log of finished weeks, once the user agrees.
void mnuPrint_Click(Program& program);
void mnuReset_Click(Program& program);
void mnuReadMe_Click(Program& program);
void mnuAbout_Click(Program& program);
// No viewer could be started for a file of the working directory (View Log,
// Read Me): the user is told where the file is, to open it some other way.
void ViewerNotStarted(Program& program, const std::string& file);

// The commands' message boxes.
Message ClearAllConfirmation();
Message ClearLogConfirmation();
Message ResetConfirmation();
Message ResetDoneMessage();
Message ReadMeMissingMessage();
Message NoViewerMessage(const std::string& fullPath);
// CLEAR ALL found that the week shown was logged by one cut short, which the
// start could not tell.
Message AlreadyLoggedMessage();

}  // namespace hrk
