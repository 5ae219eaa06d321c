// hrk.ses as bytes and as the record read from them; putting the record in
// front of the user is tested with the start (tests/week/session_restore_test.cpp).

#include "storage/session_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "monday_worked.h"
#include "symlinks.h"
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

// Only what was read settles a pending week: a log or a pending file that
// cannot be read leaves everything where it is for the next look, which
// settles it once the read succeeds.
TEST(SessionFile, APendingWeekIsSettledOnlyOnWhatWasRead) {
    const std::string oldSession = "the week before CLEAR ALL";
    const std::string oldLog = "the log without the week\r\n";
    const std::string newLog = oldLog + "and with it\r\n";
    struct Case {
        const char* name;
        std::string log;
        const char* unreadable;  // the file whose reads fail, or nullptr
        PendingSettlement::Outcome outcome;
    };
    const Case cases[] = {
        {"log unreadable", newLog, "hrklog.txt", PendingSettlement::Unread},
        {"pending unreadable", newLog, kPendingSessionFileName, PendingSettlement::Unread},
        {"log shorter", oldLog, nullptr, PendingSettlement::RolledBack},
        {"log longer, the week in it", newLog + "and a week after it\r\n", nullptr, PendingSettlement::RolledForward},
        {"log longer, not the one written", oldLog + "something else entirely\r\n", nullptr,
         PendingSettlement::RolledBack},
        {"both fine", newLog, nullptr, PendingSettlement::RolledForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        test::WriteBytes(folder / "hrk.ses", oldSession);
        ASSERT_TRUE(SavePendingSession(folder.Path(), MondayWorked(), newLog));
        test::WriteBytes(folder / "hrklog.txt", c.log);
        const std::string pendingBytes = ReadBytes(folder / kPendingSessionFileName);
        PendingSettlement settled;
        {
            SetIoFaultHook([&c](IoStep step, const std::filesystem::path& path) {
                return step == IoStep::Read && c.unreadable && path.filename() == c.unreadable ? EIO : 0;
            });
            settled = SettlePendingSession(folder.Path(), folder / "hrklog.txt");
            SetIoFaultHook({});
        }
        EXPECT_EQ(settled.outcome, c.outcome);
        if (c.outcome == PendingSettlement::Unread) {
            EXPECT_FALSE(settled.failure);
            EXPECT_EQ(settled.failure.file, c.unreadable);
            EXPECT_EQ(settled.failure.reason, "Input/output error");
            EXPECT_EQ(ReadBytes(folder / "hrk.ses"), oldSession);
            EXPECT_EQ(ReadBytes(folder / kPendingSessionFileName), pendingBytes) << "the pending week moved";
            // The next look, with the files readable again, settles it.
            EXPECT_EQ(SettlePendingSession(folder.Path(), folder / "hrklog.txt").outcome,
                      PendingSettlement::RolledForward);
            EXPECT_EQ(ReadBytes(folder / "hrk.ses"), kMondayWorked);
        } else {
            EXPECT_TRUE(settled.failure);
            EXPECT_EQ(ReadBytes(folder / "hrk.ses"),
                      c.outcome == PendingSettlement::RolledForward ? kMondayWorked : oldSession);
        }
        EXPECT_FALSE(std::filesystem::exists(folder / kPendingSessionFileName));
        EXPECT_EQ(ReadBytes(folder / "hrklog.txt"), c.log) << "settling wrote the log";
    }
}

// A log whose very name cannot be looked at is no missing log.
TEST(SessionFile, ALogThatCannotBeLookedAtIsNoMissingLog) {
    TempFolder folder;
    test::WriteBytes(folder / "hrk.ses", "old");
    ASSERT_TRUE(SavePendingSession(folder.Path(), MondayWorked(), "log"));
    HRK_REQUIRE_UNLESS_WINE_LACKS(test::MakeSymlink("loop", folder / "loop", true));
    const PendingSettlement settled = SettlePendingSession(folder.Path(), folder / "loop" / "hrklog.txt");
    EXPECT_EQ(settled.outcome, PendingSettlement::Unread);
    EXPECT_EQ(settled.failure.file, "hrklog.txt");
    EXPECT_TRUE(std::filesystem::exists(folder / kPendingSessionFileName));
}

// A session saved while the pending week is unsettled leaves it for the
// next look.
TEST(SessionFile, ASessionSavedWhileThePendingWeekIsKeptLeavesIt) {
    TempFolder folder;
    ASSERT_TRUE(SavePendingSession(folder.Path(), WeekSheet{}, "log"));
    ASSERT_TRUE(SaveSession(folder.Path(), MondayWorked(), PendingWeek::Kept));
    EXPECT_TRUE(std::filesystem::exists(folder / kPendingSessionFileName));
    EXPECT_EQ(ReadBytes(folder / "hrk.ses"), kMondayWorked);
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
