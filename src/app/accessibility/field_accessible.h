#pragma once
// What a screen reader learns of the program's one-line fields (the clock,
// date and overtime masks, the result boxes, the fields of Preferences). The
// toolkit's own interface for a line edit reports the text's attributes as
// runs of no length, and Orca, which builds the line it speaks from those
// runs, then stops one character short ("08:3" for "08:30"). This interface
// reports one run over the whole text and is otherwise the field as it is:
// its name, description, value, caret and selection. Text goes in only
// through the keys, as the fields' own handlers allow, never from outside.

#include <QAccessibleWidget>

class QLineEdit;

namespace hrk::app {

// Makes every line edit of the program use FieldAccessible. Call before a
// field is first asked for its interface (Qt keeps the first it gets).
void InstallFieldAccessibility();

class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLineEdit* field() const;
    // What the field shows: its text, or bullets for a hidden one.
    QString shown() const;
};

}  // namespace hrk::app
