#pragma once
// hrk.cfg: the saved preferences, 19 one-field lines.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/records.h"
#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kConfigFileName = "hrk.cfg";

// The saved preferences of folder/hrk.cfg, or the defaults without the file,
// with the preferences window's enabled states derived from them. Throws
// CorruptFile when the file ends early. A file that exists but cannot be read
// gives the defaults and, in the second form, the failure.
Preferences LoadPreferences(const std::filesystem::path& folder);
Preferences LoadPreferences(const std::filesystem::path& folder, IoResult& readFailure);
IoResult SavePreferences(const std::filesystem::path& folder, const Preferences& prefs);

// The bytes of hrk.cfg and back (the latter throws CorruptFile).
std::string WritePreferences(const Preferences& prefs);
Preferences ReadPreferences(std::string_view bytes);

}  // namespace hrk
