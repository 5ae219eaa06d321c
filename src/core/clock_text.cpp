/*
 * Clock texts are checked, turned between the 24-hour and 12-hour forms, and read as minutes of
 * the day. The work goes by position: hour at 0, minutes at 3, suffix in the last two characters.
 * Only IsClockText judges a text; the conversions take what they get, and TwoDigits and From keep
 * short texts from being read past their end.
 */
#include "core/clock_text.h"

#include "core/records.h"

namespace hrk {
namespace {

// The number the first two characters write; the callers guarantee digits,
// anything else counts as 0 so that no input can go out of range.
int TwoDigits(std::string_view t, std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = i < t.size() ? t[i] : '0';
        value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return value;
}

// substr throws when at is past the end; this gives an empty view instead.
std::string_view From(std::string_view t, std::size_t at, std::size_t count = std::string_view::npos) {
    return at < t.size() ? t.substr(at, count) : std::string_view{};
}

}  // namespace

bool IsClockText(std::string_view t) {
    if (t == kBlankClock) return true;
    if (t.size() != 5 || t[2] != ':') return false;
    for (const std::size_t i : {0u, 1u, 3u, 4u}) {
        if (t[i] < '0' || t[i] > '9') return false;
    }
    return TwoDigits(t, 0) <= 23 && t[3] <= '5';
}

std::string ToTwelveHour(std::string_view t) {
    const int h = TwoDigits(t, 0);
    // Midnight keeps its 00: 00:30 becomes 00:30AM, which ToTwentyFourHour and ReadTwelveHour take
    // just as they take 12:30AM.
    if (h < 12) return std::string(t) + "AM";
    if (h == 12) return std::string(From(t, 0, 5)) + "PM";
    // Up to 21 the hour less 12 has one digit and needs the zero: 17 gives 05, 22 gives 10.
    std::string result = h < 22 ? "0" : "";
    result += std::to_string(h - 12);
    result += From(t, 2, 3);
    result += "PM";
    return result;
}

std::string ToTwentyFourHour(std::string_view t) {
    const std::string_view suffix = t.size() >= 2 ? t.substr(t.size() - 2) : t;
    const std::string_view hour = From(t, 0, 2);
    const std::string_view rest = From(t, 2, 3);
    std::string result;
    if (suffix == "AM" && (hour == "12" || hour == "00")) {
        result = "00" + std::string(rest);
    } else if (suffix == "AM") {
        result = std::string(From(t, 0, 5));
    } else if (suffix == "PM" && (hour == "12" || hour == "00")) {
        result = "12" + std::string(rest);
    } else {
        result = std::to_string(TwoDigits(t, 0) + 12) + std::string(rest);
    }
    // For example 12:30 without a suffix, which the last branch makes 24:30.
    if (result.starts_with("24")) result.replace(0, 2, "00");
    return result;
}

int ReadTwelveHour(std::string_view text, std::string_view suffix) {
    const int h = TwoDigits(text, 0);
    const int m = TwoDigits(text, 3);
    int hour = h;
    // 05:30 with PM is 60 * 17 + 30 = 1050, 12:30 with AM is 30, and 17:30 with AM skips this and
    // stays 1050.
    if (h <= 12) {
        if (suffix == "AM") hour = h == 12 ? 0 : h;
        else if (suffix == "PM") hour = h == 12 ? 12 : h + 12;
    }
    return 60 * hour + m;
}

int ReadTwentyFourHour(std::string_view text) {
    const std::string twelve = ToTwelveHour(text);
    return ReadTwelveHour(twelve, From(twelve, twelve.size() >= 2 ? twelve.size() - 2 : 0));
}

}  // namespace hrk
