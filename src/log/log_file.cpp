#include "log/log_file.h"

#include <optional>

#include "core/calendar.h"
#include "core/clock_text.h"

namespace hrk {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kTotalStart = "TOTAL TIME WORKED: ";
constexpr std::size_t kDateLength = 10;  // mm/dd/yyyy, or 00/00/0000 before a week was set up
const std::string kRule(57, '=');
const std::string kDayRule(9, '=');
// An entry's lines, counted from its first.
constexpr std::size_t kFirstBlock = 2;
constexpr std::size_t kSecondBlock = 11;
constexpr std::size_t kTotalLine = 20;
constexpr std::size_t kClosingRule = 23;

// Items in zones: every item but the last is followed by spaces to the start
// of the next zone; the last too when padLast.
std::string ZoneRow(const std::vector<std::string>& items, bool padLast = false) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        line += items[i];
        if (padLast || i + 1 < items.size()) line.append(kLogZoneWidth - line.size() % kLogZoneWidth, ' ');
    }
    return line;
}

std::vector<std::string> DayNames(int first, int last) {
    std::vector<std::string> names;
    for (int d = first; d <= last; ++d) names.emplace_back(lblDay[d]);
    return names;
}

std::vector<std::string> DayRules(int first, int last) {
    return std::vector<std::string>(static_cast<std::size_t>(last - first + 1), kDayRule);
}

// A clock cell in its two forms: "08:00 AM" (the selector's text is written
// also when the selector is disabled, as on a day without lunch, and may be
// empty) in 12-hour mode, "17:00   " in 24-hour mode.
std::string WriteCell(const ClockEntry& entry, bool twelveHour) {
    return twelveHour ? entry.text + " " + entry.selector.Text() : entry.text + "   ";
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A zone of a clock row back to the clock as logged ("" for a blank field);
// false when it is neither form.
bool ReadCell(std::string_view zone, std::string& clock) {
    const std::string_view time = zone.substr(0, 5);
    const std::string_view half = TrimRight(zone.substr(5));
    // " AM", " PM", or nothing: a 24-hour cell, or a selector that showed nothing.
    if (!IsClockText(time) || !(half.empty() || half == " AM" || half == " PM")) return false;
    clock = time == kBlankClock ? std::string() : std::string(TrimRight(zone));
    return true;
}

void AddLine(std::string& out, std::string_view line) {
    out += line;
    out += kCrLf;
}

void AddDays(std::string& out, const WeekSheet& sheet, int first, int last) {
    const bool twelveHour = sheet.IsTwelveHourMode();
    AddLine(out, ZoneRow(DayNames(first, last)));
    AddLine(out, ZoneRow(DayRules(first, last)));
    for (const EntryKind kind : kEntryKinds) {
        std::vector<std::string> cells;
        for (int d = first; d <= last; ++d) cells.push_back(WriteCell(sheet.Entry(kind, d), twelveHour));
        AddLine(out, ZoneRow(cells, true));
    }
    AddLine(out, ZoneRow(DayRules(first, last)));
    std::vector<std::string> results;
    for (int d = first; d <= last; ++d) results.push_back(sheet.txtHoursWorked[d]);
    AddLine(out, ZoneRow(results));
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsDate(std::string_view t) {
    if (t.size() != kDateLength) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == 2 || i == 5 ? t[i] != '/' : (t[i] < '0' || t[i] > '9')) return false;
    }
    return true;
}

// Reads one entry, its first line at lines[first]; when a line does not fit,
// names it (counted from 1) and what it should have been.
class EntryReader {
public:
    EntryReader(const std::vector<std::string_view>& lines, std::size_t first) : lines_(lines), first_(first) {}

    bool Read(LoggedWeek& week) {
        if (!Heading(week)) return false;
        if (!Exact(1, "", "an empty line")) return false;
        if (!Block(week, kFirstBlock, 0, 3)) return false;
        if (!Exact(kSecondBlock - 1, "", "an empty line")) return false;
        if (!Block(week, kSecondBlock, 4, 6)) return false;
        if (!Exact(kTotalLine - 1, "", "an empty line")) return false;
        std::string_view total = TrimRight(Line(kTotalLine));
        // A week logged before it was calculated has no total, and its
        // line has lost the space after the colon to the trimming.
        if (total == TrimRight(kTotalStart)) {
            week.total.clear();
        } else if (total.substr(0, kTotalStart.size()) != kTotalStart) {
            return Fail(kTotalLine, "the week's total");
        } else {
            week.total = std::string(total.substr(kTotalStart.size()));
        }
        if (!Exact(kTotalLine + 1, "", "an empty line") || !Exact(kTotalLine + 2, "", "an empty line")) return false;
        if (!Exact(kClosingRule, kRule, "the rule that closes a week")) return false;
        return Exact(kClosingRule + 1, "", "the empty line that ends a week");
    }

