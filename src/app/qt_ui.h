#pragma once
// The toolkit port implemented with Qt Widgets.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace hrk::app {

class FrmMain;

// The message box that shows one of the program's messages, not yet shown.
std::unique_ptr<QMessageBox> NewMessageBox(const Message& message, QWidget* parent = nullptr);

class QtUi : public Ui {
public:
    explicit QtUi(FrmMain& main) : main_(main) {}

    void Beep() override;
    Button Ask(const Message& message) override;
    void SetFocus(Control control) override;
    int Caret(Control control) override;
    void SetCaret(Control control, int position) override;
    bool IsShown(Window window) override;
    void SetDefaultButton(std::optional<Control> button) override;
    void OpenInViewer(const std::string& file) override;
    Date Today() override;
    void Show(Window window) override;
    void Hide(Window window) override;
    void Close(Window window) override;

    // For tests: the next message boxes are answered with these buttons
    // without being shown; each message asked is recorded.
    void SetNextAnswer(Button button) { answers_.push_back(button); }
    std::vector<Message> asked;
    int beeps = 0;
    std::optional<Date> today;  // for tests; the system clock otherwise

    QDialog* prefsWindow() const { return prefs_; }
    QDialog* aboutBox() const { return about_; }

private:
    FrmMain& main_;
    std::deque<Button> answers_;
    QDialog* prefs_ = nullptr;
    QDialog* about_ = nullptr;
};

}  // namespace hrk::app
