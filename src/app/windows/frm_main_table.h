#pragma once
// The main window's elements as data: for each, in the order the window holds
// them, what it is, its name, its place in twips, its caption, face, tip and
// what a screen reader reads. FrmMain::BuildWidgets walks it; nothing else
// places a widget of the main window.

#include <QtCore/qnamespace.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/controls.h"
#include "core/records.h"
#include "app/windows/window_table.h"

namespace hrk::app::main_table {

// What the builder makes of an element; each kind is made alike.
enum class Kind : std::uint8_t {
    RowCaption,  // a caption left of the fields: the room of its width, over its lines of text;
                 // given a height, centred on the row of fields that tall
    DayCaption,  // a day's name above its column
    Caption,     // a caption in a rectangle of its own
    Clock,       // a clock field
    Selector,    // a clock field's AM/PM list
    Result,      // a green box the program writes
    Notes,       // the weekly notes
    Mask,        // the overtime and the two dates
    Button,
};

// The faces of the window; Inherited takes the client area's fixed-width face.
enum class Type : std::uint8_t { Inherited, Plain, Bold, Result, Total };

struct Element {
    Kind kind = Kind::Caption;
    // The control's name in the control table (for a caption, its own or
    // none) and its index in the control array.
    std::string_view name = {};
    int index = 0;
    TwipsRect at = {};
    std::string_view caption = {};
    Type type = Type::Inherited;
    std::string_view tip = {};
    // What a screen reader reads: the name, after the day's name where
    // namedAfterDay; the description, after the tip where there is one.
    std::string_view accessible = {};
    bool namedAfterDay = false;
    std::string_view hint = {};
    // A caption: its lines of text. A mask: how many characters it takes.
    int lines = 1;
    int maxLength = 0;
    // A caption that labels a field: the field's name.
    std::string_view labels = {};
    // A caption of a set that stands together (the days, a column of
    // captions, a row of buttons): the set's name. A set is one size.
    std::string_view set = {};
    // The control it shows, by its name (none for a caption).
    ControlId id = ControlId::txtShiftStart;
};

constexpr bool IsCaption(Kind kind) {
    return kind == Kind::RowCaption || kind == Kind::DayCaption || kind == Kind::Caption;
}

// The control an element shows; captions show none.
constexpr ControlId IdOf(std::string_view name) {
    for (const ControlRow& row : kControls) {
        if (row.name == name && row.window == Window::Main) return row.id;
    }
    throw "a control of the main window needs its row in kControls";
}

inline constexpr int kFieldLeft[kDays] = {1080, 2760, 4440, 6120, 7800, 1080, 2760};
inline constexpr int kSelectorLeft[kDays] = {1800, 3480, 5160, 6840, 8520, 1800, 3480};
inline constexpr int kUpperRows[5] = {600, 960, 1320, 1680, 2040};
inline constexpr int kLowerRows[5] = {3000, 3360, 3720, 4080, 4440};
inline constexpr int kCaptionTop[2] = {260, 2660};  // the days' names above the upper and lower rows

inline constexpr std::string_view kKindCaptions[4] = {
    QT_TRANSLATE_NOOP("MainWindow", "Shift Start:"), QT_TRANSLATE_NOOP("MainWindow", "Lunch Start:"),
    QT_TRANSLATE_NOOP("MainWindow", "Lunch End:"), QT_TRANSLATE_NOOP("MainWindow", "Shift End:")};
inline constexpr std::array<std::string_view, 4> kKindNames = kEntryKindNames;
inline constexpr std::string_view kSelectorNames[4] = {
    QT_TRANSLATE_NOOP("MainWindow", "Shift Start AM or PM"), QT_TRANSLATE_NOOP("MainWindow", "Lunch Start AM or PM"),
    QT_TRANSLATE_NOOP("MainWindow", "Lunch End AM or PM"), QT_TRANSLATE_NOOP("MainWindow", "Shift End AM or PM")};

inline constexpr std::string_view kRowTip =
    QT_TRANSLATE_NOOP("MainWindow", "Enter all your start/stop times here, including overtime.");
inline constexpr std::string_view kTimeWorkedTip =
    QT_TRANSLATE_NOOP("MainWindow", "Your calculated times are displayed in this field.");
inline constexpr std::string_view kNotesTip =
    QT_TRANSLATE_NOOP("MainWindow", "Scribble any quick notes or reminders here.");
inline constexpr std::string_view kOvertimeTip =
    QT_TRANSLATE_NOOP("MainWindow", "Enter the amount of overtime for the week here.");
inline constexpr std::string_view kTotalTip =
    QT_TRANSLATE_NOOP("MainWindow", "Your total time for the week is displayed here.");
inline constexpr std::string_view kPayTip =
    QT_TRANSLATE_NOOP("MainWindow", "Approximate pay earned for the week is displayed here.");
inline constexpr std::string_view kWeekStartTip = QT_TRANSLATE_NOOP("MainWindow", "Enter your starting date here.");
inline constexpr std::string_view kWeekEndTip = QT_TRANSLATE_NOOP("MainWindow", "Enter your ending date here.");
inline constexpr std::string_view kDayNameTip =
    QT_TRANSLATE_NOOP("MainWindow", "The day of the week based on the date you have entered is displayed here.");
// How to type into the masks, for those who cannot see them.
inline constexpr std::string_view kClockHint =
    QT_TRANSLATE_NOOP("MainWindow", "Four digits, for example 0830; minus clears the field");
inline constexpr std::string_view kDateHint =
    QT_TRANSLATE_NOOP("MainWindow", "Eight digits, month, day and year, for example 12212026");
inline constexpr std::string_view kOvertimeHint =
    QT_TRANSLATE_NOOP("MainWindow", "Four digits, hours and minutes, for example 0530");

inline constexpr int kElementCount = 98;

// The elements in the order the window holds them, which is the order a
// screen reader meets them in; the tab order is FrmMain::SetTabOrder's.
inline constexpr std::array<Element, kElementCount> kElements = [] {
    std::array<Element, kElementCount> e{};
    int n = 0;
    // The captions of the rows end before the days' fields and result boxes,
    // each centred on its row; the column is one size.
    for (const int* rows : {kUpperRows, kLowerRows}) {
        for (int k = 0; k < 4; ++k) {
            e[n++] = {.kind = Kind::RowCaption,
                      .at = {120, rows[k], 1080 - 120 - 20, 315},
                      .caption = kKindCaptions[k],
                      .type = Type::Plain,
                      .tip = kRowTip,
                      .set = "rows"};
        }
        // Bold, it may take two lines, or the whole column would shrink to
        // what it needs on one.
        e[n++] = {.kind = Kind::RowCaption,
                  .at = {120, rows[4], 1080 - 120 - 20, 375},
                  .caption = QT_TRANSLATE_NOOP("MainWindow", "Time Worked:"),
                  .type = Type::Bold,
                  .tip = kTimeWorkedTip,
                  .lines = 2,
                  .set = "rows"};
    }
    for (int d = 0; d < kDays; ++d) {
        const int* rows = d < 5 ? kUpperRows : kLowerRows;
        const int left = kFieldLeft[d];
        e[n++] = {.kind = Kind::DayCaption,
                  .name = "lblDay",
                  .index = d,
                  .at = {left, kCaptionTop[d < 5 ? 0 : 1], 1215},
                  .caption = lblDay[d],
                  .type = Type::Bold,
                  .set = "days"};
        for (int k = 0; k < 4; ++k) {
            // 735 twips wide, the field would reach 15 twips under its list:
            // it ends where the list begins, so that neither is drawn over
            // the other and a key's repaint of the field leaves the list alone.
            e[n++] = {.kind = Kind::Clock,
                      .name = RowOf(kClockFieldIds[k]).name,
                      .index = d,
                      .at = {left, rows[k], kSelectorLeft[d] - left, 315},
                      .accessible = kKindNames[k],
                      .namedAfterDay = true,
                      .hint = kClockHint,
                      .maxLength = 5};
            e[n++] = {.kind = Kind::Selector,
                      .name = RowOf(kSelectorIds[k]).name,
                      .index = d,
                      .at = {kSelectorLeft[d], rows[k], 735, 315},
                      .accessible = kSelectorNames[k],
                      .namedAfterDay = true};
        }
        e[n++] = {.kind = Kind::Result,
                  .name = "txtHoursWorked",
                  .index = d,
                  .at = {left, rows[4], 1215, 375},
                  .type = Type::Result,
                  .tip = QT_TRANSLATE_NOOP("MainWindow", "Your calculated times are displayed here."),
                  .accessible = QT_TRANSLATE_NOOP("MainWindow", "Time Worked"),
                  .namedAfterDay = true};
    }

    // The right-hand area. The notes' caption ends where they begin.
    e[n++] = {.kind = Kind::Caption,
              .name = "lblComment",
              .at = {4695, 2640, 4575, 2880 - 2640},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "Weekly Notes / Reminders:"),
              .type = Type::Plain,
              .tip = kNotesTip,
              .labels = "txtComment"};
    e[n++] = {.kind = Kind::Notes,
              .name = "txtComment",
              .at = {4680, 2880, 4575, 1100},
              .type = Type::Plain,
              .tip = kNotesTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Weekly Notes")};
    e[n++] = {.kind = Kind::Caption,
              .name = "lblOvertime",
              .at = {4695, 4200, 1560, 615},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "Proportion of total time to be calculated as overtime:"),
              .type = Type::Plain,
              .tip = kOvertimeTip,
              .lines = 3,
              .labels = "txtOvertime"};
    e[n++] = {.kind = Kind::Mask,
              .name = "txtOvertime",
              .at = {4680, 4850, 1335, 315},
              .tip = kOvertimeTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Overtime"),
              .hint = kOvertimeHint,
              .maxLength = 10};
    e[n++] = {.kind = Kind::RowCaption,
              .at = {6480, 4200, 1150},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "Time Worked This Week:"),
              .type = Type::Bold,
              .tip = QT_TRANSLATE_NOOP("MainWindow", "Your total time for the week is displayed in this field."),
              .lines = 2,
              .labels = "txtTotalHoursWorked",
              .set = "totals"};
    e[n++] = {.kind = Kind::Result,
              .name = "txtTotalHoursWorked",
              .at = {7680, 4200, 1575, 435},
              .type = Type::Total,
              .tip = kTotalTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Time Worked This Week")};
    e[n++] = {.kind = Kind::RowCaption,
              .at = {6480, 4800, 1150},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "Pay Earned This Week:"),
              .type = Type::Bold,
              .tip = kPayTip,
              .lines = 2,
              .labels = "txtPayEarned",
              .set = "totals"};
    e[n++] = {.kind = Kind::Result,
              .name = "txtPayEarned",
              .at = {7680, 4800, 1335, 375},
              .type = Type::Bold,
              .tip = kPayTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Pay Earned This Week")};

    // The dates.
    e[n++] = {.kind = Kind::RowCaption,
              .at = {1365, 5085, 1400},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "MM/DD/YYYY"),
              .type = Type::Plain};
    e[n++] = {.kind = Kind::RowCaption,
              .at = {120, 5445, 1180},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "Week Starting:"),
              .type = Type::Plain,
              .tip = kWeekStartTip,
              .labels = "txtWeekStart",
              .set = "dates"};
    e[n++] = {.kind = Kind::RowCaption,
              .at = {120, 5850, 1180},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "Week Ending:"),
              .type = Type::Plain,
              .tip = kWeekEndTip,
              .labels = "txtWeekEnd",
              .set = "dates"};
    e[n++] = {.kind = Kind::Mask,
              .name = "txtWeekStart",
              .at = {1320, 5360, 1455, 360},
              .tip = kWeekStartTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Week Starting"),
              .hint = kDateHint,
              .maxLength = 10};
    e[n++] = {.kind = Kind::Result,
              .name = "txtDayOfWeek",
              .index = 0,
              .at = {2800, 5360, 1335, 360},
              .type = Type::Plain,
              .tip = kDayNameTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Week Starting Day")};
    e[n++] = {.kind = Kind::Mask,
              .name = "txtWeekEnd",
              .at = {1320, 5780, 1455, 360},
              .tip = kWeekEndTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Week Ending"),
              .hint = kDateHint,
              .maxLength = 10};
    e[n++] = {.kind = Kind::Result,
              .name = "txtDayOfWeek",
              .index = 1,
              .at = {2800, 5780, 1335, 360},
              .type = Type::Plain,
              .tip = kDayNameTip,
              .accessible = QT_TRANSLATE_NOOP("MainWindow", "Week Ending Day")};

    // The buttons.
    e[n++] = {.kind = Kind::Button,
              .name = "cmdCalculate",
              .at = {4680, 5520, 1455, 615},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "&CALCULATE!"),
              .type = Type::Bold,
              .tip = QT_TRANSLATE_NOOP("MainWindow", "Click here or press the Enter key to do some number crunching!"),
              .set = "buttons"};
    e[n++] = {.kind = Kind::Button,
              .name = "cmdClearAll",
              .at = {6240, 5520, 1455, 615},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "CLEAR &ALL"),
              .type = Type::Bold,
              .tip = QT_TRANSLATE_NOOP("MainWindow", "Click here to reset everything in preparation for a new work week."),
              .set = "buttons"};
    e[n++] = {.kind = Kind::Button,
              .name = "cmdExit",
              .at = {7800, 5520, 1455, 615},
              .caption = QT_TRANSLATE_NOOP("MainWindow", "SAVE AND E&XIT"),
              .type = Type::Bold,
              .tip = QT_TRANSLATE_NOOP("MainWindow", "It's been a long day.  Let's get outta here."),
              .set = "buttons"};
    if (n != kElementCount) throw "kElementCount is the number of the main window's elements";
    for (Element& element : e) {
        if (!IsCaption(element.kind)) element.id = IdOf(element.name);
    }
    return e;
}();

