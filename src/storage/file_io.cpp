#include "storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <atomic>
#include <optional>
#include <utility>

namespace hrk {
namespace {

namespace fs = std::filesystem;

IoFaultHook& FaultHook() {
    static IoFaultHook hook;
    return hook;
}

// The errno a test wants this step to fail with, or 0.
int Fault(IoStep step, const fs::path& path) {
    const IoFaultHook& hook = FaultHook();
    return hook ? hook(step, path) : 0;
}

IoResult Failure(const fs::path& path, int error) {
    return IoResult{false, path.filename().string(), std::strerror(error)};
}

IoResult Failure(const fs::path& path, const char* reason) { return IoResult{false, path.filename().string(), reason}; }

// The name already holds what was asked for; the folder's sync is what failed.
IoResult CommittedFailure(const fs::path& path, int error) {
    IoResult result = Failure(path, error);
    result.committed = true;
    return result;
}

IoResult FolderFailure(const fs::path& file, int error) {
    std::error_code ignored;
    fs::path folder = fs::absolute(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ignored);
    folder = folder.lexically_normal();
    std::string name = folder.string();
    if (name.size() > 1 && name.back() == '/') name.pop_back();
    return IoResult{false, name, std::strerror(error), true};
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link), or nullopt for a loop.
std::optional<fs::path> FinalTarget(const fs::path& given) {
    fs::path path = given;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

fs::path FolderOf(const fs::path& path) { return path.parent_path().empty() ? fs::path(".") : path.parent_path(); }

// ---- the system calls a write is made of, each open to a test's fault ----

int Create(const fs::path& path, int flags, mode_t mode) {
    if (const int e = Fault(IoStep::Create, path)) {
        errno = e;
        return -1;
    }
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset, const fs::path& path) {
    if (const int e = Fault(IoStep::Write, path)) {
        // A disk that fills up takes part of the bytes before it refuses.
        const std::string_view half = bytes.substr(0, bytes.size() / 2);
        if (!half.empty() && ::pwrite(fd, half.data(), half.size(), offset) < 0) return false;
        errno = e;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool Sync(int fd, const fs::path& path) {
    if (const int e = Fault(IoStep::Sync, path)) {
        errno = e;
        return false;
    }
    return ::fsync(fd) == 0;
}

bool Truncate(int fd, std::size_t size, const fs::path& path) {
    if (const int e = Fault(IoStep::Truncate, path)) {
        errno = e;
        return false;
    }
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0;
}

bool CloseFile(int fd, const fs::path& path) {
    if (const int e = Fault(IoStep::Close, path)) {
        ::close(fd);
        errno = e;
        return false;
    }
    return ::close(fd) == 0;
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (const int e = Fault(IoStep::Rename, to)) {
        errno = e;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// A rename is only lasting once the folder that holds the names is on the
// disk. File systems that cannot sync a folder say so with EINVAL; a folder
// the user may not read cannot be opened for it, and nothing more can be done.
int SyncFolder(const fs::path& file) {
    const fs::path folder = FolderOf(file);
    if (const int e = Fault(IoStep::SyncFolder, folder)) return e;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES ? 0 : errno;
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    ::close(fd);
    return error;
}

// Puts the old bytes back after a failed in-place write, step by step, and
// closes the file. Returns 0, or the errno of the step that failed: the file
// may then be cut, and the user must hear it.
int PutBack(int fd, const std::string& old, bool appending, const fs::path& path) {
    if ((!appending && !WriteAllAt(fd, old, 0, path)) || !Truncate(fd, old.size(), path) || !Sync(fd, path)) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    return CloseFile(fd, path) ? 0 : errno;
}

// The folder refuses a new file but the file itself may be written: its
// bytes are replaced where they are. An append writes only what is new. On
// any failure the old bytes go back, so the file is never left cut; where
// even that fails, the reason says so.
IoResult WriteInPlace(const fs::path& given, const fs::path& path, std::string_view bytes) {
    std::string old;
    if (IoResult read = ReadWholeFile(path, old); !read) return read;
    const int fd = Create(path, O_WRONLY, 0);
    if (fd < 0) return Failure(given, errno);
    const bool appending = bytes.substr(0, old.size()) == old;
    const std::size_t from = appending ? old.size() : 0;
    if (WriteAllAt(fd, bytes.substr(from), static_cast<off_t>(from), path) && Truncate(fd, bytes.size(), path) &&
        Sync(fd, path)) {
        if (!CloseFile(fd, path)) return Failure(given, errno);
        return {};
    }
    const int error = errno;
    IoResult failed = Failure(given, error);
    if (const int restore = PutBack(fd, old, appending, path)) {
        failed.reason += "; its earlier contents could not be put back: ";
        failed.reason += std::strerror(restore);
    }
    return failed;
}

// The name of a temporary file beside path, made with O_EXCL so that no two
// saves (of this process or another) ever share one. Only digits go between
// the dots, which is how the start-up knows what a crash left behind. The
// process id and a count make the name; a name already taken (left by a
// crashed process of the same id) moves the count on.
int CreateTemporary(const fs::path& path, mode_t mode, fs::path& temporary) {
    static std::atomic<unsigned> count{0};
    const std::string pid = std::to_string(::getpid());
    for (int tries = 0;; ++tries) {
        std::string name = ".";
        name += path.filename().string();
        name += '.';
        name += pid;
        name += std::to_string(count.fetch_add(1));
        name += ".tmp";
        temporary = path.parent_path() / name;
        const int fd = Create(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd >= 0 || errno != EEXIST || tries == 100) return fd;
    }
}

}  // namespace

void SetIoFaultHook(IoFaultHook hook) { FaultHook() = std::move(hook); }

IoResult WriteFileAtomically(const fs::path& given, std::string_view bytes) {
    // Write through symbolic links to the file they name, so the links stay.
    const std::optional<fs::path> final = FinalTarget(given);
    if (!final) return Failure(given, ELOOP);
    const fs::path& path = *final;
    // A new file gets the user's umask; a replaced one keeps its permissions.
    std::optional<mode_t> mode;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            return S_ISDIR(existing.st_mode) ? Failure(given, EISDIR) : Failure(given, "It is not an ordinary file");
        }
        if (::access(path.c_str(), W_OK) != 0) return Failure(given, errno);
        mode = existing.st_mode & 0777;
    }
    fs::path temporary;
    const int fd = CreateTemporary(path, mode ? 0600 : 0644, temporary);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            if (mode) return WriteInPlace(given, path, bytes);
            return FolderFailure(path, error);
        }
        return Failure(given, error);
    }
    if ((mode && ::fchmod(fd, *mode) != 0) || !WriteAllAt(fd, bytes, 0, temporary) || !Sync(fd, temporary)) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failure(given, error);
    }
    if (!CloseFile(fd, temporary) || !Rename(temporary, path)) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(given, error);
    }
    if (const int error = SyncFolder(path)) return CommittedFailure(given, error);
    return {};
}

