#pragma once
// Clock texts: "--:--" (blank) or hh:mm, with the AM/PM half held apart in
// the entry's selector. Callers never pass the blank form to these.

#include <string>
#include <string_view>

namespace hrk {

// "--:--" or hh:mm with an hour of 00 to 23 and minutes of 00 to 59: the
// forms a clock field holds in either mode.
bool IsClockText(std::string_view t);

// 24-hour hh:mm to the 12-hour text with its suffix, e.g. 17:30 -> 05:30PM.
std::string ToTwelveHour(std::string_view t);
// 12-hour text with suffix to 24-hour hh:mm, e.g. 05:30PM -> 17:30. A missing
// or unknown suffix converts as PM (08:30 -> 20:30, 12:30 -> 00:30).
std::string ToTwentyFourHour(std::string_view t);

// Minute of the day of a five-character text read with the selector text
// "AM", "PM" or "" (read as written). An hour above 12 counts as written
// whatever the suffix, so a 24-hour text read in 12-hour entry keeps its time.
int ReadTwelveHour(std::string_view text, std::string_view suffix);
// Minute of the day of a 24-hour text, read through ToTwelveHour.
int ReadTwentyFourHour(std::string_view text);

}  // namespace hrk
