#pragma once
// The main window's commands: CLEAR ALL, SAVE AND EXIT and the File and Help
// menus' View Log, Clear Log, Reset to Defaults, Read Me and About.

#include "core/program.h"

namespace hrk {

inline constexpr const char* kReadMeFileName = "hrk.txt";

void cmdClearAll_Click(Program& program);
void cmdExit_Click(Program& program);
void mnuView_Click(Program& program);
// Clear Log...: deletes hrklog.txt, the log of finished weeks, once the user agrees.
void mnuPrint_Click(Program& program);
void mnuReset_Click(Program& program);
void mnuReadMe_Click(Program& program);
void mnuAbout_Click(Program& program);

// The commands' message boxes.
Message ClearAllConfirmation();
Message NoLogMessage();
Message ClearLogConfirmation();
Message ResetConfirmation();
Message ResetDoneMessage();
Message ReadMeMissingMessage();

}  // namespace hrk
