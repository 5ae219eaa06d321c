#pragma once
// The About box: names the program and its makers. Any click on it and any
// key that types a character close it; it holds no data.

#include <QDialog>

class QLabel;

namespace hrk::app {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);

    // The elements, by their names. The panels and frame lines are drawn on
    // the box itself; the labels and the picture let clicks through to it.
    QRect shp1() const;  // the green panel behind the licence text
    QRect shp2() const;  // the green panel behind the contact address
    QLabel* lblLegalStuff = nullptr;
    QLabel* lblContact = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblDecoration = nullptr;
    QLabel* imgDecoration = nullptr;
    QLabel* lblCopyright = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace hrk::app
