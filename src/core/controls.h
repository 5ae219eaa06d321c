#pragma once
// The one table of the program's controls: for each its name, its window, how
// many there are of it, and for the clock fields and their selectors the
// clock entry of the sheet they show. Whatever maps a control to an entry
// kind, a window or a name reads it here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records.h"
#include "core/ui.h"

namespace hrk {

// What a main window control shows of a day's clock entry.
enum class EntryPart : std::uint8_t { None, Clock, Selector };

struct ControlRow {
    ControlId id;
    std::string_view name;
    Window window;
    // The control array's length: one per day, per date (txtDayOfWeek), per
    // clock field kind (optAM, optPM); 1 for a single control.
    int count;
    EntryPart part = EntryPart::None;
    EntryKind kind = EntryKind::ShiftStart;  // with part Clock or Selector only
    // With part Clock: the sheet's entries of that kind.
    std::array<ClockEntry, kDays> WeekSheet::*entries = nullptr;
};

inline constexpr std::array<ControlRow, 42> kControls = {{
    {ControlId::txtShiftStart, "txtShiftStart", Window::Main, kDays, EntryPart::Clock, EntryKind::ShiftStart,
     &WeekSheet::txtShiftStart},
    {ControlId::txtLunchStart, "txtLunchStart", Window::Main, kDays, EntryPart::Clock, EntryKind::LunchStart,
     &WeekSheet::txtLunchStart},
    {ControlId::txtLunchEnd, "txtLunchEnd", Window::Main, kDays, EntryPart::Clock, EntryKind::LunchEnd,
     &WeekSheet::txtLunchEnd},
    {ControlId::txtShiftEnd, "txtShiftEnd", Window::Main, kDays, EntryPart::Clock, EntryKind::ShiftEnd,
     &WeekSheet::txtShiftEnd},
    {ControlId::cboAMPM, "cboAMPM", Window::Main, kDays, EntryPart::Selector, EntryKind::ShiftStart},
    {ControlId::cboAMPM2, "cboAMPM2", Window::Main, kDays, EntryPart::Selector, EntryKind::LunchStart},
    {ControlId::cboAMPM3, "cboAMPM3", Window::Main, kDays, EntryPart::Selector, EntryKind::LunchEnd},
    {ControlId::cboAMPM4, "cboAMPM4", Window::Main, kDays, EntryPart::Selector, EntryKind::ShiftEnd},
    {ControlId::txtHoursWorked, "txtHoursWorked", Window::Main, kDays},
    {ControlId::txtTotalHoursWorked, "txtTotalHoursWorked", Window::Main, 1},
    {ControlId::txtPayEarned, "txtPayEarned", Window::Main, 1},
    {ControlId::txtOvertime, "txtOvertime", Window::Main, 1},
    {ControlId::txtWeekStart, "txtWeekStart", Window::Main, 1},
    {ControlId::txtWeekEnd, "txtWeekEnd", Window::Main, 1},
    {ControlId::txtDayOfWeek, "txtDayOfWeek", Window::Main, 2},
    {ControlId::txtComment, "txtComment", Window::Main, 1},
    {ControlId::cmdCalculate, "cmdCalculate", Window::Main, 1},
    {ControlId::cmdClearAll, "cmdClearAll", Window::Main, 1},
    {ControlId::cmdExit, "cmdExit", Window::Main, 1},
    {ControlId::cmdOK, "cmdOK", Window::Prefs, 1},
    {ControlId::cmdCancel, "cmdCancel", Window::Prefs, 1},
    {ControlId::optAM, "optAM", Window::Prefs, 4},
    {ControlId::optPM, "optPM", Window::Prefs, 4},
    {ControlId::optLunchYes, "optLunchYes", Window::Prefs, 1},
    {ControlId::optLunchNo, "optLunchNo", Window::Prefs, 1},
    {ControlId::chkDayOfWeek, "chkDayOfWeek", Window::Prefs, kDays},
    {ControlId::optDecimalFormat, "optDecimalFormat", Window::Prefs, 1},
    {ControlId::optHmFormat, "optHmFormat", Window::Prefs, 1},
    {ControlId::optTwelveHr, "optTwelveHr", Window::Prefs, 1},
    {ControlId::optTwentyFourHr, "optTwentyFourHr", Window::Prefs, 1},
    {ControlId::optCalculatePay, "optCalculatePay", Window::Prefs, 1},
    {ControlId::optDontCalculatePay, "optDontCalculatePay", Window::Prefs, 1},
    {ControlId::txtPay, "txtPay", Window::Prefs, 1},
    {ControlId::txtOvertimePay, "txtOvertimePay", Window::Prefs, 1},
    {ControlId::txtMinutesToDeduct, "txtMinutesToDeduct", Window::Prefs, 1},
    {ControlId::txtMaxLogSize, "txtMaxLogSize", Window::Prefs, 1},
    {ControlId::picHistoryChart, "picHistoryChart", Window::History, 1},
    {ControlId::grdHistory, "grdHistory", Window::History, 1},
    {ControlId::grdHistorySums, "grdHistorySums", Window::History, 1},
    {ControlId::txtWeeklyTarget, "txtWeeklyTarget", Window::History, 1},
    {ControlId::cmdCopyHistory, "cmdCopyHistory", Window::History, 1},
    {ControlId::cmdCloseHistory, "cmdCloseHistory", Window::History, 1},
}};

// A row for every control, in the order of ControlId, so a control's row is
// found by its value.
static_assert(kControls.size() == static_cast<std::size_t>(ControlId::cmdCloseHistory) + 1,
              "every ControlId needs its row in kControls");
static_assert(
    [] {
        for (std::size_t i = 0; i < kControls.size(); ++i) {
            if (static_cast<std::size_t>(kControls[i].id) != i) return false;
            if (kControls[i].part == EntryPart::Clock && kControls[i].entries == nullptr) return false;
        }
        return true;
    }(),
    "kControls lists the controls in the order of ControlId, each clock field with its entries");

constexpr const ControlRow& RowOf(ControlId id) { return kControls[static_cast<std::size_t>(id)]; }

constexpr int KindIndex(EntryKind kind) { return static_cast<int>(kind) - 1; }

namespace detail {
// The control of each entry kind that shows the given part, by KindIndex.
constexpr std::array<ControlId, kEntryKinds.size()> ControlsShowing(EntryPart part) {
    std::array<ControlId, kEntryKinds.size()> ids{};
    std::array<int, kEntryKinds.size()> found{};
    for (const ControlRow& row : kControls) {
        if (row.part != part) continue;
        ids[KindIndex(row.kind)] = row.id;
        ++found[KindIndex(row.kind)];
    }
    for (int n : found) {
        if (n != 1) throw "each entry kind needs exactly one clock field and one selector";
    }
    return ids;
}
}  // namespace detail

inline constexpr std::array<ControlId, kEntryKinds.size()> kClockFieldIds = detail::ControlsShowing(EntryPart::Clock);
inline constexpr std::array<ControlId, kEntryKinds.size()> kSelectorIds = detail::ControlsShowing(EntryPart::Selector);

}  // namespace hrk
