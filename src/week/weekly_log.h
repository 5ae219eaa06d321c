#pragma once
// hrklog.txt: a readable fixed-column log of finished weeks, kept to the
// number of weeks the preferences ask for.

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/program.h"
#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kLogFileName = "hrklog.txt";

// The sizes the log's layout implies: the header, an entry whose dates and
// results have their usual ten characters, and the size below which a log
// holds at most one entry and is deleted rather than trimmed.
inline constexpr std::size_t kLogHeaderSize = 251;
inline constexpr std::size_t kNominalEntrySize = 935;
inline constexpr std::size_t kSmallLogSize = 1500;
inline constexpr std::size_t kLogHeaderLines = 10;
inline constexpr std::size_t kLogEntryLines = 25;
// Items of an entry's rows start at columns 1, 15, 29 and 43.
inline constexpr std::size_t kLogZoneWidth = 14;

// What failed, and whether it failed while the log was being read or while it
// was being written (or deleted). Converts to IoResult.
struct LogResult : IoResult {
    bool writing = false;
};

// CLEAR ALL's log step: makes room (one trim at most), then appends the sheet.
LogResult AppendWeekToLog(Program& program);
// Trims until the log holds no more weeks than txtMaxLogSize.
LogResult ShrinkLogToLimit(Program& program);
// Removes the oldest entry, or deletes a log too small to trim.
LogResult TrimLog(const std::filesystem::path& folder);

// Beeps and shows the warning that names the log and the system's reason.
void WarnLogFailure(Program& program, const LogResult& failure);

// The bytes the log is made of.
std::string LogHeader();
std::string LogEntry(const WeekSheet& sheet);

}  // namespace hrk
