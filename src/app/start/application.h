#pragma once
// The program from its start to its end: one copy per working folder, the
// main window, and the ways the desktop and the system end it.

#include <functional>

namespace hrk::app {

class FrmMain;

// Runs the program in the current working directory and gives its exit
// code. started, when given, runs once the window is up (for tests that
// drive a real process).
int RunApplication(int& argc, char** argv, const std::function<void(FrmMain&)>& started = {});

}  // namespace hrk::app
