#pragma once
// Keys the program's own text fields tell apart alike.

class QKeyEvent;

namespace hrk::app {

// Return or Enter of the keypad.
bool IsEnter(const QKeyEvent* event);
// True for the window's own shortcuts, which no text field may claim.
bool IsWindowShortcut(const QKeyEvent* event);

}  // namespace hrk::app
