#include "core/program.h"

#include "core/controls.h"

namespace hrk {

Preferences& PreferencesHolder::Get() {
    if (!record_) {
        Preferences loaded = loader_ ? loader_() : Preferences{};
        record_ = std::move(loaded);
    }
    return *record_;
}

Control ClockControl(EntryKind kind, int d) { return {kClockFieldIds[KindIndex(kind)], d}; }

Control SelectorControl(EntryKind kind, int d) { return {kSelectorIds[KindIndex(kind)], d}; }

void SetSelector(Program& program, EntryKind kind, int d, int listIndex) {
    program.sheet.Entry(kind, d).selector.SetListIndex(listIndex);
    if (program.selectorClicked) program.selectorClicked(kind, d);
}

}  // namespace hrk
