#pragma once
// Export Log as CSV: the entries of hrklog.txt (log/log_file.h) written as
// one CSV row of values per logged day.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui.h"
#include "storage/file_io.h"
#include "log/log_file.h"

namespace hrk {

inline constexpr const char* kCsvFileName = "hrklog.csv";

// The CSV of the weeks: a heading row, then one row per day with values a
// spreadsheet reads as such: ISO dates, 24-hour clock times, the time
// worked as decimal hours and as minutes; empty where the log holds no real
// date or time. RFC 4180 (CR LF after every row, a field holding a comma,
// quote or line break is quoted).
std::string LogCsv(const std::vector<LoggedWeek>& weeks);
std::string CsvField(std::string_view text);

// The forms the log is exported in: this CSV, and the workbook of
// log/log_workbook.h. Both are exported on the same terms.
enum class LogForm { Csv, Workbook };

// How an export went, in either form.
struct CsvExport {
    enum class Status { Written, NoLog, ReadFailed, BadLog, WriteFailed, OwnFile };
    Status status = Status::Written;
    LogForm form = LogForm::Csv;
    IoResult io;         // for ReadFailed and WriteFailed
    LogReading reading;  // for BadLog
    std::string target;  // the CSV file's name, for OwnFile
    explicit operator bool() const { return status == Status::Written; }
};

// Reads folder/hrklog.txt and writes the CSV to target in one piece: a log
// that does not read leaves no file (and an old one as it was). The
// program's own files are never written over.
CsvExport ExportLogAsCsv(const std::filesystem::path& folder, const std::filesystem::path& target);

// The steps of an export in any form: render gives the bytes of the weeks
// read, or the failure that kept it from making them.
using LogRenderer = std::function<IoResult(const std::vector<LoggedWeek>& weeks, std::string& bytes)>;
CsvExport ExportLog(const std::filesystem::path& folder, const std::filesystem::path& target, LogForm form,
                    const LogRenderer& render);

// The window's message for a failed export, and one line for the terminal.
Message CsvExportMessage(const CsvExport& failure);
std::string CsvExportLine(const CsvExport& failure);

}  // namespace hrk
