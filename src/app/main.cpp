#include <QApplication>

#include "app/command_line.h"
#include "app/frm_main.h"
#include "app/program_icon.h"

int main(int argc, char** argv) {
    // The command-line options work without a window, before any is made.
    if (const std::optional<int> done = hrk::app::RunCommandLine(argc, argv)) return *done;
    QApplication app(argc, argv);
    if (const int refused = hrk::app::RefuseLeftOverArguments(argc, argv)) return refused;
    // No application display name: Qt would append it to every window title.
    app.setWindowIcon(hrk::app::ProgramIcon());
    hrk::app::FrmMain window;
    if (!window.Start()) return 0;
    return app.exec();
}
