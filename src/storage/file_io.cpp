#include "storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

namespace hrk {
namespace {

IoResult Failure(const std::filesystem::path& path, int error) {
    return IoResult{false, path.filename().string(), std::strerror(error)};
}

IoResult Failure(const std::filesystem::path& path, const char* reason) {
    return IoResult{false, path.filename().string(), reason};
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link), or nullopt for a loop.
std::optional<std::filesystem::path> FinalTarget(const std::filesystem::path& given) {
    std::filesystem::path path = given;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

IoResult WriteFileAtomically(const std::filesystem::path& given, std::string_view bytes) {
    // Write through symbolic links to the file they name, so the links stay.
    const std::optional<std::filesystem::path> final = FinalTarget(given);
    if (!final) return Failure(given, ELOOP);
    const std::filesystem::path& path = *final;
    // A new file gets the user's umask; a replaced one keeps its permissions.
    std::optional<mode_t> mode;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (::access(path.c_str(), W_OK) != 0) return Failure(given, errno);
        mode = existing.st_mode & 0777;
    }
    std::random_device random;
    std::string name = ".";
    name += path.filename().string();
    name += '.';
    name += std::to_string(random());
    name += ".tmp";
    const std::filesystem::path temporary = path.parent_path() / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? 0600 : 0644);
    if (fd < 0) return Failure(given, errno);
    if ((mode && ::fchmod(fd, *mode) != 0) || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failure(given, error);
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(given, error);
    }
    return {};
}

IoResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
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

IoResult AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(path, errno);
    if (!WriteAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        return Failure(path, error);
    }
    if (::close(fd) != 0) return Failure(path, errno);
    return {};
}

Message IoFailureMessage(const IoResult& failure, bool writing) {
    Message m;
    m.text = std::string("The file \"") + failure.file + "\" could not be " +
             (writing ? "written:" : "read:") + "\r\n" + failure.reason + ".";
    m.title = "Warning";
    m.icon = Icon::Exclamation;
    return m;
}

Message DeleteFailureMessage(const IoResult& failure) {
    Message m;
    m.text = "The file \"" + failure.file + "\" could not be deleted:\r\n" + failure.reason + ".";
    m.title = "Warning";
    m.icon = Icon::Exclamation;
    return m;
}

}  // namespace hrk
