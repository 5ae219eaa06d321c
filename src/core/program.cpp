#include "core/program.h"

namespace hrk {

Preferences& PreferencesHolder::Get() {
    if (!record_) {
        Preferences loaded = loader_ ? loader_() : Preferences{};
        record_ = std::move(loaded);
    }
    return *record_;
}

Control ClockControl(EntryKind kind, int d) {
    switch (kind) {
        case EntryKind::ShiftStart: return {ControlId::txtShiftStart, d};
        case EntryKind::LunchStart: return {ControlId::txtLunchStart, d};
        case EntryKind::LunchEnd: return {ControlId::txtLunchEnd, d};
        case EntryKind::ShiftEnd: break;
    }
    return {ControlId::txtShiftEnd, d};
}

Control SelectorControl(EntryKind kind, int d) {
    switch (kind) {
        case EntryKind::ShiftStart: return {ControlId::cboAMPM, d};
        case EntryKind::LunchStart: return {ControlId::cboAMPM2, d};
        case EntryKind::LunchEnd: return {ControlId::cboAMPM3, d};
        case EntryKind::ShiftEnd: break;
    }
    return {ControlId::cboAMPM4, d};
}

void SetSelector(Program& program, EntryKind kind, int d, int listIndex) {
    program.sheet.Entry(kind, d).selector.SetListIndex(listIndex);
    if (program.selectorClicked) program.selectorClicked(kind, d);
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
    for (EntryKind kind : kEntryKinds) sheet.Entry(kind, d).selector.enabled = false;
    for (EntryKind kind : kEntryKinds) sheet.Entry(kind, d).selector.italic = true;
}

}  // namespace hrk
