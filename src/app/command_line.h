#pragma once
// The program's command-line options, which hand the week in without a
// window: --print-pdf FILE (the printed pages of the week in hrk.ses, as
// CALCULATE! would show it), --export-csv FILE and --export-xlsx FILE
// (hrklog.txt as CSV and as a workbook). They only read the working
// folder's files and write FILE; hrk.ses and hrk.cfg are never written.

#include <optional>

namespace hrk::app {

// Runs the options given. nullopt when there are none and the window should
// open; otherwise the exit code (0 done, 1 failed, 2 a usage error).
std::optional<int> RunCommandLine(int argc, char** argv);

// What is left once QApplication has taken its own arguments: 0 when
// nothing is, else the usage error's exit code after the usage text.
int RefuseLeftOverArguments(int argc, char** argv);

}  // namespace hrk::app
