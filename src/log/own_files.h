#pragma once
// The files the program keeps in its folder, which nothing it writes at the
// user's choice (an export, a printout to a file) may ever replace.

#include <filesystem>

namespace hrk {

inline constexpr const char* kReadMeFileName = "hrk.txt";
// The empty file a running copy holds its lock on, so that no second copy
// works in the same folder (app/platform/single_copy).
inline constexpr const char* kFolderLockFileName = ".hrk.lock";

// Whether target names hrk.cfg, hrk.ses, hrklog.txt, hrk.txt or hrk.tgt of
// the folder, the week a CLEAR ALL left waiting (.hrk.ses.pending) or the
// folder's lock (.hrk.lock), or is one of them under another name (a hard
// link). Replaced, the waiting week would be lost or a lock held on a file
// that is gone.
bool IsProgramFile(const std::filesystem::path& folder, const std::filesystem::path& target);

}  // namespace hrk
