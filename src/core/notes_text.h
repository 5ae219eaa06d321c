#pragma once
// How long the weekly notes are: in characters (code points) of their UTF-8
// text, a line break counting as the two characters CR LF that hrk.ses
// stores. The session reader cuts what it reads to kMaxNotesCharacters this
// way, and the notes field refuses typing past it the same way.

#include <cstddef>
#include <string>
#include <string_view>

namespace hrk {

// Characters (code points) of a UTF-8 text.
std::size_t CountCharacters(std::string_view utf8);
// The text's first maxCharacters characters; a CR LF is not split.
std::string CutToCharacters(std::string text, std::size_t maxCharacters);

}  // namespace hrk
