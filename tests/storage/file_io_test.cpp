#include "storage/file_io.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "storage/windows_api.h"
#include <aclapi.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <fstream>

#include "io_faults.h"
#include "symlinks.h"
#include "temp_folder.h"
#include "wine_gap.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

std::string ThisProcess() {
#ifdef _WIN32
    return std::to_string(::GetCurrentProcessId());
#else
    return std::to_string(::getpid());
#endif
}

#ifdef _WIN32
// The file's access list in the system's text form (SDDL).
std::wstring AccessEntries(const fs::path& file) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                                nullptr, &descriptor) != ERROR_SUCCESS) {
        return L"(none)";
    }
    wchar_t* text = nullptr;
    std::wstring entries = L"(unreadable)";
    if (::ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                               &text, nullptr)) {
        entries = text;
        ::LocalFree(text);
    }
    ::LocalFree(descriptor);
    return entries;
}

// Gives the file an entry of its own that no folder passes on: the
// machine's users may do anything with it.
bool AddOwnEntry(const fs::path& file) {
    const std::wstring entries = AccessEntries(file) + L"(A;;FA;;;BU)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(entries.c_str(), SDDL_REVISION_1, &descriptor,
                                                                nullptr)) {
        return false;
    }
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
    std::wstring name = file.wstring();
    const bool set = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                             nullptr, list, nullptr) == ERROR_SUCCESS;
    ::LocalFree(descriptor);
    return set;
}
#endif

class FileIo : public ::testing::Test {
protected:
    const test::TempFolder temp;
    const fs::path folder = temp.Path();
};

