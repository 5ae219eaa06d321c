/*
 * Turns logged weeks into the bytes of an .xlsx file. The workbook library writes only to a named
 * file, so LogWorkbook has it fill a scratch file and reads that back once workbook_close has
 * written it. The formats are made once per workbook and shared by the cell writers. A single row
 * counter, passed by reference, runs through the weeks and places each block under the one before.
 * ExportLogAsWorkbook hands this conversion to ExportLog as a callback.
 */
#include "log/log_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <system_error>
#include <string_view>
#include <tuple>

#include "log/c_numbers.h"
#include "log/log_values.h"
#include "log/scratch_file.h"

namespace hrk {
namespace {

// Zero-based sheet columns, also used as indexes into kHeads. A duration column must directly
// follow its hours column, because WriteWorked writes to hoursCol and hoursCol + 1.
enum Column : lxw_col_t {
    kWeekStart,
    kWeekEnd,
    kDay,
    kDate,
    kFirstClock,  // Shift Start; Lunch Start, Lunch End and Shift End follow
    // 4 + 4 = 8, which leaves columns 5 to 7 to the other three clock times.
    kHours = kFirstClock + 4,
    kDuration,
    kSumHours,  // the week's row alone, so a column of days adds up to the log's hours once
    kSumDuration,
    kLoggedHours,
    kLoggedDuration,
    kColumns
};

// In the order of Column. An entry left out would be a null pointer, which SetWidths and the
// heading loop would then read as text. The texts are only marked for translation here; words()
// translates them when they are written.
constexpr std::array<const char*, kColumns> kHeads = {
    QT_TRANSLATE_NOOP("Week", "Week Start"),
    QT_TRANSLATE_NOOP("Week", "Week End"),
    QT_TRANSLATE_NOOP("Week", "Day"),
    QT_TRANSLATE_NOOP("Week", "Date"),
    QT_TRANSLATE_NOOP("Week", "Shift Start"),
    QT_TRANSLATE_NOOP("Week", "Lunch Start"),
    QT_TRANSLATE_NOOP("Week", "Lunch End"),
    QT_TRANSLATE_NOOP("Week", "Shift End"),
    QT_TRANSLATE_NOOP("Week", "Hours Worked"),
    QT_TRANSLATE_NOOP("Week", "Time Worked (h:mm)"),
    QT_TRANSLATE_NOOP("Week", "Week Sum (hours)"),
    QT_TRANSLATE_NOOP("Week", "Week Sum (h:mm)"),
    QT_TRANSLATE_NOOP("Week", "Logged Total (hours)"),
    QT_TRANSLATE_NOOP("Week", "Logged Total (h:mm)"),
};

constexpr const char* kNote = QT_TRANSLATE_NOOP("Week",
                                                "Each week's row adds up its days with SUM beside the total the "
                                                "program logged. The two can differ: the program rounds each day "
                                                "to hundredths of an hour before it adds up the week, and takes "
                                                "the weekly lunch deduction off the total.");

// A spreadsheet holds a time as a fraction of a day: 510 minutes are 510 / 1440, about 0.354,
// shown as 08:30. As a double it also keeps the division of whole minutes from truncating to 0.
constexpr double kMinutesPerDay = 24 * 60;
// Two lines of the default font.
constexpr double kHeadingRowPoints = 30;

// The cell formats, for a day's row and, bold on a tint under a rule, for a
// week's row.
struct Formats {
    // The workbook owns the formats, so these pointers are good only until workbook_close.
    lxw_format* head;
    lxw_format* note;
    std::array<lxw_format*, 2> text, date, clock, hours, duration;  // [0] day row, [1] week row
};

// A null numberFormat leaves the library's general format, as the text cells want.
lxw_format* NewFormat(lxw_workbook* book, const char* numberFormat, bool week) {
    lxw_format* format = workbook_add_format(book);
    if (numberFormat) format_set_num_format(format, numberFormat);
    if (week) {
        format_set_bold(format);
        format_set_bg_color(format, 0xDDEBF7);
        format_set_top(format, LXW_BORDER_THIN);
    }
    return format;
}

Formats MakeFormats(lxw_workbook* book) {
    Formats f{};
    f.head = workbook_add_format(book);
    format_set_bold(f.head);
    format_set_bg_color(f.head, 0xD9D9D9);
    format_set_bottom(f.head, LXW_BORDER_THIN);
    format_set_text_wrap(f.head);
    format_set_align(f.head, LXW_ALIGN_VERTICAL_TOP);
    f.note = workbook_add_format(book);
    format_set_italic(f.note);
    // week is both the index into each pair and the flag that turns on the week row's styling.
    for (int week = 0; week < 2; ++week) {
        f.text[week] = NewFormat(book, nullptr, week);
        // ISO dates read the same in every locale.
        f.date[week] = NewFormat(book, "yyyy-mm-dd", week);
        f.clock[week] = NewFormat(book, "hh:mm", week);
        f.hours[week] = NewFormat(book, "0.00", week);
        // The brackets keep the hours from starting again at 24: 42.5 hours show as 42:30, where
        // h:mm would show 18:30.
        f.duration[week] = NewFormat(book, "[h]:mm", week);
    }
    return f;
}

void WriteDate(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const std::optional<Date>& date,
               lxw_format* format) {
    if (!date) {
        // A blank cell with a format still carries the week row's tint and rule, so a missing
        // value leaves no gap in them.
        worksheet_write_blank(sheet, row, col, format);
        return;
    }
    // Spreadsheets count dates from 1900; an older one stays a real date as text.
    if (date->year < 1900) {
        worksheet_write_string(sheet, row, col, IsoDate(date).c_str(), format);
        return;
    }
    lxw_datetime value = {date->year, static_cast<uint8_t>(date->month), static_cast<uint8_t>(date->day), 0, 0, 0};
    worksheet_write_datetime(sheet, row, col, &value, format);
}

// Writes one worked time twice, as decimal hours and, in the next column, as a fraction of a day.
void WriteWorked(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t hoursCol, const std::optional<WorkedTime>& worked,
                 const Formats& f, int week) {
    if (!worked) {
        worksheet_write_blank(sheet, row, hoursCol, f.hours[week]);
        worksheet_write_blank(sheet, row, hoursCol + 1, f.duration[week]);
        return;
    }
    worksheet_write_number(sheet, row, hoursCol, worked->hours, f.hours[week]);
    worksheet_write_number(sheet, row, hoursCol + 1, worked->minutes / kMinutesPerDay, f.duration[week]);
}

// The A1 name of a zero-based cell: column 8, row 1 gives "I2". It has a single letter, so it
// holds for columns 0 to 25 only.
std::string CellName(lxw_col_t col, lxw_row_t row) {
    char name[16];
    std::snprintf(name, sizeof name, "%c%u", static_cast<char>('A' + col), static_cast<unsigned>(row + 1));
    return name;
}

// Writes a row for each of the kDays days and then the week's row, and leaves row on the line
// below them, where the next week starts.
void WriteWeek(lxw_worksheet* sheet, lxw_row_t& row, const LoggedWeek& week, const Formats& f, const Words& words) {
    const std::optional<Date> start = LoggedDate(week.weekStart);
    const std::optional<Date> end = LoggedDate(week.weekEnd);
    // Kept because row moves on with the days, and the SUM ranges need the first of them.
    const lxw_row_t first = row;
    const bool twelveHour = LoggedInTwelveHours(week);
    double hours = 0;
    int minutes = 0;
    for (int d = 0; d < kDays; ++d, ++row) {
        const LoggedDay& day = week.days[d];
        WriteDate(sheet, row, kWeekStart, start, f.date[0]);
        WriteDate(sheet, row, kWeekEnd, end, f.date[0]);
        worksheet_write_string(sheet, row, kDay, words(lblDay[d]).c_str(), f.text[0]);
        WriteDate(sheet, row, kDate, LoggedDate(day.date), f.date[0]);
        for (int k = 0; k < 4; ++k) {
            const lxw_col_t col = kFirstClock + k;
            // A clock that gives no minutes becomes a blank cell; a 0 would read as midnight.
            if (const std::optional<int> clock = ClockMinutes(day.clocks[k], twelveHour)) {
                worksheet_write_number(sheet, row, col, *clock / kMinutesPerDay, f.clock[0]);
            } else {
                worksheet_write_blank(sheet, row, col, f.clock[0]);
            }
        }
        const std::optional<WorkedTime> worked = ReadWorkedTime(day.timeWorked);
        WriteWorked(sheet, row, kHours, worked, f, 0);
        // An unreadable day is left out here just as SUM passes over its blank cell, so the stored
        // value and the formula agree.
        if (worked) {
            hours += worked->hours;
            minutes += worked->minutes;
        }
    }
    // The week's row: the sums as formulas, with their values for readers
    // that do not calculate, beside the logged total.
    WriteDate(sheet, row, kWeekStart, start, f.date[1]);
    WriteDate(sheet, row, kWeekEnd, end, f.date[1]);
    worksheet_write_string(sheet, row, kDay, words(QT_TRANSLATE_NOOP("Week", "Week")).c_str(), f.text[1]);
    worksheet_write_blank(sheet, row, kDate, f.date[1]);
    for (int k = 0; k < 4; ++k) worksheet_write_blank(sheet, row, kFirstClock + k, f.clock[1]);
    worksheet_write_blank(sheet, row, kHours, f.hours[1]);
    worksheet_write_blank(sheet, row, kDuration, f.duration[1]);
    for (const auto& [col, days, format, value] :
         {std::tuple{kSumHours, kHours, f.hours[1], hours},
          std::tuple{kSumDuration, kDuration, f.duration[1], minutes / kMinutesPerDay}}) {
        // The loop has left row on the week's own row, so row - 1 is the last day and the range
        // does not take in the cell that holds the formula.
        const std::string sum = "=SUM(" + CellName(days, first) + ":" + CellName(days, row - 1) + ")";
        worksheet_write_formula_num(sheet, row, col, sum.c_str(), format, value);
    }
    WriteWorked(sheet, row, kLoggedHours, ReadWorkedTime(week.total), f, 1);
    ++row;
}

// The widest English text each column shows, in characters, and a little
// room: the same widths in every language, so the sheet is the same; a
// longer heading in the user's language wraps onto the heading row's second
// line.
void SetWidths(lxw_worksheet* sheet) {
    for (lxw_col_t col = 0; col < kColumns; ++col) {
        // "Time Worked (h:mm)" has 18 characters and gets a width of 20; the Day column, with its
        // short heading, gets 9 + 2 = 11.
        std::size_t width = std::string_view(kHeads[col]).size();
        width = std::max<std::size_t>(width, col == kDay ? 9 : 10);  // "Wednesday", "2026-12-07"
        worksheet_set_column(sheet, col, col, static_cast<double>(width) + 2, nullptr);
    }
    worksheet_set_row(sheet, 0, kHeadingRowPoints, nullptr);
}

}  // namespace

IoResult LogWorkbook(const std::vector<LoggedWeek>& weeks, std::string& bytes, const Words& words) {
    // Declared first so that it is destroyed last: the file is removed on every return, after the
    // library has closed it.
    const ScratchFile scratch("hrklog-", ".xlsx");
    IoResult result;
    if (!scratch) {
        result.ok = false;
        result.file = kWorkbookFileName;
        result.reason = scratch.Reason();
        return result;
    }

    // From the first cell to the last byte the library writes its numbers
    // with printf: a point, never the user's comma (the one place the
    // process's locale could reach a file).
    const CNumbers cNumbers;
    // A copy, because tmpdir takes a pointer to non-const characters.
    std::string libraryFolder = scratch.LibraryFolder();
    lxw_workbook_options options{};
    options.tmpdir = libraryFolder.data();
    // With no folder given, the library picks its own place for temporary files.
    lxw_workbook* book = libraryFolder.empty() ? workbook_new(scratch.LibraryName().c_str())
                                               : workbook_new_opt(scratch.LibraryName().c_str(), &options);
    // The library can refuse a sheet name, for instance one over 31 characters, so a translated
    // title can end here with a book but no sheet.
    lxw_worksheet* sheet =
        book ? workbook_add_worksheet(book, words(QT_TRANSLATE_NOOP("Week", "Time Log")).c_str()) : nullptr;
    if (!sheet) {
        // Closing is also what frees the book, so it is needed on this path too.
        if (book) workbook_close(book);
        result.ok = false;
        result.file = kWorkbookFileName;
        result.reason = "the workbook could not be set up";
        return result;
    }
    const Formats f = MakeFormats(book);
    for (lxw_col_t col = 0; col < kColumns; ++col)
        worksheet_write_string(sheet, 0, col, words(kHeads[col]).c_str(), f.head);
    worksheet_freeze_panes(sheet, 1, 0);
    SetWidths(sheet);
    // Row 0 holds the headings.
    lxw_row_t row = 1;
    for (const LoggedWeek& week : weeks) WriteWeek(sheet, row, week, f, words);
    // row is already the line below the last week, so + 1 leaves an empty line before the note. An
    // empty log gives the headings alone.
    if (!weeks.empty()) worksheet_write_string(sheet, row + 1, 0, words(kNote).c_str(), f.note);
    // The file is put together and written here, so errors such as a full disk show up now, and
    // reading must wait until after it. The book, sheet and formats are gone afterwards.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        result.ok = false;
        result.file = kWorkbookFileName;
        result.reason = lxw_strerror(closed);
        return result;
    }
    IoResult read = ReadWholeFile(scratch.Path(), bytes);
    // Names the workbook in the error, not the scratch file, whose name would mean nothing to the
    // user.
    if (!read) read.file = kWorkbookFileName;
    return read;
}

CsvExport ExportLogAsWorkbook(const std::filesystem::path& folder, const std::filesystem::path& target,
                              const Words& words) {
    return ExportLog(folder, target, LogForm::Workbook,
                     [&words](const std::vector<LoggedWeek>& weeks, std::string& bytes) {
                         return LogWorkbook(weeks, bytes, words);
                     });
}

}  // namespace hrk
