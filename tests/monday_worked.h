#pragma once
// A week with Monday worked and the focus on Monday's Shift Start, and its
// hrk.ses byte for byte, for the tests of the session file and of the main
// window's closing.

#include <string_view>

#include "core/records.h"

namespace hrk::test {

inline void SetSelectors(WeekSheet& s, int d, int a, int b, int c, int e) {
    s.cboAMPM(d).SetListIndex(a);
    s.cboAMPM2(d).SetListIndex(b);
    s.cboAMPM3(d).SetListIndex(c);
    s.cboAMPM4(d).SetListIndex(e);
}

inline void Mark(WeekSheet& s, EntryKind kind, int d) { s.Entry(kind, d).tag = FocusMarker(kind, d); }

// This week's empty sheet with Monday filled in and the focus on Monday's
// Shift Start.
inline WeekSheet MondayWorked() {
    WeekSheet s;
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) s.Entry(kind, d).text = kBlankClock;
        s.txtHoursWorked[d] = kZeroDecimal;
        SetSelectors(s, d, 0, 1, 1, 1);
    }
    s.txtShiftStart[0].text = "08:00";
    s.txtLunchStart[0].text = "12:00";
    s.txtLunchEnd[0].text = "12:30";
    s.txtShiftEnd[0].text = "05:00";
    s.txtHoursWorked[0] = "08.50 hrs.";
    s.txtTotalHoursWorked = "08.50 hrs.";
    s.txtPayEarned = kNoPay;
    s.txtOvertimeEnabled = s.lblOvertimeEnabled = false;
    s.txtWeekStart = "12/21/2026";
    s.txtWeekEnd = "12/27/2026";
    s.txtDayOfWeek = {"Monday", "Sunday"};
    Mark(s, EntryKind::ShiftStart, 0);
    return s;
}

inline constexpr std::string_view kMondayWorked =
    "#TRUE#\r\n"
    "\"08:00\",\"05:00\"\r\n\"12:00\",\"12:30\"\r\n\"08.50 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"08.50 hrs.\"\r\n"
    "\"01\"\r\n"
    "\"12/21/2026\",\"12/27/2026\",\"Monday\",\"Sunday\"\r\n"
    "\"--------\"\r\n"
    "\"\"\r\n"
    "\"00 h, 00 m\"\r\n"
    "#FALSE#\r\n";

}  // namespace hrk::test
