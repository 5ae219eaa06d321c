#pragma once
// The preferences window's elements as data: for each, in the order the
// window holds them, what it is, its name, the frame it sits in, its place in
// twips inside that frame, its caption, face and tip, and what a screen
// reader reads. FrmPrefs::BuildWidgets walks it.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/controls.h"
#include "core/records.h"
#include "app/windows/window_table.h"

namespace hrk::app::prefs_table {

enum class Kind : std::uint8_t { Frame, Option, Check, Label, TextBox, Button };

// The window's faces: its own for options, boxes and labels; the frames'
// captions, large and small; the text boxes' fixed-width one; the serif of
// the note and the two buttons.
enum class Type : std::uint8_t { Base, FrameCaption, SmallFrameCaption, Fixed, Times };

struct Element {
    Kind kind = Kind::Label;
    // Its name (a control's as in the control table) and index.
    std::string_view name = {};
    int index = 0;
    // The frame it sits in, by name and index; none: the window itself.
    std::string_view in = {};
    int inIndex = 0;
    TwipsRect at = {};
    std::string_view caption = {};
    Type type = Type::Base;
    std::string_view tip = {};
    std::string_view accessible = {};
    int maxLength = 0;  // a text box: the characters it takes
    // A label that names a text box: the box's name.
    std::string_view labels = {};
    bool isDefault = false;  // the button Enter presses when the window opens
    bool okIcon = false;     // the button shows the platform's OK picture
    // A caption of a set that stands together (the four AM/PM frames, the
    // two options of a choice, the lunch choice with its days, the captions
    // of the pay rates): the set's name. A set is one size.
    std::string_view set = {};
    // Filled in from the names: the row of the frame it sits in (-1: the
    // window), and whether it is a control of the control table, and which.
    int parent = -1;
    bool isControl = false;
    ControlId id = ControlId::cmdOK;
};

inline constexpr std::string_view kTipA =  // the tip of the AM/PM Defaults frame and its four frames
    QT_TRANSLATE_NOOP("Preferences",
                      "You should determine when these times typically occur, before or after noon, and select the "
                      "appropriate option.");
inline constexpr std::string_view kTipB =  // the tip of the AM and PM options
    QT_TRANSLATE_NOOP("Preferences",
                      "You should determine when these events typically occur, before or after noon, and select the "
                      "appropriate option.");
inline constexpr std::string_view kTipE =  // the tip of the Days Lunch Break Taken frame and its boxes
    QT_TRANSLATE_NOOP("Preferences",
                      "If you know that you will never take a lunch break on a particular day, uncheck the box for "
                      "that day.");
inline constexpr std::string_view kTipI =  // the tip of the minutes to deduct and their caption (Label2)
    QT_TRANSLATE_NOOP("Preferences",
                      "If the length of your lunch breaks is fixed every week, you can enter the length here.");
inline constexpr std::string_view kTipK =  // the tip of the two Display Format options
    QT_TRANSLATE_NOOP("Preferences",
                      "Here, you can choose how the calculations will be displayed in the \"Time Worked\" windows.");

inline constexpr std::array<std::string_view, 4> kAmPmCaptions = kEntryKindNames;
inline constexpr std::string_view kAmNames[4] = {
    QT_TRANSLATE_NOOP("Preferences", "Shift Start AM"), QT_TRANSLATE_NOOP("Preferences", "Lunch Start AM"),
    QT_TRANSLATE_NOOP("Preferences", "Lunch End AM"), QT_TRANSLATE_NOOP("Preferences", "Shift End AM")};
inline constexpr std::string_view kPmNames[4] = {
    QT_TRANSLATE_NOOP("Preferences", "Shift Start PM"), QT_TRANSLATE_NOOP("Preferences", "Lunch Start PM"),
    QT_TRANSLATE_NOOP("Preferences", "Lunch End PM"), QT_TRANSLATE_NOOP("Preferences", "Shift End PM")};
inline constexpr int kAmPmFrameLeft[4] = {240, 1680, 240, 1680};
inline constexpr int kAmPmFrameTop[4] = {360, 360, 1560, 1560};
inline constexpr std::string_view kDayCaptions[kDays] = {
    QT_TRANSLATE_NOOP("Preferences", "Mon&day"),    QT_TRANSLATE_NOOP("Preferences", "&Tuesday"),
    QT_TRANSLATE_NOOP("Preferences", "&Wednesday"), QT_TRANSLATE_NOOP("Preferences", "Th&ursday"),
    QT_TRANSLATE_NOOP("Preferences", "&Friday"),    QT_TRANSLATE_NOOP("Preferences", "S&aturday"),
    QT_TRANSLATE_NOOP("Preferences", "Sunda&y")};
inline constexpr int kDayLeft[kDays] = {240, 1320, 2520, 3840, 240, 1320, 2520};
inline constexpr int kDayTop[kDays] = {360, 360, 360, 360, 720, 720, 720};
inline constexpr int kDayWidth[kDays] = {1095, 1095, 1215, 975, 975, 975, 975};

inline constexpr int kElementCount = 46;

// The elements in the order the window holds them, which is the order a
// screen reader meets them in; the tab order is FrmPrefs::SetTabOrder's.
inline constexpr std::array<Element, kElementCount> kElements = [] {
    std::array<Element, kElementCount> e{};
    int n = 0;
    e[n++] = {.kind = Kind::Frame,
              .name = "fraDefaultAMPM",
              .at = {240, 240, 3135, 2775},
              .caption = QT_TRANSLATE_NOOP("Preferences", "AM/PM Defaults"),
              .type = Type::FrameCaption,
              .tip = kTipA};
    for (int k = 0; k < 4; ++k) {
        // Inside nested frames Qt would name each inner frame after the outer
        // caption, and the four option pairs would read alike.
        e[n++] = {.kind = Kind::Frame,
                  .name = "fraAMPM",
                  .index = k,
                  .in = "fraDefaultAMPM",
                  .at = {kAmPmFrameLeft[k], kAmPmFrameTop[k], 1215, 975},
                  .caption = kAmPmCaptions[k],
                  .type = Type::SmallFrameCaption,
                  .tip = kTipA,
                  .accessible = kAmPmCaptions[k],
                  .set = "ampm"};
        e[n++] = {.kind = Kind::Option,
                  .name = "optAM",
                  .index = k,
                  .in = "fraAMPM",
                  .inIndex = k,
                  .at = {240, 360, 615, 255},
                  .caption = QT_TRANSLATE_NOOP("Preferences", "AM"),
                  .tip = kTipB,
                  .accessible = kAmNames[k],
                  .set = "am or pm"};
        e[n++] = {.kind = Kind::Option,
                  .name = "optPM",
                  .index = k,
                  .in = "fraAMPM",
                  .inIndex = k,
                  .at = {240, 600, 615, 255},
                  .caption = QT_TRANSLATE_NOOP("Preferences", "PM"),
                  .tip = kTipB,
                  .accessible = kPmNames[k],
                  .set = "am or pm"};
    }

    e[n++] = {.kind = Kind::Frame,
              .name = "fraLunchYesNo",
              .at = {3840, 240, 5415, 2535},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Default Lunch Days"),
              .type = Type::FrameCaption};
    e[n++] = {
        .kind = Kind::Option,
        .name = "optLunchYes",
        .in = "fraLunchYesNo",
        .at = {240, 360, 4095, 195},
        .caption = QT_TRANSLATE_NOOP("Preferences", "I take one or more unpaid lunch &breaks per week."),
        .tip = QT_TRANSLATE_NOOP("Preferences", "You should select this option if you EVER take any lunch breaks."),
        .set = "lunch"};
    e[n++] = {
        .kind = Kind::Option,
        .name = "optLunchNo",
        .in = "fraLunchYesNo",
        .at = {240, 600, 3255, 195},
        .caption = QT_TRANSLATE_NOOP("Preferences", "I &never take any unpaid lunch breaks."),
        .tip = QT_TRANSLATE_NOOP("Preferences", "You should select this option if you NEVER take any lunch breaks."),
        .set = "lunch"};
    // A frame of its own that lies over the lunch frame, as the layout has it.
    e[n++] = {.kind = Kind::Frame,
              .name = "fraDays",
              .at = {4080, 1320, 4935, 1215},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Days Lunch Break Taken"),
              .type = Type::SmallFrameCaption,
              .tip = kTipE};
    for (int d = 0; d < kDays; ++d) {
        e[n++] = {.kind = Kind::Check,
                  .name = "chkDayOfWeek",
                  .index = d,
                  .in = "fraDays",
                  .at = {kDayLeft[d], kDayTop[d], kDayWidth[d], 255},
                  .caption = kDayCaptions[d],
                  .tip = kTipE,
                  // The days answer the lunch choice above them: one size with it.
                  .set = "lunch"};
    }

    e[n++] = {
        .kind = Kind::Frame,
        .name = "Frame2",
        .at = {240, 3360, 3135, 2055},
        .caption = QT_TRANSLATE_NOOP("Preferences", "Wage Calculation"),
        .type = Type::FrameCaption,
        .tip = QT_TRANSLATE_NOOP(
            "Preferences", "Here, you can opt in or out of having the program calculate your approximate weekly pay.")};
    e[n++] = {
        .kind = Kind::Option,
        .name = "optCalculatePay",
        .in = "Frame2",
        .at = {240, 360, 2775, 195},
        .caption = QT_TRANSLATE_NOOP("Preferences", "Calculate approximate weekly pay."),
        .tip = QT_TRANSLATE_NOOP(
            "Preferences", "Select this if you want the program to calculate your approximate pay for the week."),
        .set = "pay"};
    e[n++] = {.kind = Kind::Option,
              .name = "optDontCalculatePay",
              .in = "Frame2",
              .at = {240, 600, 2535, 195},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Don't calculate weekly pay."),
              .tip = QT_TRANSLATE_NOOP(
                  "Preferences", "Select this if you do not want the program to calculate your pay for the week."),
              .set = "pay"};
    e[n++] = {.kind = Kind::Label,
              .name = "lblPay",
              .in = "Frame2",
              .at = {240, 1020, 975, 255},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Hourly pay:"),
              .tip = QT_TRANSLATE_NOOP("Preferences", "Enter your hourly pay rate."),
              .labels = "txtPay",
              .set = "pay rates"};
    e[n++] = {.kind = Kind::TextBox,
              .name = "txtPay",
              .in = "Frame2",
              .at = {1920, 960, 735, 315},
              .type = Type::Fixed,
              .tip = QT_TRANSLATE_NOOP("Preferences", "Enter your hourly pay rate here."),
              .accessible = QT_TRANSLATE_NOOP("Preferences", "Hourly pay"),
              .maxLength = 5};
    e[n++] = {.kind = Kind::Label,
              .name = "lblOvertimePay",
              .in = "Frame2",
              .at = {240, 1490, 1575, 255},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Hourly overtime pay:"),
              .tip = QT_TRANSLATE_NOOP("Preferences", "Enter your hourly overtime pay rate."),
              .labels = "txtOvertimePay",
              .set = "pay rates"};
    e[n++] = {.kind = Kind::TextBox,
              .name = "txtOvertimePay",
              .in = "Frame2",
              .at = {1920, 1440, 735, 315},
              .type = Type::Fixed,
              .tip = QT_TRANSLATE_NOOP("Preferences", "Enter your hourly overtime pay rate here."),
              .accessible = QT_TRANSLATE_NOOP("Preferences", "Hourly overtime pay"),
              .maxLength = 5};

    e[n++] = {.kind = Kind::Frame,
              .name = "Frame1",
              .at = {3840, 3120, 2415, 975},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Auto Deduct Lunch"),
              .type = Type::FrameCaption};
    e[n++] = {.kind = Kind::Label,
              .name = "Label2",
              .in = "Frame1",
              .at = {230, 360, 1335, 495},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Minutes to deduct per week:"),
              .tip = kTipI,
              .labels = "txtMinutesToDeduct"};
    e[n++] = {.kind = Kind::TextBox,
              .name = "txtMinutesToDeduct",
              .in = "Frame1",
              .at = {1610, 450, 615, 315},
              .type = Type::Fixed,
              .tip = kTipI,
              .accessible = QT_TRANSLATE_NOOP("Preferences", "Minutes to deduct per week"),
              .maxLength = 4};

    e[n++] = {.kind = Kind::Frame,
              .name = "Frame3",
              .at = {3840, 4440, 2415, 975},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Max Log File Size"),
              .type = Type::FrameCaption};
    e[n++] = {.kind = Kind::Label,
              .name = "Label3",
              .in = "Frame3",
              .at = {240, 345, 1335, 495},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Max # of entries (weeks) to save:"),
              .tip = QT_TRANSLATE_NOOP(
                  "Preferences",
                  "The n most recent log entries will be saved, n being the number entered here.  Numbers 0 - 59 "
                  "are valid."),
              .labels = "txtMaxLogSize"};
    e[n++] = {.kind = Kind::TextBox,
              .name = "txtMaxLogSize",
              .in = "Frame3",
              .at = {1850, 360, 375, 315},
              .type = Type::Fixed,
              .tip = QT_TRANSLATE_NOOP(
                  "Preferences",
                  "The n most recent log entries will be saved, n being the number entered here.  Numbers 0 to "
                  "59 are valid."),
              .accessible = QT_TRANSLATE_NOOP("Preferences", "Maximum number of log entries (weeks) to save"),
              .maxLength = 2};

    e[n++] = {.kind = Kind::Frame,
              .name = "fraTime",
              .at = {6720, 3120, 2535, 975},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Time Entry Method"),
              .type = Type::FrameCaption};
    e[n++] = {.kind = Kind::Option,
              .name = "optTwelveHr",
              .in = "fraTime",
              .at = {240, 360, 1695, 255},
              .caption = QT_TRANSLATE_NOOP("Preferences", "&Standard (12 hr.)"),
              .tip = QT_TRANSLATE_NOOP("Preferences", "Select this if you want to enter times in 12 hr. format."),
              .set = "time entry"};
    e[n++] = {.kind = Kind::Option,
              .name = "optTwentyFourHr",
              .in = "fraTime",
              .at = {240, 600, 1455, 255},
              .caption = QT_TRANSLATE_NOOP("Preferences", "&Military (24 hr.)"),
              .tip = QT_TRANSLATE_NOOP("Preferences", "Select this if you want to enter times in 24 hr. format."),
              .set = "time entry"};

    e[n++] = {.kind = Kind::Frame,
              .name = "fraFormat",
              .at = {6720, 4440, 2535, 975},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Display Format"),
              .type = Type::FrameCaption};
    e[n++] = {.kind = Kind::Option,
              .name = "optDecimalFormat",
              .in = "fraFormat",
              .at = {240, 360, 1455, 255},
              .caption = QT_TRANSLATE_NOOP("Preferences", "Decima&l (Hours)"),
              .tip = kTipK,
              .set = "display format"};
    e[n++] = {.kind = Kind::Option,
              .name = "optHmFormat",
              .in = "fraFormat",
              .at = {240, 600, 1455, 255},
              .caption = QT_TRANSLATE_NOOP("Preferences", "&Hours / Minutes"),
              .tip = kTipK,
              .set = "display format"};

    e[n++] = {.kind = Kind::Label,
              .name = "Label1",
              .at = {360, 5760, 5295, 735},
              .caption = QT_TRANSLATE_NOOP(
                  "Preferences",
                  "All of these preferences will be applied to the next weekly session with every use of the "
                  "CLEAR ALL button on the main screen."),
              .type = Type::Times};
    e[n++] = {.kind = Kind::Button,
              .name = "cmdCancel",
              .at = {6120, 5780, 1455, 615},
              .caption = QT_TRANSLATE_NOOP("Preferences", "&CANCEL"),
              .type = Type::Times,
              .isDefault = true};
    e[n++] = {.kind = Kind::Button,
              .name = "cmdOK",
              .at = {7800, 5780, 1455, 615},
              .caption = QT_TRANSLATE_NOOP("Preferences", "&OK"),
              .type = Type::Times,
              .okIcon = true};
    if (n != kElementCount) throw "kElementCount is the number of the preferences window's elements";

    for (int i = 0; i < kElementCount; ++i) {
        Element& element = e[i];
        for (const ControlRow& row : kControls) {
            if (row.name == element.name && row.window == Window::Prefs) {
                element.isControl = true;
                element.id = row.id;
            }
        }
        if (element.in.empty()) continue;
        // A frame comes before what it holds.
        for (int j = 0; j < i; ++j) {
            if (e[j].kind == Kind::Frame && e[j].name == element.in && e[j].index == element.inIndex)
                element.parent = j;
        }
        if (element.parent < 0) throw "an element's frame comes before it in kElements";
    }
    return e;
}();

// Every control of the preferences window in the control table has its
// element, at each of its indexes, and every label names a text box there.
static_assert(
    [] {
        for (const ControlRow& row : kControls) {
            if (row.window != Window::Prefs) continue;
            for (int i = 0; i < row.count; ++i) {
                int found = 0;
                for (const Element& e : kElements) found += e.isControl && e.id == row.id && e.index == i ? 1 : 0;
                if (found != 1) return false;
            }
        }
        for (const Element& e : kElements) {
            if (e.labels.empty()) continue;
            bool found = false;
            for (const Element& box : kElements) found = found || (box.kind == Kind::TextBox && box.name == e.labels);
            if (!found) return false;
        }
        return true;
    }(),
    "each control of the preferences window has one element, and each label a text box");

}  // namespace hrk::app::prefs_table
