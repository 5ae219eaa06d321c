/*
 * Checks what the program does with a session or configuration file it cannot read. The tests
 * build a whole file with the program's own writer, cut or alter its bytes, and put it in a
 * temporary folder. Loading it must throw CorruptFile, which is handed to ReportCorruptFile. That
 * call warns the user, moves the file to a ".corrupt" copy and closes the main window. The Closing
 * fixture joins the fake window to Form_QueryUnload, so the tests also see whether the closing
 * writes the week.
 */
#include "storage/corrupt_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "fake_ui.h"
#include "handlers.h"
#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "symlinks.h"
#include "temp_folder.h"
#include "log/failure_messages.h"
#include "week/main_window.h"
#include "week/saved_preferences.h"

namespace hrk {
namespace {

// The start's read of hrk.ses, up to where a corrupt file throws.
IoResult Load(MainWindow& window) {
    // The record is dropped on return, because the callers here care about the exception and not
    // about what was read.
    SessionRecord record;
    return LoadSession(window.folder, record);
}

using test::FakeUi;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using namespace std::string_view_literals;

// Used when the field that could not be read should have been a text, which is the true flag of
// CorruptFile. It differs from kSessionOther by the missing "now" and the line break that shifts
// with it.
constexpr std::string_view kWordingA =
    "The session file \"hrk.ses\" is corrupt!\r\n"
    "It will be deleted and a new one will be\r\n"
    "created, making everything OK again.\r\n"
    "Please try re-running the program.\r\n"
    "A copy of it is kept as \"hrk.ses.corrupt\" in the same folder.";
constexpr std::string_view kSessionOther =
    "The session file \"hrk.ses\" is corrupt!\r\n"
    "It will now be deleted and a new one will\r\n"
    "be created, making everything OK again.\r\n"
    "Please try re-running the program.\r\n"
    "A copy of it is kept as \"hrk.ses.corrupt\" in the same folder.";
// The configuration has one wording, whichever way the flag of CorruptFile is set.
constexpr std::string_view kConfiguration =
    "The configuration file \"hrk.cfg\" is corrupt!\r\n"
    "It will now be deleted and a new one will\r\n"
    "be created, making everything OK again.\r\n"
    "Please try re-running the program.\r\n"
    "A copy of it is kept as \"hrk.cfg.corrupt\" in the same folder.";

// A program whose main window's closing runs Form_QueryUnload, as the Qt
// shell's does.
struct Closing {
    TempFolder folder;
    FakeUi ui;
    test::Handlers handlers;
    // Declared after ui and handlers because it is constructed from them, and members are
    // initialised in the order of their declaration.
    MainWindow program{ui, handlers};

    Closing() {
        program.folder = folder.Path();
        // With this loader the first prefs.Get() reads hrk.cfg from the program's folder, and so
        // can throw CorruptFile.
        handlers.loader = LoadSavedPreferences;
        ui.onClose = [this](Window w) {
            // The closing of the preferences window must not run the main window's unload, which
            // is where the week gets saved.
            if (w == Window::Main) Form_QueryUnload(program);
        };
    }
};

// A week as it is after set-up, with a clock text in every entry. The closing has something to
// save with it, whereas a Closing whose sheet is left untouched leaves no hrk.ses behind.
WeekSheet SetUpSheet() {
    WeekSheet s;
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) s.Entry(kind, d).text = kBlankClock;
        s.txtHoursWorked[d] = kZeroDecimal;
    }
    s.txtShiftStart[4].text = "07:45";
    // The notes hold a comma, quotes and line ends, the very characters that part fields and
    // records, so that a reader or FieldBoundaries splitting inside a text would be noticed.
    s.txtComment = "a, \"b\"\r\nc,\r\n";
    s.txtTotalHoursWorked = kZeroDecimal;
    s.txtPayEarned = kNoPay;
    s.txtWeekStart = "12/28/2026";
    s.txtWeekEnd = "01/03/2027";
    s.txtDayOfWeek = {"Monday", "Sunday"};
    s.txtShiftStart[4].tag = FocusMarker(EntryKind::ShiftStart, 4);
    return s;
}

// The offsets just behind each field's delimiter, 0 first: every place where
// a file can be cut after a complete field.
std::vector<std::size_t> FieldBoundaries(std::string_view bytes) {
    // For the bytes #TRUE#, CR LF, "a,b", a comma, 5, CR LF the result is 0, 8, 14, 17: the comma
    // within the quotes does not count. When the file ends in a line end, the last offset is its
    // full length.
    std::vector<std::size_t> at = {0};
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Quotes inside a text come in pairs here, so they flip the state an even number of times
        // and the commas and line ends after them still count as part of the text.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ',') at.push_back(i + 1);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') at.push_back(i + 2);
    }
    return at;
}

