/*
 * Reads the time log strictly, line by line, and exports it as CSV. ReadLog checks the header and
 * hands each fixed-size run of lines to an EntryReader, which stops at the first line that does
 * not fit and says what was expected there. Lines are views into the log's bytes, which have to
 * outlive the reading; what goes into a LoggedWeek is copied. ExportLogAsCsv writes only after the
 * whole log has been read, and leaves its outcome in a CsvExport, which CsvExportMessage words for
 * a box and CsvExportLine as a single line.
 */
#include "week/log_csv.h"

#include <system_error>

#include "storage/config_file.h"
#include "storage/session_file.h"
#include "week/main_window_commands.h"
#include "week/week_export.h"
#include "week/weekly_log.h"

namespace hrk {
namespace {

constexpr std::string_view kWeekPrefix = "Time Worked log for the week of ";
constexpr std::string_view kTotalPrefix = "TOTAL TIME WORKED: ";
constexpr std::size_t kDateLength = 10;  // mm/dd/yyyy, or 00/00/0000 before a week was set up
// In the order of the four clock rows and of each day's clocks. They serve only to name a row in a
// problem text.
constexpr const char* kKindNames[4] = {"Shift Start", "Lunch Start", "Lunch End", "Shift End"};

// The views point into bytes. A newline at the very end opens no further line, so "a\n" is one
// line, and empty input gives none. A carriage return is dropped only before a newline.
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

// Cuts spaces only, not tabs. Comparing trimmed lines lets a log through whose trailing spaces an
// editor has removed.
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the form alone, not the calendar, because 00/00/0000 has to pass for a week that was
// never set up.
bool IsDate(std::string_view t) {
    if (t.size() != kDateLength) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == 2 || i == 5 ? t[i] != '/' : !IsDigit(t[i])) return false;
    }
    return true;
}

// Takes the blank clock or 00:00 to 23:59. Looking at the first minute digit is enough to refuse
// "08:75", as both are known to be digits by then.
bool IsClock(std::string_view t) {
    if (t == kBlankClock) return true;
    if (t.size() != 5 || t[2] != ':' || !IsDigit(t[0]) || !IsDigit(t[1]) || !IsDigit(t[3]) || !IsDigit(t[4])) {
        return false;
    }
    return (t[0] - '0') * 10 + (t[1] - '0') <= 23 && t[3] <= '5';
}

// A row of items in zones, as the log writes it: every item but the last is
// followed by spaces to the next zone.
std::string ZoneRow(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        line += items[i];
        // An item that ends exactly on a zone's edge is followed by a whole zone of spaces, so two
        // items never touch.
        if (i + 1 < items.size()) line.append(kLogZoneWidth - line.size() % kLogZoneWidth, ' ');
    }
    return line;
}

// Reads one entry, its first line at lines[first]; when a line does not fit,
// names it (counted from 1) and what it should have been.
class EntryReader {
public:
    // Keeps a reference to lines, which must outlive the reader. The caller makes sure that a full
    // entry follows first, since Line does not check its index.
    EntryReader(const std::vector<std::string_view>& lines, std::size_t first) : lines_(lines), first_(first) {}