namespace {

// The export's name in messages: its own, or the path as given.
std::string ExportName(const fs::path& target) {
    const std::string name = target.filename().string();
    return name.empty() ? target.string() : name;
}

IoResult ExportFailure(const fs::path& target, const char* reason) { return IoResult{false, ExportName(target), reason}; }
IoResult ExportFailure(const fs::path& target, int error) { return ExportFailure(target, std::strerror(error)); }

constexpr const char* kIsLink = "It is a symbolic link";

// The export's name as it stands now: nothing there, or a file that may be
// replaced (its permissions in mode), or the reason it may not.
std::optional<IoResult> ExportTargetRefused(const fs::path& target, std::optional<mode_t>& mode) {
    mode.reset();
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return ExportFailure(target, errno);
    }
    if (S_ISLNK(info.st_mode)) return ExportFailure(target, kIsLink);
    if (S_ISDIR(info.st_mode)) return ExportFailure(target, EISDIR);
    if (!S_ISREG(info.st_mode)) return ExportFailure(target, "It is not an ordinary file");
    if (::access(target.c_str(), W_OK) != 0) return ExportFailure(target, errno);
    mode = info.st_mode & 0777;
    return std::nullopt;
}

}  // namespace

IoResult WriteExportFile(const fs::path& target, std::string_view bytes) {
    // "sub/" names the folder itself.
    if (target.filename().empty()) {
        struct stat info {};
        return ExportFailure(target, ::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? EISDIR : ENOENT);
    }
    std::optional<mode_t> mode;
    if (std::optional<IoResult> refused = ExportTargetRefused(target, mode)) return *refused;
    fs::path temporary;
    const int fd = CreateTemporary(target, mode ? 0600 : 0644, temporary);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) return FolderFailure(target, error);
        return ExportFailure(target, error);
    }
    const auto fail = [&](IoResult failure) {
        ::unlink(temporary.c_str());
        return failure;
    };
    if ((mode && ::fchmod(fd, *mode) != 0) || !WriteAllAt(fd, bytes, 0, temporary) || !Sync(fd, temporary)) {
        const int error = errno;
        ::close(fd);
        return fail(ExportFailure(target, error));
    }
    if (!CloseFile(fd, temporary)) return fail(ExportFailure(target, errno));
    // A link may have been planted while the bytes were written.
    std::optional<mode_t> now;
    if (std::optional<IoResult> refused = ExportTargetRefused(target, now)) return fail(*refused);
    if (!Rename(temporary, target)) return fail(ExportFailure(target, errno));
    if (const int error = SyncFolder(target)) {
        IoResult result = ExportFailure(target, error);
        result.committed = true;
        return result;
    }
    return {};
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void RemoveStaleExportFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        constexpr std::string_view suffix = ".tmp";
        if (file.size() < 2 || file.front() != '.' || !file.ends_with(suffix)) continue;
        // ".<name>.<digits>.tmp", where the name is an export's.
        const std::string_view inner(file.data() + 1, file.size() - 1 - suffix.size());
        const std::size_t dot = inner.rfind('.');
        if (dot == std::string_view::npos || dot + 1 == inner.size()) continue;
        if (inner.substr(dot + 1).find_first_not_of("0123456789") != std::string_view::npos) continue;
        std::string name(inner.substr(0, dot));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!name.ends_with(".csv") && !name.ends_with(".pdf") && !name.ends_with(".xlsx")) continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        ::unlink(it->path().c_str());
    }
}

