/*
 * A centred, read-only line edit that turns mouse presses into a signal and leaves the window's
 * shortcuts to the window.
 */
#include "app/widgets/result_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "app/accessibility/field_accessible.h"
#include "app/widgets/field_keys.h"

namespace hrk::app {

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    InstallFieldAccessibility();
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
        // Ignored, the key goes on to be matched as a shortcut; QLineEdit might claim it for
        // editing.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

}  // namespace hrk::app
