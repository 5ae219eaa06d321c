#pragma once
// Routes a character key of a main window control to its keystroke editor.

#include "core/program.h"

namespace hrk {

// Runs the key handler of `control` and returns true (key is then 0), or
// returns false and leaves key alone when the control has no keystroke
// editor and edits the key itself (the notes).
bool ControlKeyPress(Program& program, Control control, int& key);

}  // namespace hrk
