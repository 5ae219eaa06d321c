#pragma once
// The program's type faces: a narrow sans serif close to the classic dialog
// font for captions, and a fixed-width face for the entry masks. The first
// family the system has wins.

#include <QFont>

namespace hrk::app {

QFont ProgramFont(double pointSize = 8.25);
QFont FixedFont(double pointSize = 9);

}  // namespace hrk::app
