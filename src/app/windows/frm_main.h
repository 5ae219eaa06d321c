#pragma once
// The main window: shows the week sheet, turns Qt events into calls of the
// named handlers, and refreshes its widgets from the records afterwards.

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "app/windows/frm_main_table.h"
#include "app/windows/main_window_handlers.h"
#include "app/windows/qt_ui.h"
#include "core/controls.h"
#include "core/program.h"
#include "week/autosave.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace hrk::app {

class MaskField;
class NotesField;
class ResultBox;

// The timer of saving as the user goes: one single-shot QTimer.
class AutosaveQTimer : public AutosaveTimer {
public:
    AutosaveQTimer() { timer.setSingleShot(true); }
    void Start(std::chrono::milliseconds delay) override { timer.start(delay); }
    void Stop() override { timer.stop(); }
    QTimer timer;
};

using main_table::MenuItem;

// The widgets of the main window's controls, one slot for each control of
// the control table's rows of that window, and each index of its array. A
// control added to the table has its slot here without more ado.
class ControlWidgets {
public:
    // The widget of control, nullptr for a control of another window, an
    // index past its array's end or one not built yet.
    QWidget* At(Control control) const;
    void Keep(Control control, QWidget* widget);
    // The control a widget shows, if it is one of these.
    std::optional<Control> ControlOf(const QObject* widget) const;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Where each row's slots begin (kNone for other windows' rows), and how many there are in all.
    static constexpr auto kFirst = [] {
        std::array<std::size_t, kControls.size()> first{};
        std::size_t next = 0;
        for (std::size_t i = 0; i < kControls.size(); ++i) {
            first[i] = kControls[i].window == Window::Main ? next : kNone;
            if (kControls[i].window == Window::Main) next += static_cast<std::size_t>(kControls[i].count);
        }
        return first;
    }();
    static constexpr std::size_t kSlots = [] {
        std::size_t n = 0;
        for (const ControlRow& row : kControls) {
            if (row.window == Window::Main) n += static_cast<std::size_t>(row.count);
        }
        return n;
    }();
    static std::size_t SlotOf(Control control);

    std::array<QWidget*, kSlots> widgets_{};
};

class FrmMain : public QMainWindow, public MainWindowSide {
    Q_OBJECT
public:
    // folder is the working directory that holds the program's files.
    explicit FrmMain(const std::filesystem::path& folder = ".");
    ~FrmMain() override;

    // Shows the window and restores the week or starts a new one. Returns
    // false when the program ended on the way (a corrupt file was reported).
    bool Start();

    // What the toolkit port runs the handlers on (QtUi opens the other
    // windows on it); the tests read and set the records here too.
    QWidget& widget() override { return *this; }
    MainWindow& program() override { return program_; }
    // The window's toolkit port, for the tests and benchmarks: the date it
    // takes as today, the recorder of its boxes, the window it has open.
    QtUi& ui() { return ui_; }
    bool HasEnded() const override { return ended_; }
    // The program is being ended from outside (a signal, the desktop session
    // ending): no box is shown and no window opened from here on.
    bool IsEnding() const override { return ending_; }

    // For the tests: whether the week is being saved as the user goes,
    // whether the pause before a save runs, and that pause ending now, as
    // its timer ends it.
    bool AutosaveActive() const { return autosave_.IsActive(); }
    bool autosaveTimerRunning() const { return autosaveTimer_.timer.isActive(); }
    void EndAutosavePause() { AutosavePauseEnded(); }

    // Saves the week as the closing does, without asking anything (a failure
    // goes to stderr), and ends the program, whatever box or window is open.
    void EndWithoutAsking();
    // Another copy was started in this folder: this window comes to the front.
    void BringToFront();

