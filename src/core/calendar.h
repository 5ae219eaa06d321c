#pragma once
// Calendar arithmetic on proleptic Gregorian dates, independent of the
// locale: dates are always written and read as mm/dd/yyyy.

#include <optional>
#include <string>
#include <string_view>

namespace hrk {

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const Date&, const Date&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsRealDate(int year, int month, int day);

// Days since 1970-01-01 and back.
long DaysFromCivil(const Date& date);
Date CivilFromDays(long days);

Date AddDays(const Date& date, long days);
// 1 for Monday to 7 for Sunday.
int Weekday(const Date& date);
// "mm/dd/yyyy" with leading zeros; years above 9999 are not representable.
std::string FormatMdy(const Date& date);
// Reads exactly "mm/dd/yyyy" naming a real calendar date, else nullopt.
std::optional<Date> ParseMdy(std::string_view text);

// The mm/dd/yyyy date of day d (0 Monday) in the week from start to end: the
// one of the seven days from start that falls on that weekday, since a week
// may begin on any day. From end when start is no real date; "" when neither
// is, or when the day falls past 12/31/9999.
std::string DateOfDay(std::string_view start, std::string_view end, int d);

}  // namespace hrk
