#include "app/mask_field.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
            return false;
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
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit characterTyped(27);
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
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        // Alt+letter access keys belong to the window.
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+letter types a control character (Ctrl+H is Backspace), which
        // the handler refuses with a beep like any other.
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
            emit characterTyped(event->key() - Qt::Key_A + 1);
        }
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && event->key() != Qt::Key_Delete) {
        emit characterTyped(static_cast<int>(text.at(0).unicode()));
    }
    // Everything else (Delete, function keys) changes nothing.
}

void MaskField::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

void MaskField::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click would paste the X11 selection into the mask.
    if (event->button() == Qt::MiddleButton) return;
    QLineEdit::mouseReleaseEvent(event);
}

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
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace hrk::app