TEST(CorruptFile, MessagesHaveTheThreeWordings) {
    struct Case {
        CorruptFile corrupt;
        std::string_view text;
    };
    const Case cases[] = {
        {CorruptFile(RecordFileKind::Session, true), kWordingA},
        {CorruptFile(RecordFileKind::Session, false), kSessionOther},
        {CorruptFile(RecordFileKind::Configuration, true), kConfiguration},
        {CorruptFile(RecordFileKind::Configuration, false), kConfiguration},
    };
    for (const Case& c : cases) {
        const Message m = CorruptFileMessage(c.corrupt);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.title, "Warning");
        EXPECT_EQ(m.icon, Icon::Exclamation);
        EXPECT_EQ(m.buttons, Buttons::Ok);
    }
}

TEST(CorruptFile, ASessionCutAfterAnyFieldIsReportedInTheWordingOfTheFieldDueAndRemoved) {
    const std::string whole = WriteSession(SetUpSheet());
    // That makes 81 fields, numbered 0 to 80, and 82 offsets with the leading 0.
    const std::vector<std::size_t> boundaries = FieldBoundaries(whole);
    // 1 flag, 10 fields a day, the total, the focus record, 7 texts, 1 flag.
    ASSERT_EQ(boundaries.size(), 82u);
    // The index is both the number of complete fields kept and the number of the field due next.
    // The last offset is left out because it would keep the whole file, which is not corrupt.
    for (std::size_t field = 0; field + 1 < boundaries.size(); ++field) {
        // The place within the day's ten fields, of which the first five are texts: field 13 gives
        // 2, a text, and field 16 gives 5, not a text. The 99 stands for fields outside the days
        // and fails the test for a text below.
        const std::size_t perDay = field >= 1 && field <= 70 ? (field - 1) % 10 : 99;
        // Outside the days, field 71 is the total and 73 to 79 are the texts. Fields 0 and 80 are
        // flags and 72 is the focus record, so a cut before one of those takes the other wording.
        const bool textDue = perDay < 5 || field == 71 || (field >= 73 && field <= 79);
        Closing closing;
        WriteBytes(closing.folder / "hrk.ses", whole.substr(0, boundaries[field]));
        try {
            (void)Load(closing.program);
            ADD_FAILURE() << "cut before field " << field << " was read";
            continue;
        } catch (const CorruptFile& corrupt) {
            // Leaves in the list just what the report itself does, so the steps can be compared
            // whole.
            closing.ui.events.clear();
            ReportCorruptFile(closing.program, corrupt);
        }
        ASSERT_EQ(closing.ui.messages.size(), 1u) << field;
        EXPECT_EQ(closing.ui.messages[0].text, textDue ? kWordingA : kSessionOther) << "field " << field;
        // The order matters: the user reads the warning before the main window, number 0, is
        // closed.
        const std::vector<std::string> steps = {"beep", "ask Warning", "close 0"};
        EXPECT_EQ(closing.ui.events, steps) << field;
        EXPECT_FALSE(std::filesystem::exists(closing.folder / "hrk.ses")) << field;
        EXPECT_EQ(ReadBytes(closing.folder / "hrk.ses.corrupt"), whole.substr(0, boundaries[field])) << field;
    }
}

TEST(CorruptFile, ASessionCutInsideAFieldIsCorruptToo) {
    const std::string whole = WriteSession(SetUpSheet());
    struct Case {
        std::size_t keep;
        std::string_view wording;
    };
    // The opening quote of the notes. Keeping six characters from here ends the file while the
    // text is still open.
    const std::size_t notes = whole.find("\"a, ");
    const Case cases[] = {
        {3, kSessionOther},                 // "#TR"
        {notes + 6, kWordingA},             // inside the notes
        {whole.size() - 3, kSessionOther},  // "#FALSE" of the overtime flag
        {whole.size() - 2, kSessionOther},  // the last flag without its CR LF
    };
    for (const Case& c : cases) {
        Closing closing;
        WriteBytes(closing.folder / "hrk.ses", whole.substr(0, c.keep));
        // Noted rather than failed on the spot, since one of the cases is expected to load without
        // an exception.
        bool reported = false;
        try {
            (void)Load(closing.program);
        } catch (const CorruptFile& corrupt) {
            ReportCorruptFile(closing.program, corrupt);
            reported = true;
        }
        if (c.keep == whole.size() - 2) {
            // A complete last flag is accepted although its CR LF is missing.
            EXPECT_FALSE(reported);
            continue;
        }
        // Has to stop the test, as at(0) below would throw on an empty list of messages.
        ASSERT_TRUE(reported) << c.keep;
        EXPECT_EQ(closing.ui.messages.at(0).text, c.wording) << c.keep;
        EXPECT_FALSE(std::filesystem::exists(closing.folder / "hrk.ses"));
    }
}

