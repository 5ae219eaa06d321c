#pragma once
// The History window's figures: the logged weeks (ReadLog's entries) and the
// week now in the sheet, each with its hours, the difference to the weekly
// target and the running balance, and the sums over the last weeks. Plain
// values here; the window (app/windows/frm_history.cpp) shows and copies them.
//
// Hours are counted in units of 1/6000 hour, so that both logged forms,
// hundredths of an hour ("41.50 hrs.") and minutes ("41 h, 30 m"), are whole
// numbers and the sums of 59 weeks carry no rounding. They are rounded only
// when shown.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/records.h"
#include "core/translatable.h"
#include "log/log_file.h"

namespace hrk {

inline constexpr long long kUnitsPerHour = 6000;
inline constexpr long long kUnitsPerMinute = 100;
inline constexpr long long kUnitsPerHundredth = 60;

struct HistoryWeek {
    std::string weekStart;  // mm/dd/yyyy as logged or typed
    std::string weekEnd;
    std::optional<Date> start;  // none when the text is no real date
    std::optional<Date> end;
    // None for a week whose total was never calculated (or is no time).
    std::optional<long long> worked;
    // worked less the target; none without a target or without hours.
    std::optional<long long> difference;
    // The sum of the differences from the oldest logged week to this one.
    long long balance = 0;
    bool over = false;     // more hours than the target
    bool current = false;  // the week in the sheet, not yet logged
};

// The hours and the balance over a run of the newest logged weeks.
struct HistorySum {
    int span = 0;   // the weeks asked for: 4, 13, 52, or 0 for the whole log
    int weeks = 0;  // the logged weeks it covers (fewer when the log is shorter)
    long long hours = 0;
    long long balance = 0;
};

inline constexpr std::array<int, 4> kHistorySpans{4, 13, 52, 0};

struct History {
    long long target = 0;  // units a week; 0 for no target
    // Newest first: the current week, then the logged weeks.
    std::vector<HistoryWeek> weeks;
    std::array<HistorySum, kHistorySpans.size()> sums;
    int loggedWeeks = 0;
    std::optional<long long> average;  // over the logged weeks with hours
    int weeksOver = 0;                 // logged weeks over the target
    // A log that does not read whole: the weeks before the damaged line are
    // shown, and the line is told.
    bool damaged = false;
    std::size_t damagedLine = 0;
    std::string problem;
};

// A logged total or a day's time, "41.50 hrs." or "41 h, 30 m", in units.
std::optional<long long> WorkedUnits(std::string_view logged);

// The figures of the log read, with the current sheet's week (whose total is
// what the sheet shows) on top. The sums, the average and the weeks over the
// target are of the logged weeks alone; the current week's balance goes on
// from the logged ones.
History BuildHistory(const LogReading& log, const WeekSheet* current, long long target);

// Hours as the window shows them: decimal, "41.50" (rounded half away from
// zero at the hundredth), or hours and minutes, "41:30". withSign adds "+" to a
// value above zero; a value below zero has "-" either way.
std::string HistoryHours(long long units, bool decimal, bool withSign = false);
// Hours for a spreadsheet: decimal with a point whatever the locale, "41.5",
// "-2.25", "0".
std::string PlainHours(long long units);

// The table as Copy puts it on the clipboard: a heading row and a row per
// week, newest first, ISO dates and hours as plain numbers. Plain text: tabs
// between cells, LF after rows. HTML: a table whose number cells carry their
// values as spreadsheets read them.
inline constexpr int kHistoryColumns = 6;
std::array<std::string, kHistoryColumns> HistoryHeads(const Words& words = English);
inline constexpr const char* kNotYetLogged = QT_TRANSLATE_NOOP("Week", "Not yet logged");
std::string HistoryPlainText(const History& history, const Words& words = English);
std::string HistoryHtml(const History& history, const Words& words = English);

}  // namespace hrk
