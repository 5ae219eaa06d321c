#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include "log/scratch_file.h"

namespace hrk {
namespace {

// The program's own folder in the temporary folder, of this user's alone
// (made 0700, and checked with lstat: not a link, this user's, no access for
// others), so that nobody else can read the log in it or plant a name there.
// Empty, with the reason, when there is none to be had.
std::string PrivateFolder(std::string& reason) {
    std::error_code error;
    std::string base = std::filesystem::temp_directory_path(error).string();
    if (error) base = "/tmp";
    const std::string folder = base + "/chronoweekhourreckoner-" + std::to_string(::geteuid());
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        reason = std::generic_category().message(errno);
        return {};
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0) {
        reason = "the folder " + folder + " is not this user's alone";
        return {};
    }
    return folder;
}

// The process id in a scratch file's name, "<stem><pid>-XXXXXX<suffix>", or 0.
pid_t WriterOf(std::string_view name, std::string_view stem, std::string_view suffix) {
    if (!name.starts_with(stem) || !name.ends_with(suffix)) return 0;
    name.remove_prefix(stem.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10) return 0;
    const std::string_view digits = name.substr(0, dash);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    return static_cast<pid_t>(std::stol(std::string(digits)));
}

// Scratch files of exports that were killed: their process no longer runs.
void RemoveStale(const std::string& folder, std::string_view stem, std::string_view suffix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t writer = WriterOf(entry->d_name, stem, suffix);
        if (writer <= 0 || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

constexpr const char* kWorkbookStem = "hrklog-";
constexpr const char* kWorkbookSuffix = ".xlsx";

}  // namespace

ScratchFile::ScratchFile(const char* stem, const char* suffix) {
    const std::string folder = PrivateFolder(reason_);
    if (folder.empty()) return;
    RemoveStale(folder, stem, suffix);
    std::string pattern = folder + "/" + stem + std::to_string(::getpid()) + "-XXXXXX" + suffix;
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

void ScratchFile::RemoveStaleFiles() {
    std::string reason;
    const std::string folder = PrivateFolder(reason);
    if (!folder.empty()) RemoveStale(folder, kWorkbookStem, kWorkbookSuffix);
}

}  // namespace hrk
