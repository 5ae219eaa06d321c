#include "app/mask_field.h"

#include <QKeyEvent>

namespace hrk::app {

bool IsWindowShortcut(const QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::ControlModifier && (event->key() == Qt::Key_C || event->key() == Qt::Key_V);
}

namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Keys that only move the caret or the selection.
bool IsCaretMovement(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
        default:
            return event->matches(QKeySequence::SelectAll);
    }
}

}  // namespace

MaskField::MaskField(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool MaskField::event(QEvent* event) {
    // A line edit claims the standard editing shortcuts for itself; here none
    // of them edits, so the window's shortcuts (Ctrl+C, Ctrl+V) go first.
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void MaskField::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (IsCaretMovement(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit characterTyped(8);
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        // Alt+letter access keys belong to the window; Ctrl combinations would
        // only be the line edit's own editing, which is closed here.
        if (event->modifiers() & Qt::AltModifier) event->ignore();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && event->key() != Qt::Key_Delete) {
        emit characterTyped(static_cast<int>(text.at(0).unicode()));
    }
    // Everything else (Delete, function keys) changes nothing.
}

void MaskField::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignCenter);
    setDragEnabled(false);
}

void ResultBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

bool ResultBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

NotesField::NotesField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool NotesField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void NotesField::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event) && enterRunsDefault && !(event->modifiers() & Qt::ShiftModifier)) {
        emit enterPressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesField::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    emit clicked();
}

}  // namespace hrk::app
