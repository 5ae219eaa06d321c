#pragma once
// hrklog.txt's layout, written and read in one place: a ten-line header, then
// one 25-line entry per finished week, its rows in 14-character zones, and
// the line arithmetic of a trim. What the log keeps and when it is trimmed is
// in week/weekly_log.h; the exports take the entries ReadLog gives back.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace hrk {

inline constexpr const char* kLogFileName = "hrklog.txt";

// The sizes the layout implies: the header, and an entry whose dates and
// results have their usual ten characters.
inline constexpr std::size_t kLogHeaderSize = 251;
inline constexpr std::size_t kNominalEntrySize = 935;
inline constexpr std::size_t kLogHeaderLines = 10;
inline constexpr std::size_t kLogEntryLines = 25;
// Items of an entry's rows start at columns 1, 15, 29 and 43.
inline constexpr std::size_t kLogZoneWidth = 14;
// The first line of every entry begins so.
inline constexpr std::string_view kLogEntryStart = "Time Worked log for the week of ";

// The bytes the log is made of.
std::string LogHeader();
std::string LogEntry(const WeekSheet& sheet);

// One day of a logged week, as logged.
struct LoggedDay {
    std::string date;  // mm/dd/yyyy, from the week's two dates; "" when neither is a real date
    // "08:00 AM", "17:00", or "" for a blank field; in kEntryKinds order.
    std::array<std::string, 4> clocks;
    std::string timeWorked;  // "08.50 hrs." or "08 h, 30 m"
};

struct LoggedWeek {
    std::string weekStart;
    std::string weekEnd;
    std::array<LoggedDay, kDays> days;  // Monday first
    std::string total;                  // what follows "TOTAL TIME WORKED: "
};

struct LogReading {
    bool ok = true;
    std::size_t line = 0;           // the first line that does not fit, counted from 1
    std::string problem;            // what that line should have been
    std::vector<LoggedWeek> weeks;  // when !ok, the whole weeks before that line
    explicit operator bool() const { return ok; }
};

// The entries of a log's bytes, oldest first. Lines end at CR LF (a lone LF
// is taken as well), and the spaces that pad a line to its last zone may be
// missing, as after an editor that trims them.
LogReading ReadLog(std::string_view bytes);

// Below this size a log holds at most one entry and is deleted rather than
// trimmed.
inline constexpr std::size_t kSmallLogSize = 1500;

// The number of weeks a log holds, counted by its lines rather than its bytes:
// a week of 100 hours or more has a longer total line, which would make a byte
// count see more weeks than there are.
double LogEntriesHeld(std::string_view bytes);
// The log after one trim: the header and all entries but the oldest, or
// nullopt when the log is small enough to be deleted instead.
std::optional<std::string> TrimmedLog(std::string_view bytes);
// The log as it stands, made whole where an earlier failure left it without
// its header: a file holding nothing or only the start of a header is no log
// yet, and a log that begins with an entry gets the header in front, so that
// trimming by line numbers cuts between entries again.
std::string LogWithHeader(std::string bytes);

}  // namespace hrk
