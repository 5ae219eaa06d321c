/*
 * Reads the fixed texts of a logged week back into numbers and writes them in the forms the CSV
 * uses. The readers accept a text only when all of it fits and otherwise give nullopt, which the
 * writers turn into an empty text, so an odd cell becomes a blank column instead of stopping the
 * export. LoggedInTwelveHours has to run over the week first, because ClockMinutes needs its
 * answer.
 */
#include "log/log_values.h"

#include <cmath>
#include <cstdio>

#include "core/clock_text.h"
#include "core/number_format.h"

namespace hrk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at the start of text as a number; nullopt when there are none
// or too many to be a time.
std::optional<long> Digits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    // On failure text keeps its digits; they are removed only once the number has been read.
    if (n == 0 || n > 6) return std::nullopt;
    long value = 0;
    for (std::size_t i = 0; i < n; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(n);
    return value;
}

bool Take(std::string_view& text, std::string_view what) {
    // substr stops at the end of a short text, so that simply compares unequal. A mismatch
    // consumes nothing, which lets ReadWorkedTime try "." and then " h, " at the same place.
    if (text.substr(0, what.size()) != what) return false;
    text.remove_prefix(what.size());
    return true;
}

}  // namespace

std::optional<Date> LoggedDate(std::string_view mdy) {
    const std::optional<Date> date = ParseMdy(mdy);
    // There is no year 0; a week that runs past 12/31/9999 is dated so.
    if (!date || date->year < 1 || date->year > 9999) return std::nullopt;
    return date;
}

std::string IsoDate(const std::optional<Date>& date) {
    if (!date) return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date->year, date->month, date->day);
    return buffer;
}

bool LoggedInTwelveHours(const LoggedWeek& week) {
    for (const LoggedDay& day : week.days) {
        for (const std::string& clock : day.clocks) {
            // Eight characters is the length of "08:00 AM". One such time is enough; a week
            // without any counts as 24-hour, where its blank fields have no value either.
            if (clock.size() == 8) return true;
        }
    }
    return false;
}

std::optional<int> ClockMinutes(std::string_view logged, bool twelveHourWeek) {
    // Blank fields leave here, and the fixed positions read below are known to exist.
    if (logged.size() != (twelveHourWeek ? 8 : 5)) return std::nullopt;
    if (logged[2] != ':' || !IsDigit(logged[0]) || !IsDigit(logged[1]) || !IsDigit(logged[3]) || !IsDigit(logged[4])) {
        return std::nullopt;
    }
    int hour = (logged[0] - '0') * 10 + (logged[1] - '0');
    const int minute = (logged[3] - '0') * 10 + (logged[4] - '0');
    if (minute > 59) return std::nullopt;
    if (hour > 23) return std::nullopt;
    if (logged.size() == 8) {
        const std::string_view half = logged.substr(5);
        if (half != " AM" && half != " PM") return std::nullopt;
        // As the calculation read it: 00 AM is midnight and 00 PM noon, as 12
        // is, and an hour past 12 stands as written.
        return ReadTwelveHour(logged.substr(0, 5), half.substr(1));
    }
    // "17:30" gives 17 * 60 + 30 = 1050, which ClockText24 turns back into "17:30".
    return hour * 60 + minute;
}

std::string ClockText24(const std::optional<int>& minutes) {
    if (!minutes) return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", *minutes / 60, *minutes % 60);
    return buffer;
}

// Both forms start with the hours; what follows those digits decides which form is read.
std::optional<WorkedTime> ReadWorkedTime(std::string_view logged) {
    std::string_view rest = logged;
    const std::optional<long> whole = Digits(rest);
    if (!whole) return std::nullopt;
    WorkedTime worked;
    if (Take(rest, ".")) {
        // "08.50 hrs.": two decimals, as every rendering of a result has.
        std::string_view fraction = rest;
        const std::optional<long> hundredths = Digits(rest);
        // The digits are counted by how much rest shrank, since the value alone cannot tell "5"
        // from "05". "08.5 hrs." is refused.
        if (!hundredths || fraction.size() - rest.size() != 2 || rest != " hrs.") return std::nullopt;
        worked.decimal = true;
        worked.hours = static_cast<double>(*whole) + static_cast<double>(*hundredths) / 100;
        // Counted in whole hundredths and rounded once at the end: "08.33 hrs." is 833 * 60 / 100
        // = 499.8, so 500 minutes.
        worked.minutes = static_cast<int>(std::lround((*whole * 100 + *hundredths) * 60 / 100.0));
        return worked;
    }
    if (!Take(rest, " h, ")) return std::nullopt;
    const std::optional<long> minutes = Digits(rest);
    if (!minutes || *minutes > 59 || rest != " m") return std::nullopt;
    worked.minutes = static_cast<int>(*whole * 60 + *minutes);
    // "108 h, 30 m" gives 6510 minutes and 108.5 hours.
    worked.hours = worked.minutes / 60.0;
    return worked;
}

std::string HoursText(const std::optional<WorkedTime>& worked) {
    if (!worked) return {};
    // Taken from hours, not minutes, to keep the logged decimals: "08.34 hrs." rounds to 500
    // minutes, which would come back as 8.33.
    return Render(worked->hours, 1, 2);
}

}  // namespace hrk