    std::size_t badLine = 0;
    std::string problem;

private:
    std::string_view Line(std::size_t offset) const { return lines_[first_ + offset]; }

    bool Fail(std::size_t offset, const std::string& expected) {
        badLine = first_ + offset + 1;
        problem = expected;
        return false;
    }

    bool Exact(std::size_t offset, const std::string& wanted, const std::string& what) {
        if (TrimRight(Line(offset)) != TrimRight(wanted)) return Fail(offset, what);
        return true;
    }

    bool Heading(LoggedWeek& week) {
        const std::string_view line = TrimRight(Line(0));
        const std::size_t size = kLogEntryStart.size() + kDateLength + 4 + kDateLength + 1;
        if (line.size() != size || line.substr(0, kLogEntryStart.size()) != kLogEntryStart) {
            return Fail(0, "the first line of a week, \"Time Worked log for the week of ...\"");
        }
        const std::string_view start = line.substr(kLogEntryStart.size(), kDateLength);
        const std::string_view to = line.substr(kLogEntryStart.size() + kDateLength, 4);
        const std::string_view end = line.substr(kLogEntryStart.size() + kDateLength + 4, kDateLength);
        if (!IsDate(start) || to != " to " || !IsDate(end) || line.back() != ':') {
            return Fail(0, "the first line of a week, with its two dates");
        }
        week.weekStart = std::string(start);
        week.weekEnd = std::string(end);
        return true;
    }

    // The day names, a rule, the four rows of clock cells, a rule and the
    // times worked, for days first to last.
    bool Block(LoggedWeek& week, std::size_t offset, int first, int last) {
        const std::string rules = ZoneRow(DayRules(first, last));
        if (!Exact(offset, ZoneRow(DayNames(first, last)), "the names of the days")) return false;
        if (!Exact(offset + 1, rules, "a rule of equals signs under the day names")) return false;
        const std::size_t count = static_cast<std::size_t>(last - first + 1);
        for (int k = 0; k < 4; ++k) {
            std::string line(Line(offset + 2 + k));
            const std::string what = "the " + std::string(kEntryKindNames[k]) + " times";
            if (TrimRight(line).size() > count * kLogZoneWidth) return Fail(offset + 2 + k, what);
            line.resize(count * kLogZoneWidth, ' ');
            for (std::size_t i = 0; i < count; ++i) {
                const std::string_view zone = std::string_view(line).substr(i * kLogZoneWidth, kLogZoneWidth);
                if (!ReadCell(zone, week.days[first + i].clocks[k])) return Fail(offset + 2 + k, what);
            }
        }
        if (!Exact(offset + 6, rules, "a rule of equals signs under the times")) return false;
        // Trimmed padding counts as spaces here too, as after empty results.
        std::string results(Line(offset + 7));
        if (results.size() < (count - 1) * kLogZoneWidth) results.resize((count - 1) * kLogZoneWidth, ' ');
        for (std::size_t i = 0; i < count; ++i) {
            std::string_view item;
            if (i + 1 < count) {
                if (results.size() < (i + 1) * kLogZoneWidth) return Fail(offset + 7, "the times worked");
                item = std::string_view(results).substr(i * kLogZoneWidth, kLogZoneWidth);
                // Every item but the last is shorter than its zone.
                if (item.back() != ' ') return Fail(offset + 7, "the times worked");
            } else {
                item = results.size() > i * kLogZoneWidth ? std::string_view(results).substr(i * kLogZoneWidth)
                                                          : std::string_view();
            }
            item = TrimRight(item);
            if (!item.empty() && item.front() == ' ') return Fail(offset + 7, "the times worked");
            week.days[first + i].timeWorked = std::string(item);
        }
        return true;
    }

    const std::vector<std::string_view>& lines_;
    std::size_t first_;
};

LogReading Bad(std::size_t line, std::string problem, std::vector<LoggedWeek> before = {}) {
    LogReading reading;
    reading.weeks = std::move(before);
    reading.ok = false;
    reading.line = line;
    reading.problem = std::move(problem);
    return reading;
}

