#pragma once
// The main window's opening: the week of the last run, or a new one.

#include "core/program.h"

namespace hrk {

// Runs once the window is shown: Monday's Shift Start takes the focus, then
// the sheet is restored from hrk.ses or, without one, set up as a new week.
// A session that cannot be read is reported and a new week begins. A corrupt
// file throws CorruptFile; the caller reports it and ends the program.
void Form_Load(Program& program);

}  // namespace hrk
