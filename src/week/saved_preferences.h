#pragma once
// The preferences record's loading on first use, for the main window's
// program: hrk.cfg read, or the defaults without it.

#include "core/program.h"

namespace hrk {

// The saved preferences of program.folder, as the main window's HandlerPort
// loads them on first use. A file that cannot be read is reported with a box
// and gives the defaults; a corrupt one throws CorruptFile.
Preferences LoadSavedPreferences(Program& program);

}  // namespace hrk
