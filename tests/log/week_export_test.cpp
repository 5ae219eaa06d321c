// Copy Week's two texts and the printed page's content, from the sheet as the
// window shows it.

#include "log/week_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/program.h"
#include "storage/session_file.h"
#include "temp_folder.h"

namespace hrk {
namespace {

// Builds a fixed week as the window would show it and checks what the export functions make of it:
// tab-separated text, an HTML table and the content of a page. TypedWeek fills a WeekSheet with
// finished texts instead of calculating them, so the tests start from what is on the sheet and can
// overwrite single fields to make edge cases. The parameterised test compares both whole copy
// texts for four forms of the sheet. The single tests after it cover edited results, notes,
// decimal separators, empty selectors and impossible dates. The last test writes a session file
// and reads it back through ReadSessionSheet.
struct Form {
    bool twelveHour;
    bool decimal;
    bool pay;
};

// Monday to Friday 08:00 to 17:00 with half an hour's lunch, Saturday 09:00
// to 13:00 without lunch, Sunday off: 46.5 hours.
WeekSheet TypedWeek(Form form) {
    // Results are set as ready texts to match the typed times, since nothing here runs the
    // calculation. A test that changes a time must also change the hours and totals that depend on
    // it if it wants them to agree.
    WeekSheet s;
    // Index 0 is Monday and 6 is Sunday, so d < 6 leaves out Sunday alone, d < 5 also leaves out
    // Saturday, and d == 5 picks Saturday's shorter shift.
    for (int d = 0; d < kDays; ++d) {
        const bool worked = d < 6;
        const bool lunch = d < 5;
        // Both clocks share the morning texts, and 12:00 and 12:30 for lunch as well. Only the end
        // of the shift is spelt differently, 05:00 against 17:00 and 01:00 against 13:00.
        s.txtShiftStart[d].text = !worked ? "--:--" : d == 5 ? "09:00" : "08:00";
        s.txtLunchStart[d].text = lunch ? "12:00" : "--:--";
        s.txtLunchEnd[d].text = lunch ? "12:30" : "--:--";
        // Sunday is tested first and Saturday second, so the last branch serves Monday to Friday.
        // A day off holds the dashes in all four time fields, and the expected texts show them
        // without AM or PM.
        s.txtShiftEnd[d].text = !worked  ? "--:--"
                                : d == 5 ? (form.twelveHour ? "01:00" : "13:00")
                                         : (form.twelveHour ? "05:00" : "17:00");
        // Entry 0 is AM and entry 1 is PM. The four selectors stand for shift start, lunch start,
        // lunch end and shift end in that order, so only the shift start is in the morning.
        s.cboAMPM(d).SetListIndex(0);
        s.cboAMPM2(d).SetListIndex(1);
        s.cboAMPM3(d).SetListIndex(1);
        s.cboAMPM4(d).SetListIndex(1);
        if (!lunch) DisableLunchFields(s, d);
        // Apart from the text of the shift end, this is all that tells a 24-hour sheet from a
        // 12-hour one. The selectors keep being set above for both clocks, yet the expected
        // 24-hour texts carry no AM or PM.
        if (!form.twelveHour) DisableAmPmSelectors(s, d);
        // Monday is 08:00 to 17:00 less the half hour, 8.5 hours, and Saturday 09:00 to 13:00, 4
        // hours. The leading zero is part of the shown result; the Hours Worked column drops it,
        // so 08.50 hrs. is expected there as 8.50.
        const char* hours = !worked  ? (form.decimal ? "00.00 hrs." : "00 h, 00 m")
                            : d == 5 ? (form.decimal ? "04.00 hrs." : "04 h, 00 m")
                                     : (form.decimal ? "08.50 hrs." : "08 h, 30 m");
        s.txtHoursWorked[d] = hours;
    }
    // Five days of 8.5 hours and one of 4 give 42.5 + 4 = 46.5, which is 46 h, 30 m.
    s.txtTotalHoursWorked = form.decimal ? "46.50 hrs." : "46 h, 30 m";
    // The two dates are the Monday and the Sunday of one week, written month first. The exports
    // are expected to write them year first, with the five days between them filled in: 12/21/2026
    // becomes 2026-12-21 and Saturday gets 2026-12-26.
    s.txtWeekStart = "12/21/2026";
    s.txtWeekEnd = "12/27/2026";
    // The weekdays of the first and the last date, held as texts of their own beside the dates.
    // The page's week line puts them in front of the dates.
    s.txtDayOfWeek = {"Monday", "Sunday"};
    // Overtime stays in hours and minutes even when form.decimal is set, so the decimal case with
    // pay expects 05 h, 30 m beside the number 5.50.
    s.txtOvertime = form.pay ? "05 h, 30 m" : "00 h, 00 m";
    // Field and label are switched together. In the forms without pay both are off, and the
    // expected texts then have neither an Overtime row nor a Pay Earned row.
    s.txtOvertimeEnabled = s.lblOvertimeEnabled = form.pay;
    // The dashes are the text for no pay. They do not reach the copied texts in the cases without
    // pay, as the whole row is missing there.
    s.txtPayEarned = form.pay ? "480.00" : "--------";
    return s;
}

// One form of the sheet with the two complete texts expected from it. The pointers refer to string
// literals, which live as long as the program, so copying a case into the test parameter is cheap
// and leaves nothing to free.
struct CopyCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    Form form;
    // The whole plain text, compared to the last tab and line end. A total's label is followed by
    // six tabs, which puts its value in the seventh column, under Time Worked.
    const char* text;
    // The whole HTML page. A total's label spans six columns here, which matches the six tabs of
    // the plain text.
    const char* html;
};

// Four of the eight possible forms, chosen so that each pair of settings occurs in all four
// combinations; dropping one loses a pairing. In the HTML, sdval holds the value behind the shown
// text and sdnum its format. Dates count days, 46377 for 2026-12-21 and one more for each day
// after it. Times are fractions of a day: 08:00 is 8 / 24 = 0.3333333333333333 and 12:30 is 12.5 /
// 24 = 0.5208333333333334. Both clocks therefore expect equal values and differ only in format and
// text. Dashes carry no value.
const CopyCase kCopyCases[] = {
    {"TwelveHourDecimalWithPay",
     {true, true, true},
     "Day\tDate\tShift Start\tLunch Start\tLunch End\tShift End\tTime Worked\tHours Worked\n"
     "Monday\t2026-12-21\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08.50 hrs.\t8.50\n"
     "Tuesday\t2026-12-22\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08.50 hrs.\t8.50\n"
     "Wednesday\t2026-12-23\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08.50 hrs.\t8.50\n"
     "Thursday\t2026-12-24\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08.50 hrs.\t8.50\n"
     "Friday\t2026-12-25\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08.50 hrs.\t8.50\n"
     "Saturday\t2026-12-26\t09:00 AM\t--:--\t--:--\t01:00 PM\t04.00 hrs.\t4.00\n"
     "Sunday\t2026-12-27\t--:--\t--:--\t--:--\t--:--\t00.00 hrs.\t0.00\n"
     "Time Worked This Week:\t\t\t\t\t\t46.50 hrs.\t46.50\n"
     "Overtime:\t\t\t\t\t\t05 h, 30 m\t5.50\n"
     "Pay Earned This Week:\t\t\t\t\t\t480.00\t\n",
     "<html><head><meta charset=\"utf-8\"></head><body>\n"
     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
     "<tr><th>Day</th><th>Date</th><th>Shift Start</th><th>Lunch Start</th><th>Lunch End</th><th>Shift End</th>"
     "<th>Time Worked</th><th>Hours Worked</th></tr>\n"
     "<tr><td>Monday</td><td sdval=\"46377\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-21</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Tuesday</td><td sdval=\"46378\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-22</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Wednesday</td><td sdval=\"46379\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-23</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Thursday</td><td sdval=\"46380\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-24</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Friday</td><td sdval=\"46381\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-25</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Saturday</td><td sdval=\"46382\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-26</td>"
     "<td sdval=\"0.375\" sdnum=\"1033;0;HH:MM AM/PM\">09:00 AM</td><td>--:--</td><td>--:--</td>"
     "<td sdval=\"0.5416666666666666\" sdnum=\"1033;0;HH:MM AM/PM\">01:00 PM</td><td>04.00 hrs.</td>"
     "<td sdval=\"4.00\" sdnum=\"1033;0;0.00\">4.00</td></tr>\n"
     "<tr><td>Sunday</td><td sdval=\"46383\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-27</td><td>--:--</td>"
     "<td>--:--</td><td>--:--</td><td>--:--</td><td>00.00 hrs.</td>"
     "<td sdval=\"0.00\" sdnum=\"1033;0;0.00\">0.00</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Time Worked This Week:</th><td>46.50 hrs.</td>"
     "<td sdval=\"46.50\" sdnum=\"1033;0;0.00\">46.50</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Overtime:</th><td>05 h, 30 m</td>"
     "<td sdval=\"5.50\" sdnum=\"1033;0;0.00\">5.50</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Pay Earned This Week:</th>"
     "<td sdval=\"480.00\" sdnum=\"1033;0;0.00\">480.00</td><td></td></tr>\n"
     "</table>\n"
     "</body></html>\n"},
    {"TwelveHourHoursAndMinutesWithoutPay",
     {true, false, false},
     "Day\tDate\tShift Start\tLunch Start\tLunch End\tShift End\tTime Worked\tHours Worked\n"
     "Monday\t2026-12-21\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08 h, 30 m\t8.50\n"
     "Tuesday\t2026-12-22\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08 h, 30 m\t8.50\n"
     "Wednesday\t2026-12-23\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08 h, 30 m\t8.50\n"
     "Thursday\t2026-12-24\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08 h, 30 m\t8.50\n"
     "Friday\t2026-12-25\t08:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t08 h, 30 m\t8.50\n"
     "Saturday\t2026-12-26\t09:00 AM\t--:--\t--:--\t01:00 PM\t04 h, 00 m\t4.00\n"
     "Sunday\t2026-12-27\t--:--\t--:--\t--:--\t--:--\t00 h, 00 m\t0.00\n"
     "Time Worked This Week:\t\t\t\t\t\t46 h, 30 m\t46.50\n",
     "<html><head><meta charset=\"utf-8\"></head><body>\n"
     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
     "<tr><th>Day</th><th>Date</th><th>Shift Start</th><th>Lunch Start</th><th>Lunch End</th><th>Shift End</th>"
     "<th>Time Worked</th><th>Hours Worked</th></tr>\n"
     "<tr><td>Monday</td><td sdval=\"46377\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-21</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Tuesday</td><td sdval=\"46378\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-22</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Wednesday</td><td sdval=\"46379\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-23</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Thursday</td><td sdval=\"46380\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-24</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Friday</td><td sdval=\"46381\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-25</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM AM/PM\">08:00 AM</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM AM/PM\">12:00 PM</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">05:00 PM</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Saturday</td><td sdval=\"46382\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-26</td>"
     "<td sdval=\"0.375\" sdnum=\"1033;0;HH:MM AM/PM\">09:00 AM</td><td>--:--</td><td>--:--</td>"
     "<td sdval=\"0.5416666666666666\" sdnum=\"1033;0;HH:MM AM/PM\">01:00 PM</td><td>04 h, 00 m</td>"
     "<td sdval=\"4.00\" sdnum=\"1033;0;0.00\">4.00</td></tr>\n"
     "<tr><td>Sunday</td><td sdval=\"46383\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-27</td><td>--:--</td>"
     "<td>--:--</td><td>--:--</td><td>--:--</td><td>00 h, 00 m</td>"
     "<td sdval=\"0.00\" sdnum=\"1033;0;0.00\">0.00</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Time Worked This Week:</th><td>46 h, 30 m</td>"
     "<td sdval=\"46.50\" sdnum=\"1033;0;0.00\">46.50</td></tr>\n"
     "</table>\n"
     "</body></html>\n"},
    {"TwentyFourHourDecimalWithoutPay",
     {false, true, false},
     "Day\tDate\tShift Start\tLunch Start\tLunch End\tShift End\tTime Worked\tHours Worked\n"
     "Monday\t2026-12-21\t08:00\t12:00\t12:30\t17:00\t08.50 hrs.\t8.50\n"
     "Tuesday\t2026-12-22\t08:00\t12:00\t12:30\t17:00\t08.50 hrs.\t8.50\n"
     "Wednesday\t2026-12-23\t08:00\t12:00\t12:30\t17:00\t08.50 hrs.\t8.50\n"
     "Thursday\t2026-12-24\t08:00\t12:00\t12:30\t17:00\t08.50 hrs.\t8.50\n"
     "Friday\t2026-12-25\t08:00\t12:00\t12:30\t17:00\t08.50 hrs.\t8.50\n"
     "Saturday\t2026-12-26\t09:00\t--:--\t--:--\t13:00\t04.00 hrs.\t4.00\n"
     "Sunday\t2026-12-27\t--:--\t--:--\t--:--\t--:--\t00.00 hrs.\t0.00\n"
     "Time Worked This Week:\t\t\t\t\t\t46.50 hrs.\t46.50\n",
     "<html><head><meta charset=\"utf-8\"></head><body>\n"
     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
     "<tr><th>Day</th><th>Date</th><th>Shift Start</th><th>Lunch Start</th><th>Lunch End</th><th>Shift End</th>"
     "<th>Time Worked</th><th>Hours Worked</th></tr>\n"
     "<tr><td>Monday</td><td sdval=\"46377\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-21</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Tuesday</td><td sdval=\"46378\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-22</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Wednesday</td><td sdval=\"46379\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-23</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Thursday</td><td sdval=\"46380\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-24</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Friday</td><td sdval=\"46381\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-25</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08.50 hrs.</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Saturday</td><td sdval=\"46382\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-26</td>"
     "<td sdval=\"0.375\" sdnum=\"1033;0;HH:MM\">09:00</td><td>--:--</td><td>--:--</td>"
     "<td sdval=\"0.5416666666666666\" sdnum=\"1033;0;HH:MM\">13:00</td><td>04.00 hrs.</td>"
     "<td sdval=\"4.00\" sdnum=\"1033;0;0.00\">4.00</td></tr>\n"
     "<tr><td>Sunday</td><td sdval=\"46383\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-27</td><td>--:--</td>"
     "<td>--:--</td><td>--:--</td><td>--:--</td><td>00.00 hrs.</td>"
     "<td sdval=\"0.00\" sdnum=\"1033;0;0.00\">0.00</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Time Worked This Week:</th><td>46.50 hrs.</td>"
     "<td sdval=\"46.50\" sdnum=\"1033;0;0.00\">46.50</td></tr>\n"
     "</table>\n"
     "</body></html>\n"},
    {"TwentyFourHourHoursAndMinutesWithPay",
     {false, false, true},
     "Day\tDate\tShift Start\tLunch Start\tLunch End\tShift End\tTime Worked\tHours Worked\n"
     "Monday\t2026-12-21\t08:00\t12:00\t12:30\t17:00\t08 h, 30 m\t8.50\n"
     "Tuesday\t2026-12-22\t08:00\t12:00\t12:30\t17:00\t08 h, 30 m\t8.50\n"
     "Wednesday\t2026-12-23\t08:00\t12:00\t12:30\t17:00\t08 h, 30 m\t8.50\n"
     "Thursday\t2026-12-24\t08:00\t12:00\t12:30\t17:00\t08 h, 30 m\t8.50\n"
     "Friday\t2026-12-25\t08:00\t12:00\t12:30\t17:00\t08 h, 30 m\t8.50\n"
     "Saturday\t2026-12-26\t09:00\t--:--\t--:--\t13:00\t04 h, 00 m\t4.00\n"
     "Sunday\t2026-12-27\t--:--\t--:--\t--:--\t--:--\t00 h, 00 m\t0.00\n"
     "Time Worked This Week:\t\t\t\t\t\t46 h, 30 m\t46.50\n"
     "Overtime:\t\t\t\t\t\t05 h, 30 m\t5.50\n"
     "Pay Earned This Week:\t\t\t\t\t\t480.00\t\n",
     "<html><head><meta charset=\"utf-8\"></head><body>\n"
     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
     "<tr><th>Day</th><th>Date</th><th>Shift Start</th><th>Lunch Start</th><th>Lunch End</th><th>Shift End</th>"
     "<th>Time Worked</th><th>Hours Worked</th></tr>\n"
     "<tr><td>Monday</td><td sdval=\"46377\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-21</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Tuesday</td><td sdval=\"46378\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-22</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Wednesday</td><td sdval=\"46379\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-23</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Thursday</td><td sdval=\"46380\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-24</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Friday</td><td sdval=\"46381\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-25</td>"
     "<td sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\">08:00</td>"
     "<td sdval=\"0.5\" sdnum=\"1033;0;HH:MM\">12:00</td>"
     "<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM\">12:30</td>"
     "<td sdval=\"0.7083333333333334\" sdnum=\"1033;0;HH:MM\">17:00</td><td>08 h, 30 m</td>"
     "<td sdval=\"8.50\" sdnum=\"1033;0;0.00\">8.50</td></tr>\n"
     "<tr><td>Saturday</td><td sdval=\"46382\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-26</td>"
     "<td sdval=\"0.375\" sdnum=\"1033;0;HH:MM\">09:00</td><td>--:--</td><td>--:--</td>"
     "<td sdval=\"0.5416666666666666\" sdnum=\"1033;0;HH:MM\">13:00</td><td>04 h, 00 m</td>"
     "<td sdval=\"4.00\" sdnum=\"1033;0;0.00\">4.00</td></tr>\n"
     "<tr><td>Sunday</td><td sdval=\"46383\" sdnum=\"1033;0;YYYY-MM-DD\">2026-12-27</td><td>--:--</td>"
     "<td>--:--</td><td>--:--</td><td>--:--</td><td>00 h, 00 m</td>"
     "<td sdval=\"0.00\" sdnum=\"1033;0;0.00\">0.00</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Time Worked This Week:</th><td>46 h, 30 m</td>"
     "<td sdval=\"46.50\" sdnum=\"1033;0;0.00\">46.50</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Overtime:</th><td>05 h, 30 m</td>"
     "<td sdval=\"5.50\" sdnum=\"1033;0;0.00\">5.50</td></tr>\n"
     "<tr><th colspan=\"6\" align=\"right\">Pay Earned This Week:</th>"
     "<td sdval=\"480.00\" sdnum=\"1033;0;0.00\">480.00</td><td></td></tr>\n"
     "</table>\n"
     "</body></html>\n"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CopyCase. Without it, a failure would print the parameter in GoogleTest's generic form instead
// of the short name of the case.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

// Adds no set-up of its own; it only ties the tests below to CopyCase so that GetParam returns
// one.
class CopyWeekTest : public ::testing::TestWithParam<CopyCase> {};

// Both checks are EXPECT, so a wrong plain text does not hide a wrong HTML text. The calls leave
// out the language and the decimal separator, and the expected texts show what that gives: English
// labels and a decimal point.
TEST_P(CopyWeekTest, PlainTextAndHtmlAreTheTextsTheWindowShows) {
    const WeekSheet sheet = TypedWeek(GetParam().form);
    EXPECT_EQ(WeekPlainText(sheet), GetParam().text);
    EXPECT_EQ(WeekHtml(sheet), GetParam().html);
}

// Runs the test once for each case. The lambda replaces GoogleTest's running number with the
// case's name, so a failing form can be read from the test's name and picked with a filter.
INSTANTIATE_TEST_SUITE_P(BothClocksBothFormats, CopyWeekTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Results come from a session file the user may have edited: no text may
// open markup in the HTML or split a row of the plain text.
TEST(CopyWeek, EditedTextsCannotInjectMarkupOrSplitRows) {
    // The form with pay is needed, because the pay text changed below appears only when the
    // Overtime and Pay Earned rows are there.
    WeekSheet sheet = TypedWeek({true, true, true});
    // Holds all five characters that the HTML must escape: both angle brackets, the ampersand and
    // both kinds of quote.
    sheet.txtHoursWorked[0] = "<script>&\"'";
    // A tab would start a new column and a line end a new row, so this one text tries both.
    sheet.txtPayEarned = "1\t2\r\n3";
    const std::string html = WeekHtml(sheet);
    // The cell is looked for with its tags, which shows that the escaped text fills the cell alone
    // and that a text which is no number gets no sdval.
    EXPECT_NE(html.find("<td>&lt;script&gt;&amp;&quot;&#39;</td>"), std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    const std::string text = WeekPlainText(sheet);
    // Plain text needs no escaping, so the characters stay as they are. The Hours Worked column
    // after it is empty, as no number can be read from this text.
    EXPECT_NE(text.find("\t<script>&\"'\t\n"), std::string::npos);
    // Each tab, carriage return and line feed turns into one space. The tab gives the single space
    // between 1 and 2, and the \r\n pair gives the two between 2 and 3.
    EXPECT_NE(text.find("Pay Earned This Week:\t\t\t\t\t\t1 2  3\t\n"), std::string::npos);
    // One heading row, seven days and three totals make 11 lines. A line end let through from the
    // pay text would make it 12.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
}

// The notes follow the table in both forms: every line, tabs and spaces as
// typed, escaped in the HTML; empty lines at the end left off.
TEST(CopyWeek, TheNotesFollowTheTable) {
    // Without pay the table ends with the total hours, so that row marks where the notes have to
    // begin.
    WeekSheet sheet = TypedWeek({false, true, false});
    // Mixes what the notes may hold: markup characters, a leading tab, two spaces in a row,
    // quotes, an empty line in the middle and two empty lines at the end.
    sheet.txtComment = "Site <b>A & B</b>\r\n\tbadge  \"1\"\r\n\r\nlast\r\n\r\n";
    const std::string text = WeekPlainText(sheet);
    const std::string tableEnd = "Time Worked This Week:\t\t\t\t\t\t46.50 hrs.\t46.50\n";
    // Comparing everything after the table also rules out anything extra at the end. An empty line
    // sets the notes off from the table, \r\n becomes \n, the empty line before "last" stays, and
    // a single line end closes the text.
    EXPECT_EQ(text.substr(text.find(tableEnd) + tableEnd.size()),
              "\nWeekly Notes / Reminders:\nSite <b>A & B</b>\n\tbadge  \"1\"\n\nlast\n");
    const std::string html = WeekHtml(sheet);
    // The pre-wrap style keeps the leading tab and the double space, which HTML would otherwise
    // collapse when shown. The check runs to the closing tags, so it also fixes that no break
    // follows the last line.
    EXPECT_EQ(html.substr(html.find("</table>\n")),
              "</table>\n<p><b>Weekly Notes / Reminders:</b></p>\n<p style=\"white-space: pre-wrap\">"
              "Site &lt;b&gt;A &amp; B&lt;/b&gt;<br>\n\tbadge  &quot;1&quot;<br>\n<br>\nlast</p>\n</body></html>\n");

    // Notes made of line ends alone count as no notes: neither the heading nor an empty paragraph
    // may appear, and the plain text has to end with the last row of the table.
    sheet.txtComment = "\r\n\r\n";
    EXPECT_EQ(WeekPlainText(sheet).substr(WeekPlainText(sheet).size() - tableEnd.size()), tableEnd);
    EXPECT_EQ(WeekHtml(sheet).find("<p>"), std::string::npos);
}

// The hours in the user's decimal form, so the spreadsheet beside the
// program takes them as numbers, and as the calculation added them up: a
// day of 08 h, 20 m counts 8.33. Hour 00 of the 12-hour entry is read as
// the calculation reads it, and written 12 as spreadsheets read it.
// LibreOffice's values keep their point.
TEST(CopyWeek, TheHoursAreNumbersInTheUsersDecimalForm) {
    // The form in hours and minutes is used so that the decimal numbers have to be worked out and
    // cannot be copied from the shown result.
    WeekSheet sheet = TypedWeek({true, false, true});
    // Half past hour 00 with PM selected is 12:30 PM, half an hour after noon. The row expected
    // below has 12:30 PM as its shift start.
    sheet.txtShiftStart[0].text = "00:30";
    sheet.cboAMPM(0).SetListIndex(1);
    // From 12:30 PM to 05:00 PM is 4.5 hours, and the lunch from 12:00 to 12:30 lies before the
    // shift, so nothing comes off.
    sheet.txtHoursWorked[0] = "04 h, 30 m";
    sheet.txtHoursWorked[1] = "08 h, 20 m";
    // The sum of the changed week: 4:30 + 8:20 + three times 8:30 + 4:00 = 42:20. Twenty minutes
    // are a third of an hour, which gives 42.33 to two places.
    sheet.txtTotalHoursWorked = "42 h, 20 m";
    // The third argument is the decimal separator. It changes the numbers of the last column and
    // the pay, while the Time Worked column keeps the text of the sheet.
    const std::string text = WeekPlainText(sheet, English, ",");
    EXPECT_NE(text.find("Monday\t2026-12-21\t12:30 PM\t12:00 PM\t12:30 PM\t05:00 PM\t04 h, 30 m\t4,50\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\t08 h, 20 m\t8,33\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Time Worked This Week:\t\t\t\t\t\t42 h, 20 m\t42,33\n"), std::string::npos) << text;
    // The pay is a number in the seventh column, so its point becomes a comma there too, and the
    // last column stays empty.
    EXPECT_NE(text.find("Pay Earned This Week:\t\t\t\t\t\t480,00\t\n"), std::string::npos) << text;
    const std::string html = WeekHtml(sheet, English, ",");
    EXPECT_NE(html.find("<td sdval=\"0.5208333333333334\" sdnum=\"1033;0;HH:MM AM/PM\">12:30 PM</td>"),
              std::string::npos)
        << html;
    // The shown text follows the user's separator, but sdval keeps the point and sdnum the format
    // 0.00.
    EXPECT_NE(html.find("<td sdval=\"8.33\" sdnum=\"1033;0;0.00\">8,33</td>"), std::string::npos) << html;
    // What is no time, date or result stays a text.
    sheet.txtWeekStart = sheet.txtWeekEnd = "00/00/0000";
    // Wednesday's result. The row has to keep the word as plain text and leave the number cell
    // beside it empty.
    sheet.txtHoursWorked[2] = "later";
    // Overtime is still enabled in this sheet, so the pay row is written even though it holds no
    // amount. The dashes then stand in a plain cell without a value.
    sheet.txtPayEarned = "--------";
    const std::string edited = WeekHtml(sheet, English, ",");
    // The date format occurs only in Date cells that hold a real date, so with both dates zeroed
    // it must not occur at all.
    EXPECT_EQ(edited.find("YYYY-MM-DD"), std::string::npos);
    EXPECT_NE(edited.find("<td>later</td><td></td></tr>"), std::string::npos) << edited;
    EXPECT_NE(edited.find("<td>--------</td><td></td></tr>"), std::string::npos) << edited;
}

TEST(CopyWeek, ASelectorThatShowsNothingAddsNoHalf) {
    WeekSheet sheet = TypedWeek({true, true, false});
    // Index -1 means that nothing is selected. The sheet stays on the 12-hour clock, so the export
    // has to leave the time bare instead of guessing AM or PM.
    sheet.cboAMPM(0).SetListIndex(-1);
    // Day 0, column 2 is Monday's Shift Start; columns 0 and 1 hold the day and its date.
    EXPECT_EQ(BuildWeekTable(sheet).days[0][2], "08:00");
}

TEST(WeekPage, HoldsTheWeekTheFiguresAndTheNotesLineByLine) {
    WeekSheet sheet = TypedWeek({true, true, true});
    // Uses all three kinds of line end, \r\n, \n and a lone \r, and ends with an empty line that
    // has to be dropped.
    sheet.txtComment = "Badge <b>&</b>\r\nKeys\nsecond\rthird\r\n\r\n";
    const WeekPage page = BuildWeekPage(sheet);
    EXPECT_EQ(page.weekLine, "Week of Monday 12/21/2026 to Sunday 12/27/2026");
    // Row 5 is Saturday and column 5 its Shift End, so the page's table holds the same texts as
    // the copied one, AM and PM included.
    EXPECT_EQ(page.table.days[5][5], "01:00 PM");
    // An ASSERT, because the next check reads the third total and must not run on a shorter list.
    ASSERT_EQ(page.table.totals.size(), 3u);
    EXPECT_EQ(page.table.totals[2].second, "480.00");
    // The lines keep their angle brackets and ampersand as typed: the page holds plain strings,
    // and escaping belongs to the HTML alone.
    EXPECT_EQ(page.noteLines, (std::vector<std::string>{"Badge <b>&</b>", "Keys", "second", "third"}));

    sheet.txtComment.clear();
    // With no weekdays the dates must follow "of" and "to" after a single space, without a gap
    // where the weekday would stand.
    sheet.txtDayOfWeek = {"", ""};
    sheet.txtWeekStart = sheet.txtWeekEnd = "00/00/0000";
    const WeekPage bare = BuildWeekPage(sheet);
    EXPECT_TRUE(bare.noteLines.empty());
    EXPECT_EQ(bare.weekLine, "Week of 00/00/0000 to 00/00/0000");

    // Impossible dates as the window shows them, without the weekdays the
    // window last worked out for other dates; blank Date cells.
    const struct {
        const char* start;
        const char* end;
        // The expected line. A weekday appears only before a date that exists, each end judged by
        // itself, so the second case drops Monday and keeps Friday. Empty dates leave their spaces
        // behind, hence the two after "of".
        const char* line;
    } impossible[] = {
        {"02/30/2026", "00/00/0000", "Week of 02/30/2026 to 00/00/0000"},
        {"02/30/2026", "12/27/2026", "Week of 02/30/2026 to Friday 12/27/2026"},
        {"", "", "Week of  to "},
    };
    for (const auto& c : impossible) {
        // 12/27/2026 is a Sunday, yet the second case expects Friday. This shows that the weekday
        // comes from the sheet's own text and is not worked out again from the date.
        sheet.txtDayOfWeek = {"Monday", "Friday"};
        sheet.txtWeekStart = c.start;
        sheet.txtWeekEnd = c.end;
        EXPECT_EQ(BuildWeekPage(sheet).weekLine, c.line);
    }
    sheet.txtWeekStart = "02/30/2026";
    sheet.txtWeekEnd = "00/00/0000";
    // Checks all seven rows, since a date counted on from an impossible start could turn up in any
    // of them. The day's name is added to the message to show which row failed.
    for (const auto& day : BuildWeekTable(sheet).days) EXPECT_EQ(day[1], "") << day[0];
}

// The week for --print-pdf comes from hrk.ses; a corrupt file is reported,
// never deleted, and nothing else in the folder is touched.
TEST(ReadSessionSheet, ReadsTheSavedWeekAndLeavesEveryFileAlone) {
    const test::TempFolder folder;
    WeekSheet sheet;
    // The folder is still empty here. A missing file has a status of its own, apart from a corrupt
    // one.
    EXPECT_EQ(ReadSessionSheet(folder.Path(), sheet).status, SessionSheet::Status::Missing);

    WeekSheet saved = TypedWeek({false, false, true});
    saved.txtComment = "Badge <b>&</b>\r\nKeys";
    const std::string bytes = WriteSession(saved);
    test::WriteBytes(folder / "hrk.ses", bytes);
    // An ASSERT, because the comparisons after it mean something only if the sheet has been filled
    // from the file.
    ASSERT_EQ(ReadSessionSheet(folder.Path(), sheet).status, SessionSheet::Status::Read);
    // Comparing the copied texts covers the times, results, dates, totals and notes in one go, in
    // the form a user would see them.
    EXPECT_EQ(WeekPlainText(sheet), WeekPlainText(saved));
    // Compared separately because the plain text turns \r\n into \n, so a changed line end in the
    // notes would not show there.
    EXPECT_EQ(sheet.txtComment, saved.txtComment);

    // Half of a valid session stands for a file that was not written to its end. The bytes are
    // kept so that the file can be compared after the read.
    const std::string cut = bytes.substr(0, bytes.size() / 2);
    test::WriteBytes(folder / "hrk.ses", cut);
    EXPECT_EQ(ReadSessionSheet(folder.Path(), sheet).status, SessionSheet::Status::Corrupt);
    EXPECT_EQ(test::ReadBytes(folder / "hrk.ses"), cut);
    // The empty braces make the end iterator, so this counts the folder's entries. Exactly one
    // means that the read left no backup or temporary file beside hrk.ses.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace hrk
