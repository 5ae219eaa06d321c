#pragma once
// A full week as a user enters it: 08:00 AM to 05:00 PM with half an hour's
// lunch from 12:00 PM, every day, with the hours it adds up to. The dates and
// everything else are left to the caller.

#include <string>

#include "core/records.h"

namespace hrk::test {

inline void FillEightToFiveWeek(WeekSheet& s) {
    for (int d = 0; d < kDays; ++d) {
        s.txtShiftStart[d].text = "08:00";
        s.cboAMPM(d).SetListIndex(0);
        s.txtLunchStart[d].text = "12:00";
        s.cboAMPM2(d).SetListIndex(1);
        s.txtLunchEnd[d].text = "12:30";
        s.cboAMPM3(d).SetListIndex(1);
        s.txtShiftEnd[d].text = "05:00";
        s.cboAMPM4(d).SetListIndex(1);
        s.txtHoursWorked[d] = "08.50 hrs.";
    }
    s.txtTotalHoursWorked = "59.50 hrs.";
}

// The full week with Monday's lunch beginning before the shift: 32 hours,
// which the calculation warns of with Monday worked out and the days after
// it not yet. No results are shown, so a half-way sheet stands out.
inline void FillWeekWithAnImpossibleMonday(WeekSheet& s) {
    FillEightToFiveWeek(s);
    s.txtLunchStart[0].text = "07:00";
    s.cboAMPM2(0).SetListIndex(0);
    s.txtLunchEnd[0].text = "08:00";
    s.cboAMPM3(0).SetListIndex(0);
    for (std::string& hours : s.txtHoursWorked) hours.clear();
    s.txtTotalHoursWorked.clear();
}

// A week as the log keeps one that was never typed into: every clock field
// empty, the dates and the total as given.
inline WeekSheet LoggedWeek(const char* start, const char* end, const char* total) {
    WeekSheet s;
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) s.Entry(kind, d).text = "--:--";
    }
    s.txtWeekStart = start;
    s.txtWeekEnd = end;
    s.txtTotalHoursWorked = total;
    return s;
}

}  // namespace hrk::test
