#pragma once
// The About box: names the program and its makers. Any click on it and any
// key that types a character close it; it holds no data.

#include <QDialog>

#include <array>
#include <string_view>

class QLabel;

namespace hrk::app {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);

    // The panels and frame lines are drawn on the box itself; the labels and
    // the picture let clicks through to it.
    QRect shp1() const;  // the green panel behind the licence text
    QRect shp2() const;  // the green panel behind the contact address
    // A label or the picture by its name (lblLegalStuff, lblContact,
    // lblEmail, lblDecoration, imgDecoration, lblCopyright), or nullptr.
    QLabel* Part(std::string_view name) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::array<QLabel*, 6> labels_{};  // in the order of the box's table
};

}  // namespace hrk::app
