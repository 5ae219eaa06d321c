#pragma once
// Text fields whose text only the program changes: every character key goes
// to the field's handler and is swallowed, while the caret still shows and
// still moves with the arrows, Home and End.

#include <QLineEdit>
#include <QPlainTextEdit>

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The focus came with a mouse press that has not been handled yet.
    bool focusFromClick_ = false;
};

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

// The weekly notes: freely editable up to maxLength characters as the session
// file stores them (a line break is CR LF there), but Enter runs the window's
// default button while there is one, and the window's Ctrl+C and Ctrl+V win
// over copy and paste. What would go past the limit is refused before it is
// inserted, so the notes already there never lose their end and undo stays
// whole.
class NotesField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotesField(QWidget* parent = nullptr);
    bool enterRunsDefault = true;
    int maxLength = 1000;

signals:
    void clicked();
    void enterPressed();
    // Typing or pasting met the limit.
    void refused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Characters that may still be inserted in place of the selection.
    int Room() const;
};

// The length of notes as the session file stores them: a character beyond
// the basic plane counts once, a line break twice (CR LF).
int RecordLength(const QString& text);
// The longest start of text whose record length is at most limit.
QString CutToRecordLength(const QString& text, int limit);

// True for the window's own shortcuts, which no text field may claim.
bool IsWindowShortcut(const QKeyEvent* event);

}  // namespace hrk::app
