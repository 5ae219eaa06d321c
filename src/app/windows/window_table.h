#pragma once
// What the tables of the windows' elements share: a rectangle in twips and
// the texts, kept as plain constants and made Qt's strings where a widget
// takes them.

#include <QString>
#include <string_view>

namespace hrk::app {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace hrk::app
