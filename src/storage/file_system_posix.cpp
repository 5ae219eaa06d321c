// The file calls on POSIX systems. The standard library can neither flush a
// file or a folder to the disk (fsync) nor open a file without blocking, and
// a save that survives a crash needs the first, a reader that never hangs on
// a pipe the second.

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "storage/file_io.h"
#include "storage/file_system.h"

namespace hrk {

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::filesystem::path PathFromText(std::string_view text) { return std::filesystem::path(std::string(text)); }

bool IsSameName(const std::filesystem::path& a, const std::filesystem::path& b) { return a == b; }

namespace file_system {

namespace {

int Descriptor(Handle file) { return static_cast<int>(file); }

Kind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return Kind::Regular;
    if (S_ISDIR(mode)) return Kind::Folder;
    if (S_ISLNK(mode)) return Kind::Link;
    return Kind::Other;
}

}  // namespace

int Examine(const fs::path& path, bool follow, Kind& kind, Kept* kept) {
    struct stat info {};
    if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) return errno;
    kind = KindOf(info.st_mode);
    if (kept) *kept = Kept{static_cast<std::uint32_t>(info.st_mode & 0777), {}};
    return 0;
}

int MayWrite(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0 ? 0 : errno; }

int FinalTarget(const fs::path& given, fs::path& target) {
    fs::path path = given;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) {
            target = path;
            return 0;
        }
        const fs::path link = fs::read_symlink(path, error);
        if (error) {
            target = path;
            return 0;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return ELOOP;
}

Handle CreateNew(const fs::path& path, bool replacing) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0644);
}

Handle OpenToWrite(const fs::path& path) { return ::open(path.c_str(), O_WRONLY | O_CLOEXEC, 0); }

Handle OpenToRead(const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }

bool Describe(Handle file, Kind& kind, std::uint64_t& size) {
    struct stat info {};
    if (::fstat(Descriptor(file), &info) != 0) {
        kind = Kind::Other;
        return false;
    }
    kind = KindOf(info.st_mode);
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

long long Read(Handle file, char* buffer, std::size_t size) { return ::read(Descriptor(file), buffer, size); }

long long WriteAt(Handle file, const char* bytes, std::size_t size, std::uint64_t offset) {
    return ::pwrite(Descriptor(file), bytes, size, static_cast<off_t>(offset));
}

bool HandOn(Handle file, const Kept& kept) { return ::fchmod(Descriptor(file), static_cast<mode_t>(kept.bits)) == 0; }

bool Sync(Handle file) { return ::fsync(Descriptor(file)) == 0; }

bool Truncate(Handle file, std::uint64_t size) { return ::ftruncate(Descriptor(file), static_cast<off_t>(size)) == 0; }

bool Close(Handle file) { return ::close(Descriptor(file)) == 0; }

bool Rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

void Unlink(const fs::path& path) { ::unlink(path.c_str()); }

int Remove(const fs::path& path) {
    // remove() takes a link away as a link.
    std::error_code error;
    fs::remove(path, error);
    return error.value();
}

// File systems that cannot sync a folder say so with EINVAL; a folder the
// user may not read cannot be opened for it, and nothing more can be done.
int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES ? 0 : errno;
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    ::close(fd);
    return error;
}

bool Identity(const fs::path& path, std::uint64_t& device, std::uint64_t& file) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    device = static_cast<std::uint64_t>(info.st_dev);
    file = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

bool ProcessRuns(unsigned long id) {
    const auto pid = static_cast<pid_t>(id);
    if (pid <= 0 || static_cast<unsigned long>(pid) != id) return false;
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace file_system
}  // namespace hrk
