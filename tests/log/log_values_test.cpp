// The log's texts as values: what a spreadsheet gets for each form the log
// holds, and nothing for a text that is not a date, a time or a result.

#include "log/log_values.h"

#include <gtest/gtest.h>

#include <optional>

#include "prerequisite.h"
#include "users_locale.h"

namespace hrk {
namespace {

TEST(LogValues, DatesAreRealDatesUpTo9999OrNone) {
    const struct {
        const char* logged;
        const char* iso;
    } cases[] = {
        {"12/07/2026", "2026-12-07"},
        {"02/29/2028", "2028-02-29"},
        {"12/31/9999", "9999-12-31"},
        {"01/01/0001", "0001-01-01"},
        {"02/30/2026", ""},
        {"00/00/0000", ""},
        {"01/02/0000", ""},  // what a week of 12/27/9999 ends on: no year 0
        {"", ""},
        {"12-07-2026", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IsoDate(LoggedDate(c.logged)), c.iso) << c.logged;
}

TEST(LogValues, ClockTimesInEveryFormTheLogHoldsBecomeMinutes) {
    const struct {
        const char* logged;
        bool twelveHour;
        std::optional<int> minutes;
        const char* text;
    } cases[] =
        {
            {"08:00 AM", true, 480, "08:00"},
            {"12:00 AM", true, 0, "00:00"},
            {"12:30 PM", true, 750, "12:30"},
            {"05:00 PM", true, 1020, "17:00"},
            {"11:59 PM", true, 1439, "23:59"},
            {"17:00", false, 1020, "17:00"},
            {"00:00", false, 0, "00:00"},
            {"08:00", true, std::nullopt, ""},  // a selector that showed nothing: AM or PM?
            {"08:00 AM", false, std::nullopt, ""},
            {"", true, std::nullopt, ""},
            {"--:--", false, std::nullopt, ""},
            // Hour 00, which the 12-hour entry takes for 12.
            {"00:30 AM", true, 30, "00:30"},
            {"00:08 PM", true, 728, "12:08"},
            // A 24-hour text kept in a 12-hour week, read as written.
            {"13:00 PM", true, 780, "13:00"},
            {"24:00 AM", true, std::nullopt, ""},
            {"24:00", false, std::nullopt, ""},
            {"08:60", false, std::nullopt, ""},
            {"08:00 XM", true, std::nullopt, ""},
        };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockMinutes(c.logged, c.twelveHour), c.minutes) << c.logged;
        EXPECT_EQ(ClockText24(ClockMinutes(c.logged, c.twelveHour)), c.text) << c.logged;
    }
    LoggedWeek week;
    EXPECT_FALSE(LoggedInTwelveHours(week));
    week.days[6].clocks[3] = "10:00";
    EXPECT_FALSE(LoggedInTwelveHours(week));
    week.days[2].clocks[1] = "12:00 PM";
    EXPECT_TRUE(LoggedInTwelveHours(week));
}

TEST(LogValues, TimesWorkedGiveMinutesAndTheHoursAsShown) {
    const struct {
        const char* logged;
        std::optional<int> minutes;
        const char* hours;
        bool decimal;
    } cases[] = {
        {"08.50 hrs.", 510, "8.50", true},       {"00.00 hrs.", 0, "0.00", true},
        {"08.33 hrs.", 500, "8.33", true},       {"108.50 hrs.", 6510, "108.50", true},
        {"08 h, 30 m", 510, "8.50", false},      {"108 h, 30 m", 6510, "108.50", false},
        {"00 h, 05 m", 5, "0.08", false},        {"", std::nullopt, "", false},
        {"8.5 hrs.", std::nullopt, "", false},   {"08.50", std::nullopt, "", false},
        {"08 h, 75 m", std::nullopt, "", false}, {"-1.00 hrs.", std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        const std::optional<WorkedTime> worked = ReadWorkedTime(c.logged);
        ASSERT_EQ(worked.has_value(), c.minutes.has_value()) << c.logged;
        EXPECT_EQ(HoursText(worked), c.hours) << c.logged;
        if (!worked) continue;
        EXPECT_EQ(worked->minutes, *c.minutes) << c.logged;
        EXPECT_EQ(worked->decimal, c.decimal) << c.logged;
    }
#ifndef _WIN32
    // A point in every locale: a comma would split the CSV's row.
    for (const char* name : test::kUsersLocales) {
        const test::UsersLocale locale(name);
        HRK_REQUIRE(locale.Missing(name));
        for (const auto& c : cases) EXPECT_EQ(HoursText(ReadWorkedTime(c.logged)), c.hours) << name << " " << c.logged;
    }
#endif
}

}  // namespace
}  // namespace hrk
