#pragma once
// The caret's walk through a masked field, the same for the clock, date and
// overtime editors: Space steps to the next place a digit goes, Backspace to
// the place of the previous digit, over the separators. Past either end there
// is no step; the editor then moves the focus on, or stays.

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/ui.h"

namespace hrk {

class CaretWalk {
public:
    // mask: '9' where a digit goes. stopsAtEnd: Space stops once more behind
    // the last character before it leaves the field.
    constexpr CaretWalk(std::string_view mask, bool stopsAtEnd) : mask_(mask), stopsAtEnd_(stopsAtEnd) {}

    // A caret the toolkit reports, kept inside the text.
    constexpr int Clamp(int p) const { return std::clamp(p, 0, Size()); }

    // Where Space takes the caret from p.
    constexpr std::optional<int> Forward(int p) const {
        for (int at = p + 1; at < Size(); ++at) {
            if (IsDigitPlace(at)) return at;
        }
        if (stopsAtEnd_ && p < Size()) return Size();
        return std::nullopt;
    }

    // Where Backspace takes the caret from p.
    constexpr std::optional<int> Back(int p) const {
        for (int at = std::min(p, Size()) - 1; at >= 0; --at) {
            if (IsDigitPlace(at)) return at;
        }
        return std::nullopt;
    }

    // The steps on the field's caret as the toolkit reports it; false, with
    // the caret left alone, where there is no step.
    bool StepForward(Ui& ui, Control field) const { return Step(ui, field, Forward(Clamp(ui.Caret(field)))); }
    bool StepBack(Ui& ui, Control field) const { return Step(ui, field, Back(Clamp(ui.Caret(field)))); }

private:
    static bool Step(Ui& ui, Control field, std::optional<int> to) {
        if (to) ui.SetCaret(field, *to);
        return to.has_value();
    }
    constexpr int Size() const { return static_cast<int>(mask_.size()); }
    constexpr bool IsDigitPlace(int at) const { return mask_[static_cast<std::size_t>(at)] == '9'; }

    std::string_view mask_;
    bool stopsAtEnd_;
};

}  // namespace hrk
