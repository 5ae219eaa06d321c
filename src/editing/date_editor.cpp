/*
 * Edits the week's two dates one key at a time. EditDateEntry takes the key, lets the caret walk
 * handle Space and Backspace, and gives digits to TypeDateDigit, which overwrites one position of
 * the text in the sheet and moves the caret. CheckDate then parses the result and rewrites the
 * opposite field and the day names. The digit rules only hold the month to 12 and the day to 31;
 * whether the whole text is a date, as 02/31 is not, is left to CheckDate.
 */
#include "editing/date_editor.h"

#include <optional>
#include <string>

#include "core/calendar.h"
#include "editing/caret_walk.h"

namespace hrk {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr Control kMondayShiftStart{ControlId::txtShiftStart, 0};
// Space stops behind the year before it leaves the field.
constexpr CaretWalk kWalk(kDateMask, true);

std::string* DateTextOf(WeekSheet& sheet, Control control) {
    switch (control.id) {
        case ControlId::txtWeekStart: return &sheet.txtWeekStart;
        case ControlId::txtWeekEnd: return &sheet.txtWeekEnd;
        default: return nullptr;
    }
}

bool InYears(const Date& date) { return date.year >= kFirstYear && date.year <= kLastYear; }

std::string_view DayName(const Date& date) { return lblDay[Weekday(date) - 1]; }

// Applies one digit at caret p. Returns false when the digit is refused.
bool TypeDateDigit(Program& program, std::string& text, int p, char k, Control current) {
    Ui& ui = program.ui;
    switch (p) {
        case 0:
            if (k == '0') {
                text[0] = '0';
            } else if (k == '1') {
                // A month 13 to 19 is clamped to December rather than refused.
                if (text[1] >= '3' && text[1] <= '9') {
                    // 07/04/2024 becomes 12/04/2024; the caret still goes to the month's second
                    // digit, so 10 or 11 can follow.
                    text = "12/" + text.substr(3);
                } else {
                    text[0] = '1';
                }
            } else {
                return false;
            }
            ui.SetCaret(current, 1);
            return true;
        case 1:
            // After a leading 1 only 0 to 2 fit; after a 0 any digit does.
            if (k > '2' && text[0] != '0') return false;
            text[1] = k;
            ui.SetCaret(current, 3);
            return true;
        case 3:
            if (k <= '2') {
                text[3] = k;
            } else if (k == '3') {
                // A second digit of 2 to 9 would make day 32 to 39, so 28 becomes 31.
                if (text[4] >= '2' && text[4] <= '9') {
                    text = text.substr(0, 3) + "31" + text.substr(5);
                } else {
                    text[3] = '3';
                }
            } else {
                return false;
            }
            ui.SetCaret(current, 4);
            return true;
        case 4:
            if (k > '1' && text[3] == '3') return false;
            text[4] = k;
            ui.SetCaret(current, 6);
            return true;
        case 6:
        case 7:
        case 8:
            text[p] = k;
            ui.SetCaret(current, p + 1);
            return true;
        case 9:
            text[9] = k;
            ui.SetCaret(current, 6);
            ui.SetFocus(kMondayShiftStart);
            ui.SetCaret(kMondayShiftStart, 0);
            return true;
        // Behind the last year digit a digit changes nothing and does not beep.
        case 10: return true;
        default: return false;  // the slashes
    }
}

void CheckDate(WeekSheet& sheet, const std::string& typed, std::string& other, int side) {
    std::optional<Date> date = ParseMdy(typed);
    std::optional<Date> otherDate;
    if (date && InYears(*date)) {
        otherDate = AddDays(*date, side == 0 ? 6 : -6);
        if (!InYears(*otherDate)) otherDate.reset();
    }
    // Empty for a text that is no date and for a week that leaves the years: an end of 01/03/0100
    // would start on 12/28/0099.
    if (!otherDate) {
        other = std::string(kEmptyDate);
        sheet.txtDayOfWeek[0].clear();
        return;
    }
    sheet.txtDayOfWeek[side] = std::string(DayName(*date));
    other = FormatMdy(*otherDate);
    sheet.txtDayOfWeek[1 - side] = std::string(DayName(*otherDate));
}

}  // namespace

void EditDateEntry(Program& program, Control current, Control other, int& key, int side) {
    const int typed = key;
    // Cleared ahead of the early returns, so the key is used up on every path.
    key = 0;
    std::string* text = DateTextOf(program.sheet, current);
    std::string* otherText = DateTextOf(program.sheet, other);
    // With one control given twice, CheckDate would overwrite the text just typed.
    if (text == nullptr || otherText == nullptr || text == otherText) return;
    // CheckDate indexes the day names with side and 1 - side.
    side = side == 0 ? 0 : 1;
    Ui& ui = program.ui;

    switch (typed) {
        case ' ':
            if (!kWalk.StepForward(ui, current)) ui.SetFocus(kMondayShiftStart);
            return;
        case kBackspace: kWalk.StepBack(ui, current); return;
        default: break;
    }
    if (typed < '0' || typed > '9') {
        ui.Beep();
        return;
    }
    // The field always holds ten characters; this only guards the indexing.
    if (text->size() != 10) *text = std::string(kEmptyDate);
    const int p = kWalk.Clamp(ui.Caret(current));
    if (!TypeDateDigit(program, *text, p, static_cast<char>(typed), current)) ui.Beep();
    // Runs after a refused digit too, so the other field also follows a text that the size guard
    // has just reset.
    CheckDate(program.sheet, *text, *otherText, side);
}

void txtWeekStart_KeyPress(Program& program, int& key) {
    EditDateEntry(program, {ControlId::txtWeekStart, 0}, {ControlId::txtWeekEnd, 0}, key, 0);
}

void txtWeekEnd_KeyPress(Program& program, int& key) {
    EditDateEntry(program, {ControlId::txtWeekEnd, 0}, {ControlId::txtWeekStart, 0}, key, 1);
}

}  // namespace hrk
