#include "app/start/application.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#ifdef _WIN32
#include "app/platform/windows_start.h"
#else
#include <fontconfig/fontconfig.h>
#endif

#include "app/start/command_line.h"
#include "app/platform/display_probe.h"
#include "app/platform/end_signals.h"
#include "app/accessibility/field_accessible.h"
#include "app/windows/frm_main.h"
#include "app/accessibility/option_accessible.h"
#include "app/widgets/program_icon.h"
#include "app/windows/qt_ui.h"
#include "app/platform/single_copy.h"
#include "app/start/translation.h"

namespace hrk::app {
namespace {

// Runs work once, just after the window's first drawing: what that drawing
// does not need waits for it. A window that is not drawn (started
// minimised, say) gets it a moment later all the same.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { Run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            parent()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Run(); });
        }
        return false;
    }

private:
    static constexpr int kLatestMs = 500;

    void Run() {
        if (!work_) return;
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        work();
    }

    std::function<void()> work_;
};

#ifdef _WIN32
// Windows has its fonts listed already: there is nothing to read early.
class FontconfigReader {
public:
    void Wait() {}
};
#else
// Fontconfig reads its configuration (some sixty XML files on a desktop) the
// first time a font is asked for, a good part of the start. Read on a thread
// of its own while Qt connects to the display, it is there when the window
// asks for its fonts. Fontconfig keeps one configuration per process and is
// safe to start from two threads at once, so nothing is lost if Qt asks first.
class FontconfigReader {
public:
    FontconfigReader() {
        try {
            thread_ = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
            // Qt reads it itself, as it would have.
        }
    }
    ~FontconfigReader() { Wait(); }
    FontconfigReader(const FontconfigReader&) = delete;
    FontconfigReader& operator=(const FontconfigReader&) = delete;

    void Wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};
#endif

}  // namespace

int RunApplication(int& argc, char** argv, const std::function<void(FrmMain&)>& started) {
    // The program's own options open no window, and without a display Qt
    // would abort: either way Qt starts offscreen (on Linux), so that it
    // still takes its own arguments and the rest are read as without a
    // window. --help and --version alone need no platform plug-in at all.
    std::optional<Message> missingDisplay;
    HeldDisplay probed;
#ifdef _WIN32
    // A window program has no console; asked from one, it answers there.
    if (WantsConsole(argc, argv)) UseParentConsole();
#endif
    if (AsksOnlyForText(argc, argv)) {
        const QCoreApplication core(argc, argv);
        return RunCommandLine(QCoreApplication::arguments()).value_or(0);
    }
    if (NamesOwnOption(argc, argv)) {
        StartWithoutDisplay(argc, argv);
    } else if ((missingDisplay = MissingDisplay(argc, argv, probed))) {
        StartWithoutDisplay(argc, argv);
    }
    // Qt's X11 plug-in takes DESKTOP_STARTUP_ID out of the environment as
    // it starts; a second copy hands it on to the first.
    const ActivationTokens tokens = ActivationTokens::FromEnvironment();
    FontconfigReader fontconfig;
    QApplication app(argc, argv);
    // Qt holds its own connection now: the server has a client throughout.
    probed.Release();
    // Before anything can end the program: Qt tears fontconfig down with the
    // application, which must not happen while the configuration is still
    // being read.
    fontconfig.Wait();
    // The desktop's language, before the first text is shown.
    InstallTranslations(app);
    // Before any window: every line edit of the program reads whole, and an
    // option's frame is said once.
    InstallFieldAccessibility();
    InstallOptionAccessibility();
    if (const std::optional<int> done = RunCommandLine(QCoreApplication::arguments(), missingDisplay)) return *done;
    // No application display name: Qt would append it to every window title.
    // The desktop file's name is the Wayland app id the desktop knows it by.
    QGuiApplication::setDesktopFileName(QStringLiteral(HRK_APP_ID));

    // Caught from the first moment; until the window is up there is nothing
    // to save, and a request to end is acted on as soon as it is.
    EndSignals endSignals;

    SingleCopy copy(QDir::currentPath());
    switch (copy.Claim(tokens)) {
        case SingleCopy::Outcome::First:
        case SingleCopy::Outcome::Unguarded: break;
        case SingleCopy::Outcome::RaisedOther: return 0;
        case SingleCopy::Outcome::OtherRunning: {
            app.setWindowIcon(ProgramIcon());
            QApplication::beep();
            Message kept{SingleCopy::AlreadyRunningText().toStdString(), "Chronoweekhourreckoner", Icon::Information,
                         Buttons::Ok, Button::Ok};
            if (!copy.ForeignLock().isEmpty()) {
                kept.Say(SingleCopy::ForeignLockText().toStdString(),
                         {{copy.ForeignLock().toStdString()}, {copy.OtherUser().toStdString()}});
                kept.icon = Icon::Exclamation;
            } else if (!copy.OtherUser().isEmpty()) {
                kept.Say(SingleCopy::OtherUsersCopyText().toStdString(), {{copy.OtherUser().toStdString()}});
            }
            const std::unique_ptr<QMessageBox> box = NewMessageBox(kept, nullptr);
            QObject::connect(&endSignals, &EndSignals::received, box.get(), &QMessageBox::reject);
            box->exec();
            return 0;
        }
    }

    FrmMain window;
    QObject::connect(&endSignals, &EndSignals::received, &window, [&window] { window.EndWithoutAsking(); });
    QObject::connect(&copy, &SingleCopy::showRequested, &window, [&window](const ActivationTokens& tokens) {
        UseActivationTokens(tokens, QGuiApplication::platformName());
        window.BringToFront();
    });
    // The icon and the answering of a second copy wait for the window's
    // first drawing; the folder is this copy's from the claim on.
    new AfterFirstPaint(&window, [&app, &copy] {
        app.setWindowIcon(ProgramIcon());
        copy.Listen();
    });
    if (!window.Start()) return 0;
    if (started) started(window);
    if (window.HasEnded()) return 0;
    return app.exec();
}

}  // namespace hrk::app
