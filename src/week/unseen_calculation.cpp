#include "week/unseen_calculation.h"

#include <optional>

#include "core/program.h"
#include "core/weekly_calculation.h"
#include "storage/corrupt_file.h"
#include "week/saved_preferences.h"

namespace hrk {
namespace {

// A toolkit with nothing to show: a box becomes a call of warn and takes its
// default answer; focus and caret go nowhere.
class WarningsOnly : public Ui {
public:
    explicit WarningsOnly(const std::function<void(const Message&)>& warn) : warn_(warn) {}
    void Beep() override {}
    Button Ask(const Message& m) override {
        if (warn_) warn_(m);
        return m.defaultButton;
    }
    void SetFocus(Control) override {}
    int Caret(Control) override { return 0; }
    void SetCaret(Control, int) override {}
    bool IsShown(Window) override { return false; }
    void SetDefaultButton(std::optional<Control>) override {}
    void OpenInViewer(const std::string&) override {}
    Date Today() override { return {}; }
    void Show(Window) override {}
    void Hide(Window) override {}
    void Close(Window) override {}

private:
    const std::function<void(const Message&)>& warn_;
};

// No window, so no selectors, no focus and no saving; the preferences are
// the folder's, as the window's program loads them.
class SavedPreferencesOnly : public HandlerPort {
public:
    void SelectorClicked(Program&, EntryKind, int) override {}
    void RestoreFocus(Program&, int) override {}
    Preferences LoadPreferences(Program& program) override { return LoadSavedPreferences(program); }
    bool WeekReplaced(Program&) override { return true; }
    void AutosaveFailed(Program&, const Message&, const std::string&, bool) override {}
};

}  // namespace

bool CalculateUnseenWeek(const std::filesystem::path& folder, WeekSheet& sheet,
                         const std::function<void(const Message&)>& warn) {
    WarningsOnly ui(warn);
    SavedPreferencesOnly handlers;
    Program program(ui, handlers);
    program.folder = folder;
    program.sheet = sheet;
    try {
        CalculateWeek(program);
    } catch (const CorruptFile&) {
        return false;
    }
    sheet = program.sheet;
    return true;
}

std::string WarningLine(const Message& warning) {
    std::string line;
    for (const char c : warning.text) {
        const bool space = c == ' ' || c == '\r' || c == '\n';
        if (space && (line.empty() || line.back() == ' ')) continue;
        line += space ? ' ' : c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return warning.title + " " + line;
}

}  // namespace hrk
