#pragma once
// A toolkit port that shows nothing and records nothing, so a benchmark
// measures the program and not its fake: every box takes its default button
// and every control reports one fixed caret, which lets the same keystroke
// be repeated.

#include <optional>
#include <string>

#include "core/ui.h"

namespace hrk::bench {

class QuietUi : public Ui {
public:
    explicit QuietUi(int caret = 0) : caret_(caret) {}
    void Beep() override {}
    Button Ask(const Message& m) override { return m.defaultButton; }
    void SetFocus(Control) override {}
    int Caret(Control) override { return caret_; }
    void SetCaret(Control, int) override {}
    bool IsShown(Window) override { return true; }
    void SetDefaultButton(std::optional<Control>) override {}
    void OpenInViewer(const std::string&) override {}
    Date Today() override { return {2026, 12, 21}; }
    void Show(Window) override {}
    void Hide(Window) override {}
    void Close(Window) override {}

private:
    int caret_;
};

}  // namespace hrk::bench
