#pragma once
// The week as it leaves the program: the table and notes that Copy Week puts
// on the clipboard (tab-separated text and HTML) and the content of the
// printed page. All texts are those the window shows; the commands
// calculate the week first, so the results are current.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records.h"
#include "core/translatable.h"

namespace hrk {

inline constexpr int kWeekColumns = 7;

// The day table: a heading row, one row per day (day, date, the four clock
// times, time worked), then the week's figures as label and value: the total,
// and the overtime and pay when pay is calculated.
struct WeekTable {
    std::array<std::string, kWeekColumns> heads;
    std::array<std::array<std::string, kWeekColumns>, kDays> days;
    std::vector<std::pair<std::string, std::string>> totals;
};

WeekTable BuildWeekTable(const WeekSheet& sheet, const Words& words = English);

// A clock entry as the window shows it: "08:00 AM" in 12-hour mode, "17:00"
// in 24-hour mode, "--:--" with no half for a blank field.
std::string ShownClock(const ClockEntry& entry, bool twelveHour);

inline constexpr const char* kNotesCaption = QT_TRANSLATE_NOOP("Week", "Weekly Notes / Reminders:");

// The notes' lines, split at CR LF (or a lone CR or LF), without the empty
// lines at the end; none for empty notes.
std::vector<std::string> NoteLines(std::string_view notes);

// Copy Week's two forms, for a spreadsheet to take as typed cells: the day,
// the date in ISO 8601 (2026-12-21, never read day first), the four clock
// times and the time worked as the window shows them, and the hours worked
// as a number to two decimals with decimalMark, the user's (as the
// spreadsheet beside the program reads numbers), which adds up as the
// calculation did. Plain text: cells separated by tabs, rows ended by LF,
// the week's figures with their value in the Time Worked column and their
// hours beside it, then after an empty row the notes' caption and lines.
// HTML: a table of the same, every date, time and number also carrying its
// value and format for LibreOffice (sdval, sdnum), then the notes in a
// paragraph that keeps their spaces, every text escaped.
std::string WeekPlainText(const WeekSheet& sheet, const Words& words = English, std::string_view decimalMark = ".");
std::string WeekHtml(const WeekSheet& sheet, const Words& words = English, std::string_view decimalMark = ".");
std::string EscapeHtml(std::string_view text);

// What the printed page holds, top to bottom.
struct WeekPage {
    std::string heading;   // "Time Sheet"
    std::string weekLine;  // "Week of Monday 12/21/2026 to Sunday 12/27/2026"
    WeekTable table;
    std::string notesCaption;
    std::vector<std::string> noteLines;  // the notes split at their line breaks; empty for none
};

WeekPage BuildWeekPage(const WeekSheet& sheet, const Words& words = English);

// Reads the week of folder/hrk.ses for printing without a window: nothing is
// shown, focused, deleted or written.
struct SessionSheet {
    enum class Status { Read, Missing, Unreadable, Corrupt };
    Status status = Status::Read;
    std::string reason;  // the system's words for Unreadable
};
SessionSheet ReadSessionSheet(const std::filesystem::path& folder, WeekSheet& sheet);

}  // namespace hrk
