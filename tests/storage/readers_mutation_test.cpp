// Garbled record files: whatever the bytes, the readers end with a sheet or
// preferences the rest of the program can work with, or with CorruptFile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "storage/config_file.h"
#include "storage/corrupt_file.h"
#include "storage/record_file.h"
#include "storage/session_file.h"

namespace hrk {
namespace {

// Mutated inputs for each of the two reader tests. The outcome bounds at their ends derive from
// it: 3000 / 20 = 150, so between 151 and 2849 inputs must be corrupt.
constexpr int kRounds = 3000;

// Accepts the blank clock or 00:00 to 23:59. The size test comes first so the indexes stay in
// range, and the casts keep std::isdigit defined for mutated bytes of 0x80 and up. With the digits
// known, comparing text is enough: "08" <= "23" passes, "24" does not, and a tens digit of at most
// 5 stops the minutes at 59.
bool IsClockText(const std::string& t) {
    if (t == kBlankClock) return true;
    return t.size() == 5 && t[2] == ':' && std::isdigit(static_cast<unsigned char>(t[0])) &&
           std::isdigit(static_cast<unsigned char>(t[1])) && std::isdigit(static_cast<unsigned char>(t[3])) &&
           std::isdigit(static_cast<unsigned char>(t[4])) && t.substr(0, 2) <= "23" && t[3] <= '5';
}

// Three starting points for the mutations: a filled sheet, the same sheet with fields disabled and
// the notes empty, and a default one.
std::vector<std::string> SessionSeeds() {
    WeekSheet a;
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) {
            a.Entry(kind, d).text = kBlankClock;
            a.Entry(kind, d).selector.SetListIndex(kind == EntryKind::ShiftStart ? 0 : 1);
        }
        a.txtHoursWorked[d] = kZeroDecimal;
    }
    a.txtShiftStart[2].text = "08:15";
    // The marker gives the file a focused field, so the checks on record.focus get inputs to work
    // on.
    a.txtShiftStart[2].tag = FocusMarker(EntryKind::ShiftStart, 2);
    // Comma, quotes, a line break and a three-byte character in one text: edits here can break the
    // quoting or cut a UTF-8 sequence.
    a.txtComment = "one, \"two\"\r\nthree \xE2\x82\xAC";
    a.txtWeekStart = "12/21/2026";
    a.txtWeekEnd = "12/27/2026";
    a.txtDayOfWeek = {"Monday", "Sunday"};
    WeekSheet b = a;
    for (int d = 0; d < kDays; ++d) {
        DisableAmPmSelectors(b, d);
        // Only odd days lose their lunch fields, so one file holds both states side by side.
        if (d % 2) DisableLunchFields(b, d);
    }
    b.txtOvertimeEnabled = b.lblOvertimeEnabled = false;
    b.txtComment.clear();
    return {WriteSession(a), WriteSession(b), WriteSession(WeekSheet{})};
}

// The defaults, and a set where an option, a day check and two texts differ from them.
std::vector<std::string> ConfigSeeds() {
    Preferences p;
    p.optTwelveHr_optTwentyFourHr.SelectSecond();
    p.chkDayOfWeek[3] = 0;
    p.txtPay = "12.50";
    p.txtMinutesToDeduct = "30";
    return {WritePreferences(Preferences{}), WritePreferences(p)};
}

// Applies one to four edits in a row, each to the result of the one before. The seed is taken by
// value and stays whole for later rounds.
std::string Mutate(std::string bytes, std::mt19937& random) {
    static const std::string_view kTokens[] = {"\"",
                                               "\"\"",
                                               ",",
                                               "\r\n",
                                               "\n",
                                               "\r",
                                               " ",
                                               std::string_view("\0", 1),
                                               "#TRUE#",
                                               "#FALSE#",
                                               "-1",
                                               "2",
                                               "99999999999999999999",
                                               "\xC3",
                                               "\xE9",
                                               "\xF0\x9F\x98\x80",
                                               "--:--",
                                               "23:59"};
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int step = 0; step < steps; ++step) {
        // May equal the size, meaning the end of the text. insert, erase, resize and substr accept
        // that position; only the overwrite in case 0 has to check for a byte being there.
        const std::size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        switch (random() % 7) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(random() % 256);
                break;
            case 1: bytes.insert(at, 1, static_cast<char>(random() % 256)); break;
            case 2: bytes.erase(at, random() % 16); break;
            case 3: bytes.resize(at); break;
            case 4: {
                // Copied out first, since the insertion that follows may land anywhere, even
                // before or inside the copied run.
                const std::string chunk = bytes.substr(at, random() % 64);
                bytes.insert(random() % (bytes.size() + 1), chunk);
                break;
            }
            case 5: bytes.insert(at, kTokens[random() % std::size(kTokens)]); break;
            // Long runs test the length limits: x for text, a quote for pairing, 9 for numbers too
            // big to hold, a space for skipping. The % 4 keeps the literal's closing NUL out.
            default: bytes.insert(at, std::string(1 + random() % 5000, "x\"9 "[random() % 4])); break;
        }
    }
    return bytes;
}