// TrimLog keeps the header's first nine lines and drops the header's closing
// empty line together with the oldest entry's first 24 lines; the oldest
// entry's own closing empty line then closes the header.
constexpr std::size_t kFirstDroppedLine = 9;
constexpr std::size_t kFirstKeptLine = kFirstDroppedLine + kLogEntryLines;

// Lines end at CR LF; text after the last CR LF is a line of its own.
std::size_t CountLines(std::string_view bytes) {
    std::size_t lines = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find(kCrLf, start)) != std::string_view::npos; start = end + kCrLf.size()) {
        ++lines;
    }
    return lines + (start < bytes.size() ? 1 : 0);
}

}  // namespace

std::string LogHeader() {
    std::string header;
    header.reserve(kLogHeaderSize);
    AddLine(header, "Time Log generated by Chronoweekhourreckoner.");
    AddLine(header, "");
    AddLine(header, "");
    AddLine(header, "*** MAXIMIZE WINDOW FOR EASY VIEWING ***");
    AddLine(header, "*** DO NOT MANUALLY EDIT THIS FILE ***");
    AddLine(header, "*** IF INFO UNREADABLE, TRY 10 PT. COURIER FONT ***");
    AddLine(header, "");
    AddLine(header, "");
    AddLine(header, kRule);
    AddLine(header, "");
    return header;
}

std::string LogEntry(const WeekSheet& sheet) {
    std::string entry;
    entry.reserve(kNominalEntrySize + 16);
    AddLine(entry, std::string(kLogEntryStart) + sheet.txtWeekStart + " to " + sheet.txtWeekEnd + ":");
    AddLine(entry, "");
    AddDays(entry, sheet, 0, 3);
    AddLine(entry, "");
    AddDays(entry, sheet, 4, 6);
    AddLine(entry, "");
    AddLine(entry, std::string(kTotalStart) + sheet.txtTotalHoursWorked);
    AddLine(entry, "");
    AddLine(entry, "");
    AddLine(entry, kRule);
    AddLine(entry, "");
    return entry;
}

LogReading ReadLog(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const std::string headerBytes = LogHeader();
    const std::vector<std::string_view> header = SplitLines(headerBytes);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i >= lines.size()) return Bad(i + 1, "the log's header (it ends early)");
        if (TrimRight(lines[i]) != TrimRight(header[i])) return Bad(i + 1, "the log's header");
    }
    LogReading reading;
    for (std::size_t first = kLogHeaderLines; first < lines.size(); first += kLogEntryLines) {
        if (lines.size() - first < kLogEntryLines) {
            // Empty lines after the last week, as an editor may add, say nothing.
            bool blank = true;
            for (std::size_t i = first; i < lines.size(); ++i) blank = blank && TrimRight(lines[i]).empty();
            if (blank) break;
            return Bad(lines.size(),
                       "followed by the rest of the week that begins on line " + std::to_string(first + 1) +
                           ", but the log ends there",
                       std::move(reading.weeks));
        }
        EntryReader entry(lines, first);
        LoggedWeek week;
        if (!entry.Read(week)) return Bad(entry.badLine, entry.problem, std::move(reading.weeks));
        for (int d = 0; d < kDays; ++d) week.days[d].date = DateOfDay(week.weekStart, week.weekEnd, d);
        reading.weeks.push_back(std::move(week));
    }
    return reading;
}

double LogEntriesHeld(std::string_view bytes) {
    return (static_cast<double>(CountLines(bytes)) - static_cast<double>(kLogHeaderLines)) /
           static_cast<double>(kLogEntryLines);
}

std::optional<std::string> TrimmedLog(std::string_view bytes) {
    if (bytes.size() < kSmallLogSize) return std::nullopt;
    std::string kept;
    kept.reserve(bytes.size());
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find(kCrLf, start);
        if (end == std::string_view::npos) end = bytes.size();
        if (number < kFirstDroppedLine || number >= kFirstKeptLine) {
            kept += bytes.substr(start, end - start);
            kept += kCrLf;
        }
        ++number;
        start = end + kCrLf.size();
    }
    return kept;
}

std::string LogWithHeader(std::string bytes) {
    static const std::string header = LogHeader();
    if (header.compare(0, bytes.size(), bytes) == 0) return {};
    if (bytes.compare(0, kLogEntryStart.size(), kLogEntryStart) == 0) return header + bytes;
    return bytes;
}

}  // namespace hrk
