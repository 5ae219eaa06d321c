#pragma once
// The History window: the chart of the weeks' hours, the table of the weeks
// (newest first, the week in the sheet on top, marked as not yet logged),
// the sums, and the weekly target. Built each time it opens, on the figures
// of week/history_window.h; modal, and closed by Close or Escape.

#include <QDialog>
#include <array>
#include <exception>
#include <functional>
#include <string_view>

#include "core/program.h"
#include "week/history_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hrk::app {

class HistoryChart;

class FrmHistory : public QDialog {
    Q_OBJECT
public:
    explicit FrmHistory(hrk::Program& program, QWidget* parent = nullptr);

    // The widget of one of this window's controls, or nullptr.
    QWidget* WidgetFor(Control control) const;
    template <typename W = QWidget>
    W* Widget(Control control) const {
        return qobject_cast<W*>(WidgetFor(control));
    }
    // A label by its name (lblAverage, lblWeeksOver, lblTarget, lblNotice), or nullptr.
    QLabel* Part(std::string_view name) const;

    const HistoryView& view() const { return view_; }

    // Anything thrown by a handler inside the window: the window closes and
    // whoever opened it rethrows this at its own event edge.
    std::exception_ptr pendingFailure;

    // Puts the table on the clipboard as typed cells.
    void CopyTable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void SetTabOrder();
    void Wire();
    void Run(const std::function<void()>& handler);
    void Refresh();
    void TargetEdited();

    hrk::Program& program_;
    HistoryView view_;
    HistoryChart* chart_ = nullptr;
    QTableWidget* table_ = nullptr;
    QTableWidget* sums_ = nullptr;
    QLineEdit* target_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* close_ = nullptr;
    std::array<QLabel*, 4> labels_{};
};

}  // namespace hrk::app
