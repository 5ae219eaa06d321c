/*
 * Turns dates into day numbers counted from 1970-01-01 and back, so that adding days and finding
 * weekdays become integer arithmetic. DateOfDay builds on this: it parses a text, shifts the date,
 * checks the year and formats the result.
 */
#include "core/calendar.h"

#include <cstdio>

namespace hrk {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

bool IsRealDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Howard Hinnant's days_from_civil / civil_from_days.
long DaysFromCivil(const Date& date) {
    // Years run from March here, which puts the leap day last; January and February belong to the
    // year before.
    long y = date.year - (date.month <= 2 ? 1 : 0);
    // Rounds down for negative years too: y = -1 gives era -1 and yoe 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (date.month + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 1970-01-01, era is 4 and doe 135080: 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

Date CivilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    // Takes out the leap days before dividing, so the last day of an era, doe 146096, gives 145999
    // / 365 = 399 and not 400.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return Date{year, month, day};
}

Date AddDays(const Date& date, long days) { return CivilFromDays(DaysFromCivil(date) + days); }

int Weekday(const Date& date) {
    // 1970-01-01 was a Thursday (4).
    const long days = DaysFromCivil(date);
    // The remainder of a negative number is negative: 1969-12-28, day -4, gives -1, then 6, and so
    // 7 for Sunday.
    long w = (days + 3) % 7;
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

std::string FormatMdy(const Date& date) {
    char buffer[16];
    // The remainders keep each field short enough for the buffer.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.month % 100, date.day % 100,
                  ((date.year % 10000) + 10000) % 10000);
    return buffer;
}

std::optional<Date> ParseMdy(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const Date date{digits(6, 4), digits(0, 2), digits(3, 2)};
    if (!IsRealDate(date.year, date.month, date.day)) return std::nullopt;
    return date;
}

std::string DateOfDay(std::string_view start, std::string_view end, int d) {
    const int weekday = d + 1;  // 1 Monday to 7 Sunday, as Weekday counts
    std::optional<Date> date;
    if (const std::optional<Date> first = ParseMdy(start)) {
        // Moves 0 to 6 days forward: from Wednesday 01/03/2024 to Monday, (1 - 3 + 7) % 7 = 5
        // days, 01/08/2024.
        date = AddDays(*first, (weekday - Weekday(*first) + 7) % 7);
    } else if (const std::optional<Date> last = ParseMdy(end)) {
        date = AddDays(*last, -((Weekday(*last) - weekday + 7) % 7));
    }
    // A day past 12/31/9999 has no mm/dd/yyyy of its own; it is left out
    // rather than written as a date of the year 0000.
    if (!date || date->year < 1 || date->year > 9999) return {};
    return FormatMdy(*date);
}

}  // namespace hrk
