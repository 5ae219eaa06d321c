#pragma once
// A HandlerPort for tests: each call is counted and goes where the test says
// (the real focus code, a recorder, a loader of its own); without a word it
// does what a Program without a window does.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/program.h"

namespace hrk::test {

class Handlers : public HandlerPort {
public:
    void SelectorClicked(Program& program, EntryKind kind, int d) override {
        clicked.emplace_back(kind, d);
        if (onSelector) onSelector(program, kind, d);
    }
    void RestoreFocus(Program& program, int d) override {
        if (onRestoreFocus) onRestoreFocus(program, d);
    }
    Preferences LoadPreferences(Program& program) override {
        ++loads;
        return loader ? loader(program) : Preferences{};
    }
    bool WeekReplaced(Program& program) override {
        ++weeksReplaced;
        if (onWeekReplaced) onWeekReplaced(program);
        return weekSaved;
    }
    void AutosaveFailed(Program&, const Message& message, const std::string& line, bool first) override {
        if (onAutosaveFailed) onAutosaveFailed(message, line, first);
    }

    std::function<void(Program&, EntryKind, int)> onSelector;
    std::function<void(Program&, int)> onRestoreFocus;
    std::function<Preferences(Program&)> loader;
    std::function<void(Program&)> onWeekReplaced;
    std::function<void(const Message& message, const std::string& line, bool first)> onAutosaveFailed;

    std::vector<std::pair<EntryKind, int>> clicked;
    int loads = 0;
    int weeksReplaced = 0;
    bool weekSaved = true;  // what WeekReplaced answers
};

}  // namespace hrk::test
