#pragma once
// CALCULATE! for a week that no window shows, as --print-pdf prints it: the
// same calculation with the preferences of the folder's hrk.cfg, its
// warnings handed to the caller instead of a box.

#include <filesystem>
#include <functional>
#include <string>

#include "core/records.h"
#include "core/ui.h"

namespace hrk {

// Calculates sheet in place; each warning goes to warn as it comes up. A
// corrupt hrk.cfg refuses the calculation: false, the sheet as it was and
// the file left as it is. Nothing is focused, shown or written.
bool CalculateUnseenWeek(const std::filesystem::path& folder, WeekSheet& sheet,
                         const std::function<void(const Message&)>& warn);

// A warning as one line for the terminal: its lines joined by single spaces.
std::string WarningLine(const Message& warning);

}  // namespace hrk
