#include "log/week_export.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "core/calendar.h"
#include "core/clock_text.h"
#include "core/number_format.h"
#include "core/ui.h"
#include "storage/corrupt_file.h"
#include "storage/session_file.h"
#include "log/log_values.h"

namespace hrk {
namespace {

// Results come from a file the user may have edited; a tab or line break in
// one would split the row of the pasted table.
std::string OneCell(std::string_view text) {
    std::string cell(text);
    for (char& c : cell) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return cell;
}

// Copy Week's cells: the text a reader parses as typed in the user's
// locale, and for LibreOffice, which takes the value and its format from
// the cell instead (sdval, sdnum), the value in the C form.
struct CopyCell {
    std::string text;
    std::string value;        // empty: a text cell
    const char* format = "";  // the number format, in LibreOffice's en-US codes
};
constexpr int kCopyColumns = kWeekColumns + 1;
using CopyRow = std::array<CopyCell, kCopyColumns>;

std::string Shortest(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// Hours or pay to two decimals as a value, and as the text the user's locale reads.
CopyCell TwoDecimalsCell(double value, std::string_view decimalMark) {
    CopyCell cell;
    cell.value = Render(value, 1, 2);
    cell.text = cell.value;
    if (const std::size_t point = cell.text.find('.'); point != std::string::npos) {
        cell.text.replace(point, 1, decimalMark);
    }
    cell.format = "0.00";
    return cell;
}

// A time worked as the window shows it, "08.50 hrs." or "08 h, 30 m", in
// hours to two decimals, as the calculation added the days up.
std::optional<CopyCell> WorkedHoursCell(std::string_view shown, std::string_view decimalMark) {
    const std::optional<WorkedTime> worked = ReadWorkedTime(shown);
    if (!worked) return std::nullopt;
    return TwoDecimalsCell(worked->hours, decimalMark);
}

// The pay as shown, "480.00"; nothing for "--------" or an edited text.
std::optional<CopyCell> PayCell(std::string_view shown, std::string_view decimalMark) {
    const std::size_t point = shown.find('.');
    if (shown.empty() || point == std::string_view::npos || point == 0 || shown.size() - point != 3 ||
        shown.find_first_not_of("0123456789.") != std::string_view::npos ||
        shown.find('.', point + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return TwoDecimalsCell(LeadingNumber(shown), decimalMark);
}

CopyCell DateCell(const std::string& mdy) {
    CopyCell cell;
    const std::optional<Date> date = ParseMdy(mdy);
    if (!date) return cell;
    // ISO 8601: never read day first, in no locale.
    cell.text = IsoDate(date);
    cell.value = std::to_string(DaysFromCivil(*date) - DaysFromCivil(Date{1899, 12, 30}));
    cell.format = "YYYY-MM-DD";
    return cell;
}

CopyCell ClockCell(const ClockEntry& entry, bool twelveHour) {
    CopyCell cell;
    cell.text = OneCell(ShownClock(entry, twelveHour));
    if (entry.text == kBlankClock || !IsClockText(entry.text)) return cell;
    const int minute = twelveHour ? ReadTwelveHour(entry.text, entry.selector.Text()) : ReadTwentyFourHour(entry.text);
    // The entry's hour 00 means 12, which is how a spreadsheet reads a
    // 12-hour time: 00:30 AM is no time to it, 12:30 AM is.
    if (twelveHour && !entry.selector.Text().empty() && entry.text.starts_with("00")) {
        cell.text.replace(0, 2, "12");
    }
    cell.value = Shortest(minute / (24.0 * 60));
    cell.format = twelveHour && !entry.selector.Text().empty() ? "HH:MM AM/PM" : "HH:MM";
    return cell;
}

CopyCell TextCell(std::string text) {
    CopyCell cell;
    cell.text = std::move(text);
    return cell;
}

struct CopyTable {
    CopyRow heads;
    std::array<CopyRow, kDays> days;
    std::vector<std::pair<std::string, std::array<CopyCell, 2>>> totals;  // label; the value shown, the hours
};

CopyTable BuildCopyTable(const WeekSheet& sheet, const Words& words, std::string_view decimalMark) {
    const WeekTable shown = BuildWeekTable(sheet, words);
    CopyTable table;
    for (int c = 0; c < kWeekColumns; ++c) table.heads[c] = TextCell(shown.heads[c]);
    table.heads[kWeekColumns] = TextCell(words(QT_TRANSLATE_NOOP("Week", "Hours Worked")));
    const bool twelveHour = sheet.IsTwelveHourMode();
    for (int d = 0; d < kDays; ++d) {
        CopyRow& row = table.days[d];
        row[0] = TextCell(shown.days[d][0]);
        row[1] = DateCell(shown.days[d][1]);
        for (int k = 0; k < 4; ++k) row[2 + k] = ClockCell(sheet.Entry(kEntryKinds[k], d), twelveHour);
        row[6] = TextCell(shown.days[d][6]);
        row[7] = WorkedHoursCell(sheet.txtHoursWorked[d], decimalMark).value_or(CopyCell{});
    }
    for (std::size_t i = 0; i < shown.totals.size(); ++i) {
        const auto& [label, value] = shown.totals[i];
        std::array<CopyCell, 2> cells{TextCell(value), CopyCell{}};
        // The total and the overtime as hours beside them; the pay as a number in its place.
        if (i < 2) {
            cells[1] = WorkedHoursCell(value, decimalMark).value_or(CopyCell{});
        } else if (const std::optional<CopyCell> pay = PayCell(value, decimalMark)) {
            cells[0] = *pay;
        }
        table.totals.emplace_back(label, std::move(cells));
    }
    return table;
}

void AddHtmlCell(std::string& out, const CopyCell& cell, const char* tag) {
    out += '<';
    out += tag;
    if (!cell.value.empty()) {
        out += " sdval=\"" + cell.value + "\" sdnum=\"1033;0;" + cell.format + "\"";
    }
    out += '>';
    out += EscapeHtml(cell.text);
    out += "</";
    out += tag;
    out += '>';
}

void AddHtmlRow(std::string& out, const CopyRow& cells, const char* tag) {
    out += "<tr>";
    for (const CopyCell& cell : cells) AddHtmlCell(out, cell, tag);
    out += "</tr>\n";
}

}  // namespace

std::vector<std::string> NoteLines(std::string_view notes) {
    // The notes keep CR LF between lines; an edited file may hold a lone CR or LF.
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const char c = notes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty() || !lines.empty()) lines.push_back(line);
    // Empty lines at the end only push the bottom down.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string ShownClock(const ClockEntry& entry, bool twelveHour) {
    // A blank field's half means nothing on paper.
    if (!twelveHour || entry.text == kBlankClock || entry.selector.Text().empty()) return entry.text;
    return entry.text + " " + entry.selector.Text();
}

WeekTable BuildWeekTable(const WeekSheet& sheet, const Words& words) {
    WeekTable table;
    table.heads = {words(QT_TRANSLATE_NOOP("Week", "Day")), words(QT_TRANSLATE_NOOP("Week", "Date"))};
    for (int k = 0; k < 4; ++k) table.heads[2 + k] = words(kEntryKindNames[k]);
    table.heads[6] = words(QT_TRANSLATE_NOOP("Week", "Time Worked"));
    const bool twelveHour = sheet.IsTwelveHourMode();
    for (int d = 0; d < kDays; ++d) {
        auto& row = table.days[d];
        row[0] = words(lblDay[d]);
        row[1] = DateOfDay(sheet.txtWeekStart, sheet.txtWeekEnd, d);
        for (int k = 0; k < 4; ++k) row[2 + k] = OneCell(ShownClock(sheet.Entry(kEntryKinds[k], d), twelveHour));
        row[6] = OneCell(sheet.txtHoursWorked[d]);
    }
    table.totals.emplace_back(words(QT_TRANSLATE_NOOP("Week", "Time Worked This Week:")),
                              OneCell(sheet.txtTotalHoursWorked));
    if (sheet.IsPayCalculated()) {
        table.totals.emplace_back(words(QT_TRANSLATE_NOOP("Week", "Overtime:")), OneCell(sheet.txtOvertime));
        table.totals.emplace_back(words(QT_TRANSLATE_NOOP("Week", "Pay Earned This Week:")),
                                  OneCell(sheet.txtPayEarned));
    }
    return table;
}

std::string WeekPlainText(const WeekSheet& sheet, const Words& words, std::string_view decimalMark) {
    const CopyTable table = BuildCopyTable(sheet, words, decimalMark);
    std::string out;
    auto addRow = [&](const CopyRow& cells) {
        for (int c = 0; c < kCopyColumns; ++c) {
            if (c > 0) out += '\t';
            out += cells[c].text;
        }
        out += '\n';
    };
    addRow(table.heads);
    for (const CopyRow& row : table.days) addRow(row);
    for (const auto& [label, cells] : table.totals) {
        // The value goes under Time Worked and its hours under the hours, so
        // a spreadsheet can line them up.
        addRow({TextCell(label), {}, {}, {}, {}, {}, cells[0], cells[1]});
    }
    // The notes under the table after an empty row, one line to a row.
    if (const std::vector<std::string> notes = NoteLines(sheet.txtComment); !notes.empty()) {
        out += '\n';
        out += words(kNotesCaption);
        out += '\n';
        for (const std::string& line : notes) out += line + '\n';
    }
    return out;
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c; break;
        }
    }
    return out;
}

std::string WeekHtml(const WeekSheet& sheet, const Words& words, std::string_view decimalMark) {
    const CopyTable table = BuildCopyTable(sheet, words, decimalMark);
    std::string out =
        "<html><head><meta charset=\"utf-8\"></head><body>\n"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    AddHtmlRow(out, table.heads, "th");
    for (const CopyRow& row : table.days) AddHtmlRow(out, row, "td");
    for (const auto& [label, cells] : table.totals) {
        out += "<tr><th colspan=\"6\" align=\"right\">" + EscapeHtml(label) + "</th>";
        for (const CopyCell& cell : cells) AddHtmlCell(out, cell, "td");
        out += "</tr>\n";
    }
    out += "</table>\n";
    // The notes as typed: their spaces and tabs kept, their lines as lines.
    if (const std::vector<std::string> notes = NoteLines(sheet.txtComment); !notes.empty()) {
        out += "<p><b>" + EscapeHtml(words(kNotesCaption)) + "</b></p>\n<p style=\"white-space: pre-wrap\">";
        for (std::size_t i = 0; i < notes.size(); ++i) out += (i > 0 ? "<br>\n" : "") + EscapeHtml(notes[i]);
        out += "</p>\n";
    }
    out += "</body></html>\n";
    return out;
}

WeekPage BuildWeekPage(const WeekSheet& sheet, const Words& words) {
    WeekPage page;
    page.heading = words(QT_TRANSLATE_NOOP("Week", "Time Sheet"));
    // The dates as the window shows them; a weekday only beside a real date,
    // since the one the window last worked out may belong to another.
    auto dated = [&words](const std::string& weekday, const std::string& date) {
        return weekday.empty() || !ParseMdy(date) ? date : words(weekday) + " " + date;
    };
    page.weekLine =
        Fill(words(QT_TRANSLATE_NOOP("Week", "Week of %1 to %2")),
             {{dated(sheet.txtDayOfWeek[0], sheet.txtWeekStart)}, {dated(sheet.txtDayOfWeek[1], sheet.txtWeekEnd)}});
    page.table = BuildWeekTable(sheet, words);
    page.notesCaption = words(kNotesCaption);
    page.noteLines = NoteLines(sheet.txtComment);
    return page;
}

SessionSheet ReadSessionSheet(const std::filesystem::path& folder, WeekSheet& sheet) {
    SessionSheet result;
    std::error_code error;
    if (!std::filesystem::exists(folder / kSessionFileName, error)) {
        result.status = error ? SessionSheet::Status::Unreadable : SessionSheet::Status::Missing;
        result.reason = error.message();
        return result;
    }
    SessionRecord record;
    try {
        const IoResult loaded = LoadSession(folder, record);
        if (!loaded) {
            result.status = SessionSheet::Status::Unreadable;
            result.reason = loaded.reason;
            return result;
        }
    } catch (const CorruptFile&) {
        result.status = SessionSheet::Status::Corrupt;
        return result;
    }
    sheet = std::move(record.sheet);
    return result;
}

}  // namespace hrk
