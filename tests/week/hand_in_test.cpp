// The hand-ins' decisions, with a desk that records what the toolkit was
// asked to do: what is calculated first, what goes where, when the user is
// told, and where the next save dialog starts.

#include "week/hand_in.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "full_week.h"
#include "handlers.h"
#include "log/log_file.h"
#include "log/week_export.h"
#include "storage/corrupt_file.h"
#include "temp_folder.h"
#include "week/saved_preferences.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;

class RecordingDesk : public HandInDesk {
public:
    void MarkFocus() override { events.push_back("mark focus"); }
    void ReturnFocus() override { events.push_back("return focus"); }
    std::string DecimalMark() override { return decimalMark; }
    Words Language() override {
        events.push_back("language");
        return [](std::string_view english) { return english == "Day" ? std::string("Tag") : std::string(english); };
    }
    void PutOnClipboard(const std::string& text, const std::string& html) override {
        events.push_back("clipboard");
        clipboardText = text;
        clipboardHtml = html;
    }
    std::optional<fs::path> ChooseFile(HandInFile kind, const WeekSheet&) override {
        events.push_back(kind == HandInFile::Pdf ? "choose pdf" : kind == HandInFile::Csv ? "choose csv" : "choose xlsx");
        return chosen;
    }
    PrintChoice ChoosePrinter(const WeekSheet&) override {
        events.push_back("print dialog");
        return printChoice;
    }
    bool PrintOnPrinter(const WeekSheet& sheet) override {
        events.push_back("print " + sheet.txtTotalHoursWorked);
        return printed;
    }
    IoResult WritePdf(const WeekSheet& sheet, const fs::path& file, bool asChosen) override {
        events.push_back(std::string("pdf ") + (asChosen ? "as chosen " : "") + file.filename().string() + " " +
                         sheet.txtTotalHoursWorked);
        return pdfWritten;
    }
    void RememberFolder(const fs::path& file) override { events.push_back("remember " + file.filename().string()); }

    std::vector<std::string> events;
    std::string decimalMark = ".";
    std::string clipboardText;
    std::string clipboardHtml;
    std::optional<fs::path> chosen;
    PrintChoice printChoice;
    bool printed = true;
    IoResult pdfWritten;
};

class HandIn : public ::testing::Test {
protected:
    void SetUp() override {
        handlers.loader = LoadSavedPreferences;
        program.folder = folder.Path();
        test::FillEightToFiveWeek(program.sheet);
        program.sheet.txtWeekStart = "12/21/2026";
        program.sheet.txtWeekEnd = "12/27/2026";
        program.sheet.txtDayOfWeek = {"Monday", "Sunday"};
        // Shown results that no longer agree with the clock times: a hand-in
        // must not carry them.
        program.sheet.txtShiftStart[0].text = "07:00";
    }

    test::TempFolder folder;
    test::FakeUi ui;
    test::Handlers handlers;
    Program program{ui, handlers};
    RecordingDesk desk;
};

const Message kNoLog{"You don't appear to have any log entries!", "File \"hrklog.txt\" Not Found!", Icon::Information,
                     Buttons::Ok, Button::Ok};

// The calculation runs between marking the focus and giving it back, and
// what reaches the clipboard is the week it calculated, in the desktop's
// decimal mark and the user's language.
TEST_F(HandIn, CopyWeekCalculatesFirstThenCopiesInTheUsersForm) {
    desk.decimalMark = ",";
    mnuCopyWeek_Click(program, desk);
    EXPECT_EQ(program.sheet.txtTotalHoursWorked, "60.50 hrs.");
    EXPECT_EQ(desk.events, (std::vector<std::string>{"mark focus", "return focus", "language", "clipboard"}));
    EXPECT_EQ(desk.clipboardText.substr(0, 4), "Tag\t");
    EXPECT_NE(desk.clipboardText.find("Monday\t2026-12-21\t07:00 AM\t12:00 PM\t12:30 PM\t05:00 PM\t09.50 hrs.\t9,50\n"),
              std::string::npos)
        << desk.clipboardText;
    EXPECT_NE(desk.clipboardHtml.find("9,50"), std::string::npos);
    EXPECT_TRUE(ui.messages.empty());
}

// A corrupt hrk.cfg refuses the calculation, and nothing is handed in.
TEST_F(HandIn, AWeekTheCalculationRefusesIsNeitherCopiedNorPrinted) {
    test::WriteBytes(folder / "hrk.cfg", "#TRUE#\r\n");
    EXPECT_THROW(mnuCopyWeek_Click(program, desk), CorruptFile);
    EXPECT_THROW(mnuPrintWeek_Click(program, desk), CorruptFile);
    EXPECT_EQ(desk.events, (std::vector<std::string>{"mark focus", "mark focus"}));
}

