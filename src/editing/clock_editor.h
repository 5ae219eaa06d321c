#pragma once
// The keystroke editor of the 28 clock fields. A field's text is an overwrite
// mask on "hh:mm" (or the blank "--:--"); the editor refuses any digit that
// would make an impossible time and walks the focus along the entry order.

#include "core/program.h"

namespace hrk {

// One key for the clock field `current`. `next` and `previous` are its
// neighbours in the entry order, fixed by the caller when the key arrives.
// The clock mode is the sheet's (cboAMPM(0) enabled: 12-hour), not the saved
// preference. key is 0 on return: the field never edits by itself.
void EditClockEntry(Program& program, Control current, Control next, Control previous, int& key);

// The key handlers of the four field arrays. A day without lunch leaves its
// two lunch fields out of the order in both directions; Sunday's Shift End is
// followed by Monday's Shift Start.
void txtShiftStart_KeyPress(Program& program, int d, int& key);
void txtLunchStart_KeyPress(Program& program, int d, int& key);
void txtLunchEnd_KeyPress(Program& program, int d, int& key);
void txtShiftEnd_KeyPress(Program& program, int d, int& key);

}  // namespace hrk
