#pragma once
// The Time Log menu's hand-ins: Copy Week, Print Week..., Export Log as
// CSV... and Export Log as Workbook.... What is handed in, when, where it may
// go and what the user is told are decided here; the clipboard, the dialogs,
// the printer and the painting of the page are the toolkit's, reached
// through a HandInDesk.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/program.h"
#include "core/translatable.h"
#include "storage/file_io.h"

namespace hrk {

// The kinds of file a hand-in's save dialog offers.
enum class HandInFile : std::uint8_t { Pdf, Csv, Workbook };

// How the print dialog was left.
struct PrintChoice {
    enum class Outcome : std::uint8_t {
        Cancelled,
        Printer,    // a printer to print on, as set up in the dialog
        PdfFile,    // Print to File: the page goes to file
        NoPrinter,  // nowhere to print: no printer, and no PDF in the dialog
    };
    Outcome outcome = Outcome::Cancelled;
    std::filesystem::path file;  // for PdfFile
};

// The toolkit's side of handing the week in. app/ implements it with Qt
// for the main window; the tests with a recording fake.
class HandInDesk {
public:
    // A menu or a shortcut leaves the focus where it is, as the button does
    // not: the focus is marked before the calculation and given back after.
    virtual void MarkFocus() = 0;
    virtual void ReturnFocus() = 0;
    // The desktop's decimal mark, which the user's spreadsheet reads pasted
    // numbers with.
    virtual std::string DecimalMark() = 0;
    // The texts of the hand-ins in the user's language.
    virtual Words Language() = 0;
    // The week as tab-separated text and as an HTML table, in one go.
    virtual void PutOnClipboard(const std::string& text, const std::string& html) = 0;
    // A save dialog for a file of the kind, its name and folder suggested;
    // nullopt when the user cancels it.
    virtual std::optional<std::filesystem::path> ChooseFile(HandInFile kind, const WeekSheet& sheet) = 0;
    // The print dialog, set up for the week. Where it could print nowhere
    // it is not shown and the answer is NoPrinter.
    virtual PrintChoice ChoosePrinter(const WeekSheet& sheet) = 0;
    // Prints the page on the printer chosen last; false when it failed.
    virtual bool PrintOnPrinter(const WeekSheet& sheet) = 0;
    // The page as a PDF file, written in one piece and never through a link;
    // on the page chosen in the print dialog when asChosen.
    virtual IoResult WritePdf(const WeekSheet& sheet, const std::filesystem::path& file, bool asChosen) = 0;
    // The folder of a file handed in, where the next save dialog starts.
    virtual void RememberFolder(const std::filesystem::path& file) = 0;

protected:
    ~HandInDesk() = default;
};

// Puts the week on the clipboard, as calculated now.
void mnuCopyWeek_Click(Program& program, HandInDesk& desk);
// Prints the week as calculated now, or saves it as a PDF where it cannot
// be printed.
void mnuPrintWeek_Click(Program& program, HandInDesk& desk);
// The page as a PDF, through a save dialog.
void SaveWeekAsPdf(Program& program, HandInDesk& desk);
// The log in the form, through a save dialog; without a log, the user is
// told so and no dialog opens.
void mnuExportCsv_Click(Program& program, HandInDesk& desk);
void mnuExportWorkbook_Click(Program& program, HandInDesk& desk);

Message PrintFailedMessage();

}  // namespace hrk
