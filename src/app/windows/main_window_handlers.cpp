/*
 * Passes each handler call on to the function or object of another layer that does the work, so
 * callers need only the HandlerPort interface.
 */
#include "app/windows/main_window_handlers.h"

#include <cstdio>

#include "app/windows/frm_main.h"

#include "editing/focus_memory.h"
#include "week/saved_preferences.h"

namespace hrk::app {

void MainWindowHandlers::SelectorClicked(Program& program, EntryKind kind, int d) {
    // Without hrk:: the name would find this member first and call itself without end.
    hrk::SelectorClicked(program, kind, d);
}

void MainWindowHandlers::RestoreFocus(Program& program, int d) { hrk::RestoreFocus(program, d); }

Preferences MainWindowHandlers::LoadPreferences(Program& program) { return LoadSavedPreferences(program); }

bool MainWindowHandlers::WeekReplaced(Program&) {
    const IoResult saved = autosave_.SaveNow();
    // A result that tests false still counts when its committed flag is set.
    return saved || saved.committed;
}

void MainWindowHandlers::AutosaveFailed(Program&, const Message& message, const std::string& line, bool first) {
    std::fprintf(stderr, "chronoweekhourreckoner: %s\n", line.c_str());
    window_.TellAutosaveFailure(message, first);
}

}  // namespace hrk::app
