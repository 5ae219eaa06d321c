#include "storage/file_io.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/translatable.h"
#include "storage/file_system.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;
namespace sys = file_system;
using sys::Handle;
using sys::Kind;
using sys::kNoHandle;

IoFaultHook& FaultHook() {
    static IoFaultHook hook;
    return hook;
}

// The errno a test wants this step to fail with, or 0.
int Fault(IoStep step, const fs::path& path) {
    const IoFaultHook& hook = FaultHook();
    return hook ? hook(step, path) : 0;
}

// The program's own reasons, in the catalogues beside the system's words.
constexpr const char* kNotOrdinary = QT_TRANSLATE_NOOP("Message", "It is not an ordinary file");

IoResult Failure(const fs::path& path, const std::string& reason) {
    return IoResult{false, PathText(path.filename()), reason};
}

IoResult Failure(const fs::path& path, int error) { return Failure(path, sys::ErrorText(error)); }

// The name already holds what was asked for; the folder's sync is what failed.
IoResult CommittedFailure(const fs::path& path, int error) {
    IoResult result = Failure(path, error);
    result.committed = true;
    return result;
}

bool IsSeparator(char c) { return c == '/' || c == static_cast<char>(fs::path::preferred_separator); }

IoResult FolderFailure(const fs::path& file, int error) {
    std::error_code ignored;
    fs::path folder = fs::absolute(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ignored);
    folder = folder.lexically_normal();
    std::string name = PathText(folder);
    if (name.size() > 1 && IsSeparator(name.back()) && folder != folder.root_path()) name.pop_back();
    return IoResult{false, name, sys::ErrorText(error), true};
}

fs::path FolderOf(const fs::path& path) { return path.parent_path().empty() ? fs::path(".") : path.parent_path(); }

// ---- the system calls a write is made of, each open to a test's fault ----

Handle Create(const fs::path& path, bool replacing, bool existing) {
    if (const int e = Fault(IoStep::Create, path)) {
        errno = e;
        return kNoHandle;
    }
    return existing ? sys::OpenToWrite(path) : sys::CreateNew(path, replacing);
}

