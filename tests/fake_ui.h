/*
 * Records what the code under test asks of the toolkit, so a test can check both the resulting
 * state and the order of effects in one event list. Calls that act append a line to that list,
 * while plain queries and the default button leave no trace there. The callbacks run inside the
 * call that triggers them, after the state and the event are stored, so whatever they do is logged
 * after its cause. A free helper sets the clock fields' markers directly on the sheet, without
 * going through the fake.
 */
#pragma once
// A recording stand-in for the toolkit. Like the real one it runs the focus
// handler of a control that receives the focus (onFocus), and it answers
// message boxes from a queue given in advance.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/controls.h"
#include "core/program.h"
#include "core/ui.h"

namespace hrk::test {

std::string Name(Control control);

class FakeUi : public Ui {
public:
    void Beep() override {
        ++beeps;
        events.push_back("beep");
    }
    Button Ask(const Message& message) override {
        messages.push_back(message);
        events.push_back("ask " + message.title);
        // Runs before the queue is looked at, so the callback can still queue the answer to this
        // very message.
        if (onAsk) onAsk(message);
        // An empty queue is no error: the message's own default button is the answer.
        if (answers.empty()) return message.defaultButton;
        const Button answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void SetFocus(Control control) override {
        // Stored before the handler runs, so a handler that moves the focus again has the last
        // word.
        focus = control;
        events.push_back("focus " + Name(control));
        if (onFocus) onFocus(control);
    }
    // A control whose caret was never set reads as 0, because the map lookup inserts a zero.
    int Caret(Control control) override { return carets[Key(control)]; }
    void SetCaret(Control control, int position) override {
        carets[Key(control)] = position;
        events.push_back("caret " + Name(control) + " " + std::to_string(position));
    }
    bool IsShown(Window window) override { return shown[static_cast<int>(window)]; }
    void SetDefaultButton(std::optional<Control> button) override { defaultButton = button; }
    void OpenInViewer(const std::string& file) override {
        opened.push_back(file);
        events.push_back("open " + file);
    }
    Date Today() override { return today; }
    void Show(Window window) override {
        shown[static_cast<int>(window)] = true;
        events.push_back("show " + std::to_string(static_cast<int>(window)));
        if (onShow) onShow(window);
    }
    void Hide(Window window) override {
        shown[static_cast<int>(window)] = false;
        events.push_back("hide " + std::to_string(static_cast<int>(window)));
    }
    void Close(Window window) override {
        shown[static_cast<int>(window)] = false;
        events.push_back("close " + std::to_string(static_cast<int>(window)));
        if (onClose) onClose(window);
    }

    // Appends to the queue: after Yes and then No are queued, the first Ask gets Yes and the
    // second No.
    void SetNextAnswer(Button button) { answers.push_back(button); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const Message& m : messages) titles.push_back(m.title);
        return titles;
    }

    int beeps = 0;
    std::vector<Message> messages;
    std::vector<std::string> events;
    std::deque<Button> answers;
    std::optional<Control> focus;
    std::optional<Control> defaultButton = Control{ControlId::cmdCalculate, 0};
    std::map<std::pair<int, int>, int> carets;
    // Indexed by the numeric value of Window, which must therefore stay within 0 to 3.
    bool shown[4] = {true, false, false, false};
    std::vector<std::string> opened;
    // Fixed, so that results do not depend on the day the tests run; a test may assign another
    // date.
    Date today{2026, 12, 22};
    std::function<void(Control)> onFocus;
    std::function<void(const Message&)> onAsk;
    std::function<void(Window)> onShow;   // e.g. a modal window's user
    std::function<void(Window)> onClose;  // e.g. the main window's closing

private:
    // Includes the index, so controls of an array that share an id keep separate carets.
    static std::pair<int, int> Key(Control c) { return {static_cast<int>(c.id), c.index}; }
};

inline std::string Name(Control control) {
    return std::string(RowOf(control.id).name) + "(" + std::to_string(control.index) + ")";
}

// Sets the focus markers as the clock fields' focus handlers do, for tests of
// layers that do not link the editing handlers.
inline void MarkClockFocus(Program& program, Control control) {
    const ControlRow& row = RowOf(control.id);
    if (row.part != EntryPart::Clock) return;
    const EntryKind kind = row.kind;
    for (int d = 0; d < kDays; ++d) {
        // Clearing every marker first leaves at most one set; a control that is not a clock field
        // returned above and changes none.
        for (EntryKind k : kEntryKinds) program.sheet.Entry(k, d).tag.clear();
    }
    program.sheet.Entry(kind, control.index).tag = FocusMarker(kind, control.index);
}

}  // namespace hrk::test
