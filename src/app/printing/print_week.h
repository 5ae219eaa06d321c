#pragma once
// Handing the week in: the toolkit's side of Copy Week, Print Week...,
// Export Log as CSV... and Export Log as Workbook... (clipboard, print and
// save dialogs, painting the page). Their handlers are week/hand_in's; the
// texts come from log/week_export and log/log_csv.

#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <memory>

#include "core/program.h"
#include "storage/file_io.h"
#include "week/hand_in.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace hrk::app {

// The main window's desk: the dialogs open over parent. The print dialog's
// printer is kept until the next one, for the page to be printed on it or
// written on the paper chosen there.
class QtHandInDesk : public HandInDesk {
public:
    explicit QtHandInDesk(QWidget* parent);
    QtHandInDesk(const QtHandInDesk&) = delete;
    QtHandInDesk& operator=(const QtHandInDesk&) = delete;
    ~QtHandInDesk();

    void MarkFocus() override;
    void ReturnFocus() override;
    std::string DecimalMark() override;
    Words Language() override;
    void PutOnClipboard(const std::string& text, const std::string& html) override;
    // The save dialogs start in SuggestedHandInFile's folder. Windows' own
    // print dialog has no PDF printer: with no printer there, or none chosen
    // in it, the answer is NoPrinter, for the page to be offered in a save dialog.
    std::optional<std::filesystem::path> ChooseFile(HandInFile kind, const WeekSheet& sheet) override;
    PrintChoice ChoosePrinter(const WeekSheet& sheet) override;
    bool PrintOnPrinter(const WeekSheet& sheet) override;
    IoResult WritePdf(const WeekSheet& sheet, const std::filesystem::path& file, bool asChosen) override;
    void RememberFolder(const std::filesystem::path& file) override;

private:
    QPointer<QWidget> parent_;
    QPointer<QWidget> focused_;
    std::unique_ptr<QPrinter> printer_;
};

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
