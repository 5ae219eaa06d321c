#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <memory>

#include "app/command_line.h"
#include "app/end_signals.h"
#include "app/frm_main.h"
#include "app/program_icon.h"
#include "app/qt_ui.h"
#include "app/single_copy.h"

namespace hrk::app {

int RunApplication(int& argc, char** argv, const std::function<void(FrmMain&)>& started) {
    QApplication app(argc, argv);
    if (const int refused = RefuseLeftOverArguments(argc, argv)) return refused;
    // No application display name: Qt would append it to every window title.
    app.setWindowIcon(ProgramIcon());
    // Caught from the first moment; until the window is up there is nothing
    // to save, and a request to end is acted on as soon as it is.
    EndSignals endSignals;

    SingleCopy copy(QDir::currentPath());
    switch (copy.Claim()) {
        case SingleCopy::Outcome::First:
        case SingleCopy::Outcome::Unguarded:
            break;
        case SingleCopy::Outcome::RaisedOther:
            return 0;
        case SingleCopy::Outcome::OtherRunning: {
            QApplication::beep();
            const std::unique_ptr<QMessageBox> box =
                NewMessageBox({SingleCopy::AlreadyRunningText().toStdString(), "Chronoweekhourreckoner",
                               Icon::Information, Buttons::Ok, Button::Ok},
                              nullptr);
            QObject::connect(&endSignals, &EndSignals::received, box.get(), &QMessageBox::reject);
            box->exec();
            return 0;
        }
    }

    FrmMain window;
    QObject::connect(&endSignals, &EndSignals::received, &window, [&window] { window.EndWithoutAsking(); });
    QObject::connect(&copy, &SingleCopy::showRequested, &window, [&window] { window.BringToFront(); });
    if (!window.Start()) return 0;
    if (started) started(window);
    if (window.HasEnded()) return 0;
    return app.exec();
}

}  // namespace hrk::app
