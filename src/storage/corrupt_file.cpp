#include "storage/corrupt_file.h"

#include <filesystem>
#include <system_error>

#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "storage/target_file.h"

namespace hrk {
namespace {

const char* FileName(RecordFileKind file) {
    switch (file) {
        case RecordFileKind::Configuration: return kConfigFileName;
        case RecordFileKind::WeeklyTarget: return kTargetFileName;
        case RecordFileKind::Session: break;
    }
    return kSessionFileName;
}

}  // namespace

// The warning promises that the file goes; when it cannot even be moved
// aside, the user has to hear it, or the same warning comes back at every
// start.
IoResult SetCorruptFileAside(const std::filesystem::path& folder, RecordFileKind file) {
    const std::filesystem::path path = folder / FileName(file);
    // A link is moved as a link; what it names is never touched.
    const IoResult moved = RenameFile(path, folder / CorruptCopyName(file));
    if (moved) return moved;
    const IoResult removed = RemoveFile(path);
    if (removed) return removed;
    std::string reason = removed.reason;
    if (moved.reason != removed.reason) reason += " (moving it aside: " + moved.reason + ")";
    return IoResult{false, FileName(file), reason};
}

std::string CorruptCopyName(RecordFileKind file) { return std::string(FileName(file)) + ".corrupt"; }

}  // namespace hrk
