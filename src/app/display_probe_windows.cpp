#include "app/display_probe.h"

#include <cstdlib>
#include <string_view>

namespace hrk::app {

// Every Windows session has its desktop, and Qt's plug-in for it does not
// abort without one.
std::optional<Message> MissingDisplay(int, char**, HeldDisplay&) { return std::nullopt; }

void HeldDisplay::Release() {}

void StartWithoutDisplay(int argc, char** argv) {
    ::_putenv_s("QT_QPA_PLATFORM", "offscreen");
    static char offscreen[] = "offscreen";
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        // Qt takes its arguments with one dash or two.
        if (arg.rfind("--", 0) == 0) arg.remove_prefix(1);
        if (arg == "-platform") argv[i + 1] = offscreen;
    }
}

}  // namespace hrk::app
