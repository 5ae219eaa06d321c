#pragma once
// The keystroke editor of the week's two dates, an overwrite mask on
// "mm/dd/yyyy". After every digit the typed field is checked: a real date
// fills in the other field six days on (or back) and both day names; anything
// else empties the other field to "00/00/0000".

#include "core/program.h"

namespace hrk {

// One key for the date field `current` (txtWeekStart or txtWeekEnd); `other`
// is the other date field and side is 0 when `current` is the week start, 1
// when it is the week end. key is 0 on return.
//
// Years 0000 to 0099 do not count as dates, and neither does a date whose
// other end of the week would fall outside the years 0100 to 9999.
void EditDateEntry(Program& program, Control current, Control other, int& key, int side);

void txtWeekStart_KeyPress(Program& program, int& key);
void txtWeekEnd_KeyPress(Program& program, int& key);

}  // namespace hrk