// What the rest of the program relies on in a restored sheet.
void ExpectUsable(const WeekSheet& s, const std::string& bytes) {
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) {
            const ClockEntry& e = s.Entry(kind, d);
            // The whole input is printed with a failure, escaped, so the case can be rebuilt from
            // the log.
            ASSERT_TRUE(IsClockText(e.text)) << e.text << " from " << ::testing::PrintToString(bytes);
            ASSERT_GE(e.selector.ListIndex(), -1);
            ASSERT_LE(e.selector.ListIndex(), 1);
            ASSERT_EQ(e.italic, !e.enabled);
            ASSERT_EQ(e.selector.italic, !e.selector.enabled);
        }
        ASSERT_EQ(s.txtLunchEnd[d].enabled, s.txtLunchStart[d].enabled);
        // Nothing is asked of this selector in twelve-hour mode, where it may be in either state.
        if (!s.IsTwelveHourMode()) {
            ASSERT_FALSE(s.cboAMPM4(d).enabled);
        }
    }
    // Counted in characters, so notes with multi-byte text may take more bytes than the limit.
    ASSERT_LE(CountCharacters(s.txtComment), kMaxNotesCharacters);
    ASSERT_EQ(s.txtWeekStart.size(), 10u);
    ASSERT_EQ(s.txtWeekEnd.size(), 10u);
    ASSERT_EQ(s.txtOvertime.size(), 10u);
}

TEST(ReadersMutation, SessionReaderEndsWithAUsableSheetOrCorruptFile) {
    std::mt19937 random(20261221);
    const std::vector<std::string> seeds = SessionSeeds();
    int corrupt = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The seeds take turns, 1000 rounds for each of the three, while the generator runs on, so
        // a seed meets new edits each time.
        const std::string bytes = Mutate(seeds[round % seeds.size()], random);
        SessionRecord record;
        try {
            // Only CorruptFile is an accepted way out; another exception leaves the loop and fails
            // the test.
            record = ReadSession(bytes);
        } catch (const CorruptFile& e) {
            ASSERT_EQ(e.file, RecordFileKind::Session);
            ++corrupt;
            continue;
        }
        // A fatal assertion only returns from the helper. Without this wrapper the loop would go
        // on with a sheet that has already failed.
        ASSERT_NO_FATAL_FAILURE(ExpectUsable(record.sheet, bytes));
        if (record.focus) {
            // A field of the week, whatever the bytes said.
            ASSERT_GE(record.focus->d, 0);
            ASSERT_LT(record.focus->d, kDays);
            ASSERT_NE(std::find(kEntryKinds.begin(), kEntryKinds.end(), record.focus->kind), kEntryKinds.end());
        }

        // What was read is written and read back unchanged.
        ASSERT_EQ(ReadSession(WriteSession(record.sheet)).sheet, record.sheet) << ::testing::PrintToString(bytes);
    }
    // Both outcomes were exercised.
    EXPECT_GT(corrupt, kRounds / 20);
    // With nearly all inputs rejected, the checks on sheets that were read would hardly run.
    EXPECT_LT(corrupt, kRounds - kRounds / 20);
}

// The same loop as for sessions, with two seeds at 1500 rounds each.
TEST(ReadersMutation, ConfigurationReaderEndsWithUsablePreferencesOrCorruptFile) {
    std::mt19937 random(19);
    const std::vector<std::string> seeds = ConfigSeeds();
    int corrupt = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string bytes = Mutate(seeds[round % seeds.size()], random);
        Preferences p;
        try {
            p = ReadPreferences(bytes);
        } catch (const CorruptFile& e) {
            ASSERT_EQ(e.file, RecordFileKind::Configuration);
            ++corrupt;
            continue;
        }
        for (const std::int16_t check : p.chkDayOfWeek) ASSERT_TRUE(check == 0 || check == 1);
        ASSERT_LE(p.txtPay.size(), 5u);
        ASSERT_LE(p.txtOvertimePay.size(), 5u);
        // Unlike the two pay texts, these two may not be empty.
        ASSERT_TRUE(!p.txtMinutesToDeduct.empty() && p.txtMinutesToDeduct.size() <= 4);
        ASSERT_TRUE(!p.txtMaxLogSize.empty() && p.txtMaxLogSize.size() <= 2);
        ASSERT_EQ(ReadPreferences(WritePreferences(p)), p) << ::testing::PrintToString(bytes);
    }
    EXPECT_GT(corrupt, kRounds / 20);
    EXPECT_LT(corrupt, kRounds - kRounds / 20);
}

// The fuzz corpus's seeds are what their names say: the whole files and those
// with foreign values read, the shifted, truncated and type-swapped ones are
// corrupt. A seed that stops being what it claims would fuzz the wrong thing.
TEST(FuzzCorpus, EachSeedIsReadOrCorruptAsItsNameSays) {
    const std::filesystem::path corpus = HRK_FUZZ_CORPUS;
    // A name missing from this list is expected to be corrupt, so a new seed that reads has to be
    // added here.
    const std::vector<std::string> reading = {
        "session_whole",      "session_foreign_values", "session_latin1_and_nul_notes",
        "session_long_notes", "config_whole",           "config_foreign_values"};
    // The loop below sees only what is in the folder and would not notice a listed seed that is
    // gone.
    for (const std::string& name : reading) EXPECT_TRUE(std::filesystem::exists(corpus / name)) << name;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const bool reads = std::find(reading.begin(), reading.end(), name) != reading.end();
        SCOPED_TRACE(name);
        // The prefix picks the reader; a file with another name goes to the session reader.
        if (name.starts_with("config_")) {
            if (reads) {
                EXPECT_NO_THROW(ReadPreferences(bytes));
            } else {
                EXPECT_THROW(ReadPreferences(bytes), CorruptFile);
            }
            continue;
        }
        if (reads) {
            EXPECT_NO_THROW((void)ReadSession(bytes));
        } else {
            EXPECT_THROW((void)ReadSession(bytes), CorruptFile);
        }
    }
}

}  // namespace
}  // namespace hrk
