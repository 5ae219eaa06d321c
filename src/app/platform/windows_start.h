#pragma once
// What the program does on Windows before it reads its folder
// (windows_start.cpp): the console it was started from, and the data
// folder the Start menu's shortcut starts it in.

#include <filesystem>
#include <optional>
#include <string>

namespace hrk::app {

// A program without a console of its own (the window's) writes to the
// console it was started from, if any: the headless commands' output and
// messages. A stream already sent to a file or a pipe stays there.
void UseParentConsole();

// Whether the arguments ask for something a console should show: anything
// but the data folder, Qt's own options included.
bool WantsConsole(int argc, char** argv);

// The user's roaming application data (FOLDERID_RoamingAppData), or empty
// with the reason in why.
std::filesystem::path RoamingAppData(std::string& why);

// Makes folder (and what leads to it) where missing, puts a copy of readMe
// in it as hrk.txt unless one is there (the user's own is never replaced),
// and makes it the working folder. Nothing when done, else why not.
std::optional<std::string> EnterDataFolder(const std::filesystem::path& folder, const std::filesystem::path& readMe);

}  // namespace hrk::app
