#pragma once
// What every handler works on: the main window's sheet, the preferences
// holder, the toolkit and the port to the handlers of the other layers.

#include <filesystem>
#include <optional>
#include <string>

#include "core/records.h"
#include "core/ui.h"

namespace hrk {

struct Program;

// What a handler asks of a layer it may not include: the focus code's
// selector handlers and the focus's return (editing/focus_memory.h), the
// preferences' loading and saving as you go (week/), and the window's word
// when saving as you go fails. The one object for the
// main window is made in app/ (MainWindowHandlers), where every layer is in
// view, and given to its Program when that is made; it never changes.
class HandlerPort {
public:
    // The selection handler of a selector (cboAMPM_Click ... cboAMPM4_Click).
    // It runs for a user's choice and whenever the program sets a selector
    // (SetSelector).
    virtual void SelectorClicked(Program& program, EntryKind kind, int d) = 0;
    // Gives the focus back to day d's clock field that holds the focus
    // marker, if it is enabled (RestoreFocus).
    virtual void RestoreFocus(Program& program, int d) = 0;
    // The saved preferences, for the record's first use. May throw
    // CorruptFile.
    virtual Preferences LoadPreferences(Program& program) = 0;
    // The week has been replaced as a whole (a new week after CLEAR ALL,
    // preferences applied to the week): hrk.ses follows at once, so that it
    // always agrees with the log. True when the week is now in hrk.ses, or
    // is not to be saved at all.
    virtual bool WeekReplaced(Program& program) = 0;
    // Saving as you go failed to write hrk.ses: line is for stderr, message
    // for the user. first is true for the first failure since the last
    // success, so the user is told once and not at every pause.
    virtual void AutosaveFailed(Program& program, const Message& message, const std::string& line, bool first) = 0;

protected:
    ~HandlerPort() = default;
};

// A port for a Program without a window: no selector handlers, no focus,
// the default preferences, nothing saved.
HandlerPort& NoHandlers();

// The preferences record is held only part of the time. It is loaded on first
// use (HandlerPort::LoadPreferences) and forgotten at fixed points (the
// preferences window closing, a new week set up, the main window closing, a
// corrupt file reported); nobody else keeps a copy.
class PreferencesHolder {
public:
    explicit PreferencesHolder(Program& owner) : owner_(owner) {}
    PreferencesHolder(const PreferencesHolder&) = delete;
    PreferencesHolder& operator=(const PreferencesHolder&) = delete;

    // The record, loaded first when none is held. Nothing is held when the
    // loading throws.
    Preferences& Get();
    bool IsHeld() const { return record_.has_value(); }
    void Discard() { record_.reset(); }

private:
    Program& owner_;
    std::optional<Preferences> record_;
};

struct Program {
    explicit Program(Ui& toolkit, HandlerPort& port = NoHandlers()) : ui(toolkit), handlers(port) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    WeekSheet sheet;
    PreferencesHolder prefs{*this};
    Ui& ui;
    HandlerPort& handlers;
    // The working directory, where hrk.cfg, hrk.ses, hrklog.txt and hrk.txt live.
    std::filesystem::path folder = ".";
    // Set by the start when a CLEAR ALL cut short left its new week waiting
    // and the files that tell whether it was logged could not be read: the
    // week shown may be in the log already. CLEAR ALL looks again before it
    // logs, and saving the week leaves the waiting one where it is.
    bool pendingUnsettled = false;
};

Control ClockControl(EntryKind kind, int d);
Control SelectorControl(EntryKind kind, int d);

// Sets a selector as the program does and runs its selection handler
// (HandlerPort::SelectorClicked), as the toolkit does for a user's choice.
void SetSelector(Program& program, EntryKind kind, int d, int listIndex);

}  // namespace hrk
