/*
 * Checks the calendar arithmetic against fixed tables and against itself. Tables pin down leap
 * years, month lengths, weekdays, day addition and the month/day/year text form. A day-by-day walk
 * then ties the day numbers, weekdays and text conversions together, so an error in one shows up
 * as a disagreement with another. The last test covers choosing a row's date from a week's start
 * and end texts. The tests share no state and may run in any order.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hrk {
namespace {

TEST(Calendar, LeapYearsAndMonthLengths) {
    // A century year is a leap year only when 400 divides it: 2000 and 2400 are, 1900 and 2100 are
    // not.
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2400));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));

    struct Case {
        int year, month, days;
    };
    // Months outside 1 to 12 must give 0 days rather than fail, as the last two rows show.
    const std::vector<Case> cases = {
        {2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28},  {2000, 2, 29},  {2026, 1, 31}, {2026, 4, 30},
        {2026, 6, 30}, {2026, 9, 30}, {2026, 11, 30}, {2026, 12, 31}, {2026, 0, 0},  {2026, 13, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;

    EXPECT_TRUE(IsRealDate(2024, 2, 29));
    EXPECT_FALSE(IsRealDate(2023, 2, 29));
    EXPECT_FALSE(IsRealDate(2026, 4, 31));
    EXPECT_FALSE(IsRealDate(2026, 1, 0));
    EXPECT_FALSE(IsRealDate(2026, 0, 1));
}

TEST(Calendar, Weekday) {
    struct Case {
        Date date;
        int weekday;  // 1 Monday .. 7 Sunday
    };
    // The rows from before 1970 matter because a day count from that date is negative there, and
    // C++'s % keeps the sign, so a plain remainder by 7 would leave the range 1 to 7.
    const std::vector<Case> cases = {
        {{1970, 1, 1}, 4},  {{1969, 12, 31}, 3}, {{2026, 12, 21}, 1}, {{2026, 12, 22}, 2}, {{2026, 12, 27}, 7},
        {{2000, 2, 29}, 2}, {{2024, 2, 29}, 4},  {{1900, 1, 1}, 1},   {{1600, 3, 1}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Weekday(c.date), c.weekday) << FormatMdy(c.date);
}

TEST(Calendar, AddDaysAcrossMonthAndYearEnds) {
    struct Case {
        Date from;
        long days;
        Date to;
    };
    // A negative count steps back, and zero must return the same date. Adding 365 days to January
    // 1 reaches the next January 1 from 2026, but leap year 2024 needs 366.
    const std::vector<Case> cases = {
        {{2026, 12, 28}, 6, {2027, 1, 3}},  {{2027, 1, 1}, -6, {2026, 12, 26}}, {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},   {{2024, 3, 1}, -1, {2024, 2, 29}},  {{2100, 2, 28}, 1, {2100, 3, 1}},
        {{2026, 1, 31}, 1, {2026, 2, 1}},   {{2026, 4, 30}, 1, {2026, 5, 1}},   {{1999, 12, 31}, 1, {2000, 1, 1}},
        {{2026, 5, 17}, 0, {2026, 5, 17}},  {{2026, 1, 1}, 365, {2027, 1, 1}},  {{2024, 1, 1}, 366, {2025, 1, 1}},
        {{1970, 1, 1}, -1, {1969, 12, 31}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddDays(c.from, c.days), c.to) << FormatMdy(c.from) << " + " << c.days;
    }
}

// Walking day by day over four centuries keeps the conversion, the weekday
// and the text forms consistent with each other.
TEST(Calendar, DayNumbersAreConsecutiveRealDates) {
    const Date start{1800, 1, 1};
    const long first = DaysFromCivil(start);
    Date previous = start;
    // The Gregorian calendar repeats after 146097 days, which is 400 years, so two cycles run from
    // 1800 through 12/31/2599.
    for (long n = first + 1; n < first + 146097 * 2; ++n) {
        const Date date = CivilFromDays(n);
        // Assertions that end the test are used here, since one wrong step would otherwise be
        // reported again for thousands of later days.
        ASSERT_TRUE(IsRealDate(date.year, date.month, date.day)) << n;
        ASSERT_EQ(DaysFromCivil(date), n);
        const bool nextInMonth =
            date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
        const bool firstOfMonth = date.day == 1 && previous.day == DaysInMonth(previous.year, previous.month);
        ASSERT_TRUE(nextInMonth || firstOfMonth) << FormatMdy(previous) << " -> " << FormatMdy(date);
        // Sunday wraps to Monday: 7 % 7 + 1 is 1, while 3 % 7 + 1 is 4.
        ASSERT_EQ(Weekday(date), Weekday(previous) % 7 + 1);
        // A failed parse gives an empty optional, which never equals a date, so it fails here too.
        ASSERT_EQ(ParseMdy(FormatMdy(date)), date);
        previous = date;
    }
}

TEST(Calendar, FormatMdy) {
    EXPECT_EQ(FormatMdy({2026, 1, 5}), "01/05/2026");
    EXPECT_EQ(FormatMdy({2026, 12, 31}), "12/31/2026");
    // The year is padded to four digits, the width the parser's exact form needs.
    EXPECT_EQ(FormatMdy({999, 7, 4}), "07/04/0999");
}

TEST(Calendar, ParseMdyAcceptsOnlyRealDatesInTheExactForm) {
    EXPECT_EQ(ParseMdy("02/29/2024"), (Date{2024, 2, 29}));
    EXPECT_EQ(ParseMdy("12/31/1999"), (Date{1999, 12, 31}));
    EXPECT_EQ(ParseMdy("01/01/0001"), (Date{1, 1, 1}));
    // Some texts have the right length and slashes, such as "+1/05/2026", so only a check of each
    // digit can reject them.
    for (const std::string text :
         {"02/29/2023",  "02/29/1900", "02/30/2024", "04/31/2026", "13/01/2026", "00/10/2026", "01/00/2026",
          "00/00/0000",  "01/32/2026", "1/05/2026",  "01/5/2026",  "01/05/26",   "01-05-2026", "01/05/2026 ",
          " 01/05/2026", "0a/05/2026", "01/05/20x6", "+1/05/2026", "",           "--/--/----"}) {
        EXPECT_FALSE(ParseMdy(text).has_value()) << text;
    }
}

struct DateCase {
    const char* start;
    const char* end;
    // Counts from 0 for Monday to 6 for Sunday, one less than Weekday gives.
    int day;
    // Empty when the row has no date.
    const char* date;
};

// A week may begin on any weekday; each row gets the date of its own weekday.
TEST(DateOfDay, EachRowTakesTheDateOfItsWeekdayWithinTheWeek) {
    // For the week from Wednesday 12/23/2026, Monday's row lies five days on, at 12/28. With only
    // the end 12/27/2026 readable, the week starts six days earlier, at 12/21.
    const DateCase cases[] = {
        {"12/21/2026", "12/27/2026", 0, "12/21/2026"},  // a Monday week
        {"12/21/2026", "12/27/2026", 6, "12/27/2026"},
        {"12/23/2026", "12/29/2026", 2, "12/23/2026"},  // from a Wednesday
        {"12/23/2026", "12/29/2026", 0, "12/28/2026"},
        {"12/23/2026", "12/29/2026", 1, "12/29/2026"},
        {"12/30/2026", "01/05/2027", 4, "01/01/2027"},  // across the year
        {"00/00/0000", "12/27/2026", 0, "12/21/2026"},  // only the end is a date
        {"00/00/0000", "00/00/0000", 3, ""},
        {"02/30/2026", "", 0, ""},
        {"12/27/9999", "01/02/0000", 4, "12/31/9999"},  // the last day there is
        {"12/27/9999", "01/02/0000", 5, ""},            // past it, not 01/01/0000
        {"12/27/9999", "01/02/0000", 6, ""},
        {"02/30/2026", "00/00/0000", 6, ""},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(DateOfDay(c.start, c.end, c.day), c.date) << c.start << " day " << c.day;
    }
}

}  // namespace
}  // namespace hrk
