/*
 * Checks the trip of the preferences to the 19 CRLF-ended lines of hrk.cfg and back. Saving and
 * loading go through a temporary folder, while the damaged inputs are built as strings and handed
 * straight to the reader. Three outcomes are kept apart: a usable value is taken, an unusable
 * value of the right kind gives way to that field's default, and a token of the wrong kind or a
 * missing line throws CorruptFile. The enabled states are not in the file, so an expected value
 * needs DeriveEnabledStates before it is compared with a loaded one.
 */
#include "storage/config_file.h"

#include <gtest/gtest.h>

#include "storage/corrupt_file.h"
#include "temp_folder.h"

namespace hrk {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

constexpr std::string_view kDefaultConfig =
    "#TRUE#\r\n"
    "#FALSE#\r\n"
    "#FALSE#\r\n"
    "#FALSE#\r\n"
    "#TRUE#\r\n"
    "1\r\n"
    "1\r\n"
    "1\r\n"
    "1\r\n"
    "1\r\n"
    "1\r\n"
    "1\r\n"
    "#TRUE#\r\n"
    "#TRUE#\r\n"
    "#FALSE#\r\n"
    "\"\"\r\n"
    "\"\"\r\n"
    "\"0\"\r\n"
    "\"4\"\r\n";

// Every field away from its default.
Preferences Unusual() {
    Preferences p;
    p.optAM_optPM = {OptionPair(false), OptionPair(true), OptionPair(true), OptionPair(true)};
    p.optLunchYes_optLunchNo.SelectSecond();
    // Indexes 0, 2 and 6 hold 0 because the fallback cases below damage those days; a return to
    // the default 1 is then visible.
    p.chkDayOfWeek = {0, 1, 0, 1, 0, 1, 0};
    p.optDecimalFormat_optHmFormat.SelectSecond();
    p.optTwelveHr_optTwentyFourHr.SelectSecond();
    p.optCalculatePay_optDontCalculatePay.SelectFirst();
    p.txtPay = "12.5";
    p.txtOvertimePay = "18.75";
    // Four digits are still accepted here; the fallback cases use 99999 as a value that is not.
    p.txtMinutesToDeduct = "9999";
    p.txtMaxLogSize = "59";
    return p;
}

TEST(ConfigFile, DefaultPreferencesAreTheDefaultColumnByteForByte) {
    TempFolder folder;
    ASSERT_TRUE(SavePreferences(folder.Path(), Preferences{}));
    EXPECT_EQ(ReadBytes(folder / "hrk.cfg"), kDefaultConfig);
}

TEST(ConfigFile, WithoutTheFileTheDefaultsApply) {
    TempFolder folder;
    Preferences expected;
    expected.DeriveEnabledStates();
    EXPECT_EQ(LoadPreferences(folder.Path()), expected);
    EXPECT_TRUE(expected.optAM(0));
    EXPECT_TRUE(expected.optPM(1) && expected.optPM(2) && expected.optPM(3));
    // Loading must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder / "hrk.cfg"));
}

TEST(ConfigFile, RoundTripsEveryFieldAndDerivesTheWindowStates) {
    TempFolder folder;
    const Preferences saved = Unusual();
    ASSERT_TRUE(SavePreferences(folder.Path(), saved));
    EXPECT_EQ(ReadBytes(folder / "hrk.cfg"),
              "#FALSE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n"
              "0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n"
              "#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n"
              "\"12.5\"\r\n\"18.75\"\r\n\"9999\"\r\n\"59\"\r\n");

    const Preferences loaded = LoadPreferences(folder.Path());
    Preferences expected = saved;
    // The saved value never had its states derived, whereas loading derives them, so without this
    // call the comparison would not be like with like.
    expected.DeriveEnabledStates();
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(loaded.txtPayEnabled);
    EXPECT_FALSE(loaded.optLunchYesEnabled) << "a deduction disables the lunch options";
}

TEST(ConfigFile, ContentTheWriterNeverProducesFallsBackToTheDefault) {
    const Preferences defaults;
    struct Case {
        int line;  // 1-based
        std::string_view content;
        std::function<void(Preferences&)> takeDefault;
    };
    const Case cases[] = {
        {1, "#true#", [&](Preferences& p) { p.optAM_optPM[0] = defaults.optAM_optPM[0]; }},
        {2, "#YES#", [&](Preferences& p) { p.optAM_optPM[1] = defaults.optAM_optPM[1]; }},
        {5, "#NULL#", [&](Preferences& p) { p.optLunchYes_optLunchNo = defaults.optLunchYes_optLunchNo; }},
        {6, "2", [&](Preferences& p) { p.chkDayOfWeek[0] = 1; }},
        {8, "-1", [&](Preferences& p) { p.chkDayOfWeek[2] = 1; }},
        {12, "7", [&](Preferences& p) { p.chkDayOfWeek[6] = 1; }},
        {15, "#True#",
         [&](Preferences& p) { p.optCalculatePay_optDontCalculatePay = defaults.optCalculatePay_optDontCalculatePay; }},
        {16, "\"12.345\"", [&](Preferences& p) { p.txtPay = ""; }},
        {17, "\"1a\"", [&](Preferences& p) { p.txtOvertimePay = ""; }},
        {18, "\"99999\"", [&](Preferences& p) { p.txtMinutesToDeduct = "0"; }},
        {18, "\"\"", [&](Preferences& p) { p.txtMinutesToDeduct = "0"; }},
        {19, "\"-4\"", [&](Preferences& p) { p.txtMaxLogSize = "4"; }},
        {19, std::string_view("\"5\0\"", 4), [&](Preferences& p) { p.txtMaxLogSize = "4"; }},
    };
    // Unusual settings around the foreign field show that it alone falls back
    // and the fields after it stay in step.
    const std::string unusual = WritePreferences(Unusual());
    for (const Case& c : cases) {
        std::string bytes;
        int line = 1;
        // Each pass copies one line with its CRLF, or puts the case's content in its place. The
        // first line, #FALSE#, ends at 7, so the next starts at 9. The search always succeeds
        // because the writer ends every line with CRLF.
        for (std::size_t at = 0; at < unusual.size(); ++line) {
            const std::size_t end = unusual.find("\r\n", at) + 2;
            bytes += line == c.line ? std::string(c.content) + "\r\n" : unusual.substr(at, end - at);
            at = end;
        }
        Preferences expected = Unusual();
        c.takeDefault(expected);
        // Must follow takeDefault, since the states depend on the fields: a deduction that falls
        // back to 0, for instance, no longer disables the lunch options.
        expected.DeriveEnabledStates();
        EXPECT_EQ(ReadPreferences(bytes), expected) << "line " << c.line << ": " << c.content;
    }
}

// A token of another kind than its place holds means the lines have shifted
// or the file is not a configuration at all: it is corrupt, not read as
// defaults in silence.
TEST(ConfigFile, ATokenOfAnotherKindMakesTheFileCorrupt) {
    using namespace std::string_view_literals;
    const std::string good = WritePreferences(Unusual());
    std::string firstLineEnd = good;
    firstLineEnd.insert(firstLineEnd.find("\r\n"), ",");
    std::string noQuotes = good;
    noQuotes.replace(noQuotes.rfind("\"59\""), 4, "59");
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"one comma more on line 1", firstLineEnd},
        {"a word for a flag", "yes\r\n" + good.substr(good.find("\r\n") + 2)},
        {"a quoted flag", "\"#TRUE#\"\r\n" + good.substr(good.find("\r\n") + 2)},
        {"a flag for a day's number",
         [&] {
             std::string b = good;
             // Five line ends are skipped: 9 + 8 + 8 + 8 + 9 bytes put the first day's digit at
             // offset 42, and that single character is replaced.
             const std::size_t line6 = [&] {
                 std::size_t at = 0;
                 for (int i = 0; i < 5; ++i) at = b.find("\r\n", at) + 2;
                 return at;
             }();
             b.replace(line6, 1, "#TRUE#");
             return b;
         }()},
        {"a bare number for a text", noQuotes},
        {"random bytes", std::string("\x8F\x01zq#\"\r\n\xFF,,--\x00\x7F\r\n"sv) + std::string(300, 'k')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ReadPreferences(c.bytes), CorruptFile);
    }
}

