#pragma once
// The one table of the program's controls: for each its name, its window, how
// many there are of it, and for the main window's controls the parts of the
// sheet they show (for the clock fields and their selectors, the clock entry).
// Whatever maps a control to an entry kind, a window, a name or a part of the
// sheet reads it here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/records.h"
#include "core/ui.h"

namespace hrk {

// What a main window control shows of a day's clock entry.
enum class EntryPart : std::uint8_t { None, Clock, Selector };

// Where the sheet keeps the text a control shows: a string of the control's
// own, or its index's in an array of them (one per day, one per date).
using SheetText = std::variant<std::monostate, std::string WeekSheet::*, std::array<std::string, kDays> WeekSheet::*,
                               std::array<std::string, 2> WeekSheet::*>;

// How the sheet keeps a text, where that is not as the widget shows it.
enum class TextForm : std::uint8_t {
    AsShown,
    // A day's English name, as hrk.ses and the log keep it; shown in the
    // user's language.
    DayName,
    // Lines broken by CR LF, as hrk.ses keeps them, and at most
    // kMaxNotesCharacters characters.
    Notes,
};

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
    // Any other control of the main window that shows the sheet: its text and
    // the form it is kept in, whether it is on, and whether the caption that
    // labels it is on (each left out where the sheet keeps none).
    SheetText text = {};
    TextForm form = TextForm::AsShown;
    bool WeekSheet::*enabled = nullptr;
    bool WeekSheet::*captionEnabled = nullptr;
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
    {.id = ControlId::txtHoursWorked,
     .name = "txtHoursWorked",
     .window = Window::Main,
     .count = kDays,
     .text = &WeekSheet::txtHoursWorked},
    {.id = ControlId::txtTotalHoursWorked,
     .name = "txtTotalHoursWorked",
     .window = Window::Main,
     .count = 1,
     .text = &WeekSheet::txtTotalHoursWorked},
    {.id = ControlId::txtPayEarned,
     .name = "txtPayEarned",
     .window = Window::Main,
     .count = 1,
     .text = &WeekSheet::txtPayEarned},
    {.id = ControlId::txtOvertime,
     .name = "txtOvertime",
     .window = Window::Main,
     .count = 1,
     .text = &WeekSheet::txtOvertime,
     .enabled = &WeekSheet::txtOvertimeEnabled,
     .captionEnabled = &WeekSheet::lblOvertimeEnabled},
    {.id = ControlId::txtWeekStart,
     .name = "txtWeekStart",
     .window = Window::Main,
     .count = 1,
     .text = &WeekSheet::txtWeekStart},
    {.id = ControlId::txtWeekEnd,
     .name = "txtWeekEnd",
     .window = Window::Main,
     .count = 1,
     .text = &WeekSheet::txtWeekEnd},
    {.id = ControlId::txtDayOfWeek,
     .name = "txtDayOfWeek",
     .window = Window::Main,
     .count = 2,
     .text = &WeekSheet::txtDayOfWeek,
     .form = TextForm::DayName},
    {.id = ControlId::txtComment,
     .name = "txtComment",
     .window = Window::Main,
     .count = 1,
     .text = &WeekSheet::txtComment,
     .form = TextForm::Notes},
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

namespace detail {
// How many controls' texts a place of the sheet holds: none, one, or one per index.
constexpr std::size_t TextsAt(std::monostate) { return 0; }
constexpr std::size_t TextsAt(std::string WeekSheet::*) { return 1; }
template <std::size_t N>
constexpr std::size_t TextsAt(std::array<std::string, N> WeekSheet::*) {
    return N;
}
}  // namespace detail

static_assert(
    [] {
        for (const ControlRow& row : kControls) {
            const std::size_t texts = std::visit([](auto place) { return detail::TextsAt(place); }, row.text);
            const bool showsMore = texts > 0 || row.enabled || row.captionEnabled;
            if (showsMore && (row.window != Window::Main || row.part != EntryPart::None)) return false;
            if (texts > 0 && texts != static_cast<std::size_t>(row.count)) return false;
            if (texts == 0 && (row.form != TextForm::AsShown || row.enabled || row.captionEnabled)) return false;
        }
        return true;
    }(),
    "only the main window's controls show the sheet: a text of their own or one per index of their array, "
    "with the states beside it");

constexpr const ControlRow& RowOf(ControlId id) { return kControls[static_cast<std::size_t>(id)]; }

// Whether the widgets of a row show a part of the sheet (only the main
// window's may).
constexpr bool ShowsTheSheet(const ControlRow& row) {
    return row.part != EntryPart::None || !std::holds_alternative<std::monostate>(row.text) || row.enabled ||
           row.captionEnabled;
}

// The parts of a sheet the widget of one main window control shows, each a
// pointer into that sheet, null for a part it does not show; Sheet is
// WeekSheet or const WeekSheet. A clock field shows its entry's text, and
// whether it is on and italic; a list its entry's selector with its states;
// the others what their row of the table names. The control is one of the
// table's, at an index of its array.
template <typename Sheet>
struct ShownParts {
    template <typename T>
    using Part = std::conditional_t<std::is_const_v<Sheet>, const T, T>*;

    Part<std::string> text = nullptr;
    TextForm form = TextForm::AsShown;
    Part<AmPmSelector> selector = nullptr;
    Part<bool> enabled = nullptr;
    Part<bool> italic = nullptr;
    Part<bool> captionEnabled = nullptr;  // whether the caption that labels the control is on
};

template <typename Sheet>
ShownParts<Sheet> PartsShown(Sheet& sheet, Control control) {
    static_assert(std::is_same_v<std::remove_const_t<Sheet>, WeekSheet>);
    using Text = typename ShownParts<Sheet>::template Part<std::string>;
    const ControlRow& row = RowOf(control.id);
    const int i = control.index;
    if (row.part == EntryPart::Clock) {
        auto& entry = sheet.Entry(row.kind, i);
        return {.text = &entry.text, .enabled = &entry.enabled, .italic = &entry.italic};
    }
    if (row.part == EntryPart::Selector) return {.selector = &sheet.Entry(row.kind, i).selector};
    ShownParts<Sheet> parts{.form = row.form};
    parts.text = std::visit(
        [&](auto place) -> Text {
            using Place = decltype(place);
            if constexpr (std::is_same_v<Place, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<Place, std::string WeekSheet::*>) {
                return &(sheet.*place);
            } else {
                return &(sheet.*place)[static_cast<std::size_t>(i)];
            }
        },
        row.text);
    if (row.enabled) parts.enabled = &(sheet.*row.enabled);
    if (row.captionEnabled) parts.captionEnabled = &(sheet.*row.captionEnabled);
    return parts;
}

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
