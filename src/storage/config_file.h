#pragma once
// hrk.cfg: the saved preferences, 19 one-field lines.

#include <filesystem>

#include "core/program.h"
#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kConfigFileName = "hrk.cfg";

// The saved preferences of folder/hrk.cfg, or the defaults without the file,
// with the preferences window's enabled states derived from them. Throws
// CorruptFile when the file ends early.
Preferences LoadPreferences(const std::filesystem::path& folder);
IoResult SavePreferences(const std::filesystem::path& folder, const Preferences& prefs);
// Makes program.prefs load from program.folder on first use.
void InstallPreferencesLoader(Program& program);

}  // namespace hrk
