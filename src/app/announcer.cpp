/*
 * Speaks a sentence by making it the name of an invisible child widget and reporting that widget
 * as renamed and shown. Each window gets one such child at its first announcement, found again by
 * object name later, and it holds the latest text until the next replaces it.
 */
#include "app/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace hrk::app {
namespace {

constexpr const char* kName = "announcer";

// An empty child of the window: no size, no focus, no clicks. Only its
// accessible interface is of use.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QLatin1String(kName));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        // A child added to a window already on screen stays hidden until it is shown explicitly.
        show();
    }
    QString text;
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
    // Announcer has no Q_OBJECT, so Qt knows it by its base's class name; the object name and the
    // cast pick it out from other plain widgets.
    if (className == QLatin1String("QWidget") && object && object->objectName() == QLatin1String(kName)) {
        if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

}  // namespace

void Announce(QWidget* where, const QString& text) {
    if (!where || text.isEmpty() || !QAccessible::isActive()) return;
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    QWidget* window = where->window();
    // Direct children only, so the announcer of a dialog owned by this window is not taken for the
    // window's own.
    auto* announcer =
        dynamic_cast<Announcer*>(window->findChild<QWidget*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
    if (!announcer) announcer = new Announcer(window);
    // Set before the events go out, as a listener may ask for the name while they are being
    // delivered.
    announcer->text = text;
    QAccessibleEvent named(announcer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace hrk::app
