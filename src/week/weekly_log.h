#pragma once
// What hrklog.txt keeps: finished weeks appended and trimmed to the number of
// weeks the preferences ask for. Its layout, and the line arithmetic of a
// trim, are log/log_file.h's.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/program.h"
#include "storage/file_io.h"
#include "log/log_file.h"

namespace hrk {

// What failed, and whether it failed while the log was being read or while it
// was being written (or deleted). Converts to IoResult.
struct LogResult : IoResult {
    bool writing = false;
};

// CLEAR ALL's log step: makes room (one trim at most), then appends the sheet.
LogResult AppendWeekToLog(Program& program);
// The same in its two halves, so that CLEAR ALL can write the new session
// between them: the log worked out in full, then put in place.
struct LogChange {
    bool needed = false;             // the log is to change at all
    bool appends = false;            // the sheet is added (the limit is above 0)
    std::optional<std::string> log;  // the new log; nullopt deletes it
};
LogResult PlanWeekForLog(Program& program, LogChange& change);
LogResult CommitLogChange(Program& program, const LogChange& change);
// Trims until the log holds no more weeks than txtMaxLogSize.
LogResult ShrinkLogToLimit(Program& program);
// Removes the oldest entry, or deletes a log too small to trim.
LogResult TrimLog(const std::filesystem::path& folder);

// Beeps and shows the warning that names the log and the system's reason.
void WarnLogFailure(Program& program, const LogResult& failure);

}  // namespace hrk