TEST(CorruptFile, AConfigurationCutAnywhereIsRemovedAndTheWeekIsSaved) {
    Preferences unusual;
    unusual.optTwelveHr_optTwentyFourHr.SelectSecond();
    unusual.txtPay = "10";
    const std::string whole = WritePreferences(unusual);
    std::vector<std::size_t> cuts = FieldBoundaries(whole);
    ASSERT_EQ(cuts.size(), 20u);
    // Drops the offset that keeps the whole file. The other 19 each end just before a field that
    // is due, and the next line adds cuts inside a field.
    cuts.pop_back();
    for (const std::size_t inside : {std::size_t{2}, whole.size() - 3, whole.size() - 4}) cuts.push_back(inside);
    for (const std::size_t cut : cuts) {
        for (const bool prefsShown : {false, true}) {
            Closing closing;
            closing.program.sheet = SetUpSheet();
            // Tells the fake window system that the preferences window is open, which adds a step
            // to the closing below.
            closing.ui.shown[static_cast<int>(Window::Prefs)] = prefsShown;
            WriteBytes(closing.folder / "hrk.cfg", whole.substr(0, cut));
            try {
                closing.program.prefs.Get();
                ADD_FAILURE() << "cut at " << cut << " was read";
                continue;
            } catch (const CorruptFile& corrupt) {
                EXPECT_EQ(corrupt.file, RecordFileKind::Configuration);
                ReportCorruptFile(closing.program, corrupt);
            }
            ASSERT_EQ(closing.ui.messages.size(), 1u) << cut;
            EXPECT_EQ(closing.ui.messages[0].text, kConfiguration) << cut;
            std::vector<std::string> steps = {"beep", "ask Warning", "close 0"};
            // An open preferences window, number 1, is closed between the warning and the main
            // window.
            if (prefsShown) steps.insert(steps.begin() + 2, "close 1");
            EXPECT_EQ(closing.ui.events, steps) << cut;
            // The failed load must leave no preferences held, neither half-read ones nor any
            // fetched during the closing.
            EXPECT_FALSE(closing.program.prefs.IsHeld());
            EXPECT_FALSE(std::filesystem::exists(closing.folder / "hrk.cfg")) << cut;
            EXPECT_EQ(ReadBytes(closing.folder / "hrk.cfg.corrupt"), whole.substr(0, cut)) << cut;
            // The damage is in the configuration alone, so the closing still saves the week on
            // screen.
            EXPECT_EQ(ReadBytes(closing.folder / "hrk.ses"), WriteSession(SetUpSheet())) << cut;
        }
    }
}

TEST(CorruptFile, AFileThatCannotBeMovedAsideNorDeletedIsReported) {
    Closing closing;
    closing.program.sheet = SetUpSheet();
    WriteBytes(closing.folder / "hrk.cfg", "#TRUE#\r\n");
    // The hook returns the error a step shall fail with, or 0 to let it run. It is limited to the
    // configuration's names so that the closing can still write hrk.ses.
    SetIoFaultHook([](IoStep step, const std::filesystem::path& path) {
        const bool config = path.filename() == "hrk.cfg" || path.filename() == "hrk.cfg.corrupt";
        return config && (step == IoStep::Rename || step == IoStep::Remove) ? EACCES : 0;
    });
    ReportCorruptFile(closing.program, CorruptFile(RecordFileKind::Configuration, false));
    // Taken out before the checks, because a failed ASSERT leaves the test at once and would skip
    // it.
    SetIoFaultHook({});
    ASSERT_EQ(closing.ui.messages.size(), 2u);
    EXPECT_EQ(closing.ui.messages[0].text, kConfiguration);
    // Move and deletion failed with the same error, so the reason is told once.
    EXPECT_EQ(closing.ui.messages[1], DeleteFailureMessage(IoResult{false, "hrk.cfg", "Permission denied"}));
    EXPECT_TRUE(std::filesystem::exists(closing.folder / "hrk.ses")) << "the closing still ran";
}

