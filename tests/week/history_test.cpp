// The History window's figures from the log as its own writer lays it out:
// each week's hours, its difference to the target, the running balance and
// the sums, in both display forms.

#include "week/history.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "log/log_file.h"

namespace hrk {
namespace {

// The rendering cases below fix the scale: 30 units are 0.005 hours, so an hour is 6000 units, a
// minute 100 and a hundredth of an hour 60. Minutes and hundredths are therefore both whole
// numbers, and totals in either form add up without rounding.
constexpr long long kHour = kUnitsPerHour;

// A logged week from its Monday: days of eight hours until `total`, which is
// what the log keeps of the week. Overnight weeks run from 22:00 to 06:30.
WeekSheet Sheet(const Date& monday, const char* total, bool overnight = false) {
    WeekSheet s;
    for (int d = 0; d < kDays; ++d) {
        // Both patterns come to eight hours a day, two spans of four with a half-hour break, so
        // the seven days make 56 hours whatever total the caller passes.
        const std::array<const char*, 4> times = overnight
                                                     ? std::array<const char*, 4>{"22:00", "02:00", "02:30", "06:30"}
                                                     : std::array<const char*, 4>{"08:00", "12:00", "12:30", "04:30"};
        for (int k = 0; k < 4; ++k) s.Entry(kEntryKinds[k], d).text = times[k];
    }
    s.txtWeekStart = FormatMdy(monday);
    s.txtWeekEnd = FormatMdy(AddDays(monday, 6));
    // Set independently of the clock times, so a case can log 100.25 hours or none over the same
    // days. The expected rows follow this text, which shows that the figures come from the logged
    // total and not from a new calculation.
    s.txtTotalHoursWorked = total;
    return s;
}

// Entries are appended in the order given, oldest first. The histories built from them list the
// newest week first, so the expected rows run the other way.
std::string Log(const std::vector<WeekSheet>& weeks) {
    std::string log = LogHeader();
    for (const WeekSheet& week : weeks) log += LogEntry(week);
    return log;
}

// This has to be a real Monday, because the later week starts are counted from it in steps of
// seven days: Monday(5) is 02/09/2026.
constexpr Date kFirstMonday{2026, 1, 5};
Date Monday(int n) { return AddDays(kFirstMonday, 7L * n); }

// Expected cells as shown text. An empty difference means the week has no hours or there is no
// target, which is distinct from "0.00" for a week exactly on target.
struct Row {
    const char* start;
    const char* hoursDecimal;  // "" for a week without hours
    const char* hoursHm;
    const char* difference;  // decimal, signed
    const char* balance;     // decimal
    bool current;
};

struct Case {
    const char* name;
    std::string log;
    const char* currentTotal;  // nullptr: no sheet
    long long target;
    std::vector<Row> rows;  // newest first
    // Hours and balance of the last 4, 13, 52 weeks and the whole log, decimal.
    std::array<const char*, 4> sumHours;
    // The current week is left out of these sums: in the first case its row has a balance of
    // 32.08, while the sums stay at the 60.08 of the last logged week.
    std::array<const char*, 4> sumBalance;
    const char* average;  // "" for none
    int weeksOver;
};

// The blank week in the first case takes up a place in the last four, so their hours are 100.25 +
// 0 + 38.33 + 41.50 = 180.08. It does not count in the average: 220.08 hours over four weeks give
// 55.02. Its row carries the balance of 60.25 on unchanged. In the one-week case, 37.50 hours
// against a target of 37.50 is not a week over.
std::vector<Case> Cases() {
    std::vector<WeekSheet> five;
    const char* totals[] = {"40.00 hrs.", "100.25 hrs.", "", "38 h, 20 m", "41.50 hrs."};
    for (int i = 0; i < 5; ++i) five.push_back(Sheet(Monday(i), totals[i], i == 3));
    return {
        {"AHundredHoursAnOvernightAndABlankWeek",
         Log(five),
         "12.00 hrs.",
         40 * kHour,
         {{"02/09/2026", "12.00", "12:00", "-28.00", "32.08", true},
          {"02/02/2026", "41.50", "41:30", "+1.50", "60.08", false},
          {"01/26/2026", "38.33", "38:20", "-1.67", "58.58", false},
          {"01/19/2026", "", "", "", "60.25", false},
          {"01/12/2026", "100.25", "100:15", "+60.25", "60.25", false},
          {"01/05/2026", "40.00", "40:00", "0.00", "0.00", false}},
         {"180.08", "220.08", "220.08", "220.08"},
         {"60.08", "60.08", "60.08", "60.08"},
         "55.02",
         2},
        {"NoTargetGivesNoDifferences",
         Log(five),
         nullptr,
         0,
         {{"02/02/2026", "41.50", "41:30", "", "0.00", false},
          {"01/26/2026", "38.33", "38:20", "", "0.00", false},
          {"01/19/2026", "", "", "", "0.00", false},
          {"01/12/2026", "100.25", "100:15", "", "0.00", false},
          {"01/05/2026", "40.00", "40:00", "", "0.00", false}},
         {"180.08", "220.08", "220.08", "220.08"},
         {"0.00", "0.00", "0.00", "0.00"},
         "55.02",
         0},
        {"OneWeek",
         Log({Sheet(Monday(0), "37 h, 30 m")}),
         "",
         int{37} * kHour + kHour / 2,
         {{"01/12/2026", "", "", "", "0.00", true}, {"01/05/2026", "37.50", "37:30", "0.00", "0.00", false}},
         {"37.50", "37.50", "37.50", "37.50"},
         {"0.00", "0.00", "0.00", "0.00"},
         "37.50",
         0},
        {"AHeaderAlone",
         LogHeader(),
         "08.00 hrs.",
         40 * kHour,
         {{"02/09/2026", "8.00", "8:00", "-32.00", "-32.00", true}},
         {"0.00", "0.00", "0.00", "0.00"},
         {"0.00", "0.00", "0.00", "0.00"},
         "",
         0},
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HistoryFigures : public testing::TestWithParam<Case> {};

TEST_P(HistoryFigures, HoursDifferencesBalanceAndSums) {
    const Case& c = GetParam();
    const LogReading reading = ReadLog(c.log);
    // Stops here if the log can't be read, so that a parsing failure is reported with its line and
    // not as a series of wrong figures.
    ASSERT_TRUE(reading) << "line " << reading.line << ": " << reading.problem;
    WeekSheet sheet;
    if (c.currentTotal) {
        // The week after the last logged one in the first case, dated so in all.
        sheet = Sheet(Monday(5), c.currentTotal);
        // With one logged week the sheet moves to Monday(1), 01/12/2026, directly after it. The
        // header-only case keeps Monday(5), since no logged week is there to follow.
        if (reading.weeks.size() == 1) sheet = Sheet(Monday(1), c.currentTotal);
    }
    // A null sheet means no current week, as in the case without a target. A sheet with an empty
    // total still gets a row, with no hours and an unchanged balance.
    const History history = BuildHistory(reading, c.currentTotal ? &sheet : nullptr, c.target);
    // Must be an ASSERT, because the loop indexes both lists by the same position.
    ASSERT_EQ(history.weeks.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const Row& want = c.rows[i];
        const HistoryWeek& week = history.weeks[i];
        SCOPED_TRACE(want.start);
        EXPECT_EQ(week.weekStart, want.start);
        EXPECT_EQ(week.worked ? HistoryHours(*week.worked, true) : "", want.hoursDecimal);
        EXPECT_EQ(week.worked ? HistoryHours(*week.worked, false) : "", want.hoursHm);
        // The third argument asks for a plus sign on gains: 1.5 hours show as "+1.50", while zero
        // stays "0.00". The balance below is rendered without it and keeps just its minus.
        EXPECT_EQ(week.difference ? HistoryHours(*week.difference, true, true) : "", want.difference);
        EXPECT_EQ(HistoryHours(week.balance, true), want.balance);
        EXPECT_EQ(week.current, want.current);
    }
    for (std::size_t s = 0; s < kHistorySpans.size(); ++s) {
        SCOPED_TRACE(kHistorySpans[s]);
        EXPECT_EQ(HistoryHours(history.sums[s].hours, true), c.sumHours[s]);
        EXPECT_EQ(HistoryHours(history.sums[s].balance, true), c.sumBalance[s]);
    }
    EXPECT_EQ(history.average ? HistoryHours(*history.average, true) : "", c.average);
    EXPECT_EQ(history.weeksOver, c.weeksOver);
    EXPECT_FALSE(history.damaged);
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits; GoogleTest rejects spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Logs, HistoryFigures, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The sums of the last 4, 13 and 52 weeks take the newest weeks; a full log
// of 59 weeks has 7 more in its whole sum.
TEST(History, TheSpansTakeTheNewestWeeks) {
    std::vector<WeekSheet> weeks;
    // Week i has 40 + i hours: the newest, 58, has 98.
    for (int i = 0; i < 59; ++i) {
        std::string total = std::to_string(40 + i) + ".00 hrs.";
        weeks.push_back(Sheet(Monday(i), total.c_str()));
    }
    // With no sheet passed, the newest logged week is the front row, which the last check relies
    // on.
    const History history = BuildHistory(ReadLog(Log(weeks)), nullptr, 40 * kHour);
    ASSERT_EQ(history.loggedWeeks, 59);
    // Works the sum out separately from the log. For n = 4 it adds weeks 55 to 58: 95 + 96 + 97 +
    // 98 = 386 hours, a balance of 386 - 160 = 226.
    const auto sumOfLast = [](int n) {
        long long hours = 0;
        for (int i = 59 - n; i < 59; ++i) hours += 40 + i;
        return hours;
    };
    for (std::size_t s = 0; s < kHistorySpans.size(); ++s) {
        // A span of 0 stands for the whole log, here 59 weeks.
        const int n = kHistorySpans[s] == 0 ? 59 : kHistorySpans[s];
        EXPECT_EQ(history.sums[s].weeks, n);
        EXPECT_EQ(history.sums[s].hours, sumOfLast(n) * kHour);
        EXPECT_EQ(history.sums[s].balance, (sumOfLast(n) - 40LL * n) * kHour);
    }
    // Week 0 has exactly 40 hours and so is not over the target; the other 58 are.
    EXPECT_EQ(history.weeksOver, 58);
    EXPECT_EQ(history.weeks.front().balance, history.sums[3].balance);
}

// A damaged log shows the weeks before the damaged line and says which line.
TEST(History, ADamagedLogKeepsTheWeeksBeforeTheDamage) {
    std::string log =
        Log({Sheet(Monday(0), "40.00 hrs."), Sheet(Monday(1), "42.00 hrs."), Sheet(Monday(2), "39.00 hrs.")});
    // Line 61 opens the third week.
    std::size_t at = 0;
    for (int line = 1; line < 61; ++line) at = log.find('\n', at) + 1;
    // Four bytes replace four, so the entry's opening word is spoilt and nothing after it shifts.
    log.replace(at, 4, "Tune");
    const History history = BuildHistory(ReadLog(log), nullptr, 40 * kHour);
    EXPECT_TRUE(history.damaged);
    EXPECT_EQ(history.damagedLine, 61u);
    EXPECT_FALSE(history.problem.empty());
    ASSERT_EQ(history.weeks.size(), 2u);
    EXPECT_EQ(history.weeks[0].weekStart, "01/12/2026");
    // The balance stops at the second week: 0 + (42 - 40) = 2 hours.
    EXPECT_EQ(HistoryHours(history.weeks[0].balance, false, true), "+2:00");
}

// The two forms round separately from the exact units. 30 units are half a hundredth and round up
// to 0.01, but are 0.3 of a minute and show 0:00. -29 units round to zero in both forms and lose
// the minus, while the plain form keeps it as -0.0048.
TEST(History, RenderingsRoundHalfAwayFromZeroAndShowNoNegativeZero) {
    struct {
        long long units;
        const char* decimal;
        const char* hm;
        const char* plain;
    } cases[] = {
        {0, "0.00", "0:00", "0"},
        {30, "0.01", "0:00", "0.005"},
        {-29, "0.00", "0:00", "-0.0048"},
        {-50, "-0.01", "-0:01", "-0.0083"},
        {100, "0.02", "0:01", "0.0167"},
        {-2 * kHour - 15 * kUnitsPerMinute, "-2.25", "-2:15", "-2.25"},
        {100 * kHour + 25 * kUnitsPerHundredth, "100.25", "100:15", "100.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(HistoryHours(c.units, true), c.decimal);
        EXPECT_EQ(HistoryHours(c.units, false), c.hm);
        EXPECT_EQ(PlainHours(c.units), c.plain);
    }
    EXPECT_EQ(HistoryHours(90 * kUnitsPerMinute, false, true), "+1:30");
}

// Copy: ISO dates, hours with a point as plain numbers, the current week
// marked; the HTML gives each number its value for the spreadsheet.
TEST(History, CopyGivesTypedCells) {
    const LogReading reading = ReadLog(Log({Sheet(Monday(0), "41 h, 20 m"), Sheet(Monday(1), "")}));
    ASSERT_TRUE(reading);
    const WeekSheet sheet = Sheet(Monday(2), "08.50 hrs.");
    const History history = BuildHistory(reading, &sheet, 40 * kHour);
    // The plain numbers have up to four decimals without trailing zeros. From the bottom up, the
    // balance goes 1.3333, unchanged over the blank week, then 1.3333 - 31.5 = -30.1667.
    EXPECT_EQ(HistoryPlainText(history),
              "Week Start\tWeek End\tHours\tDifference\tBalance\tNote\n"
              "2026-01-19\t2026-01-25\t8.5\t-31.5\t-30.1667\tNot yet logged\n"
              "2026-01-12\t2026-01-18\t\t\t1.3333\t\n"
              "2026-01-05\t2026-01-11\t41.3333\t1.3333\t1.3333\t\n");
    const std::string html = HistoryHtml(history);
    EXPECT_NE(html.find("<td>2026-01-19</td><td>2026-01-25</td><td x:num=\"8.5\" sdval=\"8.5\""), std::string::npos)
        << html;
    EXPECT_NE(html.find("<td>Not yet logged</td>"), std::string::npos);
    EXPECT_NE(html.find("<th>Week Start</th>"), std::string::npos);
    // rfind from position 0 can match just at the start, so the text must begin with this tag. It
    // declares the x prefix that the x:num attributes need.
    EXPECT_EQ(html.rfind("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">", 0), 0u);
}

}  // namespace
}  // namespace hrk
