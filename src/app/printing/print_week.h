#pragma once
// Handing the week in: Copy Week, Print Week..., Export Log as CSV... and
// Export Log as Workbook...,
// the toolkit's side of them (clipboard, print and save dialogs, painting
// the page). The texts come from log/week_export and log/log_csv.

#include <QPageLayout>
#include <QString>
#include <filesystem>

#include "core/program.h"
#include "storage/file_io.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace hrk::app {

// Puts the week on the clipboard as tab-separated text and as an HTML table.
void mnuCopyWeek_Click(Program& program);
// The print dialog, with Qt's Print to PDF among the printers. Windows' own
// dialog has no PDF printer: with no printer there, or none chosen in it,
// the page is offered as a PDF in a save dialog (SaveWeekAsPdf).
void mnuPrintWeek_Click(Program& program, QWidget* parent);
// A save dialog for the page as a PDF (the name and folder Print to File
// offers), then the PDF written as --print-pdf writes it.
void SaveWeekAsPdf(Program& program, QWidget* parent);
// A save dialog (hrklog.csv, where the last hand-in was saved), then the export.
void mnuExportCsv_Click(Program& program, QWidget* parent);
// The same for the workbook, hrklog.xlsx.
void mnuExportWorkbook_Click(Program& program, QWidget* parent);

// Where a save dialog for a hand-in starts: name in the folder the user last
// saved one to in this run, or in the user's documents folder before that.
QString SuggestedHandInFile(const QString& name);
// A printer set up for the week: paper by the locale, the document's name,
// and the PDF file Print to File offers.
void PreparePrinter(QPrinter& printer, const WeekSheet& sheet);

// The week's page, on the device's current page within its margins; notes
// that do not fit below the table go on over further pages.
void PaintWeekPage(QPagedPaintDevice& device, const WeekSheet& sheet);
// The page as a PDF file, A4 or Letter by the locale (or the page chosen in
// a print dialog), written in one piece and never through a link.
IoResult WriteWeekPdf(const WeekSheet& sheet, const std::filesystem::path& file,
                      const QPageLayout* chosen = nullptr);

}  // namespace hrk::app
