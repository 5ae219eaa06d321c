#include <optional>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    // The command-line options work without a window, before any is made.
    if (const std::optional<int> done = hrk::app::RunCommandLine(argc, argv)) return *done;
    return hrk::app::RunApplication(argc, argv);
}