TEST(ConfigFile, AnythingAfterLine19IsIgnored) {
    std::string bytes(kDefaultConfig);
    bytes += "#FALSE#\r\n\"junk";
    Preferences expected;
    expected.DeriveEnabledStates();
    EXPECT_EQ(ReadPreferences(bytes), expected);
}

TEST(ConfigFile, EighteenLinesAreACorruptConfigurationFile) {
    // The last line, "4" in quotes plus CRLF, is 5 bytes long, so the cut falls exactly between
    // lines and leaves no half token.
    const std::string_view bytes = kDefaultConfig.substr(0, kDefaultConfig.size() - 5);
    ASSERT_TRUE(bytes.ends_with("\"0\"\r\n"));
    // Caught by hand rather than with EXPECT_THROW, because the exception's file kind is checked
    // too.
    try {
        ReadPreferences(bytes);
        FAIL() << "18 lines were accepted";
    } catch (const CorruptFile& corrupt) {
        EXPECT_EQ(corrupt.file, RecordFileKind::Configuration);
    }
}

TEST(ConfigFile, AFailedSaveNamesTheFileAndTheReason) {
    TempFolder folder;
    // An ordinary file used as the folder makes the save fail whatever the user's permissions are.
    WriteBytes(folder / "not a folder", "x");
    const IoResult saved = SavePreferences(folder / "not a folder", Preferences{});
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.file, "hrk.cfg");
    EXPECT_EQ(saved.reason, "Not a directory");
}

}  // namespace
}  // namespace hrk