#ifdef _WIN32
// What Windows keeps of a file besides its bytes: its attributes (hidden
// and system here) and its access list go to the file that replaces it.
TEST_F(FileIo, ReplacingAFileKeepsItsAttributesAndLeavesNoTemporaryFile) {
    const fs::path file = folder / "hrk.ses";
    std::ofstream(file) << "old";
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(::GetFileAttributesW(file.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(FileIo, ReplacingAFileKeepsItsAccessList) {
    const fs::path file = folder / "hrk.ses";
    std::ofstream(folder / "plain") << "a new file's";
    const std::wstring plain = AccessEntries(folder / "plain");
    fs::remove(folder / "plain");
    std::ofstream(file) << "old";
    ASSERT_TRUE(AddOwnEntry(file));
    const std::wstring before = AccessEntries(file);
    // Wine makes a file's access list up from its Unix permissions and
    // keeps no entry of its own.
    HRK_REQUIRE_UNLESS_WINE_LACKS(before == plain ? "this system keeps no access list of a file's own" : "");
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::path(AccessEntries(file)).string(), fs::path(before).string());
}
#else
TEST_F(FileIo, ReplacingAFileKeepsItsPermissionsAndLeavesNoTemporaryFile) {
    const fs::path file = folder / "hrk.ses";
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}
#endif

TEST_F(FileIo, AChainOfSymbolicLinksIsWrittenThroughToItsEnd) {
    fs::create_directory(folder / "elsewhere");
    const fs::path target = folder / "elsewhere" / "hrk.cfg";
    std::ofstream(target) << "old";
    HRK_SYMLINK("elsewhere/hrk.cfg", folder / "middle");
    HRK_SYMLINK("middle", folder / "hrk.cfg");
    ASSERT_TRUE(WriteFileAtomically(folder / "hrk.cfg", "new"));
    EXPECT_TRUE(test::IsSymlink(folder / "hrk.cfg"));
    EXPECT_TRUE(test::IsSymlink(folder / "middle"));
    EXPECT_EQ(ReadBytes(target), "new");

    HRK_SYMLINK("loop2", folder / "loop1");
    HRK_SYMLINK("loop1", folder / "loop2");
    EXPECT_FALSE(WriteFileAtomically(folder / "loop1", "x"));
    EXPECT_TRUE(test::IsSymlink(folder / "loop1"));
}

#ifndef _WIN32
// Windows has no umask: a new file takes the access list its folder passes on.
// A new file is made as the user's umask says (the files hold pay rates and
// notes); only a replaced file carries its own permissions over.
TEST_F(FileIo, ANewFileFollowsTheUmask) {
    const mode_t old = ::umask(077);
    const IoResult written = WriteFileAtomically(folder / "hrk.ses", "new");
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status(folder / "hrk.ses").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
#endif

// Only regular files are read, so a pipe or a device in a file's place can
// never make the program wait or fill its memory.
TEST_F(FileIo, ReadingRefusesWhatIsNotASmallRegularFile) {
    std::string bytes = "untouched";
#ifdef _WIN32
    // Windows keeps its pipes and devices under names of their own.
    const std::string name = "hrk-test-" + ThisProcess();
    const std::wstring pipeName = L"\\\\.\\pipe\\" + fs::path(name).wstring();
    const HANDLE server = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const IoResult pipe = ReadWholeFile(pipeName, bytes);
    ::CloseHandle(server);
    EXPECT_FALSE(pipe);
    EXPECT_EQ(pipe.file, name);
    EXPECT_EQ(pipe.reason, "It is not an ordinary file");
    const IoResult device = ReadWholeFile("NUL", bytes);
    EXPECT_FALSE(device);
    EXPECT_EQ(device.reason, "It is not an ordinary file");
#else
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const IoResult pipe = ReadWholeFile(folder / "pipe", bytes);
    EXPECT_FALSE(pipe);
    EXPECT_EQ(pipe.file, "pipe");
#endif

    fs::create_directory(folder / "hrk.ses");
    const IoResult directory = ReadWholeFile(folder / "hrk.ses", bytes);
    EXPECT_FALSE(directory);
    EXPECT_EQ(directory.reason, "Is a directory");

    { std::ofstream(folder / "huge") << "x"; }
    fs::resize_file(folder / "huge", kMaxReadBytes + 1);
    EXPECT_FALSE(ReadWholeFile(folder / "huge", bytes));

    std::ofstream(folder / "small", std::ios::binary) << "a\r\nb";
    ASSERT_TRUE(ReadWholeFile(folder / "small", bytes));
    EXPECT_EQ(bytes, "a\r\nb");
}

// Only the names a save leaves behind go: the file itself and anything else
// beside it stay.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(PathText(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// A save and an export put their bytes in place in these steps and in this
// order: the bytes are on the disk before they take the name, and the name
// is on the disk before the write counts as done. Windows writes the rename
// through where the folder would be synced, so the steps are one list there
// too.
TEST_F(FileIo, ASaveAndAnExportTakeTheStepsOfAReplaceInOrder) {
    const fs::path file = folder / "week.csv";
    const std::vector<std::string> expected = {
        "create the temporary file", "write the temporary file", "sync the temporary file",
        "close the temporary file",  "rename to the file",       "sync the folder",
    };
    struct Case {
        const char* what;
        IoResult (*write)(const fs::path&, std::string_view);
        bool existing;
    };
    const Case cases[] = {
        {"a save of a new file", WriteFileAtomically, false},
        {"a save over a file", WriteFileAtomically, true},
        {"an export to a new name", WriteExportFile, false},
        {"an export over a file", WriteExportFile, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        if (c.existing) test::WriteBytes(file, "old");
        std::vector<std::string> taken;
        SetIoFaultHook([&](IoStep step, const fs::path& path) {
            if (step == IoStep::Read) return 0;
            const char* const verbs[] = {"create", "write", "sync", "close", "rename to", "sync", "truncate", "remove"};
            const std::string name = PathText(path.filename());
            const bool temporary = name.starts_with(".week.csv.") && name.ends_with(".tmp");
            const std::string what = temporary      ? "the temporary file"
                                     : path == file   ? "the file"
                                     : path == folder ? "the folder"
                                                      : PathText(path);
            taken.push_back(std::string(verbs[static_cast<int>(step)]) + " " + what);
            return 0;
        });
        const IoResult written = c.write(file, "a,b\r\n");
        SetIoFaultHook({});
        ASSERT_TRUE(written) << written.reason;
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(ReadBytes(file), "a,b\r\n");
    }
}

// A failure at any step of a save leaves the old file whole (or, once the
// rename is done, the new one) and no temporary file; the failure is told.
TEST_F(FileIo, AFailureAtAnyStepOfASaveLeavesAWholeFile) {
    const fs::path file = folder / "hrk.ses";
    const std::string old(3000, 'o');
    const std::string now = old + std::string(500, 'n');
    for (const bool folderTakesNoNewFile : {false, true}) {
        SCOPED_TRACE(folderTakesNoNewFile ? "saved in place" : "saved through a temporary file");
        test::WriteBytes(file, old);
        const int steps = test::CountSteps([&] { ASSERT_TRUE(WriteFileAtomically(file, now)); }, folderTakesNoNewFile);
        ASSERT_GE(steps, 3);
        for (const std::string& next : {now, std::string("shorter")}) {
            for (int step = 1; step <= steps; ++step) {
                SCOPED_TRACE("step " + std::to_string(step));
                test::WriteBytes(file, old);
                IoResult saved;
                {
                    const test::InjectFaults faults({step, ENOSPC, folderTakesNoNewFile});
                    saved = WriteFileAtomically(file, next);
                }
                EXPECT_FALSE(saved);
                EXPECT_EQ(saved.file, "hrk.ses");
                EXPECT_EQ(saved.reason, "No space left on device");
                const std::string after = ReadBytes(file);
                EXPECT_TRUE(after == old || after == next) << after.size() << " bytes";
                EXPECT_EQ(Names(folder), std::vector<std::string>{"hrk.ses"});
            }
        }
    }
}

// The user may write the file but not make new ones in its folder: the file
// is saved where it is; without a file the folder is named as the cause.
TEST_F(FileIo, AFolderThatTakesNoNewFileIsSavedIntoInPlaceOrNamed) {
    const test::InjectFaults faults({0, 0, true});
    test::WriteBytes(folder / "hrk.ses", "old contents that are longer");
    ASSERT_TRUE(WriteFileAtomically(folder / "hrk.ses", "new"));
    EXPECT_EQ(ReadBytes(folder / "hrk.ses"), "new");
    ASSERT_TRUE(WriteFileAtomically(folder / "hrk.ses", "new and appended"));
    EXPECT_EQ(ReadBytes(folder / "hrk.ses"), "new and appended");

    const IoResult saved = WriteFileAtomically(folder / "hrk.cfg", "x");
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.folder);
    EXPECT_EQ(saved.file, fs::absolute(folder).lexically_normal().string());
    EXPECT_EQ(saved.reason, "Permission denied");
    EXPECT_FALSE(fs::exists(folder / "hrk.cfg"));
}

// The in-place save fails part way and then so does a step of putting the
// old bytes back: the file may be cut, and the reason says so rather than
// passing for an ordinary failed save.
TEST_F(FileIo, AnInPlaceSaveWhoseRestoreFailsSaysTheOldBytesAreNotBack) {
    const fs::path file = folder / "hrk.ses";
    const std::string old(3000, 'o');
    struct Case {
        const char* what;
        std::string next;
        IoStep restoreStep;
    };
    const Case cases[] = {
        {"replacing, the old bytes not written", "shorter", IoStep::Write},
        {"replacing, not truncated", "shorter", IoStep::Truncate},
        {"replacing, not synced", "shorter", IoStep::Sync},
        {"replacing, not closed", "shorter", IoStep::Close},
        {"appending, not truncated", old + "appended", IoStep::Truncate},
        {"appending, not synced", old + "appended", IoStep::Sync},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(file, old);
        bool saveFailed = false;
        SetIoFaultHook([&](IoStep step, const fs::path& path) {
            if (step == IoStep::Create && path.filename().string().ends_with(".tmp")) return EACCES;
            if (!saveFailed && step == IoStep::Write) {
                saveFailed = true;
                return ENOSPC;
            }
            return saveFailed && step == c.restoreStep ? EIO : 0;
        });
        const IoResult saved = WriteFileAtomically(file, c.next);
        SetIoFaultHook({});
        ASSERT_TRUE(saveFailed);
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.reason,
                  "No space left on device; its earlier contents could not be put back: "
                  "Input/output error");
    }
    // A restore that works is no news: the old bytes are back and the
    // failure is the save's alone.
    test::WriteBytes(file, old);
    IoResult saved;
    {
        const test::InjectFaults faults({2, ENOSPC, true});
        saved = WriteFileAtomically(file, "shorter");
    }
    EXPECT_EQ(saved.reason, "No space left on device");
    EXPECT_EQ(ReadBytes(file), old);
}

// Every save makes a temporary name of its own, which the start-up knows as
// the program's; one left behind under the next name does not stop a save.
TEST_F(FileIo, TemporaryNamesAreNewAtEverySaveAndKnownToTheStartUp) {
    std::vector<std::string> made;
    SetIoFaultHook([&](IoStep step, const fs::path& path) {
        if (step == IoStep::Create) made.push_back(path.filename().string());
        return 0;
    });
    ASSERT_TRUE(WriteFileAtomically(folder / "hrk.ses", "one"));
    ASSERT_TRUE(WriteFileAtomically(folder / "hrk.ses", "two"));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0], made[1]);
    for (const std::string& name : made) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(name.starts_with(".hrk.ses.") && name.ends_with(".tmp"));
        // The process's id, then a count: digits either side of a dot.
        const std::string number = name.substr(9, name.size() - 9 - 4);
        ASSERT_TRUE(number.starts_with(ThisProcess() + ".")) << number;
        const std::string count = number.substr(ThisProcess().size() + 1);
        EXPECT_FALSE(count.empty());
        EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos);
    }

    // The name after the last one is taken by a file a crash left.
    const std::string last = made.back().substr(9, made.back().size() - 13);
    const std::string pid = ThisProcess();
    const std::string taken =
        ".hrk.ses." + pid + "." + std::to_string(std::stoul(last.substr(pid.size() + 1)) + 1) + ".tmp";
    test::WriteBytes(folder / taken, "left by a crash");
    made.clear();
    EXPECT_TRUE(WriteFileAtomically(folder / "hrk.ses", "three"));
    SetIoFaultHook({});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], taken);
    EXPECT_EQ(ReadBytes(folder / "hrk.ses"), "three");
    EXPECT_EQ(ReadBytes(folder / taken), "left by a crash");

    RemoveStaleTemporaryFiles(folder, {"hrk.ses"});
    EXPECT_EQ(Names(folder), std::vector<std::string>{"hrk.ses"});
}

