/*
 * Tells whether a path is one of the program's own files, first by resolved name, then by file
 * identity. weakly_canonical accepts paths that do not exist yet, so a file still to be made
 * matches too.
 */
#include "log/own_files.h"

#include <system_error>

#include "log/log_file.h"
#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "storage/target_file.h"

namespace hrk {

bool IsProgramFile(const std::filesystem::path& folder, const std::filesystem::path& target) {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(target, error);
    if (error) return false;
    for (const char* name : {kConfigFileName, kSessionFileName, kLogFileName, kReadMeFileName, kTargetFileName,
                             kPendingSessionFileName, kFolderLockFileName}) {
        // A name that cannot be resolved still gets the hard link check below.
        std::error_code ignored;
        const std::filesystem::path own = std::filesystem::weakly_canonical(folder / name, ignored);
        if (!ignored && IsSameName(own, wanted)) return true;
        // A hard link is the file under another name.
        if (IsSameFile(folder / name, target)) return true;
    }
    return false;
}

}  // namespace hrk
