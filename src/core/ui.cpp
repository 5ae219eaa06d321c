/*
 * Finds a control's window through the control table and puts values into numbered message texts.
 */
#include "core/ui.h"

#include "core/controls.h"

namespace hrk {

Window WindowOf(ControlId id) { return RowOf(id).window; }

std::string Fill(std::string_view source, const std::vector<PhraseValue>& values) {
    std::string out;
    out.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        // Only one digit counts, so %12 is value 1 followed by "2". A placeholder without a value
        // stays as written, and inserted text is not scanned again.
        if (c == '%' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(source[i + 1] - '1');
            if (n < values.size()) {
                out += values[n].text;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace hrk
