#pragma once
// Whether the window could open at all, asked before Qt is: Qt's platform
// plug-ins end the process with an abort (and a core dump) when their
// display cannot be reached, where a sentence and an exit code are wanted.

#include <optional>

#include "core/ui.h"

namespace hrk::app {

// The probe's connection to the X server, kept open until Qt has its own: an
// X server whose last client leaves resets itself (Xvfb and Xorg do unless
// told otherwise, as in a kiosk's xinit session or a test run), and Qt,
// connecting just after the probe let go, would find it gone and abort.
class HeldDisplay {
public:
    HeldDisplay() = default;
    ~HeldDisplay() { Release(); }
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

    // Lets go of the connection; the caller does so once Qt is connected.
    void Release();

private:
    friend std::optional<Message> MissingDisplay(int argc, char** argv, HeldDisplay& held);
    void* connection_ = nullptr;
};

// Nothing when the display the window would open on can be reached (or the
// platform Qt is told to use needs none); otherwise the sentence that says
// which display is missing, in English and as phrases the catalogue
// translates once it is installed. Reads the -platform and -display arguments, then
// QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE, as Qt does.
// An X server that answered stays connected in held.
std::optional<Message> MissingDisplay(int argc, char** argv, HeldDisplay& held);

// Makes Qt start without a display: for work that opens no window.
// QT_QPA_PLATFORM becomes offscreen and a -platform argument names it too,
// as the argument would win over the variable. On Windows, where every
// session has a desktop, Qt keeps Windows' own plug-in and its fonts.
void StartWithoutDisplay(int argc, char** argv);

}  // namespace hrk::app