bool WriteAllAt(Handle fd, std::string_view bytes, std::uint64_t offset, const fs::path& path) {
    if (const int e = Fault(IoStep::Write, path)) {
        // A disk that fills up takes part of the bytes before it refuses.
        const std::string_view half = bytes.substr(0, bytes.size() / 2);
        if (!half.empty() && sys::WriteAt(fd, half.data(), half.size(), offset) < 0) return false;
        errno = e;
        return false;
    }
    while (!bytes.empty()) {
        const long long written = sys::WriteAt(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
    return true;
}

bool Sync(Handle fd, const fs::path& path) {
    if (const int e = Fault(IoStep::Sync, path)) {
        errno = e;
        return false;
    }
    return sys::Sync(fd);
}

bool Truncate(Handle fd, std::size_t size, const fs::path& path) {
    if (const int e = Fault(IoStep::Truncate, path)) {
        errno = e;
        return false;
    }
    return sys::Truncate(fd, size);
}

bool CloseFile(Handle fd, const fs::path& path) {
    if (const int e = Fault(IoStep::Close, path)) {
        sys::Close(fd);
        errno = e;
        return false;
    }
    return sys::Close(fd);
}

// Closes a file that failed already; its own errno is the one to tell.
void Abandon(Handle fd) {
    const int error = errno;
    sys::Close(fd);
    errno = error;
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (const int e = Fault(IoStep::Rename, to)) {
        errno = e;
        return false;
    }
    return sys::Rename(from, to);
}

// A rename is only lasting once the folder that holds the names is on the
// disk.
int SyncFolder(const fs::path& file) {
    const fs::path folder = FolderOf(file);
    if (const int e = Fault(IoStep::SyncFolder, folder)) return e;
    return sys::SyncFolder(folder);
}

// Puts the old bytes back after a failed in-place write, step by step, and
// closes the file. Returns 0, or the errno of the step that failed: the file
// may then be cut, and the user must hear it.
int PutBack(Handle fd, const std::string& old, bool appending, const fs::path& path) {
    if ((!appending && !WriteAllAt(fd, old, 0, path)) || !Truncate(fd, old.size(), path) || !Sync(fd, path)) {
        const int error = errno;
        sys::Close(fd);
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
    const Handle fd = Create(path, false, true);
    if (fd == kNoHandle) return Failure(given, errno);
    const bool appending = bytes.substr(0, old.size()) == old;
    const std::size_t from = appending ? old.size() : 0;
    if (WriteAllAt(fd, bytes.substr(from), from, path) && Truncate(fd, bytes.size(), path) && Sync(fd, path)) {
        if (!CloseFile(fd, path)) return Failure(given, errno);
        return {};
    }
    const int error = errno;
    IoResult failed = Failure(given, error);
    if (const int restore = PutBack(fd, old, appending, path)) {
        failed.reason += "; its earlier contents could not be put back: ";
        failed.reason += sys::ErrorText(restore);
    }
    return failed;
}

// The name of a temporary file beside path, made exclusively so that no two
// saves (of this process or another) ever share one: ".<name>.<pid>.<count>.tmp".
// Only digits go between the dots, which is how the start-up and the next
// export know what a crash left behind, and the process id tells whether
// its writer still runs. A name already taken (left by a crashed process of
// the same id) moves the count on.
Handle CreateTemporary(const fs::path& path, bool replacing, fs::path& temporary) {
    static std::atomic<unsigned> count{0};
    const std::string pid = std::to_string(sys::ProcessId());
    for (int tries = 0;; ++tries) {
        std::string name = ".";
        name += PathText(path.filename());
        name += '.';
        name += pid;
        name += '.';
        name += std::to_string(count.fetch_add(1));
        name += ".tmp";
        temporary = path.parent_path() / PathFromText(name);
        const Handle fd = Create(temporary, replacing, false);
        if (fd != kNoHandle || errno != EEXIST || tries == 100) return fd;
    }
}

// A temporary file just made beside the name it is to replace.
struct Replacement {
    Handle fd;
    const fs::path& temporary;
    const fs::path& target;
    const sys::Kept* kept;  // what the replaced file hands on; none for a new name
};

// The one way a file of the program's takes its new bytes: written to the
// temporary file, synced, closed, renamed over the target and the folder
// synced. Without the sync before the rename a power cut could leave the new
// name pointing at bytes never written; without the folder's, the rename
// itself could be lost. On Windows the folder's sync is a rename written
// through, so the same steps hold there. Until the rename the temporary file
// is removed on any failure, which failure() words from the errno; once the
// name is taken, only the folder's sync can fail, and the new bytes stand.
// beforeRename, when given, may still refuse the rename with its own failure.
IoResult ReplaceAtomically(const Replacement& file, std::string_view bytes,
                           const std::function<IoResult(int error)>& failure,
                           const std::function<std::optional<IoResult>()>& beforeRename = {}) {
    const auto giveUp = [&](IoResult failed) {
        sys::Unlink(file.temporary);
        return failed;
    };
    if ((file.kept && !sys::HandOn(file.fd, *file.kept)) || !WriteAllAt(file.fd, bytes, 0, file.temporary) ||
        !Sync(file.fd, file.temporary)) {
        Abandon(file.fd);
        return giveUp(failure(errno));
    }
    if (!CloseFile(file.fd, file.temporary)) return giveUp(failure(errno));
    if (beforeRename) {
        if (std::optional<IoResult> refused = beforeRename()) return giveUp(*refused);
    }
    if (!Rename(file.temporary, file.target)) return giveUp(failure(errno));
    if (const int error = SyncFolder(file.target)) {
        IoResult result = failure(error);
        result.committed = true;
        return result;
    }
    return {};
}

}  // namespace

void SetIoFaultHook(IoFaultHook hook) { FaultHook() = std::move(hook); }

IoResult WriteFileAtomically(const fs::path& given, std::string_view bytes) {
    // Write through symbolic links to the file they name, so the links stay.
    fs::path path;
    if (const int error = sys::FinalTarget(given, path)) return Failure(given, error);
    // A new file is made as the system makes new files; a replaced one keeps
    // its permissions.
    std::optional<sys::Kept> kept;
    Kind kind{};
    sys::Kept existing;
    if (sys::Examine(path, true, kind, &existing) == 0) {
        if (kind != Kind::Regular) {
            return kind == Kind::Folder ? Failure(given, EISDIR) : Failure(given, kNotOrdinary);
        }
        if (const int error = sys::MayWrite(path)) return Failure(given, error);
        kept = std::move(existing);
    }
    fs::path temporary;
    const Handle fd = CreateTemporary(path, kept.has_value(), temporary);
    if (fd == kNoHandle) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            if (kept) return WriteInPlace(given, path, bytes);
            return FolderFailure(path, error);
        }
        return Failure(given, error);
    }
    return ReplaceAtomically({fd, temporary, path, kept ? &*kept : nullptr}, bytes,
                             [&](int error) { return Failure(given, error); });
}

