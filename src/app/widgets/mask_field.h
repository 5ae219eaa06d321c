#pragma once
// A text field whose text only the program changes: every character key goes
// to the field's handler and is swallowed, while the caret still shows and
// still moves with the arrows, Home and End. The clock, date and overtime
// fields of the main window.

#include <QLineEdit>

namespace hrk::app {

class MaskField : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskField(QWidget* parent = nullptr);

    // The text of an empty mask ("--:--"). A click that brings the focus into
    // the field while it shows this text puts the caret at 0, where typing
    // fills the mask from its start; otherwise the caret goes where the click
    // put it.
    QString blankText;

signals:
    // The character code of a key that produces a character (kBackspace, kEscape for those two keys).
    void characterTyped(int code);
    // Enter, which the window routes to its default button.
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The focus came with a mouse press that has not been handled yet.
    bool focusFromClick_ = false;
};

}  // namespace hrk::app
