/*
 * Types into the week start and week end fields and checks the mask, the caret and the values
 * derived from the date. The first test calls the week start's key handler directly, one key per
 * row; the others go through Type and the control that holds the focus. A digit also rewrites the
 * opposite date and the weekday boxes, so the tests on that link first fill those with known
 * values. A completed year hands the focus to Monday's Shift Start.
 */
#include "editing/date_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing_fixture.h"

namespace hrk::test {
namespace {

using DateEditorTest = EditingTest;

// Stands for "no caret was placed in Monday's Shift Start", whether or not the focus went there.
constexpr int kNotPlaced = -1;

// Two keys leave the field in different ways: Space at the end moves the focus only, while the
// last year digit also places Monday's caret at 0.
struct DateKey {
    const char* text;
    int caret;
    char key;
    const char* after;
    int caretAfter;
    bool toMondayShiftStart;
    int mondayCaret;  // the caret placed in Monday's Shift Start
    bool beep;
};

// Tens clamp and units refuse, as in the clock fields: '1' over month 05 would give 15 and becomes
// 12, '3' over day 05 becomes 31, but '2' after day 30 beeps. The last year digit sends the
// field's own caret back to 6, the start of the year.
const DateKey kDateKeys[] = {
    // Space skips the slashes and leaves the field at the end
    {"03/05/2006", 0, ' ', "03/05/2006", 1, false, kNotPlaced, false},
    {"03/05/2006", 1, ' ', "03/05/2006", 3, false, kNotPlaced, false},
    {"03/05/2006", 2, ' ', "03/05/2006", 3, false, kNotPlaced, false},
    {"03/05/2006", 4, ' ', "03/05/2006", 6, false, kNotPlaced, false},
    {"03/05/2006", 9, ' ', "03/05/2006", 10, false, kNotPlaced, false},
    {"03/05/2006", 10, ' ', "03/05/2006", 10, true, kNotPlaced, false},
    // Backspace skips them backwards and deletes nothing
    {"03/05/2006", 0, '\b', "03/05/2006", 0, false, kNotPlaced, false},
    {"03/05/2006", 1, '\b', "03/05/2006", 0, false, kNotPlaced, false},
    {"03/05/2006", 3, '\b', "03/05/2006", 1, false, kNotPlaced, false},
    {"03/05/2006", 6, '\b', "03/05/2006", 4, false, kNotPlaced, false},
    {"03/05/2006", 7, '\b', "03/05/2006", 6, false, kNotPlaced, false},
    {"03/05/2006", 10, '\b', "03/05/2006", 9, false, kNotPlaced, false},
    // month tens
    {"12/20/2000", 0, '0', "02/20/2000", 1, false, kNotPlaced, false},
    {"05/20/2000", 0, '1', "12/20/2000", 1, false, kNotPlaced, false},
    {"09/20/2000", 0, '1', "12/20/2000", 1, false, kNotPlaced, false},
    {"02/20/2000", 0, '1', "12/20/2000", 1, false, kNotPlaced, false},
    {"00/20/2000", 0, '1', "10/20/2000", 1, false, kNotPlaced, false},
    {"05/20/2000", 0, '2', "05/20/2000", 0, false, kNotPlaced, true},
    // month units
    {"10/20/2000", 1, '2', "12/20/2000", 3, false, kNotPlaced, false},
    {"10/20/2000", 1, '3', "10/20/2000", 1, false, kNotPlaced, true},
    {"10/20/2000", 1, '9', "10/20/2000", 1, false, kNotPlaced, true},
    {"00/05/2000", 1, '9', "09/05/2000", 3, false, kNotPlaced, false},
    // the slashes
    {"03/05/2006", 2, '1', "03/05/2006", 2, false, kNotPlaced, true},
    {"03/05/2006", 5, '0', "03/05/2006", 5, false, kNotPlaced, true},
    // day tens
    {"01/05/2000", 3, '2', "01/25/2000", 4, false, kNotPlaced, false},
    {"01/05/2000", 3, '3', "01/31/2000", 4, false, kNotPlaced, false},
    {"01/10/2000", 3, '3', "01/30/2000", 4, false, kNotPlaced, false},
    {"01/05/2000", 3, '4', "01/05/2000", 3, false, kNotPlaced, true},
    // day units
    {"01/30/2000", 4, '1', "01/31/2000", 6, false, kNotPlaced, false},
    {"01/30/2000", 4, '2', "01/30/2000", 4, false, kNotPlaced, true},
    {"01/30/2000", 4, '9', "01/30/2000", 4, false, kNotPlaced, true},
    {"01/20/2000", 4, '9', "01/29/2000", 6, false, kNotPlaced, false},
    // year
    {"01/01/1999", 6, '2', "01/01/2999", 7, false, kNotPlaced, false},
    {"01/01/1999", 8, '0', "01/01/1909", 9, false, kNotPlaced, false},
    {"03/05/2000", 9, '6', "03/05/2006", 6, true, 0, false},
    {"03/05/2006", 10, '5', "03/05/2006", 10, false, kNotPlaced, false},
    // anything else
    {"03/05/2006", 0, 'a', "03/05/2006", 0, false, kNotPlaced, true},
    {"03/05/2006", 3, '-', "03/05/2006", 3, false, kNotPlaced, true},
    {"03/05/2006", 2, '/', "03/05/2006", 2, false, kNotPlaced, true},
};

TEST_F(DateEditorTest, DateKeyFollowsTheMask) {
    for (const DateKey& c : kDateKeys) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" caret " + std::to_string(c.caret) + " key " +
                     std::to_string(int(c.key)));
        program.sheet.txtWeekStart = c.text;
        // Starts at 3 so that a caret placed at 0 can be told from one left alone. It comes before
        // Place, which clears the log.
        ui.SetCaret(SS(0), 3);
        Place(kWeekStart, c.caret);

