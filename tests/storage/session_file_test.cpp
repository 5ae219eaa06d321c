// hrk.ses as bytes and as the record read from them; putting the record in
// front of the user is tested with the start (tests/week/session_restore_test.cpp).

#include "storage/session_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "monday_worked.h"
#include "temp_folder.h"

namespace hrk {
namespace {

using test::kMondayWorked;
using test::MondayWorked;
using test::ReadBytes;
using test::TempFolder;

TEST(SessionFile, SavedSessionIsTheFileByteForByte) {
    TempFolder folder;
    ASSERT_TRUE(SaveSession(folder.Path(), MondayWorked()));
    EXPECT_EQ(ReadBytes(folder / "hrk.ses"), kMondayWorked);
}

// The record holds the sheet as written, less the focus marker, which comes
// back as the field the file names.
TEST(SessionFile, TheRecordIsTheSheetAndTheFieldThatHadTheFocus) {
    const SessionRecord record = ReadSession(kMondayWorked);
    WeekSheet expected = MondayWorked();
    expected.txtShiftStart[0].tag.clear();
    EXPECT_EQ(record.sheet, expected);
    EXPECT_EQ(record.focus, (FocusedField{EntryKind::ShiftStart, 0}));
    EXPECT_EQ(WriteSession(record.sheet), WriteSession(expected));
}

TEST(SessionFile, AFileThatCannotBeReadLeavesTheRecordAndNamesTheFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "hrk.ses");
    SessionRecord record;
    record.sheet.txtComment = "as it was";
    const IoResult loaded = LoadSession(folder.Path(), record);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.file, "hrk.ses");
    EXPECT_EQ(record.sheet.txtComment, "as it was");
    EXPECT_FALSE(record.focus.has_value());
}

// The start's look at a week CLEAR ALL left pending: the log's bytes tell
// whether its commit happened.
TEST(SessionFile, APendingWeekIsRolledForwardOnlyWhenTheLogIsTheOneItWasWrittenFor) {
    const std::string oldSession = "the week before CLEAR ALL";
    const std::string oldLog = "the log without the week\r\n";
    const std::string newLog = oldLog + "and with it\r\n";
    struct Case {
        const char* name;
        std::optional<std::string> log;  // nullopt: no log
        bool forward;
    };
    const Case cases[] = {
        {"the new log is in place", newLog, true},
        {"the old log is still there", oldLog, false},
        {"no log at all", std::nullopt, false},
        {"a log of the same size", std::string(newLog.size(), 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        test::WriteBytes(folder / "hrk.ses", oldSession);
        ASSERT_TRUE(SavePendingSession(folder.Path(), MondayWorked(), newLog));
        if (c.log) test::WriteBytes(folder / "hrklog.txt", *c.log);
        const PendingSettlement settled = SettlePendingSession(folder.Path(), folder / "hrklog.txt");
        EXPECT_EQ(settled.outcome, c.forward ? PendingSettlement::RolledForward : PendingSettlement::RolledBack);
        EXPECT_TRUE(settled.failure);
        EXPECT_EQ(ReadBytes(folder / "hrk.ses"), c.forward ? kMondayWorked : oldSession);
        EXPECT_FALSE(std::filesystem::exists(folder / kPendingSessionFileName));
        // Settled once: the next start finds nothing.
        EXPECT_EQ(SettlePendingSession(folder.Path(), folder / "hrklog.txt").outcome, PendingSettlement::None);
    }
}

// A pending week that a cut-off write left without its first line's end is
// no commit.
TEST(SessionFile, AnUnreadablePendingWeekIsDropped) {
    TempFolder folder;
    test::WriteBytes(folder / "hrk.ses", "old");
    test::WriteBytes(folder / "hrklog.txt", "log");
    test::WriteBytes(folder / kPendingSessionFileName, "hrklog.txt 3");
    EXPECT_EQ(SettlePendingSession(folder.Path(), folder / "hrklog.txt").outcome, PendingSettlement::RolledBack);
    EXPECT_EQ(ReadBytes(folder / "hrk.ses"), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / kPendingSessionFileName));
}

// A session saved after CLEAR ALL supersedes its pending week.
TEST(SessionFile, ASavedSessionRemovesThePendingWeek) {
    TempFolder folder;
    ASSERT_TRUE(SavePendingSession(folder.Path(), WeekSheet{}, "log"));
    ASSERT_TRUE(SaveSession(folder.Path(), MondayWorked()));
    EXPECT_FALSE(std::filesystem::exists(folder / kPendingSessionFileName));
}

}  // namespace
}  // namespace hrk
