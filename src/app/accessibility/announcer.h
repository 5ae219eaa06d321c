#pragma once
// Tells a screen reader of a change the user made when the focus moves on at
// once (the reader speaks the next field and would never say what changed),
// of the results a calculation wrote elsewhere, and of a key that was not
// taken. Nothing is drawn: the window's look stays as it is.

#include <QList>

class QLineEdit;
class QString;
class QWidget;

namespace hrk::app {

// Speaks the text through an invisible notification of the window that holds
// `where`. Does nothing while no screen reader listens.
void Announce(QWidget* where, const QString& text);

// Speaks each shown field that holds a text, by its name: "Time Worked This
// Week 33.50 hrs.".
void AnnounceFields(const QList<const QLineEdit*>& fields);

// Makes every option button and check box of the window say what the user
// chose with it ("Wednesday not checked", "Shift Start PM selected"), for
// windows whose options move the focus on when chosen. Call before the
// options' own reactions are connected, so that it is said first.
void AnnounceChoices(QWidget* window);

}  // namespace hrk::app
