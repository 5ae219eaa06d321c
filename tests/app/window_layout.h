#pragma once
// The font sets the window layout is tried with: each the font folders one
// Debian font package installs, and the families the program's faces must
// resolve to when only those folders are there.

#include <string_view>
#include <vector>

namespace hrk::test {

struct FontSet {
    const char* name;
    std::vector<const char*> folders;
    const char* sans;
    const char* serif;
    const char* fixed;
};

inline const std::vector<FontSet>& FontSets() {
    static const std::vector<FontSet> sets = {
        {"dejavu", {"/usr/share/fonts/truetype/dejavu"}, "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"},
        {"liberation",
         {"/usr/share/fonts/truetype/liberation2"},
         "Liberation Sans",
         "Liberation Serif",
         "Liberation Mono"},
        // A fresh machine after the set-up.
        {"dejavu+liberation",
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2"},
         "Liberation Sans",
         "Liberation Serif",
         "Liberation Mono"},
        {"urw", {"/usr/share/fonts/opentype/urw-base35"}, "Nimbus Sans", "Nimbus Roman", "Nimbus Mono PS"},
    };
    return sets;
}

// The set this process was started with (by window_layout_main.cpp).
const FontSet& CurrentFontSet();

}  // namespace hrk::test
