#pragma once
// Whole-file reads and writes of the working directory. Failures travel as
// values naming the file and the system's reason; the caller shows them.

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
// path, so that a crash or a full disk never leaves a cut file behind.
IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Reads the whole file as bytes.
IoResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
// Appends bytes (creating the file when absent).
IoResult AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// The warning shown for a failed read or write.
Message IoFailureMessage(const IoResult& failure, bool writing);

}  // namespace hrk
