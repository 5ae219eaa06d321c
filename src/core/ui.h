#pragma once
// The one narrow door to the windowing toolkit. The handlers and procedures
// see only this; app/ implements it with Qt and the tests with a recording fake.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "core/translatable.h"

namespace hrk {

enum class Window : std::uint8_t { Main, Prefs, About, History };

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
    // frmHistory
    picHistoryChart,  // a bar for each week
    grdHistory,       // a row for each week
    grdHistorySums,   // the last 4, 13 and 52 weeks and the whole log
    txtWeeklyTarget,  // hours a week; 0 for none
    cmdCopyHistory,
    cmdCloseHistory,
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

// A value put into a text. A value that is itself one of the program's
// texts (a day's name) names the catalogues' context it is translated in; a
// file name or a number names none and stays as it is.
struct PhraseValue {
    std::string text;
    const char* context = nullptr;
    friend bool operator==(const PhraseValue&, const PhraseValue&) = default;
};

// How a text the user reads was put together, for the toolkit to translate:
// its English source with %1, %2 ... where the values go. The source is the
// key of the catalogues (context kMessageContext), so it stays as it is.
struct Phrase {
    std::string source;
    std::vector<PhraseValue> values;
    friend bool operator==(const Phrase&, const Phrase&) = default;
};

// The catalogues' context of every text below the toolkit.
inline constexpr const char* kMessageContext = "Message";

// The source with its values put in: the English text.
std::string Fill(std::string_view source, const std::vector<PhraseValue>& values);

struct Message {
    Message() = default;
    Message(std::string text_, std::string title_, Icon icon_ = Icon::Exclamation, Buttons buttons_ = Buttons::Ok,
            Button defaultButton_ = Button::Ok)
        : text(std::move(text_)),
          title(std::move(title_)),
          icon(icon_),
          buttons(buttons_),
          defaultButton(defaultButton_) {}

    std::string text;  // lines joined by CR LF
    std::string title;
    Icon icon = Icon::Exclamation;
    Buttons buttons = Buttons::Ok;
    Button defaultButton = Button::Ok;
    // The text's sources and values, one after the other, where it has
    // values or is put together; without them the text is its own source.
    // The title is always its own.
    std::vector<Phrase> phrases;
    // Two messages are the same when they read the same.
    friend bool operator==(const Message& a, const Message& b) {
        return a.text == b.text && a.title == b.title && a.icon == b.icon && a.buttons == b.buttons &&
               a.defaultButton == b.defaultButton;
    }
    // Sets the text from its source and values.
    void Say(std::string source, std::vector<PhraseValue> values) {
        text = Fill(source, values);
        phrases = {Phrase{std::move(source), std::move(values)}};
    }
    // Puts a line of its own after the text.
    void Append(std::string source) {
        if (phrases.empty()) phrases.push_back(Phrase{text, {}});
        text += source;
        phrases.push_back(Phrase{std::move(source), {}});
    }
    // Puts a line of its own before the text.
    void Prepend(std::string source) {
        if (phrases.empty()) phrases.push_back(Phrase{text, {}});
        text = source + text;
        phrases.insert(phrases.begin(), Phrase{std::move(source), {}});
    }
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
