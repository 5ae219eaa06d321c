/*
 * Computes the weekly history figures and turns them into text for the window and the clipboard.
 * BuildHistory takes the log's weeks oldest first, because each balance is built on the one before
 * it, and reverses the list once the sums are done. WorkedUnits brings both logged forms to the
 * same integer units, so the arithmetic up to the average is exact. HistoryHours and PlainHours
 * round on the way out. Both clipboard forms take their cells from CopyRow and their headings from
 * HistoryHeads, so they cannot differ in content.
 */
#include "week/history.h"

#include <charconv>
#include <cstdlib>

#include "log/log_values.h"
#include "log/week_export.h"

namespace hrk {
namespace {

// Whole numbers through to_chars, which knows no locale.
std::string Digits(long long value, int minDigits = 1) {
    // Twenty characters hold the longest long long with its sign, so to_chars cannot run out of
    // room here and its error is not looked at.
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // Zeros go in front of the text, 5 becoming "05" for two digits. A minus sign would end up
    // behind them, so callers pass magnitudes and add the sign themselves.
    if (static_cast<int>(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
    return text;
}

// a / b rounded half away from zero, for a >= 0 and b > 0.
long long RoundedQuotient(long long a, long long b) { return (a + b / 2) / b; }

// A tab or line break inside a cell would start a new column or row when pasted, so each becomes
// one space.
std::string OneCell(std::string_view text) {
    std::string cell(text);
    for (char& c : cell) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return cell;
}

struct CopiedRow {
    std::array<std::string, kHistoryColumns> cells;
    std::array<bool, kHistoryColumns> number{};  // a cell holding a value a spreadsheet adds up
};

// Missing hours or a missing difference leave their cell empty and its number flag false, so that
// HistoryHtml does not give an empty cell a numeric value. The balance is there for each week.
CopiedRow CopyRow(const HistoryWeek& week, const Words& words) {
    CopiedRow row;
    row.cells[0] = IsoDate(week.start);
    row.cells[1] = IsoDate(week.end);
    if (week.worked) row.cells[2] = PlainHours(*week.worked);
    if (week.difference) row.cells[3] = PlainHours(*week.difference);
    row.cells[4] = PlainHours(week.balance);
    if (week.current) row.cells[5] = words(kNotYetLogged);
    row.number = {false, false, week.worked.has_value(), week.difference.has_value(), true, false};
    return row;
}

}  // namespace

std::optional<long long> WorkedUnits(std::string_view logged) {
    const std::optional<WorkedTime> worked = ReadWorkedTime(logged);
    if (!worked) return std::nullopt;
    if (!worked->decimal) return worked->minutes * kUnitsPerMinute;
    // "08.50 hrs.": the hundredths as written, not the minutes they round to.
    // Its form is checked: digits, a point and two decimals before " hrs.".
    long long hundredths = 0;
    for (const char c : logged.substr(0, logged.find(' '))) {
        if (c != '.') hundredths = hundredths * 10 + (c - '0');
    }
    return hundredths * kUnitsPerHundredth;
}

History BuildHistory(const LogReading& log, const WeekSheet* current, long long target) {
    History history;
    history.target = target;
    history.damaged = !log.ok;
    history.damagedLine = log.line;
    history.problem = log.problem;

    std::vector<HistoryWeek> oldestFirst;
    // Has to be called in order from the oldest week on, since the balance continues from the last
    // week added.
    const auto add = [&](std::string_view start, std::string_view end, std::string_view total, bool isCurrent) {
        HistoryWeek week;
        week.weekStart = std::string(start);
        week.weekEnd = std::string(end);
        week.start = LoggedDate(start);
        week.end = LoggedDate(end);
        week.worked = WorkedUnits(total);
        week.current = isCurrent;
        if (week.worked && target > 0) {
            week.difference = *week.worked - target;
            week.over = *week.difference > 0;
        }
        // A week without a difference carries the balance on unchanged. With a target of 240000
        // units, weeks of 249000 and 228000 differ by 9000 and -12000, so the balances are 9000
        // and then -3000, half an hour short.
        const long long before = oldestFirst.empty() ? 0 : oldestFirst.back().balance;
        week.balance = before + week.difference.value_or(0);
        oldestFirst.push_back(std::move(week));
    };
    for (const LoggedWeek& logged : log.weeks) add(logged.weekStart, logged.weekEnd, logged.total, false);
    // Counted before the sheet's week is added, so the loops below, which stop at this count,
    // leave that week out of the average and the sums.
    history.loggedWeeks = static_cast<int>(oldestFirst.size());
    if (current) add(current->txtWeekStart, current->txtWeekEnd, current->txtTotalHoursWorked, true);

    long long allHours = 0;
    int withHours = 0;
    for (int i = 0; i < history.loggedWeeks; ++i) {
        const HistoryWeek& week = oldestFirst[i];
        // A week without hours is left out of the divisor too; counted as zero it would pull the
        // average down.
        if (!week.worked) continue;
        allHours += *week.worked;
        ++withHours;
        if (week.over) ++history.weeksOver;
    }
    if (withHours > 0) {
        // Rounded half away from zero to a unit, as every figure here is shown rounded.
        history.average = RoundedQuotient(allHours, withHours);
    }
    for (std::size_t s = 0; s < kHistorySpans.size(); ++s) {
        HistorySum& sum = history.sums[s];
        sum.span = kHistorySpans[s];
        // With ten logged weeks, a span of 4 covers indexes 6 to 9, and a span of 13 is cut to all
        // ten. Weeks without hours count among the weeks covered but add nothing.
        const int weeks = sum.span == 0 ? history.loggedWeeks : std::min(sum.span, history.loggedWeeks);
        sum.weeks = weeks;
        for (int i = history.loggedWeeks - weeks; i < history.loggedWeeks; ++i) {
            sum.hours += oldestFirst[i].worked.value_or(0);
            sum.balance += oldestFirst[i].difference.value_or(0);
        }
    }
    history.weeks.assign(oldestFirst.rbegin(), oldestFirst.rend());
    return history;
}

// Rounds the magnitude, as RoundedQuotient needs, and puts the sign on last. -20 units round to no
// hundredths and show as "0.00", without a minus.
std::string HistoryHours(long long units, bool decimal, bool withSign) {
    const long long magnitude = units < 0 ? -units : units;
    std::string text;
    long long rounded = 0;
    if (decimal) {
        rounded = RoundedQuotient(magnitude, kUnitsPerHundredth);
        text = Digits(rounded / 100) + '.' + Digits(rounded % 100, 2);
    } else {
        // The whole is rounded before it is split, so the minutes never show as 60: 5970 units are
        // 59.7 minutes, which round to 60 and give "1:00".
        rounded = RoundedQuotient(magnitude, kUnitsPerMinute);
        text = Digits(rounded / 60) + ':' + Digits(rounded % 60, 2);
    }
    // What rounds to nothing has no sign.
    if (rounded > 0 && units < 0) return '-' + text;
    if (rounded > 0 && withSign) return '+' + text;
    return text;
}

std::string PlainHours(long long units) {
    // Ten-thousandths of an hour keep a minute's hours (0.0167) to four places.
    const long long magnitude = units < 0 ? -units : units;
    const long long tenThousandths = RoundedQuotient(magnitude * 10000, kUnitsPerHour);
    std::string text = Digits(tenThousandths / 10000);
    // Padded to four places before the zeros at the end are cut. 100 units give 167
    // ten-thousandths, which must read "0.0167" and not "0.167"; 5000 become "5", and a whole
    // number of hours loses its point too.
    std::string fraction = Digits(tenThousandths % 10000, 4);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += '.' + fraction;
    return tenThousandths > 0 && units < 0 ? '-' + text : text;
}

// The order is that of the cells in CopyRow; a column moved in one has to move in the other.
std::array<std::string, kHistoryColumns> HistoryHeads(const Words& words) {
    return {words(QT_TRANSLATE_NOOP("Week", "Week Start")), words(QT_TRANSLATE_NOOP("Week", "Week End")),
            words(QT_TRANSLATE_NOOP("Week", "Hours")),      words(QT_TRANSLATE_NOOP("Week", "Difference")),
            words(QT_TRANSLATE_NOOP("Week", "Balance")),    words(QT_TRANSLATE_NOOP("Week", "Note"))};
}

// Empty cells keep their tabs, so the columns stay in line. Without weeks the heading row still
// comes out.
std::string HistoryPlainText(const History& history, const Words& words) {
    std::string out;
    const auto addRow = [&](const std::array<std::string, kHistoryColumns>& cells) {
        for (int c = 0; c < kHistoryColumns; ++c) out += (c > 0 ? "\t" : "") + OneCell(cells[c]);
        out += '\n';
    };
    addRow(HistoryHeads(words));
    for (const HistoryWeek& week : history.weeks) addRow(CopyRow(week, words).cells);
    return out;
}

std::string HistoryHtml(const History& history, const Words& words) {
    // Excel reads x:num in its own namespace; LibreOffice reads sdval.
    std::string out =
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta charset=\"utf-8\"></head><body>\n"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>";
    for (const std::string& head : HistoryHeads(words)) out += "<th>" + EscapeHtml(head) + "</th>";
    out += "</tr>\n";
    for (const HistoryWeek& week : history.weeks) {
        const CopiedRow row = CopyRow(week, words);
        out += "<tr>";
        for (int c = 0; c < kHistoryColumns; ++c) {
            const std::string cell = EscapeHtml(OneCell(row.cells[c]));
            if (row.number[c]) {
                // The value in both spreadsheets' own attributes, so that a
                // locale with a decimal comma does not read "41.5" as text.
                out += "<td x:num=\"" + cell + "\" sdval=\"" + cell + "\" sdnum=\"1033;0;0.00\">" + cell + "</td>";
            } else {
                out += "<td>" + cell + "</td>";
            }
        }
        out += "</tr>\n";
    }
    out += "</table>\n</body></html>\n";
    return out;
}

}  // namespace hrk
