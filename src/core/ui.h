#pragma once
// The one narrow door to the windowing toolkit. The handlers and procedures
// see only this; app/ implements it with Qt and the tests with a recording fake.

#include <cstdint>
#include <optional>
#include <string>

#include "core/calendar.h"

namespace hrk {

enum class Window : std::uint8_t { Main, Prefs, About };

// The character codes a key handler is given for Backspace and Escape, which
// type no printable character but reach the handlers like the keys that do.
inline constexpr int kBackspace = 8;
inline constexpr int kEscape = 27;

enum class ControlId : std::uint8_t {
    // frmMain
    txtShiftStart,
    txtLunchStart,
    txtLunchEnd,
    txtShiftEnd,
    cboAMPM,         // Shift Start's AM or PM
    cboAMPM2,        // Lunch Start's AM or PM
    cboAMPM3,        // Lunch End's AM or PM
    cboAMPM4,        // Shift End's AM or PM
    txtHoursWorked,  // a day's time worked
    txtTotalHoursWorked,
    txtPayEarned,
    txtOvertime,  // the week's overtime, hours and minutes
    txtWeekStart,
    txtWeekEnd,
    txtDayOfWeek,  // the weekday names of the week's two dates
    txtComment,    // the weekly notes
    cmdCalculate,
    cmdClearAll,
    cmdExit,  // SAVE AND EXIT
    // frmPrefs
    cmdOK,
    cmdCancel,
    optAM,  // the default AM of a kind of clock field, by KindIndex
    optPM,  // its default PM
    optLunchYes,
    optLunchNo,
    chkDayOfWeek,  // the days a lunch break is taken
    optDecimalFormat,
    optHmFormat,
    optTwelveHr,
    optTwentyFourHr,
    optCalculatePay,
    optDontCalculatePay,
    txtPay,              // the hourly pay
    txtOvertimePay,      // the hourly overtime pay
    txtMinutesToDeduct,  // lunch minutes taken off each week
    txtMaxLogSize,       // how many weeks the log keeps
};

// Which control: a small value, never a widget. index is the day (or the
// array index) for control arrays and 0 otherwise.
struct Control {
    ControlId id;
    int index = 0;
    friend bool operator==(const Control&, const Control&) = default;
};

// The window a control lives in.
Window WindowOf(ControlId id);

enum class Icon : std::uint8_t { Exclamation, Question, Information };
enum class Buttons : std::uint8_t { Ok, OkCancel, YesNo, YesNoCancel, RetryKeepOpenClose };
enum class Button : std::uint8_t { Ok, Cancel, Yes, No, Retry, KeepOpen, CloseWithoutSaving };

struct Message {
    std::string text;  // lines joined by CR LF
    std::string title;
    Icon icon = Icon::Exclamation;
    Buttons buttons = Buttons::Ok;
    Button defaultButton = Button::Ok;
    friend bool operator==(const Message&, const Message&) = default;
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual void Beep() = 0;
    // Shows a modal message box and returns the button pressed. The toolkit
    // first shows the records as they stand, so the user sees the results
    // written so far.
    virtual Button Ask(const Message& message) = 0;
    // A warning or a question the user must not miss: a beep, then the box.
    Button Alert(const Message& message) {
        Beep();
        return Ask(message);
    }
    // Moves the focus; the receiving control's focus handler runs, as it does
    // for a click or Tab.
    virtual void SetFocus(Control control) = 0;
    virtual int Caret(Control control) = 0;
    virtual void SetCaret(Control control, int position) = 0;
    virtual bool IsShown(Window window) = 0;
    // The button Enter presses in the main window; nullopt for none.
    virtual void SetDefaultButton(std::optional<Control> button) = 0;
    // Opens a file of the working directory in the desktop's viewer and
    // returns at once. When no viewer can be started, the toolkit runs
    // ViewerNotStarted (week/main_window_commands.h), now or later.
    virtual void OpenInViewer(const std::string& file) = 0;
    virtual Date Today() = 0;

    // Windows: the preferences window and the About box are shown modally
    // (Show returns when they are closed); the main window is hidden and shown
    // again around applying preferences. Closing the main window runs its
    // closing (Form_QueryUnload) before it returns; the user may keep it
    // open when the week could not be saved, so callers that go on after
    // the closing look whether the window is still shown.
    virtual void Show(Window window) = 0;
    virtual void Hide(Window window) = 0;
    virtual void Close(Window window) = 0;
};

}  // namespace hrk
