#include "week/hand_in.h"

#include <system_error>

#include "log/failure_messages.h"
#include "log/log_csv.h"
#include "log/log_file.h"
#include "log/log_workbook.h"
#include "log/own_files.h"
#include "log/week_export.h"
#include "week/main_window_commands.h"

namespace hrk {
namespace {

// Only results CALCULATE! would show now are handed in: the same
// calculation first, its warnings and results on screen, then the focus
// where the user left it. A corrupt hrk.cfg refuses it by throwing, so
// nothing stale is handed in.
void CalculateFirst(Program& program, HandInDesk& desk) {
    desk.MarkFocus();
    cmdCalculate_Click(program);
    desk.ReturnFocus();
}

// Written as --print-pdf writes it, so that a planted link or one of the
// program's own files is refused.
void SavePdf(Program& program, HandInDesk& desk, const std::filesystem::path& file, bool asChosen) {
    if (IsProgramFile(program.folder, file)) {
        program.ui.Alert(
            IoFailureMessage(IoResult{false, PathText(file.filename()), "It is one of the program's own files"}, true));
        return;
    }
    const IoResult written = desk.WritePdf(program.sheet, file, asChosen);
    if (!written) program.ui.Alert(IoFailureMessage(written, true));
    // A PDF in place is handed in, whether its folder synced or not.
    if (written || written.committed) desk.RememberFolder(file);
}

// Without a log there is nothing to choose a file for; after the dialog
// the export, a failure told in a box.
void ExportLog(Program& program, HandInDesk& desk, LogForm form) {
    std::error_code error;
    if (!std::filesystem::exists(program.folder / kLogFileName, error) && !error) {
        program.ui.Alert(NoLogMessage());
        return;
    }
    const bool csv = form == LogForm::Csv;
    const std::optional<std::filesystem::path> target =
        desk.ChooseFile(csv ? HandInFile::Csv : HandInFile::Workbook, program.sheet);
    if (!target) return;
    const CsvExport result = csv ? ExportLogAsCsv(program.folder, *target)
                                 : ExportLogAsWorkbook(program.folder, *target, desk.Language());
    if (!result) {
        program.ui.Alert(CsvExportMessage(result));
        return;
    }
    desk.RememberFolder(*target);
}

}  // namespace

Message PrintFailedMessage() {
    return Message{QT_TRANSLATE_NOOP("Message", "The week could not be printed."),
                   QT_TRANSLATE_NOOP("Message", "Print Week"), Icon::Exclamation, Buttons::Ok, Button::Ok};
}

void mnuCopyWeek_Click(Program& program, HandInDesk& desk) {
    CalculateFirst(program, desk);
    const std::string decimalMark = desk.DecimalMark();
    const Words words = desk.Language();
    desk.PutOnClipboard(WeekPlainText(program.sheet, words, decimalMark), WeekHtml(program.sheet, words, decimalMark));
}

void SaveWeekAsPdf(Program& program, HandInDesk& desk) {
    if (const auto chosen = desk.ChooseFile(HandInFile::Pdf, program.sheet)) SavePdf(program, desk, *chosen, false);
}

void mnuPrintWeek_Click(Program& program, HandInDesk& desk) {
    CalculateFirst(program, desk);
    const PrintChoice choice = desk.ChoosePrinter(program.sheet);
    switch (choice.outcome) {
        case PrintChoice::Outcome::Cancelled: return;
        case PrintChoice::Outcome::PdfFile: SavePdf(program, desk, choice.file, true); return;
        case PrintChoice::Outcome::NoPrinter: SaveWeekAsPdf(program, desk); return;
        case PrintChoice::Outcome::Printer:
            if (!desk.PrintOnPrinter(program.sheet)) program.ui.Alert(PrintFailedMessage());
            return;
    }
}

void mnuExportCsv_Click(Program& program, HandInDesk& desk) { ExportLog(program, desk, LogForm::Csv); }

void mnuExportWorkbook_Click(Program& program, HandInDesk& desk) { ExportLog(program, desk, LogForm::Workbook); }

}  // namespace hrk