    // Offsets within the entry: 0 the heading, 2 to 9 the first four days, 11 to 18 the last
    // three, 20 the total, 23 the closing rule. On false the week may be partly filled and is not
    // to be used; badLine and problem then say why.
    bool Read(LoggedWeek& week) {
        if (!Heading(week)) return false;
        if (!Exact(1, "", "an empty line")) return false;
        if (!Block(week, 2, 0, 3)) return false;
        if (!Exact(10, "", "an empty line")) return false;
        if (!Block(week, 11, 4, 6)) return false;
        if (!Exact(19, "", "an empty line")) return false;
        std::string_view total = TrimRight(Line(20));
        if (total.substr(0, kTotalPrefix.size()) != kTotalPrefix) return Fail(20, "the week's total");
        week.total = std::string(total.substr(kTotalPrefix.size()));
        if (!Exact(21, "", "an empty line") || !Exact(22, "", "an empty line")) return false;
        if (!Exact(23, std::string(57, '='), "the rule that closes a week")) return false;
        return Exact(24, "", "the empty line that ends a week");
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
        // 32 characters of prefix, two dates of 10, " to " and the colon make 57. Because the
        // length is tested first, the pieces cut out below all lie within the line.
        const std::size_t size = kWeekPrefix.size() + kDateLength + 4 + kDateLength + 1;
        if (line.size() != size || line.substr(0, kWeekPrefix.size()) != kWeekPrefix) {
            return Fail(0, "the first line of a week, \"Time Worked log for the week of ...\"");
        }
        const std::string_view start = line.substr(kWeekPrefix.size(), kDateLength);
        const std::string_view to = line.substr(kWeekPrefix.size() + kDateLength, 4);
        const std::string_view end = line.substr(kWeekPrefix.size() + kDateLength + 4, kDateLength);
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
        // The expected rows are built from lblDay and ZoneRow, as the log lays them out, so a log
        // with other day names or another spacing is refused.
        std::vector<std::string> names;
        std::vector<std::string> rules;
        for (int d = first; d <= last; ++d) {
            names.emplace_back(lblDay[d]);
            rules.emplace_back(9, '=');
        }
        if (!Exact(offset, ZoneRow(names), "the names of the days")) return false;
        if (!Exact(offset + 1, ZoneRow(rules), "a rule of equals signs under the day names")) return false;
        const std::size_t count = static_cast<std::size_t>(last - first + 1);
        for (int k = 0; k < 4; ++k) {
            std::string line(Line(offset + 2 + k));
            const std::string what = std::string("the ") + kKindNames[k] + " times";
            // Text beyond the last day's zone is refused. A shorter line is filled up with spaces,
            // so that each zone can be cut out at full width even where trailing spaces were lost.
            if (TrimRight(line).size() > count * kLogZoneWidth) return Fail(offset + 2 + k, what);
            line.resize(count * kLogZoneWidth, ' ');
            for (std::size_t i = 0; i < count; ++i) {
                const std::string_view zone = std::string_view(line).substr(i * kLogZoneWidth, kLogZoneWidth);
                // The first five characters are the clock and the rest is its half of the day:
                // "08:30 AM" splits into "08:30" and " AM".
                const std::string_view clock = zone.substr(0, 5);
                const std::string_view half = TrimRight(zone.substr(5));
                // " AM", " PM", or nothing: a 24-hour cell, or a selector that showed nothing.
                const bool halfFits = half.empty() || half == " AM" || half == " PM";
                if (!IsClock(clock) || !halfFits) return Fail(offset + 2 + k, what);
                // A blank clock is stored as empty text, along with any half of the day beside it,
                // so later code has one form of "no time" to test for.
                week.days[first + i].clocks[k] = clock == kBlankClock ? std::string() : std::string(TrimRight(zone));
            }
        }
        if (!Exact(offset + 6, ZoneRow(rules), "a rule of equals signs under the times")) return false;
        // Trimmed padding counts as spaces here too, as after empty results.
        std::string results(Line(offset + 7));
        // Fills up the zones of all days but the last, so a line cut short after empty results
        // still splits. For four days that is three zones.
        if (results.size() < (count - 1) * kLogZoneWidth) results.resize((count - 1) * kLogZoneWidth, ' ');
        for (std::size_t i = 0; i < count; ++i) {
            std::string_view item;
            if (i + 1 < count) {
                if (results.size() < (i + 1) * kLogZoneWidth) return Fail(offset + 7, "the times worked");
                item = std::string_view(results).substr(i * kLogZoneWidth, kLogZoneWidth);
                // Every item but the last is shorter than its zone.
                if (item.back() != ' ') return Fail(offset + 7, "the times worked");
            } else {
                // The last day takes all that is left, which may be longer than a zone, or nothing
                // when the line ends earlier.
                item = results.size() > i * kLogZoneWidth ? std::string_view(results).substr(i * kLogZoneWidth)
                                                          : std::string_view();
            }
            item = TrimRight(item);
            // An item begins at the start of its zone, so a space in front means that the columns
            // have shifted. The text itself is stored as written, without a check that it is a
            // time.
            if (!item.empty() && item.front() == ' ') return Fail(offset + 7, "the times worked");
            week.days[first + i].timeWorked = std::string(item);
        }
        return true;
    }

    const std::vector<std::string_view>& lines_;
    std::size_t first_;
};

LogReading Bad(std::size_t line, std::string problem) {
    LogReading reading;
    reading.ok = false;
    reading.line = line;
    reading.problem = std::move(problem);
    return reading;
}

}  // namespace

LogReading ReadLog(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const std::string headerBytes = LogHeader();
    // The views in header point into headerBytes, which is why that string is kept in a variable
    // of its own.
    const std::vector<std::string_view> header = SplitLines(headerBytes);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i >= lines.size()) return Bad(i + 1, "the log's header (it ends early)");
        if (TrimRight(lines[i]) != TrimRight(header[i])) return Bad(i + 1, "the log's header");
    }
    LogReading reading;
    // Entries have a fixed length, so the next one is found by counting lines, not by searching.
    // kLogHeaderLines has to agree with what LogHeader writes, or the first entry would be read
    // from the wrong line.
    for (std::size_t first = kLogHeaderLines; first < lines.size(); first += kLogEntryLines) {
        if (lines.size() - first < kLogEntryLines) {
            // Empty lines after the last week, as an editor may add, say nothing.
            bool blank = true;
            // Only a tail shorter than an entry may be blank. A longer run of empty lines is read
            // as a week and fails at its heading.
            for (std::size_t i = first; i < lines.size(); ++i) blank = blank && TrimRight(lines[i]).empty();
            if (blank) break;
            // The line named is the last one in the log, because what is missing would come after
            // it; the text adds where the unfinished week begins.
            return Bad(lines.size(), "followed by the rest of the week that begins on line " +
                                         std::to_string(first + 1) + ", but the log ends there");
        }
        EntryReader entry(lines, first);
        LoggedWeek week;
        if (!entry.Read(week)) return Bad(entry.badLine, entry.problem);
        reading.weeks.push_back(std::move(week));
    }
    return reading;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside. A time such as "41 h, 30 m" has a comma and would otherwise split into two columns.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// Writes one row per day, repeating the week's dates so that each row stands by itself. A clock
