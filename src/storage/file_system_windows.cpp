// The file calls on Windows, through the wide-character functions so that
// any name the user can type works. A save is made lasting by
// FlushFileBuffers on the file and a rename with MOVEFILE_WRITE_THROUGH,
// which returns only once the new name is on the disk; a folder cannot be
// flushed there. Failures are told with the POSIX errno that means the same,
// and worded as on Linux.

#include "storage/windows_api.h"
#include <aclapi.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "storage/file_io.h"
#include "storage/file_system.h"

namespace hrk {

std::string PathText(const std::filesystem::path& path) {
    // Converted here rather than by u8string(), which throws on a name that
    // is no valid UTF-16; such a name's stray halves read as U+FFFD.
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr,
                              nullptr);
    }
    return text;
}

std::filesystem::path PathFromText(std::string_view text) {
    if (text.empty()) return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return std::filesystem::path(std::move(wide));
}

bool IsSameName(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Ordinal, as the file system compares: no locale's rules, case folded.
    std::filesystem::path first = a;
    std::filesystem::path second = b;
    first.make_preferred();
    second.make_preferred();
    const std::wstring& x = first.native();
    const std::wstring& y = second.native();
    return ::CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()), TRUE) ==
           CSTR_EQUAL;
}

namespace file_system {

namespace {

HANDLE Native(Handle file) { return reinterpret_cast<HANDLE>(file); }
Handle Own(HANDLE file) { return file == INVALID_HANDLE_VALUE ? kNoHandle : reinterpret_cast<Handle>(file); }

// The POSIX errno for a Windows error, so that a failure reads as on Linux.
int ErrnoFor(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DELETE_PENDING:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_INVALID_ACCESS:
        case ERROR_CANNOT_MAKE:
            return EACCES;
        case ERROR_PRIVILEGE_NOT_HELD:
            return EPERM;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_PIPE_BUSY:
        case ERROR_BUSY:
            return EBUSY;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_CANT_RESOLVE_FILENAME:
            return ELOOP;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:
            return ENAMETOOLONG;
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_PARAMETER:
        case ERROR_INVALID_FUNCTION:
            return EINVAL;
        case ERROR_NOT_SUPPORTED:
            return ENOTSUP;
        case ERROR_NOT_SAME_DEVICE:
            return EXDEV;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_INVALID_HANDLE:
            return EBADF;
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST:
            return ENODEV;
        default:
            return EIO;
    }
}

// Sets errno from the last Windows error and returns it.
int LastError() {
    errno = ErrnoFor(::GetLastError());
    return errno;
}

// LastError for a call on a name. Windows says "path not found" where a
// file stands in a folder's place; POSIX, and so the user, says "Not a
// directory".
int PathError(const fs::path& path) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_DIRECTORY) {
        for (fs::path folder = path.parent_path(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path()) {
            const DWORD attributes = ::GetFileAttributesW(folder.c_str());
            if (attributes == INVALID_FILE_ATTRIBUTES) continue;
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return errno = ENOTDIR;
            break;
        }
    }
    return errno = ErrnoFor(error);
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle to the name's file for looking at it, never for its bytes; a
// folder opens too. Links are followed unless follow is false.
HANDLE OpenToLook(const fs::path& path, bool follow, DWORD access = FILE_READ_ATTRIBUTES) {
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    return ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
}

// A reparse point that stands for another name: a symbolic link, a junction
// or a mounted folder. Others (a file kept in the cloud, a deduplicated one)
// are the file itself. A system that does not tell the tag (Wine) counts
// every reparse point as a link.
bool IsLinkLike(const fs::path& path, DWORD attributes) {
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    ::FindClose(search);
    const DWORD tag = found.dwReserved0;
    return tag == 0 || IsReparseTagNameSurrogate(tag);
}

// The attributes a replacement takes over; read-only is never among them,
// since such a file is not replaced.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The file's access list, as a self-relative security descriptor's bytes.
std::string AccessListOf(HANDLE file) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr,
                          &descriptor) != ERROR_SUCCESS) {
        return {};
    }
    std::string bytes(static_cast<const char*>(descriptor), ::GetSecurityDescriptorLength(descriptor));
    ::LocalFree(descriptor);
    return bytes;
}

