#pragma once
// A full week as a user enters it: 08:00 AM to 05:00 PM with half an hour's
// lunch from 12:00 PM, every day, with the hours it adds up to. The dates and
// everything else are left to the caller.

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

}  // namespace hrk::test