// without a time leaves an empty field, which keeps the columns in place. The week's total is not
// written.
std::string LogCsv(const std::vector<LoggedWeek>& weeks) {
    std::string out = "Week Start,Week End,Day,Date,Shift Start,Lunch Start,Lunch End,Shift End,Time Worked\r\n";
    for (const LoggedWeek& week : weeks) {
        for (int d = 0; d < kDays; ++d) {
            const LoggedDay& day = week.days[d];
            out += CsvField(week.weekStart) + ',' + CsvField(week.weekEnd) + ',' + CsvField(lblDay[d]) + ',' +
                   CsvField(DateOfDay(week.weekStart, week.weekEnd, d));
            for (const std::string& clock : day.clocks) out += ',' + CsvField(clock);
            out += ',' + CsvField(day.timeWorked) + "\r\n";
        }
    }
    return out;
}

// Both paths are resolved before they are compared, so a link or a detour through ".." that leads
// to one of these files is recognised as well. The target need not exist yet.
bool IsProgramFile(const std::filesystem::path& folder, const std::filesystem::path& target) {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(target, error);
    if (error) return false;
    for (const char* name : {kConfigFileName, kSessionFileName, kLogFileName, kReadMeFileName}) {
        std::error_code ignored;
        const std::filesystem::path own = std::filesystem::weakly_canonical(folder / name, ignored);
        if (!ignored && own == wanted) return true;
    }
    return false;
}

CsvExport ExportLogAsCsv(const std::filesystem::path& folder, const std::filesystem::path& target) {
    CsvExport result;
    // Comes before the log is read, so a refused target costs nothing and the file there is not
    // touched.
    if (IsProgramFile(folder, target)) {
        result.status = CsvExport::Status::OwnFile;
        result.target = target.filename().string();
        return result;
    }
    const std::filesystem::path log = folder / kLogFileName;
    std::error_code error;
    // Only a definite absence counts as no log. If the check fails, the read below is tried and
    // its failure reported instead.
    if (!std::filesystem::exists(log, error) && !error) {
        result.status = CsvExport::Status::NoLog;
        return result;
    }
    std::string bytes;
    if (IoResult read = ReadWholeFile(log, bytes); !read) {
        result.status = CsvExport::Status::ReadFailed;
        result.io = std::move(read);
        return result;
    }
    LogReading reading = ReadLog(bytes);
    // One bad line stops the whole export, so a CSV with weeks left out is not written.
    if (!reading) {
        result.status = CsvExport::Status::BadLog;
        result.reading = std::move(reading);
        return result;
    }
    if (IoResult written = WriteFileAtomically(target, LogCsv(reading.weeks)); !written) {
        result.status = CsvExport::Status::WriteFailed;
        result.io = std::move(written);
    }
    return result;
}

Message CsvExportMessage(const CsvExport& failure) {
    switch (failure.status) {
        case CsvExport::Status::NoLog: return NoLogMessage();
        case CsvExport::Status::ReadFailed: return IoFailureMessage(failure.io, false);
        case CsvExport::Status::WriteFailed: return IoFailureMessage(failure.io, true);
        case CsvExport::Status::OwnFile:
            return {"\"" + failure.target + "\" is one of the program's own files." + "\r\n" +
                        "Please choose another name for the CSV file.",
                    "Export Log as CSV", Icon::Exclamation, Buttons::Ok, Button::Ok};
        case CsvExport::Status::BadLog:
        case CsvExport::Status::Written: break;
    }
    return {"The time log \"hrklog.txt\" could not be read: line " + std::to_string(failure.reading.line) +
                " should be " + failure.reading.problem + "." + "\r\n" + "No CSV file was written.",
            "Export Log as CSV", Icon::Exclamation, Buttons::Ok, Button::Ok};
}

// The same cases as CsvExportMessage, without line breaks or a closing full stop. A new status
// needs a case in both, or it is worded as a bad log.
std::string CsvExportLine(const CsvExport& failure) {
    switch (failure.status) {
        case CsvExport::Status::NoLog: return "there is no time log (hrklog.txt) in this folder";
        case CsvExport::Status::ReadFailed: return "hrklog.txt could not be read: " + failure.io.reason;
        case CsvExport::Status::WriteFailed: return failure.io.file + " could not be written: " + failure.io.reason;
        case CsvExport::Status::OwnFile: return failure.target + " is one of the program's own files";
        case CsvExport::Status::BadLog:
        case CsvExport::Status::Written: break;
    }
    return "hrklog.txt, line " + std::to_string(failure.reading.line) + ": should be " + failure.reading.problem +
           "; no CSV file was written";
}

}  // namespace hrk
