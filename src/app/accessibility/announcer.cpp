#include "app/accessibility/announcer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace hrk::app {
namespace {

constexpr const char* kName = "announcer";

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object);

// A window of its own that never reaches the screen, owned by the window it
// speaks for. Not a part of that window: a screen reader would read out the
// window's name and texts with each notification in it.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window, Qt::Tool | Qt::FramelessWindowHint) {
        // Before it is first asked for its interface, which Qt then keeps.
        static const bool installed = [] {
            QAccessible::installFactory(AnnouncerFactory);
            return true;
        }();
        Q_UNUSED(installed);
        setObjectName(QLatin1String(kName));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_DontShowOnScreen);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // The program still ends when its last real window closes.
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(1, 1);
        // Gone again once said, so that no told text lingers among the
        // program's windows; the next text shows it anew.
        done_.setSingleShot(true);
        done_.setInterval(kShownMs);
        QObject::connect(&done_, &QTimer::timeout, this, [this] { hide(); });
    }
    void Tell(const QString& told) {
        text = told;
        done_.start();
        if (isHidden()) {
            show();
            return;
        }
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    QString text;

private:
    static constexpr int kShownMs = 3000;
    QTimer done_;
};

// A notification by role: screen readers speak one when it shows, wherever
// the focus is.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<Announcer*>(widget())->text;
        return {};
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget") && object && object->objectName() == QLatin1String(kName)) {
        if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

}  // namespace

void Announce(QWidget* where, const QString& text) {
    if (!where || text.isEmpty() || !QAccessible::isActive()) return;
    QWidget* window = where->window();
    auto* announcer =
        dynamic_cast<Announcer*>(window->findChild<QWidget*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
    if (!announcer) announcer = new Announcer(window);
    announcer->Tell(text);
}

namespace {

// The name a screen reader knows the control by, without a closing full
// stop ("Calculate approximate weekly pay.") that would end the sentence.
QString NameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QString name = accessible ? accessible->text(QAccessible::Name) : widget->accessibleName();
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    return name;
}

// Tells of a user's choice with the button once its reaction has run, if
// that took the focus away: with the focus still on it, the reader says the
// new state itself. A change between the press and its release is the
// user's (a click, Space, an access key or an arrow); one the program makes,
// as when the window shows the stored preferences, is not told.
class ChoiceWatch : public QObject {
public:
    explicit ChoiceWatch(QAbstractButton* button) : QObject(button), button_(button) {
        connect(button, &QAbstractButton::pressed, this, [this] { pressed_ = true; });
        connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
            if (!pressed_) return;
            if (qobject_cast<QRadioButton*>(button_)) {
                choice_ =
                    checked ? QCoreApplication::translate("Announcer", "%1 selected").arg(NameOf(button_)) : QString();
            } else {
                choice_ = (checked ? QCoreApplication::translate("Announcer", "%1 checked")
                                   : QCoreApplication::translate("Announcer", "%1 not checked"))
                              .arg(NameOf(button_));
            }
        });
        connect(button, &QAbstractButton::released, this, [this] {
            if (!choice_.isEmpty() && QApplication::focusWidget() != button_) Announce(button_, choice_);
            pressed_ = false;
            choice_.clear();
        });
    }

private:
    QAbstractButton* button_;
    bool pressed_ = false;
    QString choice_;
};

}  // namespace

void AnnounceFields(const QList<const QLineEdit*>& fields) {
    QStringList parts;
    QWidget* where = nullptr;
    for (const QLineEdit* field : fields) {
        if (!field || !field->isVisible() || field->text().trimmed().isEmpty()) continue;
        QString part = NameOf(const_cast<QLineEdit*>(field)) + QLatin1Char(' ') + field->text().trimmed();
        if (!part.endsWith(QLatin1Char('.'))) part += QLatin1Char('.');
        parts << part;
        where = const_cast<QLineEdit*>(field);
    }
    if (where) Announce(where, parts.join(QLatin1Char(' ')));
}

void AnnounceChoices(QWidget* window) {
    // Made with the window, not at the first choice: a screen reader would
    // read the whole window again when a part appears in it.
    new Announcer(window);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button)) continue;
        new ChoiceWatch(button);
    }
}

}  // namespace hrk::app
