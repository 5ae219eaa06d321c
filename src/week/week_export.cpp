#include "week/week_export.h"

#include "core/calendar.h"
#include "core/ui.h"
#include "storage/corrupt_file.h"
#include "storage/session_file.h"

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

void AddHtmlRow(std::string& out, const std::array<std::string, kWeekColumns>& cells, const char* tag) {
    out += "<tr>";
    for (const std::string& cell : cells) {
        out += '<';
        out += tag;
        out += '>';
        out += EscapeHtml(cell);
        out += "</";
        out += tag;
        out += '>';
    }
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

std::string DateOfDay(std::string_view start, std::string_view end, int d) {
    const int weekday = d + 1;  // 1 Monday to 7 Sunday, as Weekday counts
    std::optional<Date> date;
    if (const std::optional<Date> first = ParseMdy(start)) {
        date = AddDays(*first, (weekday - Weekday(*first) + 7) % 7);
    } else if (const std::optional<Date> last = ParseMdy(end)) {
        date = AddDays(*last, -((Weekday(*last) - weekday + 7) % 7));
    }
    // A day past 12/31/9999 has no mm/dd/yyyy of its own; it is left out
    // rather than written as a date of the year 0000.
    if (!date || date->year < 1 || date->year > 9999) return {};
    return FormatMdy(*date);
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

std::string WeekPlainText(const WeekSheet& sheet, const Words& words) {
    const WeekTable table = BuildWeekTable(sheet, words);
    std::string out;
    auto addRow = [&](const std::array<std::string, kWeekColumns>& cells) {
        for (int c = 0; c < kWeekColumns; ++c) {
            if (c > 0) out += '\t';
            out += cells[c];
        }
        out += '\n';
    };
    addRow(table.heads);
    for (const auto& row : table.days) addRow(row);
    for (const auto& [label, value] : table.totals) {
        // The value goes under Time Worked, so a spreadsheet can line it up.
        addRow({label, "", "", "", "", "", value});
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

std::string WeekHtml(const WeekSheet& sheet, const Words& words) {
    const WeekTable table = BuildWeekTable(sheet, words);
    std::string out =
        "<html><head><meta charset=\"utf-8\"></head><body>\n"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    AddHtmlRow(out, table.heads, "th");
    for (const auto& row : table.days) AddHtmlRow(out, row, "td");
    for (const auto& [label, value] : table.totals) {
        out += "<tr><th colspan=\"6\" align=\"right\">" + EscapeHtml(label) + "</th><td>" + EscapeHtml(value) +
               "</td></tr>\n";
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