TEST_F(FileIo, RemovingOrMovingALinkLeavesItsTarget) {
    test::WriteBytes(folder / "target", "mine");
    HRK_SYMLINK("target", folder / "hrk.ses");
    ASSERT_TRUE(RenameFile(folder / "hrk.ses", folder / "hrk.ses.corrupt"));
    EXPECT_TRUE(test::IsSymlink(folder / "hrk.ses.corrupt"));
    ASSERT_TRUE(RemoveFile(folder / "hrk.ses.corrupt"));
    EXPECT_EQ(ReadBytes(folder / "target"), "mine");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"target"});
    EXPECT_TRUE(RemoveFile(folder / "not there"));
}

TEST_F(FileIo, StaleTemporaryFilesOfTheProgramAreRemovedAndNothingElse) {
    for (const char* name : {".hrk.ses.123.tmp", ".hrk.cfg.9.tmp", ".hrklog.txt.4294967295.tmp", ".hrk.ses.77.0.tmp"}) {
        test::WriteBytes(folder / name, "left by a crash");
    }
    const std::vector<std::string> kept = {".hrk.ses..tmp",  ".hrk.ses.12a.tmp", ".hrk.ses.7.tmp.old", ".other.1.tmp",
                                           "hrk.ses",        "hrk.ses.5.tmp",    ".hrk.ses.1.2.3.tmp", ".hrk.ses.1..tmp"};
    for (const std::string& name : kept) test::WriteBytes(folder / name, "x");
    fs::create_directory(folder / ".hrk.cfg.5.tmp");
    RemoveStaleTemporaryFiles(folder, {"hrk.ses", "hrk.cfg", "hrklog.txt"});
    std::vector<std::string> expected = kept;
    expected.push_back(".hrk.cfg.5.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
}

// One file under two names (a hard link) is one file; two files with the
// same bytes are not, and a missing name is no file at all.
TEST_F(FileIo, AHardLinkIsTheSameFileAndACopyIsNot) {
    test::WriteBytes(folder / "hrk.ses", "session");
    test::WriteBytes(folder / "copy.ses", "session");
    fs::create_hard_link(folder / "hrk.ses", folder / "linked.csv");
    EXPECT_TRUE(IsSameFile(folder / "hrk.ses", folder / "linked.csv"));
    EXPECT_TRUE(IsSameFile(folder / "hrk.ses", folder / "." / "hrk.ses"));
    EXPECT_FALSE(IsSameFile(folder / "hrk.ses", folder / "copy.ses"));
    EXPECT_FALSE(IsSameFile(folder / "hrk.ses", folder / "missing"));
}

// Names beyond ASCII are written, read and named in failures as the user
// typed them, in UTF-8 on every system.
TEST_F(FileIo, NamesBeyondAsciiAreKeptAndToldInUtf8) {
    const std::string name = "Woche-\xc3\xbc\xe2\x82\xac-\xe6\x97\xa5.csv";  // u-umlaut, euro, a CJK sign
    const fs::path file = folder / PathFromText(name);
    EXPECT_EQ(PathText(file.filename()), name);
    ASSERT_TRUE(WriteExportFile(file, "a,b\r\n"));
    ASSERT_TRUE(WriteFileAtomically(file, "c,d\r\n"));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    EXPECT_EQ(bytes, "c,d\r\n");
    EXPECT_EQ(Names(folder), std::vector<std::string>{PathText(file.filename())});

    fs::create_directory(folder / PathFromText("dossier-\xc3\xa9t\xc3\xa9"));
    const IoResult refused = WriteExportFile(folder / PathFromText("dossier-\xc3\xa9t\xc3\xa9"), "x");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.file, "dossier-\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(refused.reason, "Is a directory");
#ifdef _WIN32
    // Windows takes names that are no valid UTF-16 (half a surrogate pair),
    // which the standard library cannot convert and throws for; the
    // message names it with U+FFFD in the half's place. Wine makes no such
    // name, and the export then fails for want of it.
    const fs::path broken = folder / std::wstring(L"half-\xD800");
    const bool made = ::CreateDirectoryW(broken.c_str(), nullptr);
    const IoResult told = WriteExportFile(broken, "x");
    if (made) ::RemoveDirectoryW(broken.c_str());
    EXPECT_FALSE(told);
    EXPECT_EQ(told.file, "half-\xef\xbf\xbd");
    EXPECT_EQ(told.reason, made ? "Is a directory" : "No such file or directory");
#endif
}

#ifdef _WIN32
// The read-only attribute is the user's word that the file is not to
// change: neither a save nor an export replaces it, even where the system
// would let the program (Wine lets root write anything).
TEST_F(FileIo, AReadOnlyFileIsRefusedRatherThanReplaced) {
    const fs::path file = folder / "hrk.ses";
    struct Case {
        const char* what;
        IoResult (*write)(const fs::path&, std::string_view);
    };
    const Case cases[] = {{"a save", WriteFileAtomically}, {"an export", WriteExportFile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(file, "old");
        ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
        const IoResult written = c.write(file, "new");
        ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.file, "hrk.ses");
        EXPECT_EQ(written.reason, "Permission denied");
        EXPECT_EQ(ReadBytes(file), "old");
        EXPECT_EQ(Names(folder), std::vector<std::string>{"hrk.ses"});
    }
}

// A Windows failure reads as the same failure on Linux: the words come
// from the errno it stands for, not from the system's own messages.
TEST_F(FileIo, WindowsFailuresAreToldInTheWordsOfLinux) {
    struct Case {
        const char* what;
        fs::path path;
        std::string reason;
    };
    fs::create_directory(folder / "sub");
    const Case cases[] = {
        {"a missing folder", folder / "missing" / "hrk.ses", "No such file or directory"},
        {"a folder in the file's place", folder / "sub", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes;
        const IoResult read = ReadWholeFile(c.path, bytes);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.reason, c.reason);
    }
    // A file another program holds without sharing cannot be replaced.
    const fs::path file = folder / "hrk.ses";
    test::WriteBytes(file, "old");
    const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const IoResult saved = WriteFileAtomically(file, "new");
    ::CloseHandle(held);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "Device or resource busy");
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"hrk.ses", "sub"}));
}
#endif

}  // namespace
}  // namespace hrk
