/*
 * Clears the week sheet for a new week and reshapes it to the held preferences. StartNewWeek
 * blanks entries and results, calls ApplyPreferences, discards the record and then dates the week.
 * ApplyPreferences goes day by day: it converts the entries, then sets the default halves, then
 * the enabled states. That order matters, because the later steps overwrite the selector states
 * that the conversion reads.
 */
#include "week/new_week.h"

#include "core/calendar.h"
#include "core/clock_text.h"
#include "core/number_format.h"

namespace hrk {
namespace {

void SetUpright(ClockEntry& entry, bool enabled) {
    entry.enabled = enabled;
    entry.italic = !enabled;
}

void SetUpright(AmPmSelector& selector) {
    selector.enabled = true;
    selector.italic = false;
}

}  // namespace

void ConvertEntryToTwelveHour(Program& program, EntryKind kind, int d) {
    ClockEntry& entry = program.sheet.Entry(kind, d);
    const std::string t = ToTwelveHour(entry.text);
    // The first five characters are the clock and the last two the half: "01:30 PM" would give the
    // text "01:30" and selector index 1. The size test below keeps size() - 2 from wrapping around
    // on a shorter string.
    entry.text = t.substr(0, 5);
    const bool am = t.size() >= 2 && t.compare(t.size() - 2, 2, "AM") == 0;
    SetSelector(program, kind, d, am ? 0 : 1);
}

void ApplyPreferences(Program& program) {
    // A copy: the selector handlers run in between and may touch the holder.
    const Preferences prefs = program.prefs.Get();
    WeekSheet& sheet = program.sheet;
    int defaults[4];
    for (int k = 0; k < 4; ++k) defaults[k] = prefs.optAM(k) ? 0 : 1;
    const bool twelveHour = prefs.optTwelveHr();
    const bool deducting = prefs.DeductsLunch();

    for (int d = 0; d < kDays; ++d) {
        // Read once, before anything is changed: this selector's enabled state tells which form
        // the day's entries are in now, and it is rewritten further down.
        const bool dayInTwelveHour = sheet.cboAMPM(d).enabled;
        for (const EntryKind kind : kEntryKinds) {
            ClockEntry& entry = sheet.Entry(kind, d);
            if (entry.text == kBlankClock) continue;
            if (!dayInTwelveHour && twelveHour) {
                ConvertEntryToTwelveHour(program, kind, d);
            } else if (dayInTwelveHour && !twelveHour) {
                // The half has to be read from the selector here, before the defaults replace it.
                entry.text = ToTwentyFourHour(entry.text + entry.selector.Text());
            }
        }

        for (int k = 0; k < 4; ++k) SetSelector(program, kEntryKinds[k], d, defaults[k]);

        const bool noLunch = !prefs.optLunchYes() || prefs.chkDayOfWeek[d] == 0;
        if (noLunch) {
            DisableLunchFields(sheet, d);
            if (twelveHour) {
                SetUpright(sheet.cboAMPM(d));
                SetUpright(sheet.cboAMPM4(d));
            } else {
                DisableAmPmSelectors(sheet, d);
            }
        } else {
            SetUpright(sheet.txtLunchStart[d], true);
            SetUpright(sheet.txtLunchEnd[d], true);
            if (twelveHour) {
                for (const EntryKind kind : kEntryKinds) SetUpright(sheet.Entry(kind, d).selector);
            } else {
                DisableAmPmSelectors(sheet, d);
            }
        }

        // Runs after the branches above, so a lunch deduction overrides the lunch fields they may
        // just have enabled and clears the times in them.
        if (deducting) {
            sheet.txtLunchStart[d].text = kBlankClock;
            sheet.txtLunchEnd[d].text = kBlankClock;
            DisableLunchFields(sheet, d);
        }
    }

    const bool pay = prefs.optCalculatePay();
    sheet.txtPayEarned = pay ? RenderPay(0.0f) : std::string(kNoPay);
    sheet.txtOvertimeEnabled = sheet.lblOvertimeEnabled = pay;
}

void StartNewWeek(Program& program) {
    const bool decimal = program.prefs.Get().optDecimalFormat();
    const std::string zero(decimal ? kZeroDecimal : kZeroHm);
    WeekSheet& sheet = program.sheet;
    for (int d = 0; d < kDays; ++d) {
        // Blank entries are skipped by the conversion in ApplyPreferences, so the form of the old
        // week does not matter.
        sheet.txtShiftStart[d].text = kBlankClock;
        sheet.txtShiftEnd[d].text = kBlankClock;
        sheet.txtLunchStart[d].text = kBlankClock;
        sheet.txtLunchEnd[d].text = kBlankClock;
        sheet.txtHoursWorked[d] = zero;
    }
    sheet.txtTotalHoursWorked = zero;
    sheet.txtPayEarned = kNoPay;
    sheet.txtOvertimeEnabled = sheet.lblOvertimeEnabled = false;

    ApplyPreferences(program);
    program.prefs.Discard();

    // The most recent Monday on or before today, and the Sunday after it.
    const Date today = program.ui.Today();
    // Weekday counts Monday as 1 and Sunday as 7, so a Wednesday goes back 1 - 3 = -2 days, a
    // Sunday six and a Monday none.
    const Date monday = AddDays(today, 1 - Weekday(today));
    const Date sunday = AddDays(monday, 6);
    sheet.txtWeekStart = FormatMdy(monday);
    // The dates stop at 12/31/9999: a week that would run past it has no
    // end date, shown as the date editor shows one that is not valid.
    if (sunday.year > 9999) {
        sheet.txtWeekEnd = std::string(kEmptyDate);
        sheet.txtDayOfWeek = {"", ""};
        return;
    }
    sheet.txtDayOfWeek[0] = lblDay[Weekday(monday) - 1];
    sheet.txtWeekEnd = FormatMdy(sunday);
    sheet.txtDayOfWeek[1] = lblDay[Weekday(sunday) - 1];
}

}  // namespace hrk
