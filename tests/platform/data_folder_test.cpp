// The data folder the Start menu's shortcut starts the program in: made
// where missing, the read-me put in unless the user has one, and made the
// working folder; a folder that cannot be made is told.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/platform/native_path.h"
#include "app/platform/windows_start.h"
#include "storage/file_io.h"

namespace hrk::app {
namespace {

namespace fs = std::filesystem;

// Checks EnterDataFolder and RoamingAppData against real folders on disk. The fixture lays out a
// temporary base with a program folder holding the read-me, and its tests pass EnterDataFolder a
// target folder and the read-me's path. An empty optional counts as success, and a string is the
// message of a failure. The working folder belongs to the whole process, so the fixture notes it
// before a test and puts it back after.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) {
    // Binary here and in Read, since text mode on Windows would turn the "\n" of "\r\n" into a
    // second CR LF.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        base = PathFromQt(temp_.path());
        readMe = base / "program" / "hrk.txt";
        fs::create_directories(readMe.parent_path());
        Write(readMe, "the read-me\r\n");
        saved_ = fs::current_path();
    }
    // Runs before temp_ is destroyed: Windows does not remove a folder that is still a process's
    // working folder.
    void TearDown() override { fs::current_path(saved_); }

    fs::path base;
    fs::path readMe;

private:
    QTemporaryDir temp_;
    fs::path saved_;
};

TEST_F(DataFolder, IsMadeWithTheReadMeAndBecomesTheWorkingFolder) {
    // A name outside every ANSI code page, and a parent that is not there yet.
    const fs::path folder = base / u8"Ang\u00e9lique \u65e5\u672c" / "Chronoweekhourreckoner";
    EXPECT_EQ(EnterDataFolder(folder, readMe), std::nullopt);
    // Compares the folders themselves, not their spelling, so a link in the temporary path does no
    // harm.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
    EXPECT_EQ(Read(folder / "hrk.txt"), "the read-me\r\n");
    EXPECT_TRUE(fs::exists(readMe)) << "the program's own copy stays";
}

TEST_F(DataFolder, KeepsTheUsersFilesAndRunsWithoutAReadMe) {
    const fs::path folder = base / "Chronoweekhourreckoner";
    fs::create_directories(folder);
    // Differs from the fixture's read-me, so an overwrite would show.
    Write(folder / "hrk.txt", "my own notes\r\n");
    Write(folder / "hrk.ses", "the week\r\n");
    EXPECT_EQ(EnterDataFolder(folder, readMe), std::nullopt);
    EXPECT_EQ(Read(folder / "hrk.txt"), "my own notes\r\n");
    EXPECT_EQ(Read(folder / "hrk.ses"), "the week\r\n");

    const fs::path bare = base / "bare";
    // A read-me missing at its source is no failure: the folder is still made and entered.
    EXPECT_EQ(EnterDataFolder(bare, base / "nowhere" / "hrk.txt"), std::nullopt);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), bare));
    EXPECT_FALSE(fs::exists(bare / "hrk.txt"));
}

TEST_F(DataFolder, AFolderThatCannotBeMadeIsToldAndTheWorkingFolderStays) {
    const fs::path before = fs::current_path();
    const fs::path inTheWay = base / "Chronoweekhourreckoner";
    Write(inTheWay, "a file, not a folder");
    // First the target itself is a file, then its parent is; both paths contain the name sought in
    // the message.
    for (const fs::path& folder : {inTheWay, inTheWay / "below"}) {
        SCOPED_TRACE(PathText(folder));
        const std::optional<std::string> failed = EnterDataFolder(folder, readMe);
        ASSERT_TRUE(failed.has_value());
        EXPECT_NE(failed->find("Chronoweekhourreckoner"), std::string::npos) << *failed;
        EXPECT_EQ(fs::current_path(), before);
    }
}

TEST(RoamingAppData, IsAFolderThatIsThere) {
    std::string why;
    const fs::path roaming = RoamingAppData(why);
    ASSERT_FALSE(roaming.empty()) << why;
    EXPECT_TRUE(fs::is_directory(roaming));
}

}  // namespace
}  // namespace hrk::app
