#pragma once
// The texts of a logged week (log/log_file.h) as values a spreadsheet can
// add up: dates, clock times as minutes after midnight, times worked as
// minutes and as decimal hours. A text that is not what its place holds (00/00/0000,
// 02/30/2026, an edited cell) has no value, never an invented one.

#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "log/log_csv.h"

namespace hrk {

// mm/dd/yyyy naming a real date from 01/01/0001 to 12/31/9999.
std::optional<Date> LoggedDate(std::string_view mdy);
// "2026-12-07"; "" for no date.
std::string IsoDate(const std::optional<Date>& date);

// Whether a week was logged in 12-hour form: one of its times has its half.
bool LoggedInTwelveHours(const LoggedWeek& week);
// "08:00 AM", "12:30 PM" or, in a 24-hour week, "17:00", as minutes after
// midnight (0 to 1439). A 12-hour time is read as the calculation read it
// (00:30 AM is 00:30, 00:30 PM 12:30). In a 12-hour week a time without its
// half, from a selector that showed nothing, could be either and has no value.
std::optional<int> ClockMinutes(std::string_view logged, bool twelveHourWeek);
// "17:00"; "" for none.
std::string ClockText24(const std::optional<int>& minutes);

// A time worked or a total as logged, "08.50 hrs." or "108 h, 30 m".
struct WorkedTime {
    int minutes = 0;
    // The hours as the program showed them: its two decimals for "08.50
    // hrs.", whole minutes for "08 h, 30 m".
    double hours = 0;
    bool decimal = false;  // logged as decimal hours
};
std::optional<WorkedTime> ReadWorkedTime(std::string_view logged);
// The hours with two decimals and a point, "8.50"; "" for none.
std::string HoursText(const std::optional<WorkedTime>& worked);

}  // namespace hrk
