#include "app/platform/display_probe.h"

namespace hrk::app {

// Every Windows session has its desktop, and Qt's plug-in for it does not
// abort without one.
std::optional<Message> MissingDisplay(int, char**, HeldDisplay&) { return std::nullopt; }

void HeldDisplay::Release() {}

// So the work without a window runs on Windows' own plug-in, which shows
// nothing unasked: the PDF is set in Windows' fonts, where the offscreen
// plug-in would look for them with FreeType and find none.
void StartWithoutDisplay(int, char**) {}

}  // namespace hrk::app
