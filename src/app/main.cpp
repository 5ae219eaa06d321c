#include <cstdio>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/command_line.h"
#include "app/event_edge.h"

int main(int argc, char** argv) {
    int code = 1;
    // Each entry from Qt catches its own failures; this is for the start
    // before them, so that a failure there is told rather than an abort.
    hrk::app::AtEdge(
        [&] {
            // The command-line options work without a window, before any is made.
            if (const std::optional<int> done = hrk::app::RunCommandLine(argc, argv)) {
                code = *done;
                return;
            }
            code = hrk::app::RunApplication(argc, argv);
        },
        [](const std::string& reason) { std::fprintf(stderr, "chronoweekhourreckoner: %s\n", reason.c_str()); });
    return code;
}
