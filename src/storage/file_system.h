#pragma once
// The system calls file_io.cpp is made of, one source file per system:
// file_system_posix.cpp and file_system_windows.cpp, chosen by the build.
// Each behaves as the POSIX call it is named after: a failure sets errno
// (Windows' own error numbers are turned into the POSIX ones), so that the
// save's logic and the words of its failures are one for both systems.
// Nothing here calls the tests' fault hook; file_io.cpp does, before each
// step.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace hrk::file_system {

namespace fs = std::filesystem;

// An open file: a descriptor, or a Windows handle (whose invalid value is
// also -1).
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

enum class Kind { Regular, Folder, Link, Other };

// What a replaced file hands on to the file that takes its name: its
// permission bits, or on Windows its attributes and its access list.
struct Kept {
    std::uint32_t bits = 0;
    std::string security;
};

// What the name is; with follow false a link is told as one. Returns 0, or
// the errno of the failed look (ENOENT: nothing of that name). kept, when
// given, receives what a replacement must keep.
int Examine(const fs::path& path, bool follow, Kind& kind, Kept* kept = nullptr);
// 0 when the user may write the file, else the errno that says why not.
int MayWrite(const fs::path& path);
// The file a chain of links ends at (path itself when it is none), or an
// errno: ELOOP for a loop.
int FinalTarget(const fs::path& path, fs::path& target);

// Makes a new file, failing with EEXIST when the name is taken. One that is
// to replace a file starts private, until HandOn gives it the old one's.
Handle CreateNew(const fs::path& path, bool replacing);
Handle OpenToWrite(const fs::path& path);
// Opens for reading without ever waiting (a pipe, a device).
Handle OpenToRead(const fs::path& path);
// The open file's kind and size; false when it cannot be told.
bool Describe(Handle file, Kind& kind, std::uint64_t& size);
// As read and pwrite: the count done, or -1.
long long Read(Handle file, char* buffer, std::size_t size);
long long WriteAt(Handle file, const char* bytes, std::size_t size, std::uint64_t offset);
bool HandOn(Handle file, const Kept& kept);
bool Sync(Handle file);
bool Truncate(Handle file, std::uint64_t size);
bool Close(Handle file);

// Renames over an existing file; a link is moved as a link.
bool Rename(const fs::path& from, const fs::path& to);
// Removes a file's name, ignoring any failure (a temporary file).
void Unlink(const fs::path& path);
// Removes the name, a link as a link; a missing name is no failure.
// Returns 0 or an errno.
int Remove(const fs::path& path);
// Makes the names in the folder lasting. Returns 0 or an errno; a folder
// that cannot be synced or opened for it is no failure.
int SyncFolder(const fs::path& folder);

// The device and file number that make a file one and the same.
bool Identity(const fs::path& path, std::uint64_t& device, std::uint64_t& file);
unsigned long ProcessId();
// Whether a process of that id runs now (of any user); when the system
// cannot say, it is taken to run.
bool ProcessRuns(unsigned long id);
// The words for an errno, the same on every system: "Permission denied".
std::string ErrorText(int error);

}  // namespace hrk::file_system
