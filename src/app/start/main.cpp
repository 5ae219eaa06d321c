#include <cstdio>
#include <string>

#include "app/start/application.h"
#include "app/start/event_edge.h"

int main(int argc, char** argv) {
    int code = 1;
    // Each entry from Qt catches its own failures; this is for the start
    // before them, so that a failure there is told rather than an abort.
    hrk::app::AtEdge(
        [&] { code = hrk::app::RunApplication(argc, argv); },
        [](const std::string& reason) { std::fprintf(stderr, "chronoweekhourreckoner: %s\n", reason.c_str()); });
    return code;
}