// Every caption that labels a field names one that is there.
static_assert(
    [] {
        for (const Element& e : kElements) {
            if (e.labels.empty()) continue;
            bool found = false;
            for (const Element& field : kElements) found = found || field.name == e.labels;
            if (!found) return false;
        }
        return true;
    }(),
    "each caption labels a field of the window");

// The menu items, in the order of their menus.
enum class MenuItem : std::uint8_t {
    mnuView,   // View Log: opens the log of finished weeks
    mnuHistory,
    mnuPrint,  // Clear Log...: deletes the log of finished weeks
    mnuCopyWeek,
    mnuPrintWeek,
    mnuExportCsv,
    mnuExportWorkbook,
    mnuPrefs,
    mnuReset,
    mnuReadMe,
    mnuAbout,
};
inline constexpr std::size_t kMenuItemCount = 11;

struct MenuEntry {
    MenuItem item;
    std::string_view menu;  // the caption of the menu it is in
    std::string_view caption;
    // Its key, or 0; a key works wherever the focus is in the window, in the
    // notes and the masks too.
    int shortcut = 0;
    bool separatorBefore = false;
};

inline constexpr std::array<MenuEntry, kMenuItemCount> kMenu = {{
    {MenuItem::mnuView, QT_TRANSLATE_NOOP("MainWindow", "&Time Log"), QT_TRANSLATE_NOOP("MainWindow", "&View Log"),
     (Qt::CTRL | Qt::Key_V).toCombined()},
    // Ctrl+H types Backspace in the masks, so the shortcut takes Shift too.
    {MenuItem::mnuHistory, QT_TRANSLATE_NOOP("MainWindow", "&Time Log"), QT_TRANSLATE_NOOP("MainWindow", "&History..."),
     (Qt::CTRL | Qt::SHIFT | Qt::Key_H).toCombined()},
    {MenuItem::mnuPrint, QT_TRANSLATE_NOOP("MainWindow", "&Time Log"), QT_TRANSLATE_NOOP("MainWindow", "&Clear Log..."),
     (Qt::CTRL | Qt::Key_C).toCombined()},
    {MenuItem::mnuCopyWeek, QT_TRANSLATE_NOOP("MainWindow", "&Time Log"), QT_TRANSLATE_NOOP("MainWindow", "Copy &Week"),
     (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined(), true},
    {MenuItem::mnuPrintWeek, QT_TRANSLATE_NOOP("MainWindow", "&Time Log"),
     QT_TRANSLATE_NOOP("MainWindow", "&Print Week..."), (Qt::CTRL | Qt::Key_P).toCombined()},
    {MenuItem::mnuExportCsv, QT_TRANSLATE_NOOP("MainWindow", "&Time Log"),
     QT_TRANSLATE_NOOP("MainWindow", "&Export Log as CSV...")},
    {MenuItem::mnuExportWorkbook, QT_TRANSLATE_NOOP("MainWindow", "&Time Log"),
     QT_TRANSLATE_NOOP("MainWindow", "Export Log as Wor&kbook...")},
    {MenuItem::mnuPrefs, QT_TRANSLATE_NOOP("MainWindow", "&Settings"),
     QT_TRANSLATE_NOOP("MainWindow", "&Preferences...")},
    {MenuItem::mnuReset, QT_TRANSLATE_NOOP("MainWindow", "&Settings"),
     QT_TRANSLATE_NOOP("MainWindow", "&Reset to Defaults...")},
    {MenuItem::mnuReadMe, QT_TRANSLATE_NOOP("MainWindow", "&Help"), QT_TRANSLATE_NOOP("MainWindow", "&Read Me")},
    {MenuItem::mnuAbout, QT_TRANSLATE_NOOP("MainWindow", "&Help"), QT_TRANSLATE_NOOP("MainWindow", "&About"), 0, true},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kMenu.size(); ++i) {
            if (static_cast<std::size_t>(kMenu[i].item) != i) return false;
        }
        return true;
    }(),
    "kMenu lists the menu items in the order of MenuItem");

}  // namespace hrk::app::main_table
