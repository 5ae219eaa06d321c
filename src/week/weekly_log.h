#pragma once
// What hrklog.txt keeps: finished weeks appended and trimmed to the number of
// weeks the preferences ask for. Its layout is week/log_file.h's.

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/program.h"
#include "storage/file_io.h"
#include "week/log_file.h"

namespace hrk {

// Below this size a log holds at most one entry and is deleted rather than
// trimmed.
inline constexpr std::size_t kSmallLogSize = 1500;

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

}  // namespace hrk
