#pragma once
// Whole-file reads and writes of the working directory. Failures travel as
// values naming the file and the system's reason; the caller shows them.
//
// This is the one place below the Qt shell that uses POSIX calls: the standard
// library can neither flush a file to the disk (fsync) nor open one without
// blocking, and a save that survives a crash needs the first, a reader that
// never hangs on a pipe the second.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/ui.h"

namespace hrk {

struct IoResult {
    bool ok = true;
    std::string file;    // the file's name as the user knows it, e.g. hrk.ses
    std::string reason;  // the system's words, e.g. "Permission denied"
    explicit operator bool() const { return ok; }
};

// Writes bytes to a temporary file beside path, flushes it and renames it over
// path, so that a crash or a full disk never leaves a cut file behind. A file
// the user made read-only is refused rather than replaced, the old file's
// permissions carry over, and a symbolic link is written through to its
// target.
IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Reads the whole file as bytes. Only regular files of at most kMaxReadBytes
// are read; anything else (a pipe, a device) is a failure, never a hang.
inline constexpr std::size_t kMaxReadBytes = 16 * 1024 * 1024;
IoResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
// Appends bytes (creating the file when absent).
IoResult AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// The warning shown for a failed read or write.
Message IoFailureMessage(const IoResult& failure, bool writing);
// The warning shown for a file that could not be deleted.
Message DeleteFailureMessage(const IoResult& failure);

}  // namespace hrk
