/*
 * Supplies a handler port that does nothing, loads the preferences on first use, and sets a
 * selector together with running its handler.
 */
#include "core/program.h"

#include "core/controls.h"

namespace hrk {

namespace {

class Unwired final : public HandlerPort {
public:
    void SelectorClicked(Program&, EntryKind, int) override {}
    void RestoreFocus(Program&, int) override {}
    Preferences LoadPreferences(Program&) override { return {}; }
    bool WeekReplaced(Program&) override { return true; }
    void AutosaveFailed(Program&, const Message&, const std::string&, bool) override {}
};

}  // namespace

HandlerPort& NoHandlers() {
    static Unwired none;
    return none;
}

Preferences& PreferencesHolder::Get() {
    if (!record_) {
        Preferences loaded = owner_.handlers.LoadPreferences(owner_);
        record_ = std::move(loaded);
    }
    // The reference points into record_, so it must not be used after a Discard.
    return *record_;
}

Control ClockControl(EntryKind kind, int d) { return {kClockFieldIds[KindIndex(kind)], d}; }

Control SelectorControl(EntryKind kind, int d) { return {kSelectorIds[KindIndex(kind)], d}; }

void SetSelector(Program& program, EntryKind kind, int d, int listIndex) {
    // The index goes in first, so the handler finds it in the sheet; the handler runs even when
    // the index has not changed.
    program.sheet.Entry(kind, d).selector.SetListIndex(listIndex);
    program.handlers.SelectorClicked(program, kind, d);
}

}  // namespace hrk
