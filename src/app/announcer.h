#pragma once
// Tells a screen reader of a change the user made when the focus moves on at
// once (the reader speaks the next field and would never say what changed),
// of the results a calculation wrote elsewhere, and of a key that was not
// taken. Nothing is drawn: the window's look stays as it is.

class QString;
class QWidget;

namespace hrk::app {

// Speaks the text through an invisible notification of the window that holds
// `where`. Does nothing while no screen reader listens.
void Announce(QWidget* where, const QString& text);

}  // namespace hrk::app
