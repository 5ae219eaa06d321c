#pragma once
// The main window's result and day-name boxes.

#include <QLineEdit>

namespace hrk::app {

// A read-only box that only reports clicks (the result and day-name boxes).
class ResultBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace hrk::app
