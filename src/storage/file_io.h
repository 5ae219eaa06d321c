#pragma once
// Whole-file reads and writes of the working directory. Failures travel as
// values naming the file (or the folder) and the system's reason; the
// handlers above turn them into messages (log/failure_messages.h).
//
// This is the one place below the Qt shell that calls the system itself (its
// calls are in file_system_posix.cpp and file_system_windows.cpp): the
// standard library can neither flush a file or a folder to the disk nor open
// a file without blocking, and a save that survives a crash needs the first,
// a reader that never hangs on a pipe the second. The reasons are worded
// alike on every system ("Permission denied", "No space left on device").

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hrk {

// A path as the user reads it (IoResult::file, names in messages): UTF-8 on
// every system, never the Windows code page's bytes.
std::string PathText(const std::filesystem::path& path);
// The path a UTF-8 text names.
std::filesystem::path PathFromText(std::string_view text);

struct IoResult {
    bool ok = true;
    std::string file;    // the file's name as the user knows it, e.g. hrk.ses
    std::string reason;  // the system's words, e.g. "Permission denied"
    // The folder, not the file, was the cause: no file could be made in it.
    // file then holds the folder's path.
    bool folder = false;
    // The failure came after the new file took the old one's name (the
    // folder could not be opened or synced): the new bytes are the file now,
    // and only whether they survive a power cut is in doubt. Nothing is to be
    // written again for it.
    bool committed = false;
    explicit operator bool() const { return ok; }
};

// Writes bytes to a temporary file beside path, syncs it, renames it over path
// and syncs the folder (on Windows the rename is written through instead, as
// a folder cannot be synced there), so that neither a crash nor a full disk
// leaves a cut file, and a save reported as done stays done after a power
// cut. A file the user made read-only (on Windows: with the read-only
// attribute) is refused rather than replaced, the old file's permissions
// carry over (on Windows its attributes and access list), and a symbolic link
// is written through to its target.
//
// A folder that takes no new file (the user may not write to it) but holds a
// file the user may write is saved into in place; should that fail part way,
// the old bytes are put back, and a failure to put them back is added to the
// reason. Without such a file the failure names the folder.
IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Writes an export (a CSV file, a PDF) to the name the user gave, in one
// piece as above, but never through a symbolic link (on Windows any reparse
// point that stands for another name: a link, a junction): the name may be in
// a folder others write to, and a link planted there (a dangling one too) must
// not make the program replace or create a file elsewhere. A link is refused
// when the export starts and again just before the rename, which replaces
// a name and never follows one. A folder in the name's place is refused as
// well; the failure names the file as given when it has no name of its own
// ("sub/").
IoResult WriteExportFile(const std::filesystem::path& target, std::string_view bytes);
// Whether two paths are one name: letter for letter, or on Windows, whose
// file systems ignore case, letter for letter but for case ("HRK.CFG" is
// hrk.cfg there), whether or not the file is there yet.
bool IsSameName(const std::filesystem::path& a, const std::filesystem::path& b);
// Whether two names are one file (a hard link, or a link to it): the same
// device and inode (on Windows the volume's serial number and the file
// index).
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);
// Removes the temporary files an export cut short by a crash left in the
// folder (".week.csv.123.0.tmp", ".week.pdf.123.0.tmp"): those whose process
// no longer runs, and those of earlier versions, which name none.
void RemoveStaleExportFiles(const std::filesystem::path& folder);
// Removes the temporary files beside target that an export to that name cut
// short left (".week.csv.123.0.tmp" for week.csv), only where the process
// they name no longer runs. WriteExportFile does so first.
void RemoveStaleTemporaryFilesOf(const std::filesystem::path& target);

// Reads the whole file as bytes. Only regular files of at most kMaxReadBytes
// are read (on Windows files on a disk); anything else (a pipe, a device) is a
// failure, never a hang.
inline constexpr std::size_t kMaxReadBytes = 16 * 1024 * 1024;
IoResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// Removes the name; a symbolic link is removed, never the file it names. A
// missing file is no failure. Windows keeps a file with the read-only
// attribute, and the failure says so.
IoResult RemoveFile(const std::filesystem::path& path);
// Renames from to to, replacing a file of that name; a link is moved as a
// link. The folder is synced afterwards (on Windows the rename is written
// through).
IoResult RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes what a save cut short by a crash left behind: the temporary files
// WriteFileAtomically makes for the given names (".hrk.ses.123.tmp").
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::initializer_list<const char*> names);

// For tests: the steps a write is made of, and a hook that may make any of
// them fail as the system would. The hook is called before each step with
// the path it works on and returns 0 to let it run or an errno value (on
// Windows too, which words it as Linux does); a failed Write first writes half
// of what it was given, as a disk that fills up does. SyncFolder is a step on
// Windows as well, though only the hook can fail it there. Read is the opening
// of a file ReadWholeFile reads, which fails as a disk's read error would.
enum class IoStep { Create, Write, Sync, Close, Rename, SyncFolder, Truncate, Remove, Read };
using IoFaultHook = std::function<int(IoStep step, const std::filesystem::path& path)>;
void SetIoFaultHook(IoFaultHook hook);

}  // namespace hrk
