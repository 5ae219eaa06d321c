#pragma once
// The one QApplication of the test program, made by whichever window's tests
// run first and kept to the end, since Qt allows only one per process.

#include <QApplication>

namespace hrk::test {

inline void EnsureQApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "hrk_app_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace hrk::test
