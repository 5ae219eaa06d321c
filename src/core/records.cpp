/*
 * Keeps linked parts of the two records in step: a selector's text with its index, the
 * preferences' enabled states with their values. Both Entry overloads share one lookup by kind and
 * day. Disabling a field changes more than its look, since the sheet reads its clock mode and
 * lunch days from these flags.
 */
#include "core/records.h"

#include <cmath>

#include "core/controls.h"
#include "core/number_format.h"

namespace hrk {

void AmPmSelector::SetListIndex(int index) {
    if (index == 0 || index == 1) {
        listIndex_ = static_cast<std::int16_t>(index);
        text_ = index == 0 ? "AM" : "PM";
    } else {
        listIndex_ = -1;
        text_.clear();
    }
}

std::string FocusMarker(EntryKind kind, int d) {
    // LunchStart on day 3 gives "32 focused"; the sum is a digit only for d from 0 to 9.
    std::string marker(1, static_cast<char>('0' + d));
    marker += static_cast<char>('0' + static_cast<int>(kind));
    marker += " focused";
    return marker;
}

ClockEntry& WeekSheet::Entry(EntryKind kind, int d) {
    return const_cast<ClockEntry&>(static_cast<const WeekSheet&>(*this).Entry(kind, d));
}

const ClockEntry& WeekSheet::Entry(EntryKind kind, int d) const {
    return (this->*RowOf(kClockFieldIds[KindIndex(kind)]).entries)[d];
}

// "0.4" rounds to 0 and deducts nothing, while "0.5" rounds to 1 and does.
bool Preferences::DeductsLunch() const {
    // A 16-bit integer, as the new week reads it; the window lets only
    // digits through, so a fraction or a sign never gets here from it.
    return std::round(LeadingNumber(txtMinutesToDeduct)) > 0;
}

void Preferences::DeriveEnabledStates() {
    const bool pay = optCalculatePay();
    txtPayEnabled = lblPayEnabled = txtOvertimePayEnabled = lblOvertimePayEnabled = pay;
    const bool deducting = DeductsLunch();
    optLunchYesEnabled = optLunchNoEnabled = !deducting;
    for (bool& enabled : chkDayOfWeekEnabled) enabled = !deducting && !optLunchNo();
}

void DisableLunchFields(WeekSheet& sheet, int d) {
    for (ClockEntry* entry : {&sheet.txtLunchStart[d], &sheet.txtLunchEnd[d]}) {
        entry->italic = true;
        entry->selector.italic = true;
    }
    for (ClockEntry* entry : {&sheet.txtLunchStart[d], &sheet.txtLunchEnd[d]}) {
        entry->enabled = false;
        entry->selector.enabled = false;
    }
}

void DisableAmPmSelectors(WeekSheet& sheet, int d) {
    // For day 0 this also ends the sheet's twelve-hour mode, which is read from that day's shift
    // start selector.
    for (EntryKind kind : kEntryKinds) sheet.Entry(kind, d).selector.enabled = false;
    for (EntryKind kind : kEntryKinds) sheet.Entry(kind, d).selector.italic = true;
}

}  // namespace hrk
