// hrk.ses as bytes and as the record read from them; putting the record in
// front of the user is tested with the start (tests/week/session_restore_test.cpp).

#include "storage/session_file.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace hrk
