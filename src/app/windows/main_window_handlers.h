#pragma once
// The main window's HandlerPort: where a handler of one layer reaches what
// another layer owns, each by name.

#include "core/program.h"
#include "week/autosave.h"

namespace hrk::app {

class FrmMain;

class MainWindowHandlers final : public HandlerPort {
public:
    // The main window and its saving as you go, which may still be under
    // construction: nothing is called before the window runs its first
    // handler.
    MainWindowHandlers(FrmMain& window, Autosave& autosave) : window_(window), autosave_(autosave) {}

    // cboAMPM_Click ... cboAMPM4_Click (editing/focus_memory.h).
    void SelectorClicked(Program& program, EntryKind kind, int d) override;
    // RestoreFocus (editing/focus_memory.h).
    void RestoreFocus(Program& program, int d) override;
    // LoadSavedPreferences (week/saved_preferences.h).
    Preferences LoadPreferences(Program& program) override;
    // Autosave::SaveNow (week/autosave.h).
    bool WeekReplaced(Program& program) override;
    // stderr, and a box from the window (FrmMain).
    void AutosaveFailed(Program& program, const Message& message, const std::string& line, bool first) override;

private:
    FrmMain& window_;
    Autosave& autosave_;
};

}  // namespace hrk::app