        int key = static_cast<unsigned char>(c.key);
        // The handler takes the key by reference and zeroes it, hence the variable.
        txtWeekStart_KeyPress(program, key);

        EXPECT_EQ(key, 0);
        EXPECT_EQ(program.sheet.txtWeekStart, c.after);
        EXPECT_EQ(ui.Caret(kWeekStart), c.caretAfter);
        EXPECT_EQ(ui.beeps, c.beep ? 1 : 0);
        EXPECT_EQ(Name(*ui.focus), Name(c.toMondayShiftStart ? SS(0) : kWeekStart));
        if (c.toMondayShiftStart) {
            // Works in both directions: the caret event must be logged when 0 is expected and must
            // be absent otherwise.
            EXPECT_EQ(Logged("caret " + Name(SS(0)) + " 0"), c.mondayCaret == 0);
            EXPECT_EQ(ui.Caret(SS(0)), c.mondayCaret == 0 ? 0 : 3);
        }
    }
}

// Eight digits are enough because the caret steps over the slashes. The week end is the start plus
// six days: 5 March gives 11 March.
TEST_F(DateEditorTest, TypingTheWeekStartFillsInTheWeekEnd) {
    Place(kWeekStart, 0);
    Type("03052006");
    EXPECT_EQ(program.sheet.txtWeekStart, "03/05/2006");
    EXPECT_EQ(program.sheet.txtWeekEnd, "03/11/2006");
    EXPECT_EQ(program.sheet.txtDayOfWeek[0], "Sunday");
    EXPECT_EQ(program.sheet.txtDayOfWeek[1], "Saturday");
    // The caret is back at the year in the field just left, while the focus is already on Monday.
    EXPECT_EQ(ui.Caret(kWeekStart), 6);
    EXPECT_EQ(Name(*ui.focus), Name(SS(0)));
    EXPECT_EQ(ui.Caret(SS(0)), 0);
    EXPECT_EQ(Markers(), std::vector<std::string>{Name(SS(0)) + "=01 focused"});
    EXPECT_EQ(ui.beeps, 0);
}

// The link works backwards too: six days before 5 March 2006 is 27 February, as that February has
// 28 days.
TEST_F(DateEditorTest, TypingTheWeekEndFillsInTheWeekStart) {
    Place(kWeekEnd, 0);
    Type("03052006");
    EXPECT_EQ(program.sheet.txtWeekEnd, "03/05/2006");
    EXPECT_EQ(program.sheet.txtWeekStart, "02/27/2006");
    EXPECT_EQ(program.sheet.txtDayOfWeek[0], "Monday");
    EXPECT_EQ(program.sheet.txtDayOfWeek[1], "Sunday");
    EXPECT_EQ(ui.Caret(kWeekEnd), 6);
    EXPECT_EQ(Name(*ui.focus), Name(SS(0)));
}

// A single 0 leaves text that is no date, so the other field gets the empty date. Only the first
// weekday box is cleared; the second keeps its old Friday.
TEST_F(DateEditorTest, WhileADateIsTypedTheOtherFieldShowsTheEmptyDate) {
    program.sheet.txtWeekEnd = "12/31/1999";
    program.sheet.txtDayOfWeek = {"Saturday", "Friday"};
    Place(kWeekStart, 0);
    Type("0");  // 00/00/0000 is no date
    EXPECT_EQ(program.sheet.txtWeekEnd, "00/00/0000");
    EXPECT_EQ(program.sheet.txtDayOfWeek[0], "");
    EXPECT_EQ(program.sheet.txtDayOfWeek[1], "Friday");
}

