#pragma once
// CALCULATE!: the days, the weekly lunch deduction, the pay and the total,
// with the three plausibility warnings. Results are written field by field,
// so a warning comes up while the earlier days already show their new values.

#include "core/program.h"

namespace hrk {

void CalculateWeek(Program& program);
// The overtime text "hh h, mm m" as hours.
float OvertimeHours(const WeekSheet& sheet);

// The texts of the warnings, lines joined by CR LF.
Message DayWarning(float hours, int d);
Message DeductionWarning();
Message OvertimeWarning();

}  // namespace hrk
