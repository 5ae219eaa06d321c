/*
 * Characters are counted by their first bytes: a UTF-8 continuation byte has the top bits 10 and
 * is passed over, so a cut never falls inside a character.
 */
#include "core/notes_text.h"

namespace hrk {

std::string CutToCharacters(std::string text, std::size_t maxCharacters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) continue;
        // True at the first character past the limit: "ab", CR, LF cut to 3 stops at the LF and
        // leaves "ab".
        if (count++ == maxCharacters) {
            // A line break is kept whole or not at all.
            const bool splitsLineBreak = i > 0 && text[i] == '\n' && text[i - 1] == '\r';
            text.resize(splitsLineBreak ? i - 1 : i);
            break;
        }
    }
    return text;
}

std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

}  // namespace hrk