IoResult ReadWholeFile(const fs::path& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Failure(path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<unsigned long long>(info.st_size) > kMaxReadBytes) {
        const bool regular = S_ISREG(info.st_mode);
        const bool directory = S_ISDIR(info.st_mode);
        ::close(fd);
        if (directory) return Failure(path, EISDIR);
        return regular ? Failure(path, EFBIG) : Failure(path, "It is not an ordinary file");
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Failure(path, error);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > kMaxReadBytes) {
            ::close(fd);
            bytes.clear();
            return Failure(path, EFBIG);
        }
    }
    ::close(fd);
    return {};
}

IoResult RemoveFile(const fs::path& path) {
    if (const int e = Fault(IoStep::Remove, path)) return Failure(path, e);
    // remove() takes a link away as a link.
    std::error_code error;
    fs::remove(path, error);
    if (error) return IoResult{false, path.filename().string(), error.message()};
    if (const int e = SyncFolder(path)) return CommittedFailure(path, e);
    return {};
}

IoResult RenameFile(const fs::path& from, const fs::path& to) {
    if (!Rename(from, to)) return Failure(from, errno);
    if (const int e = SyncFolder(to)) return CommittedFailure(from, e);
    return {};
}

void RemoveStaleTemporaryFiles(const fs::path& folder, std::initializer_list<const char*> names) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        for (const char* name : names) {
            const std::string prefix = std::string(".") + name + ".";
            constexpr std::string_view suffix = ".tmp";
            if (file.size() <= prefix.size() + suffix.size() || file.compare(0, prefix.size(), prefix) != 0 ||
                file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            const std::string_view number(file.data() + prefix.size(), file.size() - prefix.size() - suffix.size());
            if (number.find_first_not_of("0123456789") != std::string_view::npos) continue;
            std::error_code ignored;
            if (it->is_directory(ignored)) continue;
            ::unlink(it->path().c_str());
        }
    }
}

}  // namespace hrk
