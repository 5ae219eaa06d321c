#pragma once
// What every handler works on: the main window's sheet, the preferences
// holder and the toolkit.

#include <filesystem>
#include <functional>
#include <optional>

#include "core/records.h"
#include "core/ui.h"

namespace hrk {

// The preferences record is held only part of the time. It is loaded on first
// use and forgotten at fixed points (the preferences window closing, a new week
// set up, the main window closing, a corrupt file reported); nobody else
// keeps a copy.
class PreferencesHolder {
public:
    // Returns the saved preferences (hrk.cfg or the defaults). May throw when
    // the file is corrupt; nothing is held then.
    using Loader = std::function<Preferences()>;

    explicit PreferencesHolder(Loader loader = {}) : loader_(std::move(loader)) {}

    // The record, loaded first when none is held.
    Preferences& Get();
    bool IsHeld() const { return record_.has_value(); }
    void Discard() { record_.reset(); }
    void SetLoader(Loader loader) { loader_ = std::move(loader); }

private:
    Loader loader_;
    std::optional<Preferences> record_;
};

struct Program {
    explicit Program(Ui& toolkit) : ui(toolkit) {}

    WeekSheet sheet;
    PreferencesHolder prefs;
    Ui& ui;
    // The working directory, where hrk.cfg, hrk.ses, hrklog.txt and hrk.txt live.
    std::filesystem::path folder = ".";
    // The selection handler of a selector (cboAMPM_Click ... cboAMPM4_Click).
    // It runs for a user's choice and whenever the program sets a selector.
    std::function<void(EntryKind kind, int d)> selectorClicked;
    // Runs where the week has been replaced as a whole (a new week after
    // CLEAR ALL, preferences applied to the week), so that hrk.ses follows at
    // once and always agrees with the log.
    std::function<void()> weekReplaced;
};

Control ClockControl(EntryKind kind, int d);
Control SelectorControl(EntryKind kind, int d);

// Sets a selector as the program does and runs its selection handler, as the
// toolkit does for a user's choice.
void SetSelector(Program& program, EntryKind kind, int d, int listIndex);

}  // namespace hrk
