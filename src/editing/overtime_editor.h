#pragma once
// The keystroke editor of the overtime field, an overwrite mask on
// "hh h, mm m": hours 00 to 99, minutes 00 to 59. The last minute digit, or
// Space past the minutes, leaves the field for CALCULATE!.

#include "core/program.h"

namespace hrk {

// key is 0 on return.
void txtOvertime_KeyPress(Program& program, int& key);

}  // namespace hrk
