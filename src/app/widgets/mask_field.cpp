#include "app/widgets/mask_field.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/accessibility/field_accessible.h"
#include "app/widgets/field_keys.h"
#include "core/ui.h"

namespace hrk::app {
namespace {

// Keys that only move the caret or the selection.
bool IsCaretMovement(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: return !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
        default: return false;
    }
}

// The whole text is selected as the focus comes in by the keyboard, and no
// longer as it leaves. A screen reader hears of either before it hears of
// the focus, and says "--:-- selected" before the field and "Text
// unselected" after it; it reads the selection with the field anyway. While
// one listens, the field's text control keeps those two changes to itself,
// and the field is drawn again once they are made.
class QuietSelection {
public:
    explicit QuietSelection(QLineEdit* field) : field_(field) {
        if (!QAccessible::isActive()) return;
        for (QObject* child : field->children()) {
            if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) {
                control_ = child;
                control_->blockSignals(true);
                break;
            }
        }
    }
    ~QuietSelection() {
        if (!control_) return;
        control_->blockSignals(false);
        field_->update();
    }
    QuietSelection(const QuietSelection&) = delete;
    QuietSelection& operator=(const QuietSelection&) = delete;

private:
    QLineEdit* field_;
    QObject* control_ = nullptr;
};

}  // namespace

MaskField::MaskField(QWidget* parent) : QLineEdit(parent) {
    InstallFieldAccessibility();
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
        emit characterTyped(kEscape);
        return;
    }
    if (IsCaretMovement(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit characterTyped(kBackspace);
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

void MaskField::focusInEvent(QFocusEvent* event) {
    // The toolkit gives the focus before it hands the press to the field.
    focusFromClick_ = event->reason() == Qt::MouseFocusReason;
    const QuietSelection quiet(this);
    QLineEdit::focusInEvent(event);
}

void MaskField::focusOutEvent(QFocusEvent* event) {
    const QuietSelection quiet(this);
    QLineEdit::focusOutEvent(event);
}

void MaskField::mousePressEvent(QMouseEvent* event) {
    const bool arriving = focusFromClick_;
    focusFromClick_ = false;
    QLineEdit::mousePressEvent(event);
    if (arriving && !blankText.isEmpty() && text() == blankText) {
        deselect();
        setCursorPosition(0);
    }
}

void MaskField::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click would paste the X11 selection into the mask.
    if (event->button() == Qt::MiddleButton) return;
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace hrk::app