namespace {

// The export's name in messages: its own, or the path as given.
std::string ExportName(const fs::path& target) {
    const std::string name = PathText(target.filename());
    return name.empty() ? PathText(target) : name;
}

IoResult ExportFailure(const fs::path& target, const std::string& reason) {
    return IoResult{false, ExportName(target), reason};
}
IoResult ExportFailure(const fs::path& target, int error) { return ExportFailure(target, sys::ErrorText(error)); }

constexpr const char* kIsLink = QT_TRANSLATE_NOOP("Message", "It is a symbolic link");

// The export's name as it stands now: nothing there, or a file that may be
// replaced (what it keeps in kept), or the reason it may not.
std::optional<IoResult> ExportTargetRefused(const fs::path& target, std::optional<sys::Kept>& kept) {
    kept.reset();
    Kind kind{};
    sys::Kept existing;
    if (const int error = sys::Examine(target, false, kind, &existing)) {
        if (error == ENOENT) return std::nullopt;
        return ExportFailure(target, error);
    }
    if (kind == Kind::Link) return ExportFailure(target, kIsLink);
    if (kind == Kind::Folder) return ExportFailure(target, EISDIR);
    if (kind != Kind::Regular) return ExportFailure(target, kNotOrdinary);
    if (const int error = sys::MayWrite(target)) return ExportFailure(target, error);
    kept = std::move(existing);
    return std::nullopt;
}

}  // namespace

IoResult WriteExportFile(const fs::path& target, std::string_view bytes) {
    // "sub/" names the folder itself.
    if (target.filename().empty()) {
        Kind kind{};
        return ExportFailure(target, sys::Examine(target, true, kind) == 0 && kind == Kind::Folder ? EISDIR : ENOENT);
    }
    std::optional<sys::Kept> kept;
    if (std::optional<IoResult> refused = ExportTargetRefused(target, kept)) return *refused;
    // What an export to this name that was cut short left beside it.
    RemoveStaleTemporaryFilesOf(target);
    fs::path temporary;
    const Handle fd = CreateTemporary(target, kept.has_value(), temporary);
    if (fd == kNoHandle) {
        const int error = errno;
        if (error == EACCES || error == EPERM) return FolderFailure(target, error);
        return ExportFailure(target, error);
    }
    return ReplaceAtomically(
        {fd, temporary, target, kept ? &*kept : nullptr}, bytes,
        [&](int error) { return ExportFailure(target, error); },
        [&]() -> std::optional<IoResult> {
            // A link may have been planted while the bytes were written.
            std::optional<sys::Kept> now;
            return ExportTargetRefused(target, now);
        });
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::uint64_t firstDevice = 0;
    std::uint64_t firstFile = 0;
    std::uint64_t secondDevice = 0;
    std::uint64_t secondFile = 0;
    return sys::Identity(a, firstDevice, firstFile) && sys::Identity(b, secondDevice, secondFile) &&
           firstDevice == secondDevice && firstFile == secondFile;
}

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What follows ".<name>." in a temporary file's name, before ".tmp": the
// process id and the count ("123.0"), or, from earlier versions, digits alone
// with no process id in them. Nothing when it is no temporary file's.
struct TemporaryTail {
    std::optional<unsigned long> pid;
};
std::optional<TemporaryTail> ReadTemporaryTail(std::string_view tail) {
    const std::size_t dot = tail.find('.');
    if (dot == std::string_view::npos) {
        if (!AllDigits(tail)) return std::nullopt;
        return TemporaryTail{};
    }
    const std::string_view pid = tail.substr(0, dot);
    if (!AllDigits(pid) || !AllDigits(tail.substr(dot + 1)) || pid.size() > 10) return std::nullopt;
    return TemporaryTail{std::stoul(std::string(pid))};
}

