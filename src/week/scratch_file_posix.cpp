/*
 * Creates the temporary file on construction, then closes and deletes it on destruction; a failed
 * creation leaves the names empty and nothing to remove.
 */
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "week/scratch_file.h"

namespace hrk {

ScratchFile::ScratchFile(const char* stem, const char* suffix) {
    std::error_code error;
    const std::string name = std::string(stem) + "XXXXXX" + suffix;
    std::string pattern = (std::filesystem::temp_directory_path(error) / name).string();
    if (error) pattern = "/tmp/" + name;
    // mkstemps writes the real name over the six X's in pattern, and the suffix length tells it
    // where they end.
    fd_ = mkstemps(pattern.data(), static_cast<int>(std::strlen(suffix)));
    if (fd_ < 0) {
        reason_ = std::generic_category().message(errno);
        return;
    }
    path_ = pattern;
    libraryName_ = pattern;
}

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) close(fd_);
    if (!libraryName_.empty()) std::remove(libraryName_.c_str());
}

}  // namespace hrk