// "\\?\C:\..." and "\\?\UNC\server\..." as the user writes them.
fs::path TrimmedFinalPath(std::wstring path) {
    if (path.starts_with(L"\\\\?\\UNC\\")) return fs::path(L"\\\\" + path.substr(8));
    if (path.starts_with(L"\\\\?\\")) return fs::path(path.substr(4));
    return fs::path(std::move(path));
}

// LastError for the calls that answer with a bool.
bool Failed() {
    LastError();
    return false;
}

}  // namespace

int Examine(const fs::path& path, bool follow, Kind& kind, Kept* kept) {
    if (!follow) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return PathError(path);
        if (IsLinkLike(path, attributes)) {
            kind = Kind::Link;
            return 0;
        }
    }
    const HANDLE file = OpenToLook(path, follow, FILE_READ_ATTRIBUTES | READ_CONTROL);
    if (file == INVALID_HANDLE_VALUE) return PathError(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info)) {
        kind = Kind::Other;
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        kind = Kind::Folder;
    } else {
        kind = Kind::Regular;
        if (kept) *kept = Kept{info.dwFileAttributes & kKeptAttributes, AccessListOf(file)};
    }
    ::CloseHandle(file);
    return 0;
}

int MayWrite(const fs::path& path) {
    // The read-only attribute is the user's "do not change"; it is told
    // before any try to open, which some systems (Wine for root) grant.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathError(path);
    if (attributes & FILE_ATTRIBUTE_READONLY) return errno = EACCES;
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return PathError(path);
    ::CloseHandle(file);
    return 0;
}

int FinalTarget(const fs::path& given, fs::path& target) {
    const DWORD attributes = ::GetFileAttributesW(given.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // A loop of links cannot be looked at; a missing name is a new file.
        if (::GetLastError() == ERROR_CANT_RESOLVE_FILENAME) return ELOOP;
        target = given;
        return 0;
    }
    if (!IsLinkLike(given, attributes)) {
        target = given;
        return 0;
    }
    const HANDLE file = OpenToLook(given, true);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    std::vector<wchar_t> name(MAX_PATH);
    DWORD length = ::GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
    if (length >= name.size()) {
        name.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
    }
    const int error = length == 0 || length >= name.size() ? LastError() : 0;
    ::CloseHandle(file);
    if (error) return error;
    target = TrimmedFinalPath(std::wstring(name.data(), length));
    return 0;
}

Handle CreateNew(const fs::path& path, bool replacing) {
    // A replacement must take the old file's access list, which needs
    // WRITE_DAC; until then it has the folder's.
    const DWORD access = GENERIC_WRITE | (replacing ? WRITE_DAC : 0);
    const HANDLE file = ::CreateFileW(path.c_str(), access, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) PathError(path);
    return Own(file);
}

Handle OpenToWrite(const fs::path& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) PathError(path);
    return Own(file);
}

Handle OpenToRead(const fs::path& path) {
    // A folder opens too, so that it is told as one. Opening a pipe or a
    // device never waits; Describe refuses them.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) PathError(path);
    return Own(file);
}

bool Describe(Handle file, Kind& kind, std::uint64_t& size) {
    kind = Kind::Other;
    if (::GetFileType(Native(file)) != FILE_TYPE_DISK) return true;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(Native(file), &info)) return false;
    kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::Regular;
    size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return true;
}

long long Read(Handle file, char* buffer, std::size_t size) {
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
    if (!::ReadFile(Native(file), buffer, wanted, &got, nullptr)) {
        LastError();
        return -1;
    }
    return got;
}