    // Shows the records as they stand.
    void Refresh() override;
    // Shows the records as they stand, bringing in step only the widgets
    // whose part of the sheet differs from what they were last set to show.
    void RefreshChanged();
    // Brings one widget in step with its record (the caret stays where it is).
    void RefreshControl(Control control) override;
    // Runs one handler at the event edge: a corrupt file reported on the way
    // ends the program there, after its closing steps; then shows what changed.
    void Run(const std::function<void()>& handler) override;
    void SetCalculateIsDefault(bool isDefault) override;
    bool CalculateIsDefault() const { return calculateIsDefault_; }

    // The widgets are the window's own; others reach them through the
    // control table. The widget of one of this window's controls, or nullptr:
    QWidget* WidgetFor(Control control) const override;
    // the same as the class it is built as (nullptr for another class).
    template <typename W = QWidget>
    W* Widget(Control control) const {
        return qobject_cast<W*>(WidgetFor(control));
    }
    // The captions the sheet switches: a day's name and the overtime's.
    QLabel* DayCaption(int day) const { return lblDay[day]; }
    QLabel* OvertimeCaption() const { return lblOvertime; }
    QAction* Action(MenuItem item) const { return actions_[static_cast<std::size_t>(item)]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MainWindowHandlers;
    struct Look;
    void BuildWidgets();
    // Makes one element of the window's table and keeps it under its name.
    QWidget* Build(const main_table::Element& element, const Look& look);
    // The widget of an element's kind, with what only that kind has.
    QWidget* New(const main_table::Element& element, const Look& look);
    void Keep(const main_table::Element& element, QWidget* widget);
    void LabelFields(const std::array<QWidget*, main_table::kElementCount>& built);
    // Shrinks the captions and the boxes' texts that do not fit their room
    // in the faces this system has.
    void FitTexts();
    void BuildMenus();
    void SetTabOrder();
    void Wire();
    void WireMask(MaskField* field, Control control);
    // The fields' keys, clicks and edits; the buttons and menu items.
    void WireFields();
    void WireCommands();
    void CommentEdited();
    // A corrupt file found by a handler: reported, and the program ends
    // unless the user kept the window open.
    void EndForCorruptFile(const CorruptFile& corrupt);
    // A handler or the closing stopped on something thrown below: stderr,
    // and a box unless the program is ending.
    void TellInterrupted(const std::string& reason);
    // The timer of saving as the user goes ran out.
    void AutosavePauseEnded();
    // A failed save as the user goes, told in a box once, not at every pause;
    // the closing tells again.
    void TellAutosaveFailure(const Message& message, bool first);
    // What eventFilter does: the wheel kept from closed selectors, and the
    // focus handlers.
    bool FilterEvent(QObject* watched, QEvent* event);
    // Enables or disables one widget, noting where Qt hands the focus on.
    void SetEnabled(QWidget* widget, bool enabled);
    // True when the widget of `control` was last set to show what the sheet now holds.
    bool ShowsAsRecorded(Control control);
    void RefreshEach(bool onlyChanged);

    // The widgets of the controls, each as the class it is built as.
    MaskField* ClockField(int k, int d) const;
    QComboBox* Selector(int k, int d) const;
    MaskField* Mask(ControlId id) const;
    ResultBox* Result(ControlId id, int i = 0) const;
    QPushButton* Button(ControlId id) const;
    NotesField* Notes() const;

    ControlWidgets widgets_;
    std::array<QLabel*, kDays> lblDay{};
    QLabel* lblOvertime = nullptr;
    std::array<QAction*, main_table::kMenuItemCount> actions_{};

    QtUi ui_;
    MainWindowHandlers handlers_{*this, autosave_};
    MainWindow program_;
    AutosaveQTimer autosaveTimer_;
    Autosave autosave_{program_, autosaveTimer_};
    bool calculateIsDefault_ = true;
    QPointer<QWidget> focusHandedOn_;  // where Qt moved the focus from a field switched off
    bool refreshing_ = false;
    // What the widgets were last set to show, part by part; of use once every
    // widget has been set (everyWidgetShown_). Only the shown parts count.
    WeekSheet shown_;
    bool everyWidgetShown_ = false;
    bool closed_ = false;
    bool ended_ = false;
    bool ending_ = false;
};

}  // namespace hrk::app
