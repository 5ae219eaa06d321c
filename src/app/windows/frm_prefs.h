#pragma once
// The preferences window. It shows the held preferences record, writes every
// edit straight back into it and leaves the decisions to the handlers of
// week/preferences_window.h; after each handler it shows the record again.
// It does not close itself: CANCEL and OK close it through the toolkit port.

#include <QDialog>
#include <array>
#include <functional>
#include <exception>
#include <optional>
#include <string_view>

#include "app/windows/frm_prefs_table.h"
#include "core/program.h"
#include "storage/corrupt_file.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hrk::app {

class FrmPrefs : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrefs(hrk::Program& program, QWidget* parent = nullptr);

    // The widgets are the window's own; others reach them through the
    // control table. The widget of one of this window's controls, or nullptr:
    QWidget* WidgetFor(Control control) const;
    // the same as the class it is built as (nullptr for another class).
    template <typename W = QWidget>
    W* Widget(Control control) const {
        return qobject_cast<W*>(WidgetFor(control));
    }
    // Any element of the window by its name and index (the frames and
    // labels too), or nullptr.
    QWidget* Part(std::string_view name, int index = 0) const;
    template <typename W>
    W* Part(std::string_view name, int index = 0) const {
        return qobject_cast<W*>(Part(name, index));
    }
    // Shows the record as it stands.
    void Refresh();

    // A corrupt file met by a handler inside the window: the window closes
    // and whoever opened it rethrows this at its own event edge, because an
    // exception must not cross Qt's event loop.
    std::optional<CorruptFile> pendingCorruptFile;
    // Anything else thrown by a handler inside the window goes the same way,
    // so that the main window's edge puts its week back and tells it.
    std::exception_ptr pendingFailure;

public slots:
    // Escape and a window manager's close run CANCEL, so that no unsaved edit
    // stays in the record after the window is gone.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Look;
    void BuildWidgets();
    // Makes one element of the window's table inside its parent.
    QWidget* Build(const prefs_table::Element& element, QWidget* parent, const Look& look);
    void Keep(const prefs_table::Element& element, QWidget* widget);
    void SetTabOrder();
    void Wire();
    // Runs one handler, then shows the record, while the window still has one.
    void Run(const std::function<void()>& handler);
    bool FilterKey(QLineEdit* field, QKeyEvent* event);
    bool MoveWithinPair(QRadioButton* button, QKeyEvent* event);
    QRadioButton* PartnerOf(QRadioButton* button) const;

    // Every element, in the order of the window's table.
    std::array<QWidget*, prefs_table::kElementCount> built_{};
    // The controls, by their names.
    std::array<QRadioButton*, 4> optAM{};
    std::array<QRadioButton*, 4> optPM{};
    QRadioButton* optLunchYes = nullptr;
    QRadioButton* optLunchNo = nullptr;
    std::array<QCheckBox*, kDays> chkDayOfWeek{};
    QRadioButton* optCalculatePay = nullptr;
    QRadioButton* optDontCalculatePay = nullptr;
    QLabel* lblPay = nullptr;
    QLineEdit* txtPay = nullptr;
    QLabel* lblOvertimePay = nullptr;
    QLineEdit* txtOvertimePay = nullptr;
    QLineEdit* txtMinutesToDeduct = nullptr;
    QLineEdit* txtMaxLogSize = nullptr;
    QRadioButton* optTwelveHr = nullptr;
    QRadioButton* optTwentyFourHr = nullptr;
    QRadioButton* optDecimalFormat = nullptr;
    QRadioButton* optHmFormat = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    hrk::Program& program_;
    bool centred_ = false;
};

}  // namespace hrk::app