// Every way out of the print dialog, and of the save dialog it may lead to.
TEST_F(HandIn, PrintWeekDoesWhatThePrintDialogWasLeftWith) {
    using Outcome = PrintChoice::Outcome;
    const IoResult failed{false, "week.pdf", "No space left on device"};
    const IoResult unsynced{false, "week.pdf", "Input/output error", false, true};
    const struct Case {
        const char* what;
        PrintChoice choice;
        std::optional<fs::path> saveAs;  // the save dialog's answer
        bool printed;
        IoResult pdf;
        std::vector<std::string> then;  // after the calculation and the print dialog
        std::vector<std::string> titles;
    } cases[] = {
        {"cancelled", {Outcome::Cancelled, {}}, {}, true, {}, {}, {}},
        {"printed", {Outcome::Printer, {}}, {}, true, {}, {"print 60.50 hrs."}, {}},
        {"printing failed", {Outcome::Printer, {}}, {}, false, {}, {"print 60.50 hrs."}, {"Print Week"}},
        {"print to file", {Outcome::PdfFile, "/x/week.pdf"}, {}, true, {},
         {"pdf as chosen week.pdf 60.50 hrs.", "remember week.pdf"}, {}},
        {"print to file failed", {Outcome::PdfFile, "/x/week.pdf"}, {}, true, failed,
         {"pdf as chosen week.pdf 60.50 hrs."}, {"Warning"}},
        {"print to file in place, unsynced", {Outcome::PdfFile, "/x/week.pdf"}, {}, true, unsynced,
         {"pdf as chosen week.pdf 60.50 hrs.", "remember week.pdf"}, {"Warning"}},
        {"nowhere to print, saved", {Outcome::NoPrinter, {}}, fs::path("/x/saved.pdf"), true, {},
         {"choose pdf", "pdf saved.pdf 60.50 hrs.", "remember saved.pdf"}, {}},
        {"nowhere to print, save cancelled", {Outcome::NoPrinter, {}}, std::nullopt, true, {}, {"choose pdf"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDesk d;
        d.printChoice = c.choice;
        d.chosen = c.saveAs;
        d.printed = c.printed;
        d.pdfWritten = c.pdf;
        ui.messages.clear();
        mnuPrintWeek_Click(program, d);
        std::vector<std::string> expected{"mark focus", "return focus", "print dialog"};
        expected.insert(expected.end(), c.then.begin(), c.then.end());
        EXPECT_EQ(d.events, expected);
        EXPECT_EQ(ui.Titles(), c.titles);
    }
    const Message printFailed{"The week could not be printed.", "Print Week", Icon::Exclamation, Buttons::Ok, Button::Ok};
    EXPECT_EQ(PrintFailedMessage(), printFailed);
}

// Print to File or the save dialog naming one of the program's own files,
// under its name or through a hard link: refused before anything is
// written, and the folder is not offered again.
TEST_F(HandIn, APdfOverOneOfTheProgramsOwnFilesIsRefused) {
    test::WriteBytes(folder / "hrk.ses", "week");
    fs::create_hard_link(folder / "hrk.ses", folder / "linked.pdf");
    for (const fs::path& own : {folder / "hrklog.txt", folder / "hrk.ses", folder / "linked.pdf"}) {
        SCOPED_TRACE(own.string());
        for (const bool printToFile : {true, false}) {
            RecordingDesk d;
            d.printChoice = printToFile ? PrintChoice{PrintChoice::Outcome::PdfFile, own} : PrintChoice{};
            d.chosen = own;
            ui.messages.clear();
            if (printToFile) {
                mnuPrintWeek_Click(program, d);
            } else {
                SaveWeekAsPdf(program, d);
            }
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, "The file \"" + own.filename().string() +
                                               "\" could not be written:\r\nIt is one of the program's own files.");
            for (const std::string& event : d.events) {
                EXPECT_NE(event.substr(0, 3), "pdf");
                EXPECT_NE(event.substr(0, 8), "remember");
            }
        }
    }
    EXPECT_EQ(test::ReadBytes(folder / "hrk.ses"), "week");
}

// Without a log the user is told so and no dialog opens; with one, the
// export goes where the dialog says, unless the dialog is cancelled or names
// one of the program's own files, and only a written file's folder is kept.
TEST_F(HandIn, ExportsAskForAFileOnlyWhenThereIsALog) {
    for (auto* click : {&mnuExportCsv_Click, &mnuExportWorkbook_Click}) {
        const bool csv = click == &mnuExportCsv_Click;
        SCOPED_TRACE(csv ? "csv" : "workbook");
        const std::string choose = csv ? "choose csv" : "choose xlsx";
        fs::remove(folder / kLogFileName);
        RecordingDesk none;
        ui.messages.clear();
        click(program, none);
        EXPECT_TRUE(none.events.empty());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], kNoLog);

        test::WriteBytes(folder / kLogFileName, LogHeader() + LogEntry(program.sheet));
        const fs::path out = folder / (csv ? "out.csv" : "out.xlsx");
        const struct {
            std::optional<fs::path> chosen;
            std::vector<std::string> events;
            std::size_t boxes;
        } answers[] = {
            {std::nullopt, {choose}, 0},
            {folder / "hrk.ses", {choose}, 1},
            {out, {choose, "remember " + out.filename().string()}, 0},
        };
        for (const auto& answer : answers) {
            RecordingDesk d;
            d.chosen = answer.chosen;
            ui.messages.clear();
            click(program, d);
            std::vector<std::string> expected = answer.events;
            // The workbook's words are in the user's language.
            if (!csv && answer.chosen) expected.insert(expected.begin() + 1, "language");
            EXPECT_EQ(d.events, expected);
            EXPECT_EQ(ui.messages.size(), answer.boxes);
            EXPECT_EQ(fs::exists(out), answer.chosen == out);
        }
        fs::remove(out);
    }
}

}  // namespace
}  // namespace hrk
