/*
 * Passes the window's handler calls on to the free functions and the autosave that do the work.
 */
#include "app/main_window_handlers.h"

#include "editing/focus_memory.h"
#include "week/saved_preferences.h"

namespace hrk::app {

void MainWindowHandlers::SelectorClicked(Program& program, EntryKind kind, int d) {
    hrk::SelectorClicked(program, kind, d);
}

void MainWindowHandlers::RestoreFocus(Program& program, int d) { hrk::RestoreFocus(program, d); }

Preferences MainWindowHandlers::LoadPreferences(Program& program) { return LoadSavedPreferences(program); }

bool MainWindowHandlers::WeekReplaced(Program&) {
    const IoResult saved = autosave_.SaveNow();
    // A save that reports failure still counts as done if its result says it was committed.
    return saved || saved.committed;
}

}  // namespace hrk::app
