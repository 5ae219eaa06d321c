#pragma once
// The program's command line. Qt takes its own options first (-style,
// --style=, -platform, -display and the like); the program's are --help,
// --version and the options that hand the week in without a window
// (the table in command_line.cpp): --print-pdf FILE (the printed pages of
// the week in hrk.ses, as CALCULATE! would show it), --export-csv FILE and
// --export-xlsx FILE (hrklog.txt as CSV and as a workbook). These only read
// the working folder's files and write FILE; hrk.ses and hrk.cfg are never
// written.

#include <QStringList>
#include <optional>
#include <string>

#include "core/ui.h"

namespace hrk::app {

// Before Qt starts: whether the arguments name one of the program's own
// options, which need no display.
bool NamesOwnOption(int argc, char** argv);

// Whether the arguments are --help or --version and nothing else: text that
// needs no window system, answered before Qt loads a platform plug-in.
bool AsksOnlyForText(int argc, char** argv);

// Once QApplication has taken its own arguments, runs the program's options
// among what is left of them (QCoreApplication::arguments(), the program's
// name first). nullopt when there are none and the window should open;
// otherwise the exit code (0 done, 1 failed, 2 a usage error).
// missingDisplay, when given, is why the window cannot open: with nothing
// else to do the program says so, in the user's language, and ends with 1.
std::optional<int> RunCommandLine(const QStringList& arguments,
                                  const std::optional<Message>& missingDisplay = std::nullopt);

}  // namespace hrk::app
