#pragma once
// The AM/PM drop-down list beside each clock field, and what a screen reader
// learns of it. Qt on Linux names a closed drop-down by its current item, so a
// list's accessible name would never reach the accessibility bus; this class
// has an accessible interface of its own that reads out its accessible name
// ("Monday Shift Start AM or PM") with "AM" or "PM" as its value.

#include <QAccessibleWidget>
#include <QComboBox>

namespace hrk::app {

class AmPmBox : public QComboBox {
    Q_OBJECT
public:
    explicit AmPmBox(QWidget* parent = nullptr);
};

// The interface: a combo box by role, its value also as read-only text (the
// form screen readers read a drop-down's value in), and the popup list as its
// one child.
class AmPmBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AmPmBoxAccessible(AmPmBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    // The text interface: the current item, read-only.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox* box() const;
};

}  // namespace hrk::app
