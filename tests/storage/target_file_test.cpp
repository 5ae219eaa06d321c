// hrk.tgt: the weekly target, one text on one line, and its damaged forms.

#include "storage/target_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "storage/corrupt_file.h"
#include "temp_folder.h"

namespace hrk {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Texts become hundredths: "7.25" gives 725 and "07.50" gives 750. An empty optional means the
// text is refused: above 168, the hours of a week (7 * 24), with more than two decimals, with a
// point lacking digits on one side, or with any other character, a line end included.
TEST(TargetFile, TargetsAsTyped) {
    struct {
        const char* text;
        std::optional<int> hundredths;
    } cases[] = {
        {"40", 4000},   {"37.5", 3750}, {"0", 0},    {"168", 16800}, {"7.25", 725},  {"07.50", 750},
        {"168.01", {}}, {"", {}},       {"4.", {}},  {".5", {}},     {"1.234", {}},  {"40 h", {}},
        {"1000", {}},   {"-1", {}},     {"4,5", {}}, {" 40", {}},    {"40\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TargetHundredths(c.text), c.hundredths);
    }
    for (const int hundredths : {0, 4000, 3750, 725, 16800, 1}) {
        // Writing a number out and reading it back must lose nothing, at both ends of the range (0
        // and 16800) as well as between.
        EXPECT_EQ(TargetHundredths(TargetText(hundredths)), hundredths);
    }
    EXPECT_EQ(TargetText(3750), "37.5");
    // The zero in the tenths has to stay: "7.1" would read back as 710. A zero in the hundredths
    // is dropped, as for 3750 above.
    EXPECT_EQ(TargetText(701), "7.01");
}

TEST(TargetFile, ItIsOneTextOnALineEndedByCrLf) {
    EXPECT_EQ(WriteWeeklyTarget(4000), "\"40\"\r\n");
    EXPECT_EQ(WriteWeeklyTarget(0), "\"0\"\r\n");
    EXPECT_EQ(ReadWeeklyTarget("\"37.5\"\r\n"), 3750);
    // As the other record files: a lone LF, no line end, spaces in front and
    // anything after the field are taken.
    EXPECT_EQ(ReadWeeklyTarget("\"37.5\"\n"), 3750);
    EXPECT_EQ(ReadWeeklyTarget("\"8\""), 800);
    EXPECT_EQ(ReadWeeklyTarget("  \"8\"\r\nmore\r\n"), 800);
}

TEST(TargetFile, DamagedFormsThrowForTheTargetFile) {
    // Right form is not enough: "200" is quoted properly but lies beyond 168. An unquoted 40 fails
    // too, although TargetHundredths takes the same digits.
    for (const char* bytes : {"", "\r\n", "   ", "40\r\n", "\"40\r\n", "\"forty\"\r\n", "\"200\"\r\n", "\"\"\r\n",
                              "#TRUE#\r\n", "\"4,5\"\r\n"}) {
        SCOPED_TRACE(bytes);
        try {
            ReadWeeklyTarget(bytes);
            ADD_FAILURE() << "read";
        } catch (const CorruptFile& corrupt) {
            EXPECT_EQ(corrupt.file, RecordFileKind::WeeklyTarget);
        }
    }
}

TEST(TargetFile, LoadSaveAndSetAside) {
    TempFolder folder;
    IoResult failure;
    EXPECT_EQ(LoadWeeklyTarget(folder.Path(), failure), kDefaultTargetHundredths);
    // A missing file is no failure: the result converts to true and the default stands in.
    EXPECT_TRUE(failure);
    ASSERT_TRUE(SaveWeeklyTarget(folder.Path(), 3825));
    EXPECT_EQ(ReadBytes(folder.Path() / "hrk.tgt"), "\"38.25\"\r\n");
    EXPECT_EQ(LoadWeeklyTarget(folder.Path(), failure), 3825);

    WriteBytes(folder.Path() / "hrk.tgt", "\"38.25");
    EXPECT_THROW(LoadWeeklyTarget(folder.Path(), failure), CorruptFile);
    ASSERT_TRUE(SetCorruptFileAside(folder.Path(), RecordFileKind::WeeklyTarget));
    EXPECT_EQ(CorruptCopyName(RecordFileKind::WeeklyTarget), "hrk.tgt.corrupt");
    EXPECT_EQ(ReadBytes(folder.Path() / "hrk.tgt.corrupt"), "\"38.25");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "hrk.tgt"));
    // With the damaged file renamed there is no hrk.tgt again, so the load is back to the default
    // instead of throwing.
    EXPECT_EQ(LoadWeeklyTarget(folder.Path(), failure), kDefaultTargetHundredths);
}

}  // namespace
}  // namespace hrk
