/*
 * Answers a screen reader's questions about a line edit by asking the widget each time; no text,
 * caret or selection is kept here. A factory registered with Qt hands out one FieldAccessible for
 * a line edit. Length, substrings, character rectangles and attribute runs all count in the string
 * that shown() returns, so they agree with each other for a hidden field too.
 */
#include "app/accessibility/field_accessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include "app/widgets/look.h"

namespace hrk::app {
namespace {

QAccessibleInterface* FieldFactory(const QString& className, QObject* object) {
    // Asked for each class from the most derived up: every subclass of the
    // line edit meets this one on its way to the toolkit's.
    if (className == QLatin1String("QLineEdit")) {
        // Null for every other object lets Qt go on to the next factory or to its own interface.
        if (auto* field = qobject_cast<QLineEdit*>(object)) return new FieldAccessible(field);
    }
    return nullptr;
}

}  // namespace

void InstallFieldAccessibility() {
    // The static runs its initializer once, so calling this again does not register the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(FieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

FieldAccessible::FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* FieldAccessible::field() const { return static_cast<QLineEdit*>(widget()); }

QString FieldAccessible::shown() const {
    if (field()->echoMode() == QLineEdit::Normal) return field()->text();
    return field()->displayText();
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is a second base at its own address inside the object. The cast must be
    // made here, as the void pointer no longer tells the caller which base it points to.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString FieldAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return shown();
    return QAccessibleWidget::text(kind);
}

QAccessible::State FieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (field()->isReadOnly()) state.readOnly = true;
    else state.editable = true;
    if (field()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0; any other index, or no selection, reports 0
    // to 0.
    if (selectionIndex != 0 || !field()->hasSelectedText()) return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + field()->selectionLength();
}

int FieldAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void FieldAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void FieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    // The line edit wants a start and a length: offsets 2 and 5 select 3 characters. An end before
    // the start gives a negative length, which selects leftwards.
    field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const { return field()->cursorPosition(); }

void FieldAccessible::setCursorPosition(int position) { field()->setCursorPosition(position); }

QString FieldAccessible::text(int startOffset, int endOffset) const {
    // Offsets 5 and 4 would make a length of -1, which mid() takes as everything up to the end.
    if (startOffset > endOffset) return {};
    return shown().mid(startOffset, endOffset - startOffset);
}

int FieldAccessible::characterCount() const { return static_cast<int>(shown().size()); }

QRect FieldAccessible::characterRect(int offset) const {
    const QString text = shown();
    if (offset < 0 || offset >= text.size()) return {};
    // Where the style writes the text, placed as the field aligns it; a
    // field whose text is wider than its room is not scrolled here.
    const QFontMetrics metrics(field()->font());
    const QRect room = FieldRoom(field());
    const int width = metrics.horizontalAdvance(text);
    int left = room.left();
    // Resolves leading and trailing alignment to a real side, so a right-to-left field is measured
    // from the correct edge.
    const Qt::Alignment align = QStyle::visualAlignment(field()->layoutDirection(), field()->alignment());
    // In a room 100 wide, a text 40 wide starts 30 in when centred. On the right, QRect::right()
    // is the last pixel inside, hence the + 1: a room from 10 has right() 109, and the text starts
    // at 70.
    if (align & Qt::AlignHCenter) left += (room.width() - width) / 2;
    else if (align & Qt::AlignRight) left = room.right() + 1 - width;
    const int x = left + metrics.horizontalAdvance(text.left(offset));
    const int top = room.top() + (room.height() - metrics.height()) / 2;
    const QRect local(x, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local)) return -1;
    return field()->cursorPositionAt(local);
}

// A line edit scrolls to keep its caret in sight, so placing the caret brings the start into view;
// the end is not used.
void FieldAccessible::scrollToSubstring(int startIndex, int) { field()->setCursorPosition(startIndex); }

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of the field's own look over all of its text.
    const int count = characterCount();
    // The offset just after the last character is accepted, since the caret can stand there:
    // "08:30" answers 0 to 5 for offsets 0 through 5. Beyond that, -1 for both ends marks no run.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

}  // namespace hrk::app
