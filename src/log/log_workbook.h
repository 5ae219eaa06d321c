#pragma once
// Export Log as Workbook: the weeks of hrklog.txt as an .xlsx workbook of
// typed cells, one row per logged day and one per week with its sums.

#include <filesystem>
#include <string>
#include <vector>

#include "core/translatable.h"
#include "storage/file_io.h"
#include "log/log_csv.h"

namespace hrk {

inline constexpr const char* kWorkbookFileName = "hrklog.xlsx";

// The workbook's bytes. One sheet, "Time Log": a frozen heading row; per
// day its week's dates, the day and date, the four clock times (dates and
// times as such), the time worked as decimal hours (0.00) and as a duration
// ([h]:mm); per week a row set apart that adds its days up with SUM in
// columns of its own (so a column of days sums to the log's hours once)
// beside the logged total, which is after the weekly lunch deduction and
// worked out from days rounded to hundredths; a note that says so under the
// last week. Numbers are written with a point in every locale. Fails only
// when no scratch file can be made.
// Its headings, day names and note are in words' language (English by default).
IoResult LogWorkbook(const std::vector<LoggedWeek>& weeks, std::string& bytes, const Words& words = English);

// Reads folder/hrklog.txt and writes the workbook to target, on the same
// terms as the CSV: all or nothing, never over the program's own files.
CsvExport ExportLogAsWorkbook(const std::filesystem::path& folder, const std::filesystem::path& target,
                              const Words& words = English);

}  // namespace hrk
