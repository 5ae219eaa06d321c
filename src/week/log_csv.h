#pragma once
// Export Log as CSV: hrklog.txt read back by its fixed layout (a ten-line
// header, then 25-line weeks in 14-character zones) and written as one CSV
// row per logged day.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/ui.h"
#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kCsvFileName = "hrklog.csv";

struct LoggedDay {
    // "08:00 AM", "17:00", or "" for a blank field.
    std::array<std::string, 4> clocks;
    std::string timeWorked;  // as logged: "08.50 hrs." or "08 h, 30 m"
};

struct LoggedWeek {
    std::string weekStart;
    std::string weekEnd;
    std::array<LoggedDay, kDays> days;
    std::string total;
};

struct LogReading {
    bool ok = true;
    std::size_t line = 0;  // the first line that does not fit, counted from 1
    std::string problem;   // what that line should have been
    std::vector<LoggedWeek> weeks;
    explicit operator bool() const { return ok; }
};

// Lines end at CR LF (a lone LF is taken as well), and the spaces that pad
// a line to its last zone may be missing, as after an editor that trims them.
LogReading ReadLog(std::string_view bytes);

// The CSV of the weeks: a heading row, then one row per day; RFC 4180 (CR LF
// after every row, a field holding a comma, quote or line break is quoted).
std::string LogCsv(const std::vector<LoggedWeek>& weeks);
std::string CsvField(std::string_view text);

struct CsvExport {
    enum class Status { Written, NoLog, ReadFailed, BadLog, WriteFailed, OwnFile };
    Status status = Status::Written;
    IoResult io;         // for ReadFailed and WriteFailed
    LogReading reading;  // for BadLog
    std::string target;  // the CSV file's name, for OwnFile
    explicit operator bool() const { return status == Status::Written; }
};

// Reads folder/hrklog.txt and writes the CSV to target in one piece: a log
// that does not read leaves no file (and an old one as it was). The
// program's own files are never written over.
CsvExport ExportLogAsCsv(const std::filesystem::path& folder, const std::filesystem::path& target);

// The window's message for a failed export, and one line for the terminal.
Message CsvExportMessage(const CsvExport& failure);
std::string CsvExportLine(const CsvExport& failure);

// Whether target names hrk.cfg, hrk.ses, hrklog.txt or hrk.txt of the folder.
bool IsProgramFile(const std::filesystem::path& folder, const std::filesystem::path& target);

}  // namespace hrk