long long WriteAt(Handle file, const char* bytes, std::size_t size, std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!::WriteFile(Native(file), bytes, wanted, &written, &at)) {
        LastError();
        return -1;
    }
    return written;
}

bool HandOn(Handle file, const Kept& kept) {
    if (kept.bits != 0) {
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = kept.bits;
        if (!::SetFileInformationByHandle(Native(file), FileBasicInfo, &basic, sizeof basic)) return Failed();
    }
    if (kept.security.empty()) return true;
    // Only the access list's own entries are set; those the folder passes
    // on are taken from the folder again, unless the old file was shut off
    // from them.
    std::string descriptor = kept.security;
    const auto security = reinterpret_cast<PSECURITY_DESCRIPTOR>(descriptor.data());
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!::GetSecurityDescriptorDacl(security, &present, &list, &defaulted) ||
        !::GetSecurityDescriptorControl(security, &control, &revision) || !present) {
        return true;
    }
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    const DWORD error = ::SetSecurityInfo(Native(file), SE_FILE_OBJECT, what, nullptr, nullptr, list, nullptr);
    if (error != ERROR_SUCCESS) {
        errno = ErrnoFor(error);
        return false;
    }
    return true;
}

bool Sync(Handle file) { return ::FlushFileBuffers(Native(file)) || Failed(); }

bool Truncate(Handle file, std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return ::SetFileInformationByHandle(Native(file), FileEndOfFileInfo, &end, sizeof end) || Failed();
}

bool Close(Handle file) { return ::CloseHandle(Native(file)) || Failed(); }

bool Rename(const fs::path& from, const fs::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    PathError(to);
    return false;
}

void Unlink(const fs::path& path) { ::DeleteFileW(path.c_str()); }

int Remove(const fs::path& path) {
    // DeleteFileW takes a file link away as a link; a folder link or an
    // empty folder goes with RemoveDirectoryW, which never enters it.
    if (::DeleteFileW(path.c_str())) return 0;
    DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return 0;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        if (::RemoveDirectoryW(path.c_str())) return 0;
        error = ::GetLastError();
    }
    return errno = ErrnoFor(error);
}

// The rename wrote its names through already; Windows cannot flush a
// folder.
int SyncFolder(const fs::path&) { return 0; }

bool Identity(const fs::path& path, std::uint64_t& device, std::uint64_t& file) {
    const HANDLE open = OpenToLook(path, true);
    if (open == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(open, &info);
    ::CloseHandle(open);
    if (!known) return false;
    device = info.dwVolumeSerialNumber;
    file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

unsigned long ProcessId() { return ::GetCurrentProcessId(); }

bool ProcessRuns(unsigned long id) {
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (!process) return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool runs = !::GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    ::CloseHandle(process);
    return runs;
}

// The C library of Windows words some of these otherwise or not at all.
std::string ErrorText(int error) {
    switch (error) {
        case EPERM: return "Operation not permitted";
        case ENOENT: return "No such file or directory";
        case EIO: return "Input/output error";
        case EBADF: return "Bad file descriptor";
        case ENOMEM: return "Cannot allocate memory";
        case EACCES: return "Permission denied";
        case EBUSY: return "Device or resource busy";
        case EEXIST: return "File exists";
        case EXDEV: return "Invalid cross-device link";
        case ENODEV: return "No such device";
        case ENOTDIR: return "Not a directory";
        case EISDIR: return "Is a directory";
        case EINVAL: return "Invalid argument";
        case EMFILE: return "Too many open files";
        case EFBIG: return "File too large";
        case ENOSPC: return "No space left on device";
        case EROFS: return "Read-only file system";
        case ENAMETOOLONG: return "File name too long";
        case ENOTEMPTY: return "Directory not empty";
        case ELOOP: return "Too many levels of symbolic links";
        case ENOTSUP: return "Operation not supported";
        default: return std::strerror(error);
    }
}

}  // namespace file_system
}  // namespace hrk