// One digit and its effect on the other end of the week. The limits apply to both ends: week end
// 01/06/0100 would start on 12/31/0099, before year 100, so it yields the empty date, while
// 01/07/0100 starts on 01/01/0100 and is accepted. Likewise 12/26/9999 would end in year 10000.
struct DateCheck {
    const char* what;
    // 0 types into the week start, 1 into the week end.
    int side;
    const char* text;  // the typed field before the key
    int caret;
    char key;
    const char* other;  // the other field afterwards
    // The weekday boxes go by the ends of the week, not by which field was typed in: the first
    // belongs to the start even when side is 1.
    const char* startDay;
    const char* endDay;
};

// Before each key the other field holds a stale date and both day boxes "stale".
const DateCheck kDateChecks[] = {
    {"a day the month lacks", 0, "02/20/2001", 3, '3', "00/00/0000", "", "stale"},
    {"the same typed as week end: only the start's box empties", 1, "02/20/2001", 3, '3', "00/00/0000", "", "stale"},
    {"a refused digit still checks", 0, "03/05/2006", 2, '7', "03/11/2006", "Sunday", "Saturday"},
    {"a digit at the end still checks", 0, "03/05/2006", 10, '7', "03/11/2006", "Sunday", "Saturday"},
    {"a refused digit on a non-date empties", 1, "02/30/2001", 0, '5', "00/00/0000", "", "stale"},
    {"2000 is a leap year", 0, "02/29/2009", 9, '0', "03/06/2000", "Tuesday", "Monday"},
    {"1900 is not", 0, "02/29/1909", 9, '0', "00/00/0000", "", "stale"},
    {"2024 is", 0, "02/29/2020", 9, '4', "03/06/2024", "Thursday", "Wednesday"},
    {"the week end reaches back into the year before", 1, "01/03/2020", 9, '4', "12/28/2023", "Thursday", "Wednesday"},
    {"year 0099 is not a date", 0, "01/01/0090", 9, '9', "00/00/0000", "", "stale"},
    {"year 0100 is", 0, "01/01/0101", 9, '0', "01/07/0100", "Friday", "Thursday"},
    {"a week end whose start falls in 0099", 1, "01/06/0101", 9, '0', "00/00/0000", "", "stale"},
    {"a week end whose start is the first day of 0100", 1, "01/07/0101", 9, '0', "01/01/0100", "Friday", "Thursday"},
    {"the last week that fits", 0, "12/25/9990", 9, '9', "12/31/9999", "Saturday", "Friday"},
    {"a week start whose end would pass 9999", 0, "12/26/9990", 9, '9', "00/00/0000", "", "stale"},
};

TEST_F(DateEditorTest, EveryDigitChecksTheDate) {
    for (const DateCheck& c : kDateChecks) {
        SCOPED_TRACE(c.what);
        const Control current = c.side == 0 ? kWeekStart : kWeekEnd;
        // References into the sheet, so the comparison after the key reads what the handler wrote.
        std::string& typed = c.side == 0 ? program.sheet.txtWeekStart : program.sheet.txtWeekEnd;
        std::string& other = c.side == 0 ? program.sheet.txtWeekEnd : program.sheet.txtWeekStart;
        typed = c.text;
        // No row expects this date, so a check that did not run would show up as a mismatch.
        other = "07/04/1976";
        program.sheet.txtDayOfWeek = {"stale", "stale"};
        Place(current, c.caret);

        Type(std::string(1, c.key));

        EXPECT_EQ(other, c.other);
        EXPECT_EQ(program.sheet.txtDayOfWeek[0], c.startDay);
        EXPECT_EQ(program.sheet.txtDayOfWeek[1], c.endDay);
    }
}

// The opposite date is deliberately out of step with a valid week start. If one of these keys ran
// the check, 03/11/2006 and Sunday would appear.
TEST_F(DateEditorTest, KeysOtherThanDigitsDoNotCheck) {
    for (char key : {' ', '\b', 'x'}) {
        SCOPED_TRACE(int(key));
        program.sheet.txtWeekStart = "03/05/2006";
        program.sheet.txtWeekEnd = "00/00/0000";
        program.sheet.txtDayOfWeek = {"", ""};
        // From caret 3 none of the three keys leaves the field: Space goes to 4, Backspace to 1,
        // and x is refused.
        Place(kWeekStart, 3);
        Type(std::string(1, key));
        EXPECT_EQ(program.sheet.txtWeekEnd, "00/00/0000");
        EXPECT_EQ(program.sheet.txtDayOfWeek[0], "");
    }
}

}  // namespace
}  // namespace hrk::test
