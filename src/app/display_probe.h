#pragma once
// Whether the window could open at all, asked before Qt is: Qt's platform
// plug-ins end the process with an abort (and a core dump) when their
// display cannot be reached, where a sentence and an exit code are wanted.

#include <optional>
#include <string>

namespace hrk::app {

// Nothing when the display the window would open on can be reached (or the
// platform Qt is told to use needs none); otherwise the sentence that says
// which display is missing. Reads the -platform and -display arguments, then
// QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE, as Qt does.
std::optional<std::string> MissingDisplay(int argc, char** argv);

// Makes Qt start without a display: for work that opens no window.
// QT_QPA_PLATFORM becomes offscreen and a -platform argument names it too,
// as the argument would win over the variable. On Windows, where every
// session has a desktop, Qt keeps Windows' own plug-in and its fonts.
void StartWithoutDisplay(int argc, char** argv);

}  // namespace hrk::app
