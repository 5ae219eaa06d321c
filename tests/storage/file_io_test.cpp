#include "storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <fstream>

#include "io_faults.h"
#include "temp_folder.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

class FileIo : public ::testing::Test {
protected:
    const test::TempFolder temp;
    const fs::path folder = temp.Path();
};

TEST_F(FileIo, ReplacingAFileKeepsItsPermissionsAndLeavesNoTemporaryFile) {
    const fs::path file = folder / "hrk.ses";
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(FileIo, AChainOfSymbolicLinksIsWrittenThroughToItsEnd) {
    fs::create_directory(folder / "elsewhere");
    const fs::path target = folder / "elsewhere" / "hrk.cfg";
    std::ofstream(target) << "old";
    fs::create_symlink("elsewhere/hrk.cfg", folder / "middle");
    fs::create_symlink("middle", folder / "hrk.cfg");
    ASSERT_TRUE(WriteFileAtomically(folder / "hrk.cfg", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "hrk.cfg"));
    EXPECT_TRUE(fs::is_symlink(folder / "middle"));
    EXPECT_EQ(ReadBytes(target), "new");

    fs::create_symlink("loop2", folder / "loop1");
    fs::create_symlink("loop1", folder / "loop2");
    EXPECT_FALSE(WriteFileAtomically(folder / "loop1", "x"));
    EXPECT_TRUE(fs::is_symlink(folder / "loop1"));
}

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

// Only regular files are read, so a pipe or a device in a file's place can
// never make the program wait or fill its memory.
TEST_F(FileIo, ReadingRefusesWhatIsNotASmallRegularFile) {
    std::string bytes = "untouched";
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const IoResult pipe = ReadWholeFile(folder / "pipe", bytes);
    EXPECT_FALSE(pipe);
    EXPECT_EQ(pipe.file, "pipe");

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
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
        const std::string number = name.substr(9, name.size() - 9 - 4);
        EXPECT_FALSE(number.empty());
        EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
    }

    // The name after the last one is taken by a file a crash left.
    const std::string last = made.back().substr(9, made.back().size() - 13);
    const std::string pid = std::to_string(::getpid());
    ASSERT_TRUE(last.starts_with(pid));
    const std::string taken = ".hrk.ses." + pid + std::to_string(std::stoul(last.substr(pid.size())) + 1) + ".tmp";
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
    fs::create_symlink("target", folder / "hrk.ses");
    ASSERT_TRUE(RenameFile(folder / "hrk.ses", folder / "hrk.ses.corrupt"));
    EXPECT_TRUE(fs::is_symlink(folder / "hrk.ses.corrupt"));
    ASSERT_TRUE(RemoveFile(folder / "hrk.ses.corrupt"));
    EXPECT_EQ(ReadBytes(folder / "target"), "mine");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"target"});
    EXPECT_TRUE(RemoveFile(folder / "not there"));
}

TEST_F(FileIo, StaleTemporaryFilesOfTheProgramAreRemovedAndNothingElse) {
    for (const char* name : {".hrk.ses.123.tmp", ".hrk.cfg.9.tmp", ".hrklog.txt.4294967295.tmp"}) {
        test::WriteBytes(folder / name, "left by a crash");
    }
    const std::vector<std::string> kept = {".hrk.ses..tmp", ".hrk.ses.12a.tmp", ".hrk.ses.7.tmp.old",
                                           ".other.1.tmp",  "hrk.ses",          "hrk.ses.5.tmp"};
    for (const std::string& name : kept) test::WriteBytes(folder / name, "x");
    fs::create_directory(folder / ".hrk.cfg.5.tmp");
    RemoveStaleTemporaryFiles(folder, {"hrk.ses", "hrk.cfg", "hrklog.txt"});
    std::vector<std::string> expected = kept;
    expected.push_back(".hrk.cfg.5.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
}

}  // namespace
}  // namespace hrk
