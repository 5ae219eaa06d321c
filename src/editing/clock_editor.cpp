/*
 * Edits the masked clock fields one key at a time, overwriting digits in the sheet's text in
 * place. Each key handler works out the neighbouring fields for its day and passes them to
 * EditClockEntry, which deals with dash, Space and Backspace itself and hands digits to
 * TypeClockDigit. An accepted digit moves the caret on, or the focus after the last minute digit;
 * a refused one leaves the text alone and beeps.
 */
#include "editing/clock_editor.h"

#include <string>

#include "core/controls.h"
#include "editing/caret_walk.h"

namespace hrk {
namespace {

ClockEntry* ClockEntryOf(WeekSheet& sheet, Control control) {
    const ControlRow& row = RowOf(control.id);
    return row.part == EntryPart::Clock ? &sheet.Entry(row.kind, control.index) : nullptr;
}

// Space stops behind the minutes before it leaves the field.
constexpr CaretWalk kWalk(kClockMask, true);

constexpr bool InRange(char c, char low, char high) { return c >= low && c <= high; }

// Applies one digit at caret p. Returns false when the digit is refused.
bool TypeClockDigit(Program& program, std::string& text, int p, char k, bool twelveHour, Control current,
                    Control next) {
    // Anything but a full hh:mm counts as blank; the field only ever holds
    // "--:--" or hh:mm, so this only guards the indexing below.
    const bool blank = text.size() != 5 || text.back() == '-';
    // Taken before blankReset can turn the text into "00:00", so case 1 can still tell a blank
    // field from a leading zero.
    const char first = blank ? '-' : text[0];
    auto blankReset = [&] {
        if (blank) text = "00:00";
    };
    switch (p) {
        case 0:
            if (k == '0') {
                blankReset();
                text[0] = '0';
            } else if (k == '1') {
                // 13 to 19 is no 12-hour time, so the hour is clamped to 12,
                // in 24-hour mode as well.
                blankReset();
                // Typing 1 over "08:30" gives "12:30", while over "02:30" it gives "12:30" by
                // changing the first digit alone.
                if (InRange(text[1], '3', '9')) {
                    text = "12:" + text.substr(3);
                } else {
                    text[0] = '1';
                }
            } else if (k == '2' && !twelveHour) {
                blankReset();
                // The same clamp for 24-hour entry: 2 typed over "19:45" gives "23:45", since 29
                // is no hour.
                if (InRange(text[1], '4', '9')) {
                    text = "23:" + text.substr(3);
                } else {
                    text[0] = '2';
                }
            } else {
                return false;
            }
            program.ui.SetCaret(current, 1);
            return true;
        case 1: {
            // A blank field takes any digit here, so 7 gives "07:00". Otherwise the tens digit
            // sets the limit: after 1 in 12-hour mode up to 2, after 2 in 24-hour mode up to 3.
            const bool accepted =
                first == '-' || (twelveHour ? (k <= '2' || first == '0') : (k <= '3' || first != '2'));
            if (!accepted) return false;
            blankReset();
            text[1] = k;
            program.ui.SetCaret(current, 3);
            return true;
        }
        // The caret is on the colon, which the walk steps over but the toolkit may still report.
        case 2: return false;
        case 3:
            if (k > '5') return false;
            blankReset();
            text[3] = k;
            program.ui.SetCaret(current, 4);
            return true;
        case 4:
            // On a blank field, 5 gives "00:05". The text is complete before the focus moves,
            // because the next field's focus handler runs then.
            blankReset();
            text[4] = k;
            program.ui.SetFocus(next);
            program.ui.SetCaret(next, 0);
            return true;
        default:  // after the text: nothing to overwrite, and nothing to refuse
            return true;
    }
}

}  // namespace

void EditClockEntry(Program& program, Control current, Control next, Control previous, int& key) {
    const int typed = key;
    // Cleared before any return, so the caller gets 0 back for refused keys too.
    key = 0;
    ClockEntry* entry = ClockEntryOf(program.sheet, current);
    if (entry == nullptr) return;
    const bool twelveHour = program.sheet.IsTwelveHourMode();
    Ui& ui = program.ui;

    switch (typed) {
        case '-':
            entry->text = std::string(kBlankClock);
            ui.SetFocus(next);
            return;
        case ' ':
            // From caret 4 the first Space stops at 5, behind the text, and only the next one
            // leaves the field.
            if (!kWalk.StepForward(ui, current)) ui.SetFocus(next);
            return;
        case kBackspace:
            if (!kWalk.StepBack(ui, current)) {
                ui.SetFocus(previous);
                // Lands on the last minute digit of the previous field, so repeated Backspace
                // walks on through it.
                ui.SetCaret(previous, 4);
            }
            return;
        default: break;
    }
    if (typed < '0' || typed > '9') {
        ui.Beep();
        return;
    }
    // The result is 0 to 5; at 5 a digit changes nothing and causes no beep.
    const int p = kWalk.Clamp(ui.Caret(current));
    if (!TypeClockDigit(program, entry->text, p, static_cast<char>(typed), twelveHour, current, next)) {
        ui.Beep();
    }
}

void txtShiftStart_KeyPress(Program& program, int d, int& key) {
    const Control next =
        program.sheet.HasLunch(d) ? ClockControl(EntryKind::LunchStart, d) : ClockControl(EntryKind::ShiftEnd, d);
    // Adding kDays - 1 avoids a negative remainder: day 0 leads back to day 6.
    const Control previous = ClockControl(EntryKind::ShiftEnd, (d + kDays - 1) % kDays);
    EditClockEntry(program, ClockControl(EntryKind::ShiftStart, d), next, previous, key);
}

void txtLunchStart_KeyPress(Program& program, int d, int& key) {
    EditClockEntry(program, ClockControl(EntryKind::LunchStart, d), ClockControl(EntryKind::LunchEnd, d),
                   ClockControl(EntryKind::ShiftStart, d), key);
}

void txtLunchEnd_KeyPress(Program& program, int d, int& key) {
    EditClockEntry(program, ClockControl(EntryKind::LunchEnd, d), ClockControl(EntryKind::ShiftEnd, d),
                   ClockControl(EntryKind::LunchStart, d), key);
}

void txtShiftEnd_KeyPress(Program& program, int d, int& key) {
    // The last day wraps round to the first, so the walk through the week is a ring.
    const Control next = ClockControl(EntryKind::ShiftStart, (d + 1) % kDays);
    // Mirrors the choice in txtShiftStart_KeyPress, so both directions skip the lunch fields when
    // they are disabled.
    const Control previous =
        program.sheet.HasLunch(d) ? ClockControl(EntryKind::LunchEnd, d) : ClockControl(EntryKind::ShiftStart, d);
    EditClockEntry(program, ClockControl(EntryKind::ShiftEnd, d), next, previous, key);
}

}  // namespace hrk
