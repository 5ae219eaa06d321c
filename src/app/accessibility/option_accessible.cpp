/*
 * Describes a radio button to a screen reader from the live widget: its name, state, actions and
 * access key, with Qt's widget interface answering the rest. Relations are Qt's own list with one
 * kind of entry filtered out. The toggle and press actions both become a click on the button, so
 * whatever is connected to it reacts as it does to the user.
 */
#include "app/accessibility/option_accessible.h"

#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QRadioButton>

namespace hrk::app {
namespace {

QAccessibleInterface* OptionFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton")) {
        if (auto* button = qobject_cast<QRadioButton*>(object)) return new OptionAccessible(button);
    }
    return nullptr;
}

// A caption as read: without the "&" that marks its access key ("&&" is one "&").
QString WithoutAccessMark(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and keeps whatever follows: "&Day" reads "Day", "A && B" reads "A & B",
        // and a lone "&" at the end is dropped.
        if (caption.at(i) == QLatin1Char('&')) {
            if (++i >= caption.size()) break;
        }
        read += caption.at(i);
    }
    return read;
}

}  // namespace

void InstallOptionAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(OptionFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

OptionAccessible::OptionAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

QRadioButton* OptionAccessible::button() const { return static_cast<QRadioButton*>(widget()); }

QString OptionAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: {
            // A name set on the button wins over its caption and is read as it stands, "&"
            // included.
            const QString name = button()->accessibleName();
            return name.isEmpty() ? WithoutAccessMark(button()->text()) : name;
        }
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        default: return QAccessibleWidget::text(kind);
    }
}

QAccessible::State OptionAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> OptionAccessible::relations(
    QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    // Null when the direct parent is no group box; the filter below then removes nothing.
    const QObject* frame = qobject_cast<QGroupBox*>(button()->parentWidget());
    // Both the kind and the object must match, so a label relation to some other widget stays.
    found.removeIf([frame](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
        return frame && relation.second == QAccessible::Label && relation.first && relation.first->object() == frame;
    });
    return found;
}

QStringList OptionAccessible::actionNames() const {
    // Toggle comes first, and a name the base class also lists is not repeated.
    QStringList names{toggleAction()};
    for (const QString& name : QAccessibleWidget::actionNames()) {
        if (!names.contains(name)) names << name;
    }
    return names;
}

void OptionAccessible::doAction(const QString& action) {
    if (!button()->isEnabled()) return;
    if (action == toggleAction() || action == pressAction()) {
        // Shows the button pressed and releases it a moment later, so this returns before the
        // click has taken effect.
        button()->animateClick();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList OptionAccessible::keyBindingsForAction(const QString& action) const {
    if (action == toggleAction() || action == pressAction()) {
        // Empty when the caption marks no access key; the base class then answers.
        const QKeySequence key = QKeySequence::mnemonic(button()->text());
        if (!key.isEmpty()) return {key.toString(QKeySequence::NativeText)};
    }
    return QAccessibleWidget::keyBindingsForAction(action);
}

}  // namespace hrk::app
