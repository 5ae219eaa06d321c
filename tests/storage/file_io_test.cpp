#include "storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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

    {
        std::ofstream(folder / "huge") << "x";
    }
    fs::resize_file(folder / "huge", kMaxReadBytes + 1);
    EXPECT_FALSE(ReadWholeFile(folder / "huge", bytes));

    std::ofstream(folder / "small", std::ios::binary) << "a\r\nb";
    ASSERT_TRUE(ReadWholeFile(folder / "small", bytes));
    EXPECT_EQ(bytes, "a\r\nb");
}

TEST_F(FileIo, TheWarningsNameTheFileAndTheReason) {
    const IoResult failure{false, "hrklog.txt", "Permission denied"};
    EXPECT_EQ(IoFailureMessage(failure, true).text, "The file \"hrklog.txt\" could not be written:\r\nPermission denied.");
    EXPECT_EQ(IoFailureMessage(failure, false).text, "The file \"hrklog.txt\" could not be read:\r\nPermission denied.");
    EXPECT_EQ(DeleteFailureMessage(failure).text, "The file \"hrklog.txt\" could not be deleted:\r\nPermission denied.");
    EXPECT_EQ(DeleteFailureMessage(failure).title, "Warning");
}

}  // namespace
}  // namespace hrk
