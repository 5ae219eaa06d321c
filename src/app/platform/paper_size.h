#pragma once
// The paper the printed week is laid out on when the user has chosen none:
// the system's (paper_size_posix.cpp, paper_size_windows.cpp).

#include <QPageSize>

namespace hrk::app {

QPageSize PaperSize();

}  // namespace hrk::app
