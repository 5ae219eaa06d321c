/*
 * Classifies key presses for text fields.
 */
#include "app/widgets/field_keys.h"

#include <QKeyEvent>

namespace hrk::app {

bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

bool IsWindowShortcut(const QKeyEvent* event) {
    // The keypad flag is dropped, but the rest must match exactly: Ctrl+Shift+C is not a shortcut
    // here.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::ControlModifier && (event->key() == Qt::Key_C || event->key() == Qt::Key_V);
}

}  // namespace hrk::app
