#include <QApplication>

#include "app/frm_main.h"
#include "app/program_icon.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title.
    app.setWindowIcon(hrk::app::ProgramIcon());
    hrk::app::FrmMain window;
    if (!window.Start()) return 0;
    return app.exec();
}