// Where the move and the deletion fail for different reasons, both are told.
TEST(CorruptFile, BothReasonsAreToldWhenTheyDiffer) {
    Closing closing;
    WriteBytes(closing.folder / "hrk.ses", "#TRUE#\r\n");
    SetIoFaultHook([](IoStep step, const std::filesystem::path&) {
        return step == IoStep::Rename ? EROFS : step == IoStep::Remove ? EACCES : 0;
    });
    ReportCorruptFile(closing.program, CorruptFile(RecordFileKind::Session, false));
    SetIoFaultHook({});
    ASSERT_EQ(closing.ui.messages.size(), 2u);
    // The deletion's reason comes first and the move's follows in brackets.
    EXPECT_EQ(closing.ui.messages[1].text,
              "The file \"hrk.ses\" could not be deleted:\r\n"
              "Permission denied (moving it aside: Read-only file system).");
    EXPECT_TRUE(std::filesystem::exists(closing.folder / "hrk.ses"));
}

// An older copy is replaced; a link is moved aside as a link, and neither the
// file it names nor the name itself is written through afterwards.
TEST(CorruptFile, TheCopyReplacesAnOlderOneAndALinkIsMovedNeverItsTarget) {
    Closing closing;
    WriteBytes(closing.folder / "hrk.ses.corrupt", "older copy");
    WriteBytes(closing.folder / "notes.txt", "not a session\r\n");
    // The target is relative to the link's folder, so the link still leads to the notes once it is
    // renamed within that folder.
    HRK_SYMLINK("notes.txt", closing.folder / "hrk.ses");
    try {
        (void)Load(closing.program);
        FAIL() << "a text file was read as a session";
    } catch (const CorruptFile& corrupt) {
        ReportCorruptFile(closing.program, corrupt);
    }
    EXPECT_EQ(ReadBytes(closing.folder / "notes.txt"), "not a session\r\n");
    EXPECT_TRUE(test::IsSymlink(closing.folder / "hrk.ses.corrupt"));
#ifdef _WIN32
    // MinGW's library reads no link; the link still leads to the notes.
    EXPECT_EQ(ReadBytes(closing.folder / "hrk.ses.corrupt"), "not a session\r\n");
#else
    EXPECT_EQ(std::filesystem::read_symlink(closing.folder / "hrk.ses.corrupt"), "notes.txt");
#endif
    // Asks about the name itself. A plain exists() follows links and would also say no for a link
    // left behind without its target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(closing.folder / "hrk.ses")));
}

// Fields out of place, a file cut short and tokens of the wrong kind all take
// the corrupt-file path and leave a copy; the closing writes no session.
TEST(CorruptFile, ShiftedTruncatedAndTypeSwappedSessionsAreKeptAsideNotLoaded) {
    const std::string whole = WriteSession(SetUpSheet());
    std::string swapped = whole;
    const std::size_t selectors = swapped.find("-1,-1");
    // A text now stands where a number is due. Only the first pair of selectors is changed; the
    // rest of the file stays well formed.
    swapped.replace(selectors, 5, "\"-1\",-1");
    std::string flagForText = whole;
    flagForText.replace(flagForText.find("\"--:--\""), 7, "#TRUE#");
    struct Case {
        const char* name;
        std::string bytes;
        std::string_view wording;
    };
    // The wording follows the kind of field that was due. After the extra comma the line end
    // stands where the first clock text belongs, hence kWordingA. Without the first line a clock
    // text stands where the flag belongs, hence kSessionOther. The random bytes contain a zero
    // byte, which the sv literal keeps because it carries its length.
    const Case cases[] = {
        {"one comma after the first flag", "#TRUE#," + whole.substr(6), kWordingA},
        {"the first line missing", whole.substr(whole.find("\r\n") + 2), kSessionOther},
        {"cut in the middle", whole.substr(0, whole.size() / 2), kWordingA},
        {"a quoted selector index", swapped, kSessionOther},
        {"a flag where a clock text is due", flagForText, kWordingA},
        {"random bytes", std::string("\x13\x9Azz\r\n\"\"\x00#,9"sv) + std::string(200, '\xAB'), kSessionOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Closing closing;
        closing.program.sheet = SetUpSheet();
        WriteBytes(closing.folder / "hrk.ses", c.bytes);
        try {
            (void)Load(closing.program);
            ADD_FAILURE() << "was read";
            continue;
        } catch (const CorruptFile& corrupt) {
            ReportCorruptFile(closing.program, corrupt);
        }
        ASSERT_EQ(closing.ui.messages.size(), 1u);
        EXPECT_EQ(closing.ui.messages[0].text, c.wording);
        // The sheet is set up and could be saved, yet the closing after a corrupt session must not
        // write it.
        EXPECT_FALSE(std::filesystem::exists(closing.folder / "hrk.ses"));
        EXPECT_EQ(ReadBytes(closing.folder / "hrk.ses.corrupt"), c.bytes);
    }
}

}  // namespace
}  // namespace hrk
