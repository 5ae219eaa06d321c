// hrklog.txt's one owner: what LogEntry writes, ReadLog gives back field by
// field, in both clock forms.

#include "log/log_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/program.h"

namespace hrk {
namespace {

struct Case {
    const char* name;
    bool twelveHour;
    const char* clock;     // every day's four fields
    int selector;          // every selector's list index
    const char* expected;  // each clock as ReadLog gives it back
};

TEST(LogFile, ReadLogGivesBackWhatLogEntryWrote) {
    const Case cases[] = {
        {"12-hour", true, "08:15", 1, "08:15 PM"},
        {"12-hour, a selector showing nothing", true, "08:15", -1, "08:15"},
        {"24-hour", false, "17:45", 0, "17:45"},
        {"blank fields", true, "--:--", 0, ""},
    };
    for (const Case& c : cases) {
        WeekSheet sheet;
        for (int d = 0; d < kDays; ++d) {
            for (const EntryKind kind : kEntryKinds) {
                sheet.Entry(kind, d).text = c.clock;
                sheet.Entry(kind, d).selector.SetListIndex(c.selector);
            }
            sheet.txtHoursWorked[d] = "0" + std::to_string(d) + ".25 hrs.";
            if (!c.twelveHour) DisableAmPmSelectors(sheet, d);
        }
        // From a Wednesday: each day's date is the one of the seven that falls on it.
        sheet.txtWeekStart = "12/23/2026";
        sheet.txtWeekEnd = "12/29/2026";
        sheet.txtTotalHoursWorked = "108 h, 30 m";

        const LogReading reading = ReadLog(LogHeader() + LogEntry(sheet) + LogEntry(sheet));
        ASSERT_TRUE(reading) << c.name << ": line " << reading.line << " " << reading.problem;
        ASSERT_EQ(reading.weeks.size(), 2u) << c.name;
        for (const LoggedWeek& week : reading.weeks) {
            EXPECT_EQ(week.weekStart, "12/23/2026") << c.name;
            EXPECT_EQ(week.weekEnd, "12/29/2026") << c.name;
            EXPECT_EQ(week.total, "108 h, 30 m") << c.name;
            const char* const dates[kDays] = {"12/28/2026", "12/29/2026", "12/23/2026", "12/24/2026",
                                              "12/25/2026", "12/26/2026", "12/27/2026"};
            for (int d = 0; d < kDays; ++d) {
                EXPECT_EQ(week.days[d].date, dates[d]) << c.name << " " << lblDay[d];
                for (const std::string& clock : week.days[d].clocks) EXPECT_EQ(clock, c.expected) << c.name;
                EXPECT_EQ(week.days[d].timeWorked, sheet.txtHoursWorked[d]) << c.name;
            }
        }
    }
}

// CLEAR ALL logs the week as shown, so a week never calculated is logged
// with no results and no total, and reads back so.
TEST(LogFile, AWeekLoggedBeforeItWasCalculatedReadsBackWithoutResults) {
    WeekSheet sheet;
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) sheet.Entry(kind, d).text = "--:--";
    }
    sheet.txtWeekStart = "01/05/2026";
    sheet.txtWeekEnd = "01/11/2026";
    const LogReading reading = ReadLog(LogHeader() + LogEntry(sheet) + LogEntry(sheet));
    ASSERT_TRUE(reading) << "line " << reading.line << ": " << reading.problem;
    ASSERT_EQ(reading.weeks.size(), 2u);
    EXPECT_EQ(reading.weeks[1].total, "");
    EXPECT_EQ(reading.weeks[1].days[6].timeWorked, "");
}

TEST(LogFile, TheLayoutsSizes) {
    WeekSheet sheet;
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) sheet.Entry(kind, d).text = "08:00";
        sheet.txtHoursWorked[d] = "08.00 hrs.";
    }
    sheet.txtTotalHoursWorked = "56.00 hrs.";
    EXPECT_EQ(LogHeader().size(), kLogHeaderSize);
    EXPECT_EQ(LogEntry(sheet).size(), kNominalEntrySize);
    EXPECT_TRUE(LogEntry(sheet).starts_with(kLogEntryStart));
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = LogEntry(sheet).find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, kLogEntryLines);
}

WeekSheet WeekOf(const char* start, const char* total) {
    WeekSheet sheet;
    sheet.txtWeekStart = start;
    sheet.txtTotalHoursWorked = total;
    return sheet;
}

// A trim cuts by lines, never by bytes: a week of 100 hours or more has a
// longer total line, and the oldest entry goes whole however long it is.
TEST(LogFile, ATrimDropsTheOldestEntryByItsLines) {
    const std::string header = LogHeader();
    const std::string oldest = LogEntry(WeekOf("12/07/2026", "108 h, 30 m"));
    const std::string middle = LogEntry(WeekOf("12/14/2026", "40.00 hrs."));
    const std::string newest = LogEntry(WeekOf("12/21/2026", "100.25 hrs."));
    const std::string log = header + oldest + middle + newest;

    EXPECT_EQ(LogEntriesHeld(log), 3.0);
    EXPECT_EQ(TrimmedLog(log), header + middle + newest);
    EXPECT_EQ(LogEntriesHeld(*TrimmedLog(log)), 2.0);
    // Too small to trim: deleted instead.
    EXPECT_EQ(TrimmedLog(header + middle), std::nullopt);
}

TEST(LogFile, ALogIsMadeWholeBeforeItIsTrimmed) {
    const std::string header = LogHeader();
    const std::string entry = LogEntry(WeekOf("12/14/2026", "40.00 hrs."));
    EXPECT_EQ(LogWithHeader(""), "");
    EXPECT_EQ(LogWithHeader(header.substr(0, 40)), "");
    EXPECT_EQ(LogWithHeader(entry), header + entry);
    EXPECT_EQ(LogWithHeader(header + entry), header + entry);
}

}  // namespace
}  // namespace hrk
