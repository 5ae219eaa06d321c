#pragma once
// hrklog.txt: a readable fixed-column log of finished weeks, kept to the
// number of weeks the preferences ask for.

#include <filesystem>

#include "core/program.h"
#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kLogFileName = "hrklog.txt";

// CLEAR ALL's log step: makes room (one trim at most), then appends the sheet.
IoResult AppendWeekToLog(Program& program);
// Trims until the log holds no more weeks than txtMaxLogSize.
IoResult ShrinkLogToLimit(Program& program);
// Removes the oldest entry, or deletes a log too small to trim.
IoResult TrimLog(const std::filesystem::path& folder);

}  // namespace hrk
