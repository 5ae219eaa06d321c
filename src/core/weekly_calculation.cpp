#include "core/weekly_calculation.h"

#include <cmath>
#include <cstdint>

#include "core/clock_text.h"
#include "core/number_format.h"

namespace hrk {
namespace {

// Round half away from zero, as every rendering does.
long RoundHalfAway(double value) { return std::lround(value); }

int ReadEntry(const ClockEntry& entry, bool twelveHourEntry) {
    return twelveHourEntry ? ReadTwelveHour(entry.text, entry.selector.Text()) : ReadTwentyFourHour(entry.text);
}

// The hundredths of a "00.00"-style rendering, 0 to 99.
int Hundredths(const std::string& rendered) {
    const std::size_t point = rendered.find('.');
    if (point == std::string::npos || point + 2 >= rendered.size()) return 0;
    return (rendered[point + 1] - '0') * 10 + (rendered[point + 2] - '0');
}

std::string DayText(float v, bool decimal) {
    const std::string rendered = Render00_00(v);
    if (decimal) return rendered + " hrs.";
    const double wholeHours = std::trunc(static_cast<double>(v));
    const long minutes = RoundHalfAway(Hundredths(rendered) * 0.6);
    return Render00(wholeHours) + " h, " + Render00(static_cast<double>(minutes)) + " m";
}

std::string TotalText(float total, bool decimal) {
    if (decimal) return Render(total, 2, 2) + " hrs.";
    const std::string rendered = Render000_00(total);
    const double hours = LeadingNumber(rendered.substr(0, 3));
    const long minutes = RoundHalfAway(Hundredths(rendered) * 0.6);
    return Render00(hours) + " h, " + Render00(static_cast<double>(minutes)) + " m";
}

}  // namespace

Message DayWarning(float hours, int d) {
    Message m;
    m.Say(QT_TRANSLATE_NOOP("Message", "Did you really work a %1 hour\r\nshift on %2?  I don't think so."),
          {{GeneralForm(hours)}, {std::string(lblDay[d]), "Week"}});
    m.title = QT_TRANSLATE_NOOP("Message", "OOPS!");
    return m;
}

Message DeductionWarning() {
    Message m;
    m.text = QT_TRANSLATE_NOOP("Message",
                               " Are you sure your entire work week was just a long\r\n"
                               " happy lunch break?  If so, you have a cool job.\r\n"
                               "\r\n"
                               " (Because Lunch Auto Deduction is enabled, your\r\n"
                               " total so far for the week is less than 0 hours).");
    m.title = QT_TRANSLATE_NOOP("Message", "Hmmm...");
    return m;
}

Message OvertimeWarning() {
    Message m;
    m.text = QT_TRANSLATE_NOOP("Message",
                               " Your overtime hours can't be greater than \r\n"
                               " the total number of hours worked.  Keep in mind\r\n"
                               " that you are supposed to be including overtime\r\n"
                               " when entering your times for each day.");
    m.title = QT_TRANSLATE_NOOP("Message", "OOPS!");
    return m;
}

float OvertimeHours(const WeekSheet& sheet) {
    const std::string& t = sheet.txtOvertime;
    auto digits = [&](std::size_t at) {
        return LeadingNumber(at < t.size() ? std::string_view(t).substr(at, 2) : std::string_view{});
    };
    return static_cast<float>(digits(0) + digits(6) / 60.0);
}

namespace {

// Day d's time worked, written to its result box; a day more than 24 hours
// long is shown as it stands and warned about first. 0 for a day without
// both shift times.
float CalculateDay(Program& program, int d, bool twelveHourEntry, bool decimal) {
    WeekSheet& sheet = program.sheet;
    const ClockEntry& shiftStart = sheet.txtShiftStart[d];
    const ClockEntry& shiftEnd = sheet.txtShiftEnd[d];
    if (shiftStart.text == kBlankClock || shiftEnd.text == kBlankClock) {
        sheet.txtHoursWorked[d] = std::string(decimal ? kZeroDecimal : kZeroHm);
        return 0;
    }
    const int s = ReadEntry(shiftStart, twelveHourEntry);
    const int e = ReadEntry(shiftEnd, twelveHourEntry);
    const ClockEntry& lunchStart = sheet.txtLunchStart[d];
    const ClockEntry& lunchEnd = sheet.txtLunchEnd[d];

    float v = 0;
    if (lunchStart.text != kBlankClock && lunchEnd.text != kBlankClock && lunchStart.enabled) {
        const int ls = ReadEntry(lunchStart, twelveHourEntry);
        const int le = ReadEntry(lunchEnd, twelveHourEntry);
        int before = ls - s;
        if (before < 0) before += 1440;
        int after = e - le;
        if (after < 0) after += 1440;
        const auto minutes = static_cast<std::int16_t>(before + after);
        v = static_cast<float>(LeadingNumber(Render(minutes / 60.0, 2, 2)));
        if (v > 24) {
            program.ui.Beep();
            sheet.txtHoursWorked[d] = GeneralForm(v) + " hrs.";
            program.ui.Ask(DayWarning(v, d));
        }
    } else {
        const auto minutes = static_cast<std::int16_t>(e - s);
        if (minutes >= 0) {
            v = static_cast<float>(LeadingNumber(Render(minutes / 60.0, 2, 2)));
        } else {
            // Across midnight: kept unrounded, so three such nights add up
            // to the exact minutes rather than to three rounded values.
            v = static_cast<float>((minutes + 1440) / 60.0);
        }
    }
    sheet.txtHoursWorked[d] = DayText(v, decimal);
    return v;
}

// The week's total less the lunch minutes taken off each week; a deduction
// larger than a total that is not 0 leaves 0 and a warning.
float DeductLunch(Program& program, float total, const Preferences& prefs) {
    const auto deduction = static_cast<float>(LeadingNumber(prefs.txtMinutesToDeduct) / 60.0);
    if (deduction > total) {
        if (total != 0) program.ui.Alert(DeductionWarning());
        return 0;
    }
    return static_cast<float>(static_cast<double>(total) - deduction);
}

// The pay for the total, overtime at its own rate, when the sheet's pay flag
// is on; overtime beyond the total is warned about.
void CalculatePay(Program& program, float total, const Preferences& prefs) {
    WeekSheet& sheet = program.sheet;
    if (!sheet.txtOvertimeEnabled) {
        sheet.txtPayEarned = std::string(kNoPay);
        sheet.lblOvertimeEnabled = false;
        return;
    }
    const double rate = LeadingNumber(prefs.txtPay);
    float pay = 0;
    if (sheet.txtOvertime == kZeroHm) {
        pay = static_cast<float>(rate * total);
    } else {
        const float overtime = OvertimeHours(sheet);
        const double overtimeRate = LeadingNumber(prefs.txtOvertimePay);
        pay = static_cast<float>(rate * (static_cast<double>(total) - overtime));
        pay = static_cast<float>(static_cast<double>(pay) + overtimeRate * overtime);
        if (static_cast<float>(static_cast<double>(overtime) - 0.01) > total) {
            program.ui.Alert(OvertimeWarning());
        }
    }
    sheet.txtPayEarned = RenderPay(pay);
    sheet.lblOvertimeEnabled = true;
}

}  // namespace

void CalculateWeek(Program& program) {
    WeekSheet& sheet = program.sheet;
    const Preferences& prefs = program.prefs.Get();
    // The clock texts are in the sheet's own form, which the preferences only
    // change when they are applied: saved without being applied, a 24-hour
    // preference must not read 05:15 (PM) as a quarter past five in the morning.
    const bool twelveHourEntry = sheet.IsTwelveHourMode();
    const bool decimal = prefs.optDecimalFormat();

    float total = 0;
    for (int d = 0; d < kDays; ++d) {
        total = static_cast<float>(static_cast<double>(total) + CalculateDay(program, d, twelveHourEntry, decimal));
        // The focus goes back as soon as the marked field's day is done.
        program.handlers.RestoreFocus(program, d);
    }
    total = DeductLunch(program, total, prefs);
    CalculatePay(program, total, prefs);
    sheet.txtTotalHoursWorked = TotalText(total, decimal);
}

}  // namespace hrk