// A temporary file of a writer that no longer runs (or of unknown writer,
// where unknown counts as gone): a regular file, never a link or a folder.
void RemoveIfStale(const fs::path& path, const TemporaryTail& tail, bool unknownIsGone) {
    if (tail.pid ? sys::ProcessRuns(*tail.pid) : !unknownIsGone) return;
    Kind kind{};
    if (sys::Examine(path, false, kind) != 0 || kind != Kind::Regular) return;
    sys::Unlink(path);
}

}  // namespace

void RemoveStaleExportFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string file = PathText(it->path().filename());
        constexpr std::string_view suffix = ".tmp";
        if (file.size() < 2 || file.front() != '.' || !file.ends_with(suffix)) continue;
        // ".<name>.<pid>.<count>.tmp", where the name is an export's.
        std::string inner = file.substr(1, file.size() - 1 - suffix.size());
        for (char& c : inner) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string_view ending : {".csv.", ".pdf.", ".xlsx."}) {
            const std::size_t at = inner.rfind(ending);
            if (at == std::string::npos) continue;
            if (const std::optional<TemporaryTail> tail = ReadTemporaryTail(std::string_view(inner).substr(at + ending.size()))) {
                // Another copy's export, in another working folder, may be
                // writing here now.
                RemoveIfStale(it->path(), *tail, true);
            }
            break;
        }
    }
}

void RemoveStaleTemporaryFilesOf(const fs::path& target) {
    const std::string prefix = "." + PathText(target.filename()) + ".";
    constexpr std::string_view suffix = ".tmp";
    std::error_code error;
    for (fs::directory_iterator it(FolderOf(target), error), end; !error && it != end; it.increment(error)) {
        const std::string file = PathText(it->path().filename());
        if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) || !file.ends_with(suffix)) continue;
        const std::string_view tail(file.data() + prefix.size(), file.size() - prefix.size() - suffix.size());
        // Only a file whose writer is known to have ended: this folder is not
        // this program's, and another copy may be exporting to it.
        if (const std::optional<TemporaryTail> read = ReadTemporaryTail(tail)) RemoveIfStale(it->path(), *read, false);
    }
}

IoResult ReadWholeFile(const fs::path& path, std::string& bytes) {
    bytes.clear();
    if (const int e = Fault(IoStep::Read, path)) return Failure(path, e);
    const Handle fd = sys::OpenToRead(path);
    if (fd == kNoHandle) return Failure(path, errno);
    Kind kind = Kind::Other;
    std::uint64_t size = 0;
    if (!sys::Describe(fd, kind, size) || kind != Kind::Regular || size > kMaxReadBytes) {
        sys::Close(fd);
        if (kind == Kind::Folder) return Failure(path, EISDIR);
        return kind == Kind::Regular ? Failure(path, EFBIG) : Failure(path, kNotOrdinary);
    }
    char buffer[65536];
    for (;;) {
        const long long got = sys::Read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            sys::Close(fd);
            return Failure(path, error);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > kMaxReadBytes) {
            sys::Close(fd);
            bytes.clear();
            return Failure(path, EFBIG);
        }
    }
    sys::Close(fd);
    return {};
}

IoResult RemoveFile(const fs::path& path) {
    if (const int e = Fault(IoStep::Remove, path)) return Failure(path, e);
    if (const int e = sys::Remove(path)) return Failure(path, e);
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
        const std::string file = PathText(it->path().filename());
        for (const char* name : names) {
            const std::string prefix = std::string(".") + name + ".";
            constexpr std::string_view suffix = ".tmp";
            if (file.size() <= prefix.size() + suffix.size() || file.compare(0, prefix.size(), prefix) != 0 ||
                file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            const std::string_view tail(file.data() + prefix.size(), file.size() - prefix.size() - suffix.size());
            if (!ReadTemporaryTail(tail)) continue;
            std::error_code ignored;
            if (it->is_directory(ignored)) continue;
            sys::Unlink(it->path());
        }
    }
}

}  // namespace hrk
