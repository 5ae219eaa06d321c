#pragma once
// The preferences window. It shows the held preferences record, writes every
// edit straight back into it and leaves the decisions to the handlers of
// week/preferences_window.h; after each handler it shows the record again.
// It does not close itself: CANCEL and OK close it through the toolkit port.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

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

    // The widget of one of this window's controls, or nullptr.
    QWidget* WidgetFor(Control control) const;
    // Shows the record as it stands.
    void Refresh();

    // The controls, by their names.
    QGroupBox* fraDefaultAMPM = nullptr;
    std::array<QGroupBox*, 4> fraAMPM{};
    std::array<QRadioButton*, 4> optAM{};
    std::array<QRadioButton*, 4> optPM{};
    QGroupBox* fraLunchYesNo = nullptr;
    QRadioButton* optLunchYes = nullptr;
    QRadioButton* optLunchNo = nullptr;
    QGroupBox* fraDays = nullptr;
    std::array<QCheckBox*, kDays> chkDayOfWeek{};
    QGroupBox* Frame2 = nullptr;  // "Wage Calculation": whether to work out the pay, and the rates
    QRadioButton* optCalculatePay = nullptr;
    QRadioButton* optDontCalculatePay = nullptr;
    QLabel* lblPay = nullptr;
    QLineEdit* txtPay = nullptr;
    QLabel* lblOvertimePay = nullptr;
    QLineEdit* txtOvertimePay = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Auto Deduct Lunch": a fixed lunch time taken off each week
    QLabel* Label2 = nullptr;     // the caption of txtMinutesToDeduct
    QLineEdit* txtMinutesToDeduct = nullptr;
    QGroupBox* Frame3 = nullptr;  // "Max Log File Size": how many weeks the log keeps
    QLabel* Label3 = nullptr;     // the caption of txtMaxLogSize
    QLineEdit* txtMaxLogSize = nullptr;
    QGroupBox* fraTime = nullptr;
    QRadioButton* optTwelveHr = nullptr;
    QRadioButton* optTwentyFourHr = nullptr;
    QGroupBox* fraFormat = nullptr;
    QRadioButton* optDecimalFormat = nullptr;
    QRadioButton* optHmFormat = nullptr;
    QLabel* Label1 = nullptr;  // the note that the preferences take effect at the next CLEAR ALL
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // A corrupt file met by a handler inside the window: the window closes
    // and whoever opened it rethrows this at its own event edge, because an
    // exception must not cross Qt's event loop.
    std::optional<CorruptFile> pendingCorruptFile;

public slots:
    // Escape and a window manager's close run CANCEL, so that no unsaved edit
    // stays in the record after the window is gone.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    // Names and label relations for screen readers.
    void NameForScreenReaders();
    void SetTabOrder();
    void Wire();
    // Runs one handler, then shows the record, while the window still has one.
    void Run(const std::function<void()>& handler);
    bool FilterKey(QLineEdit* field, QKeyEvent* event);
    bool MoveWithinPair(QRadioButton* button, QKeyEvent* event);
    QRadioButton* PartnerOf(QRadioButton* button) const;

    hrk::Program& program_;
    bool centred_ = false;
};

}  // namespace hrk::app
