/*
 * Gives the AM/PM drop-down an accessible interface of its own in place of Qt's. The first box
 * constructed registers a factory with QAccessible; when Qt asks for a box's interface, the
 * factory matches the class name and returns an AmPmBoxAccessible. That object answers from the
 * live widget and keeps no state of its own. Whether the popup's view is visible decides both the
 * state reported and what an action does.
 */
#include "app/widgets/am_pm_box.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace hrk::app {
namespace {

// A null result leaves the object to the other factories and to Qt's own interfaces.
QAccessibleInterface* AmPmBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(AmPmBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<AmPmBox*>(object)) return new AmPmBoxAccessible(box);
    }
    return nullptr;
}

}  // namespace

AmPmBox::AmPmBox(QWidget* parent) : QComboBox(parent) {
    // Before the first list is asked for its interface, which Qt then keeps.
    static const bool installed = [] {
        QAccessible::installFactory(AmPmBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

AmPmBoxAccessible::AmPmBoxAccessible(AmPmBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

// The cast holds because the constructor takes nothing but an AmPmBox.
QComboBox* AmPmBoxAccessible::box() const { return static_cast<QComboBox*>(widget()); }

void* AmPmBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast to the second base must come before the conversion to void*, since that base may
    // lie at another address within the object.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AmPmBoxAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: return box()->accessibleName();
        case QAccessible::Value: return box()->currentText();
        default: return QAccessibleWidget::text(kind);
    }
}

QAccessible::State AmPmBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = false;
    state.readOnly = false;
    return state;
}

int AmPmBoxAccessible::childCount() const { return 1; }

QAccessibleInterface* AmPmBoxAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int AmPmBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Compared by the object behind the interface, so a null child or one of another widget gives
    // -1.
    return child && child->object() == box()->view() ? 0 : -1;
}

QStringList AmPmBoxAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AmPmBoxAccessible::doAction(const QString& action) {
    // Both actions toggle: they close an open list and open a closed one.
    if (action == showMenuAction() || action == pressAction()) {
        if (box()->view()->isVisible()) box()->hidePopup();
        else box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList AmPmBoxAccessible::keyBindingsForAction(const QString& action) const {
    if (action == showMenuAction()) return {QStringLiteral("Alt+Down")};
    return QAccessibleWidget::keyBindingsForAction(action);
}

void AmPmBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AmPmBoxAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: for "PM", offsets 0 and 1 give "P".
    return box()->currentText().mid(startOffset, endOffset - startOffset);
}

int AmPmBoxAccessible::characterCount() const { return static_cast<int>(box()->currentText().size()); }

QRect AmPmBoxAccessible::characterRect(int) const { return {}; }

int AmPmBoxAccessible::offsetAtPoint(const QPoint&) const { return -1; }

QString AmPmBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    // An empty range with no attributes: the text carries no formatting to tell of.
    return {};
}

}  // namespace hrk::app
