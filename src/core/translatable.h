#pragma once
// Marks a text the user reads so that Qt's lupdate collects it into the
// catalogues; here it is the text itself. The toolkit translates it where it
// is shown (app/windows/qt_ui.cpp), under the context the mark names. The definition
// is token for token the toolkit's own, so the two may meet in one file.
#define QT_TRANSLATE_NOOP(scope, x) x

#include <functional>
#include <string>
#include <string_view>

namespace hrk {

// The words of a text the program builds (the printed page, the copy, the
// workbook) in the user's language: the toolkit passes its translation of
// each English text (catalogue context "Week"); without one they are the
// English texts.
using Words = std::function<std::string(std::string_view english)>;
inline std::string English(std::string_view english) { return std::string(english); }

}  // namespace hrk
