#include "app/printing/print_week.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextLayout>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/platform/native_path.h"
#include "app/platform/paper_size.h"
#include "app/start/translation.h"
#include "storage/file_io.h"
#include "log/log_csv.h"
#include "log/log_workbook.h"
#include "log/week_export.h"

namespace hrk::app {
namespace {

const QMarginsF kMarginsMm(20, 18, 20, 18);
// Shares of the page's width: the day, the date, four clock times, the time worked.
constexpr std::array<double, kWeekColumns> kColumnShares = {0.14, 0.14, 0.14, 0.14, 0.14, 0.14, 0.16};
const QColor kInk(0, 0, 0);
const QColor kQuiet(90, 90, 90);
const QColor kGrid(120, 120, 120);
const QColor kHeadFill(228, 228, 228);

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A sans serif made for print, drawn from its outlines without hinting so
// the layout is the same at every resolution.
QFont PaperFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Also the name Print to File suggests, so no slashes.
QString DocumentName(const WeekSheet& sheet) {
    return QCoreApplication::translate("Week", "Time Sheet %1 to %2")
        .arg(Q(sheet.txtWeekStart), Q(sheet.txtWeekEnd))
        .replace(QChar('/'), QChar('-'));
}

// The notes are set at the largest size from 10.5 points down to 9 at which
// they fit below the table; at 9 points they go on over further pages.
constexpr double kLargestNotesPoints = 10.5;
constexpr double kSmallestNotesPoints = 9;
// Tabs stop every half inch, so what the user lined up with tabs stays lined up.
constexpr double kTabStopInches = 0.5;

// The notes laid out for a width: every character kept, lines broken at
// spaces where they can be and anywhere inside a word too long for a line.
struct NoteLayout {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;  // one per line of the notes
    double height = 0;
};

NoteLayout LayOutNotes(QPaintDevice& device, const std::vector<std::string>& lines, const QFont& font, double width) {
    NoteLayout notes;
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // In device independent pixels, 96 to the inch, whatever the device's resolution.
    option.setTabStopDistance(kTabStopInches * 96);
    for (const std::string& text : lines) {
        auto paragraph = std::make_unique<QTextLayout>(Q(text), font, &device);
        paragraph->setTextOption(option);
        paragraph->beginLayout();
        double y = 0;
        for (QTextLine line = paragraph->createLine(); line.isValid(); line = paragraph->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        paragraph->endLayout();
        notes.height += y;
        notes.paragraphs.push_back(std::move(paragraph));
    }
    return notes;
}

// "Weekly Notes / Reminders (continued):" at the top of a further page.
QString ContinuedCaption(QString caption) {
    const bool colon = caption.endsWith(QChar(':'));
    if (colon) caption.chop(1);
    return caption + QCoreApplication::translate("Week", " (continued)") + (colon ? QStringLiteral(":") : QString());
}

// Draws the page top to bottom, starting a new page when the notes run past
// the bottom of one.
class PagePainter {
public:
    explicit PagePainter(QPagedPaintDevice& device)
        : device_(device), dpi_(device.logicalDpiY()), width_(device.width()), bottom_(device.height()) {}

    bool Paint(const WeekPage& page) {
        if (!p_.begin(&device_)) return false;
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::TextAntialiasing);
        PaintHeading(page);
        PaintDayTable(page.table);
        PaintTotals(page.table);
        PaintNotes(page);
        return p_.end() && !failed_;
    }

private:
    double Mm(double v) const { return v * dpi_ / 25.4; }
    QPen GridPen() const { return QPen(kGrid, Mm(0.25)); }

    void Line(const QString& text, const QFont& font, const QColor& colour, double after) {
        const QFontMetricsF metrics(font, &device_);
        p_.setFont(font);
        p_.setPen(colour);
        p_.drawText(QRectF(0, y_, width_, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
        y_ += metrics.height() + after;
    }

    void PaintHeading(const WeekPage& page) {
        Line(QStringLiteral("Chronoweekhourreckoner"), PaperFont(9), kQuiet, Mm(1.5));
        Line(Q(page.heading), PaperFont(20, true), kInk, Mm(1));
        Line(Q(page.weekLine), PaperFont(13), kInk, Mm(8));
    }

    // The headings and the cells take the largest size, up to their own, at
    // which every text fits its column: wider faces than the usual one get
    // smaller type rather than overflowing cells.
    template <typename Rows>
    QFont Fitted(QFont font, const Rows& rows) const {
        for (bool fits = false; !fits && font.pointSizeF() > 7;) {
            const QFontMetricsF metrics(font, &device_);
            fits = true;
            for (const auto& cells : rows) {
                for (int c = 0; c < kWeekColumns; ++c) {
                    if (metrics.horizontalAdvance(Q(cells[c])) > x_[c + 1] - x_[c] - 2 * Pad()) fits = false;
                }
            }
            if (!fits) font.setPointSizeF(font.pointSizeF() - 0.25);
        }
        return font;
    }

    double Pad() const { return Mm(1.5); }

    void Cell(int c, const QString& text, const QFont& font) {
        p_.setFont(font);
        p_.setPen(kInk);
        const QRectF box(x_[c] + Pad(), y_, x_[c + 1] - x_[c] - 2 * Pad(), rowHeight_);
        p_.drawText(box, (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, text);
    }

    void Row(const std::array<std::string, kWeekColumns>& cells, const QFont& font, bool head) {
        if (head) p_.fillRect(QRectF(0, y_, width_, rowHeight_), kHeadFill);
        p_.setPen(GridPen());
        p_.drawRect(QRectF(0, y_, width_, rowHeight_));
        for (int c = 1; c < kWeekColumns; ++c) p_.drawLine(QPointF(x_[c], y_), QPointF(x_[c], y_ + rowHeight_));
        for (int c = 0; c < kWeekColumns; ++c) Cell(c, Q(cells[c]), font);
        y_ += rowHeight_;
    }

    void PaintDayTable(const WeekTable& table) {
        for (int c = 0; c < kWeekColumns; ++c) x_[c + 1] = x_[c] + kColumnShares[c] * width_;
        x_[kWeekColumns] = width_;
        const QFont headFont =
            Fitted(PaperFont(10.5, true), std::array<std::array<std::string, kWeekColumns>, 1>{table.heads});
        const QFont cellFont = Fitted(PaperFont(11), table.days);
        rowHeight_ = QFontMetricsF(PaperFont(11), &device_).height() * 1.9;
        Row(table.heads, headFont, true);
        for (const auto& day : table.days) Row(day, cellFont, false);
    }

    // The week's figures, their values in the Time Worked column.
    void PaintTotals(const WeekTable& table) {
        y_ += Mm(3);
        bool first = true;
        for (const auto& [label, value] : table.totals) {
            const QFont labelFont = PaperFont(first ? 12 : 11, true);
            const QFont valueFont = PaperFont(first ? 12 : 11, first);
            p_.setFont(labelFont);
            p_.setPen(kInk);
            p_.drawText(QRectF(0, y_, x_[kWeekColumns - 1] - Mm(3), rowHeight_), Qt::AlignRight | Qt::AlignVCenter,
                        Q(label));
            p_.setPen(GridPen());
            p_.drawRect(QRectF(x_[kWeekColumns - 1], y_, x_[kWeekColumns] - x_[kWeekColumns - 1], rowHeight_));
            Cell(kWeekColumns - 1, Q(value), valueFont);
            y_ += rowHeight_ + Mm(1.5);
            first = false;
        }
    }

    // The notes in a box, line by line; a line that would cross the bottom
    // goes to the top of a new page, where the box goes on under a caption
    // that says so.
    void PaintNotes(const WeekPage& page) {
        if (page.noteLines.empty()) return;
        y_ += Mm(6);
        Line(Q(page.notesCaption), PaperFont(11, true), kInk, Mm(2));
        const double margin = Mm(3);
        const double inner = width_ - 2 * margin;
        NoteLayout notes;
        for (double size = kLargestNotesPoints; size >= kSmallestNotesPoints; size -= 0.5) {
            notes = LayOutNotes(device_, page.noteLines, PaperFont(size), inner);
            if (y_ + notes.height + 2 * margin <= bottom_) break;
        }
        p_.setPen(kInk);
        double boxTop = y_;
        y_ += margin;
        auto closeBox = [&] {
            p_.setPen(GridPen());
            p_.drawRect(QRectF(0, boxTop, width_, y_ + margin - boxTop));
            p_.setPen(kInk);
        };
        for (const auto& paragraph : notes.paragraphs) {
            for (int i = 0; i < paragraph->lineCount(); ++i) {
                const QTextLine line = paragraph->lineAt(i);
                if (y_ + line.height() + margin > bottom_) {
                    closeBox();
                    if (!device_.newPage()) {
                        failed_ = true;
                        return;
                    }
                    y_ = 0;
                    Line(ContinuedCaption(Q(page.notesCaption)), PaperFont(11, true), kInk, Mm(2));
                    boxTop = y_;
                    y_ += margin;
                }
                line.draw(&p_, QPointF(margin, y_ - line.y()));
                y_ += line.height();
            }
        }
        closeBox();
    }

    QPagedPaintDevice& device_;
    QPainter p_;
    const double dpi_;
    const double width_;
    const double bottom_;
    double y_ = 0;
    std::array<double, kWeekColumns + 1> x_{};
    double rowHeight_ = 0;
    bool failed_ = false;  // a further page could not be begun
};

// The folder a hand-in was last saved to in this run; hrk.cfg, the only
// settings file, keeps no such thing.
QString& LastHandInFolder() {
    static QString folder;
    return folder;
}

// Print to File and the exports offer one folder: the last one used, or the
// user's documents, never the program's working folder.
void RememberHandInFolder(const QString& file) { LastHandInFolder() = QFileInfo(file).absolutePath(); }

bool PaintPage(QPagedPaintDevice& device, const WeekSheet& sheet) {
    return PagePainter(device).Paint(BuildWeekPage(sheet, WeekWords));
}

}  // namespace

void PaintWeekPage(QPagedPaintDevice& device, const WeekSheet& sheet) { PaintPage(device, sheet); }

QString SuggestedHandInFile(const QString& name) {
    QString folder = LastHandInFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return QDir(folder).filePath(name);
}

void PreparePrinter(QPrinter& printer, const WeekSheet& sheet) {
    printer.setPageSize(PaperSize());
    printer.setDocName(DocumentName(sheet));
    printer.setCreator(QStringLiteral("Chronoweekhourreckoner"));
    // The name Print to File offers; setting it makes the printer a PDF
    // file, so a real printer, where there is one, is chosen again after.
    printer.setOutputFileName(SuggestedHandInFile(DocumentName(sheet) + QStringLiteral(".pdf")));
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) printer.setOutputFormat(QPrinter::NativeFormat);
}

IoResult WriteWeekPdf(const WeekSheet& sheet, const std::filesystem::path& file, const QPageLayout* chosen) {
    QByteArray bytes;
    bool painted = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(PaperSize());
        if (chosen) writer.setPageLayout(*chosen);
        writer.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
        writer.setTitle(DocumentName(sheet));
        writer.setCreator(QStringLiteral("Chronoweekhourreckoner"));
        painted = PaintPage(writer, sheet);
    }
    if (!painted) {
        IoResult failed;
        failed.ok = false;
        failed.file = PathText(file.filename());
        failed.reason = "the page could not be drawn";
        return failed;
    }
    return WriteExportFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

namespace {

// Qt's own print dialog always offers Print to File (PDF); Windows' lists
// only the system's printers, so with none it could print nowhere.
#ifdef _WIN32
constexpr bool kPrintDialogOffersPdf = false;
#else
constexpr bool kPrintDialogOffersPdf = true;
#endif

QString PrintWeekTitle() { return QCoreApplication::translate("PrintWeek", "Print Week"); }

}  // namespace

QtHandInDesk::QtHandInDesk(QWidget* parent) : parent_(parent) {}

QtHandInDesk::~QtHandInDesk() = default;

void QtHandInDesk::MarkFocus() { focused_ = QApplication::focusWidget(); }

void QtHandInDesk::ReturnFocus() {
    if (focused_ && focused_->isEnabled() && focused_->isVisible() && QApplication::focusWidget() != focused_) {
        focused_->setFocus(Qt::OtherFocusReason);
    }
    focused_ = nullptr;
}

// The desktop's decimal mark: LC_NUMERIC on Linux, the regional settings on Windows.
std::string QtHandInDesk::DecimalMark() { return QLocale::system().decimalPoint().toStdString(); }

Words QtHandInDesk::Language() { return WeekWords; }

void QtHandInDesk::PutOnClipboard(const std::string& text, const std::string& html) {
    auto* data = new QMimeData;
    data->setText(Q(text));
    data->setHtml(Q(html));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::filesystem::path> QtHandInDesk::ChooseFile(HandInFile kind, const WeekSheet& sheet) {
    QString title;
    QString name;
    QString filter;
    switch (kind) {
        case HandInFile::Pdf:
            title = PrintWeekTitle();
            name = DocumentName(sheet) + QStringLiteral(".pdf");
            filter = QCoreApplication::translate("PrintWeek", "PDF files (*.pdf);;All files (*)");
            break;
        case HandInFile::Csv:
            title = QCoreApplication::translate("PrintWeek", "Export Log as CSV");
            name = QString::fromUtf8(kCsvFileName);
            filter = QCoreApplication::translate("PrintWeek", "CSV files (*.csv);;All files (*)");
            break;
        case HandInFile::Workbook:
            title = QCoreApplication::translate("PrintWeek", "Export Log as Workbook");
            name = QString::fromUtf8(kWorkbookFileName);
            filter = QCoreApplication::translate("PrintWeek", "Excel workbooks (*.xlsx);;All files (*)");
            break;
    }
    const QString chosen = QFileDialog::getSaveFileName(parent_, title, SuggestedHandInFile(name), filter);
    if (chosen.isEmpty()) return std::nullopt;
    return PathFromQt(chosen);
}

PrintChoice QtHandInDesk::ChoosePrinter(const WeekSheet& sheet) {
    printer_.reset();
    if (!kPrintDialogOffersPdf && QPrinterInfo::availablePrinters().isEmpty()) {
        return {PrintChoice::Outcome::NoPrinter, {}};
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PreparePrinter(*printer_, sheet);
    QPrintDialog dialog(printer_.get(), parent_);
    dialog.setWindowTitle(PrintWeekTitle());
    // The notes may go on over further pages, but the week is always printed
    // whole: no page range to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return {PrintChoice::Outcome::Cancelled, {}};
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        return {PrintChoice::Outcome::PdfFile, PathFromQt(printer_->outputFileName())};
    }
    // Windows' dialog let go without a printer to print on.
    if (!kPrintDialogOffersPdf && !printer_->isValid()) return {PrintChoice::Outcome::NoPrinter, {}};
    return {PrintChoice::Outcome::Printer, {}};
}

bool QtHandInDesk::PrintOnPrinter(const WeekSheet& sheet) {
    const std::unique_ptr<QPrinter> printer = std::move(printer_);
    if (!printer) return false;
    printer->setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    return PaintPage(*printer, sheet);
}

IoResult QtHandInDesk::WritePdf(const WeekSheet& sheet, const std::filesystem::path& file, bool asChosen) {
    const std::unique_ptr<QPrinter> printer = std::move(printer_);
    if (asChosen && printer) {
        const QPageLayout layout = printer->pageLayout();
        return WriteWeekPdf(sheet, file, &layout);
    }
    return WriteWeekPdf(sheet, file);
}

void QtHandInDesk::RememberFolder(const std::filesystem::path& file) { RememberHandInFolder(QtFromPath(file)); }

}  // namespace hrk::app
