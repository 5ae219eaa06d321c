#pragma once
// Reshaping the week sheet as a whole: a new week, and bringing the sheet in
// line with the saved preferences.

#include "core/program.h"

namespace hrk {

// Blank sheet, zero results, preferences applied and then discarded, this
// week's Monday to Sunday from the toolkit's today.
void StartNewWeek(Program& program);
// Converts the entries between 12- and 24-hour form, sets the selectors to the
// default halves (running their handlers), lunch and pay states.
void ApplyPreferences(Program& program);
void ConvertEntryToTwelveHour(Program& program, EntryKind kind, int d);

}  // namespace hrk
