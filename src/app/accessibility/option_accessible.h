#pragma once
// What a screen reader learns of the program's option buttons. Qt relates an
// option in a captioned frame to the frame as its label, and Orca then says
// the frame's caption twice, once for the frame and once as the option
// group's label ("Time Entry Method panel. Time Entry Method. Military (24
// hr.)"). This interface is the option as Qt reports it, without that one
// relation: the frame is still the option's parent.

#include <QAccessibleWidget>

class QRadioButton;

namespace hrk::app {

// Makes every option button of the program use OptionAccessible. Call before
// an option is first asked for its interface (Qt keeps the first it gets).
void InstallOptionAccessibility();

class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    QRadioButton* button() const;
};

}  // namespace hrk::app
