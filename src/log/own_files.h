#pragma once
// The files the program keeps in its folder, which nothing it writes at the
// user's choice (an export, a printout to a file) may ever replace.

#include <filesystem>

namespace hrk {

inline constexpr const char* kReadMeFileName = "hrk.txt";

// Whether target names hrk.cfg, hrk.ses, hrklog.txt, hrk.txt or hrk.tgt of
// the folder, or is one of them under another name (a hard link).
bool IsProgramFile(const std::filesystem::path& folder, const std::filesystem::path& target);

}  // namespace hrk
