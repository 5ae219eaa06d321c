// What one key costs until the window has painted it: a digit typed into the
// main window's clock fields against a key typed into a plain QLineEdit of a
// window with the same widgets, both windows offscreen and shown side by side
// in this one process.
//
// Each key goes to the window as the window system hands it on (press and
// release, to the window's focus widget), and the posted events are then
// processed until the repaint is done. The main window types along the entry
// order from Monday's Shift Start, moving on after every fourth digit; a
// field of 1s gets 0s on the next lap, so every key changes what is shown. The
// plain field types 1 and Backspace in turn.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/windows/frm_main.h"
#include "app/widgets/mask_field.h"
#include "app/widgets/notes_field.h"
#include "app/widgets/program_icon.h"
#include "app/widgets/result_box.h"
#include "plain_window.h"
#include "side_by_side.h"
#include "temp_folder.h"

namespace {

constexpr double kTarget = 1.10;

struct Windows {
    hrk::test::TempFolder folder;
    std::unique_ptr<hrk::app::FrmMain> main;
    std::unique_ptr<hrk::bench::PlainWindow> plain;
    QLineEdit* plainField = nullptr;
};

Windows* windows = nullptr;

// Counts the paints of one window's widgets, so a key that reached nothing
// on the screen is noticed.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void Activate(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
}

// One key through the window, then everything it posted, the repaint last.
void SendKey(QWidget* window, int key, const QString& text) {
    QWindow* handle = window->windowHandle();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(handle, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(handle, &release);
    QApplication::processEvents();
}

bool PaintsOnce(QWidget* window, const std::function<void()>& typeKey) {
    PaintCounter counter;
    QWidget* target = window->focusWidget();
    if (!target) return false;
    target->installEventFilter(&counter);
    typeKey();
    target->removeEventFilter(&counter);
    return counter.paints > 0;
}

// The digit for the main window's next key: a field begun (caret at 0)
// takes the digit that changes its first place, and keeps it to its end.
class ClockTyping {
public:
    void TypeOne(QWidget* window) {
        auto* field = qobject_cast<QLineEdit*>(window->focusWidget());
        if (field && field->cursorPosition() == 0) digit_ = field->text().startsWith(QChar('1')) ? '0' : '1';
        SendKey(window, digit_ == '1' ? Qt::Key_1 : Qt::Key_0, QString(QChar(digit_)));
    }

private:
    char digit_ = '1';
};

ClockTyping clockTyping;

// Other programs on the machine only ever add time, so the fastest
// repetition is the best estimate of a key's own cost.
void BM_MainWindowClockKey(benchmark::State& state) {
    QWidget* window = windows->main.get();
    Activate(window);
    if (!PaintsOnce(window, [&] { clockTyping.TypeOne(window); })) {
        state.SkipWithError("a clock key painted nothing");
        return;
    }
    for (auto _ : state) clockTyping.TypeOne(window);
}
BENCHMARK(BM_MainWindowClockKey)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_PlainLineEditKey(benchmark::State& state) {
    QWidget* window = windows->plain.get();
    Activate(window);
    windows->plainField->setFocus();
    windows->plainField->end(false);
    bool digit = true;
    auto typeOne = [&] {
        if (digit) SendKey(window, Qt::Key_1, QStringLiteral("1"));
        else SendKey(window, Qt::Key_Backspace, QString(QChar('\b')));
        digit = !digit;
    };
    if (!PaintsOnce(window, typeOne)) {
        state.SkipWithError("a plain key painted nothing");
        return;
    }
    for (auto _ : state) typeOne();
}
BENCHMARK(BM_PlainLineEditKey)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setWindowIcon(hrk::app::ProgramIcon());

    if (!InitializeSideBySide(argc, argv)) return 1;

    Windows both;
    both.main = std::make_unique<hrk::app::FrmMain>(both.folder.Path());
    both.main->ui().today = hrk::Date{2026, 12, 21};
    if (!both.main->Start()) {
        std::fprintf(stderr, "the main window's start ended the program\n");
        return 1;
    }
    both.main->Widget<hrk::app::MaskField>(hrk::ClockControl(hrk::EntryKind::ShiftStart, 0))->setFocus();
    both.main->Widget<hrk::app::MaskField>(hrk::ClockControl(hrk::EntryKind::ShiftStart, 0))->setCursorPosition(0);
    both.plain = std::make_unique<hrk::bench::PlainWindow>(hrk::bench::ShapeOf(*both.main));
    both.plain->move(both.main->frameGeometry().topRight());
    both.plain->show();
    both.plainField = both.plain->findChild<QLineEdit*>();
    QApplication::processEvents();
    windows = &both;

    SideBySideReporter reporter("BM_MainWindowClockKey", "BM_PlainLineEditKey");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios("Key to repaint, clock key / plain QLineEdit key", "us", kTarget);
    windows = nullptr;
    // The session file the main window writes on closing stays in its folder.
    both.main->close();
    benchmark::Shutdown();
    return 0;
}
