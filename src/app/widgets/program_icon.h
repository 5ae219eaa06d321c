#pragma once
#include <QIcon>

namespace hrk::app {
// The program's picture: a clock face over a week's calendar strip.
QIcon ProgramIcon();
}  // namespace hrk::app
