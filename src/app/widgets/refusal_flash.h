#pragma once
// A refused key is seen as well as heard: the field's background changes for
// a moment, for desktops whose bell is silent. No message, and the field's
// look is its own again afterwards.

class QWidget;

namespace hrk::app {

// How long the field stays changed, in milliseconds.
inline constexpr int kRefusalFlashMs = 300;

// Starts the flash, or starts it again while it lasts.
void FlashRefusal(QWidget* field);

}  // namespace hrk::app
