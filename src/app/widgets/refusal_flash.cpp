#include "app/widgets/refusal_flash.h"

#include "app/accessibility/announcer.h"

#include <QColor>
#include <QCoreApplication>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace hrk::app {
namespace {

constexpr const char* kName = "refusalFlash";
const QColor kRefusedBackground(0xFF, 0xA8, 0xA8);  // light red, readable with black text on any theme

// Lives on the field while it flashes and gives it back its own palette: the
// one set on it, or the inherited one when none was.
class Flash : public QObject {
public:
    explicit Flash(QWidget* field)
        : QObject(field), field_(field), own_(field->palette()), hadOwn_(field->testAttribute(Qt::WA_SetPalette)) {
        setObjectName(QLatin1String(kName));
        QPalette flashing = own_;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            flashing.setColor(group, QPalette::Base, kRefusedBackground);
            flashing.setColor(group, QPalette::Text, Qt::black);
        }
        field_->setPalette(flashing);
        timer_.setSingleShot(true);
        timer_.setInterval(kRefusalFlashMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { End(); });
        timer_.start();
    }

    void Again() { timer_.start(); }

private:
    void End() {
        field_->setPalette(hadOwn_ ? own_ : QPalette());
        deleteLater();
        setObjectName(QString());  // a refusal meanwhile starts a new flash
    }

    QWidget* field_;
    QPalette own_;
    bool hadOwn_;
    QTimer timer_;
};

}  // namespace

void FlashRefusal(QWidget* field) {
    if (!field) return;
    // Neither the bell nor the colour reaches a screen reader's user.
    Announce(field, QCoreApplication::translate("Announcer", "Key not taken"));
    if (auto* running = field->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly)) {
        static_cast<Flash*>(running)->Again();
        return;
    }
    new Flash(field);
}

}  // namespace hrk::app
