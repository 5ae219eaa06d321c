#pragma once
// The toolkit port implemented with Qt Widgets.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace hrk {
struct MainWindow;
}

namespace hrk::app {

// What the port asks of the main window. The window holds its port, so the
// port knows the window only through this, not through the window's header.
class MainWindowSide {
public:
    virtual QWidget& widget() = 0;
    virtual MainWindow& program() = 0;
    virtual bool HasEnded() const = 0;
    virtual bool IsEnding() const = 0;
    virtual void Refresh() = 0;
    virtual void RefreshControl(Control control) = 0;
    virtual void Run(const std::function<void()>& handler) = 0;
    virtual void SetCalculateIsDefault(bool isDefault) = 0;
    virtual QWidget* WidgetFor(Control control) const = 0;

protected:
    ~MainWindowSide() = default;
};

// The message box that shows one of the program's messages, not yet shown.
std::unique_ptr<QMessageBox> NewMessageBox(const Message& message, QWidget* parent = nullptr);

// For tests: installed on the toolkit (QtUi::SetRecorder), it records each
// message asked and each beep, and gives the queued answers in place of the
// user's without showing the box. Without one nothing is recorded.
struct UiRecorder {
    void SetNextAnswer(Button button) { answers.push_back(button); }
    std::vector<Message> asked;
    int beeps = 0;
    std::deque<Button> answers;
};

class QtUi : public Ui {
public:
    explicit QtUi(MainWindowSide& main) : main_(main) {}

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

    // The beeps so far: a refused key is known by the beep its handler gives.
    int BeepCount() const { return beepCount_; }
    // How many messages have been shown (or answered by a recorder).
    int AskCount() const { return askCount_; }
    void SetRecorder(UiRecorder* recorder) { recorder_ = recorder; }
    std::optional<Date> today;  // for tests; the system clock otherwise

    QDialog* prefsWindow() const { return prefs_; }
    QDialog* aboutBox() const { return about_; }
    QDialog* historyWindow() const { return history_; }

private:
    MainWindowSide& main_;
    UiRecorder* recorder_ = nullptr;
    int beepCount_ = 0;
    int askCount_ = 0;
    QDialog* prefs_ = nullptr;
    QDialog* about_ = nullptr;
    QDialog* history_ = nullptr;
};

}  // namespace hrk::app
