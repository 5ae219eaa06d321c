/*
 * Loads what the History window shows and keeps its figures in step with the weekly target. The
 * history in a HistoryView is derived from its log and target and from the sheet, so a change to
 * the log or target has to be followed by Rebuild, as both functions here do.
 */
#include "week/history_window.h"

#include <system_error>

#include "storage/corrupt_file.h"
#include "storage/file_io.h"
#include "log/failure_messages.h"

namespace hrk {
namespace {

// Widened before multiplying, so the product is not limited to int: 4000 hundredths give 240000
// units.
long long TargetUnits(int hundredths) { return static_cast<long long>(hundredths) * kUnitsPerHundredth; }

void Rebuild(const Program& program, HistoryView& view) {
    view.history = BuildHistory(view.log, &program.sheet, TargetUnits(view.targetHundredths));
}

}  // namespace

HistoryView LoadHistoryView(Program& program) {
    HistoryView view;
    view.decimal = program.prefs.Get().optDecimalFormat();

    const std::filesystem::path log = program.folder / kLogFileName;
    std::error_code error;
    // A missing log is no failure and gets no message. When the check itself fails, the read is
    // tried, so that its result can tell why.
    if (std::filesystem::exists(log, error) || error) {
        std::string bytes;
        if (const IoResult read = ReadWholeFile(log, bytes); !read) {
            program.ui.Alert(IoFailureMessage(read, false));
        } else {
            view.log = ReadLog(bytes);
        }
    }

    IoResult targetRead;
    try {
        view.targetHundredths = LoadWeeklyTarget(program.folder, targetRead);
        if (!targetRead) program.ui.Alert(IoFailureMessage(targetRead, false));
    } catch (const CorruptFile& corrupt) {
        program.ui.Alert(CorruptFileMessage(corrupt));
        // Set aside before the next save, which would write through the name.
        if (const IoResult aside = SetCorruptFileAside(program.folder, corrupt.file); !aside) {
            program.ui.Alert(DeleteFailureMessage(aside));
        }
        view.targetHundredths = kDefaultTargetHundredths;
    }
    Rebuild(program, view);
    return view;
}

void SetWeeklyTarget(Program& program, HistoryView& view, int hundredths) {
    if (hundredths == view.targetHundredths) return;
    view.targetHundredths = hundredths;
    Rebuild(program, view);
    // The figures already follow the new target, even when saving fails. A file that was committed
    // despite an error is not reported.
    if (const IoResult saved = SaveWeeklyTarget(program.folder, hundredths); !saved && !saved.committed) {
        program.ui.Alert(IoFailureMessage(saved, true));
    }
}

void mnuHistory_Click(Program& program) { program.ui.Show(Window::History); }

}  // namespace hrk
