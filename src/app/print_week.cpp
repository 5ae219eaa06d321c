#include "app/print_week.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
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

#include <array>
#include <system_error>

#include "week/log_csv.h"
#include "week/main_window_commands.h"
#include "week/week_export.h"
#include "week/weekly_log.h"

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

QPageSize PaperSize() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Also the name Print to File suggests, so no slashes.
QString DocumentName(const WeekSheet& sheet) {
    return QStringLiteral("Time Sheet %1 to %2")
        .arg(Q(sheet.txtWeekStart), Q(sheet.txtWeekEnd))
        .replace(QChar('/'), QChar('-'));
}

// The notes at the largest size from 10.5 points down to 7 that fits the
// room left; at 7 points what does not fit is cut and marked.
struct FittedNotes {
    QFont font;
    QString text;
    double height = 0;
};

FittedNotes FitNotes(QPaintDevice& device, const QString& notes, double width, double room) {
    FittedNotes fitted;
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    auto heightAt = [&](const QFont& font, const QString& text) {
        return QFontMetricsF(font, &device).boundingRect(QRectF(0, 0, width, 1e9), flags, text).height();
    };
    for (double size = 10.5; size >= 7; size -= 0.5) {
        fitted.font = PaperFont(size);
        fitted.text = notes;
        fitted.height = heightAt(fitted.font, notes);
        if (fitted.height <= room) return fitted;
    }
    QString cut = notes;
    while (!cut.isEmpty()) {
        cut.chop(std::min<qsizetype>(8, cut.size()));
        fitted.text = cut.trimmed() + QStringLiteral(" \u2026");
        fitted.height = heightAt(fitted.font, fitted.text);
        if (fitted.height <= room) return fitted;
    }
    fitted.text.clear();
    fitted.height = 0;
    return fitted;
}

bool PaintPage(QPagedPaintDevice& device, const WeekSheet& sheet) {
    const WeekPage page = BuildWeekPage(sheet);
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double dpi = device.logicalDpiY();
    auto mm = [dpi](double v) { return v * dpi / 25.4; };
    const double width = device.width();
    const double bottom = device.height();
    double y = 0;

    auto line = [&](const QString& text, const QFont& font, const QColor& colour, double after) {
        const QFontMetricsF metrics(font, &device);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QRectF(0, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
        y += metrics.height() + after;
    };
    line(QStringLiteral("Chronoweekhourreckoner"), PaperFont(9), kQuiet, mm(1.5));
    line(Q(page.heading), PaperFont(20, true), kInk, mm(1));
    line(Q(page.weekLine), PaperFont(13), kInk, mm(8));

    // The day table.
    std::array<double, kWeekColumns + 1> x{};
    for (int c = 0; c < kWeekColumns; ++c) x[c + 1] = x[c] + kColumnShares[c] * width;
    x[kWeekColumns] = width;
    const double pad = mm(1.5);
    // The headings and the cells take the largest size, up to their own, at
    // which every text fits its column: wider faces than the usual one get
    // smaller type rather than overflowing cells.
    auto fitted = [&](QFont font, auto&& rows) {
        for (bool fits = false; !fits && font.pointSizeF() > 7;) {
            const QFontMetricsF metrics(font, &device);
            fits = true;
            for (const auto& cells : rows) {
                for (int c = 0; c < kWeekColumns; ++c) {
                    if (metrics.horizontalAdvance(Q(cells[c])) > x[c + 1] - x[c] - 2 * pad) fits = false;
                }
            }
            if (!fits) font.setPointSizeF(font.pointSizeF() - 0.25);
        }
        return font;
    };
    const QFont headFont =
        fitted(PaperFont(10.5, true), std::array<std::array<std::string, kWeekColumns>, 1>{page.table.heads});
    const QFont cellFont = fitted(PaperFont(11), page.table.days);
    const double rowHeight = QFontMetricsF(PaperFont(11), &device).height() * 1.9;
    const QPen gridPen(kGrid, mm(0.25));
    auto cell = [&](int c, const QString& text, const QFont& font) {
        p.setFont(font);
        p.setPen(kInk);
        const QRectF box(x[c] + pad, y, x[c + 1] - x[c] - 2 * pad, rowHeight);
        p.drawText(box, (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, text);
    };
    auto row = [&](const std::array<std::string, kWeekColumns>& cells, const QFont& font, bool head) {
        if (head) p.fillRect(QRectF(0, y, width, rowHeight), kHeadFill);
        p.setPen(gridPen);
        p.drawRect(QRectF(0, y, width, rowHeight));
        for (int c = 1; c < kWeekColumns; ++c) p.drawLine(QPointF(x[c], y), QPointF(x[c], y + rowHeight));
        for (int c = 0; c < kWeekColumns; ++c) cell(c, Q(cells[c]), font);
        y += rowHeight;
    };
    row(page.table.heads, headFont, true);
    for (const auto& day : page.table.days) row(day, cellFont, false);

    // The week's figures, their values in the Time Worked column.
    y += mm(3);
    bool first = true;
    for (const auto& [label, value] : page.table.totals) {
        const QFont labelFont = PaperFont(first ? 12 : 11, true);
        const QFont valueFont = PaperFont(first ? 12 : 11, first);
        p.setFont(labelFont);
        p.setPen(kInk);
        p.drawText(QRectF(0, y, x[kWeekColumns - 1] - mm(3), rowHeight), Qt::AlignRight | Qt::AlignVCenter, Q(label));
        p.setPen(gridPen);
        p.drawRect(QRectF(x[kWeekColumns - 1], y, x[kWeekColumns] - x[kWeekColumns - 1], rowHeight));
        cell(kWeekColumns - 1, Q(value), valueFont);
        y += rowHeight + mm(1.5);
        first = false;
    }

    // The notes, in a box that takes what they need of the room left.
    if (!page.noteLines.empty()) {
        y += mm(6);
        line(Q(page.notesCaption), PaperFont(11, true), kInk, mm(2));
        QStringList lines;
        for (const std::string& noteLine : page.noteLines) lines << Q(noteLine);
        const double inner = width - 2 * mm(3);
        const FittedNotes notes = FitNotes(device, lines.join(QChar('\n')), inner, bottom - y - 2 * mm(3));
        const QRectF box(0, y, width, notes.height + 2 * mm(3));
        p.setPen(gridPen);
        p.drawRect(box);
        p.setFont(notes.font);
        p.setPen(kInk);
        p.drawText(box.adjusted(mm(3), mm(3), -mm(3), -mm(3)), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                   notes.text);
    }
    return p.end();
}

}  // namespace

void PaintWeekPage(QPagedPaintDevice& device, const WeekSheet& sheet) { PaintPage(device, sheet); }

IoResult WriteWeekPdf(const WeekSheet& sheet, const std::filesystem::path& file) {
    QByteArray bytes;
    bool painted = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(PaperSize());
        writer.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
        writer.setTitle(DocumentName(sheet));
        writer.setCreator(QStringLiteral("Chronoweekhourreckoner"));
        painted = PaintPage(writer, sheet);
    }
    if (!painted) {
        IoResult failed;
        failed.ok = false;
        failed.file = file.filename().string();
        failed.reason = "the page could not be drawn";
        return failed;
    }
    return WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

namespace {

// Only results CALCULATE! would show now are handed in: the same
// calculation first, its warnings and results on screen, then the focus
// where the user left it (a menu or shortcut does not move it, as the
// button does). A corrupt hrk.cfg refuses it by throwing, so nothing stale
// is handed in.
void CalculateFirst(Program& program) {
    const QPointer<QWidget> focused = QApplication::focusWidget();
    cmdCalculate_Click(program);
    if (focused && focused->isEnabled() && focused->isVisible() && QApplication::focusWidget() != focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

void mnuCopyWeek_Click(Program& program) {
    CalculateFirst(program);
    auto* data = new QMimeData;
    data->setText(Q(WeekPlainText(program.sheet)));
    data->setHtml(Q(WeekHtml(program.sheet)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void mnuPrintWeek_Click(Program& program, QWidget* parent) {
    CalculateFirst(program);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(PaperSize());
    printer.setDocName(DocumentName(program.sheet));
    printer.setCreator(QStringLiteral("Chronoweekhourreckoner"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Week"));
    // One page: no page range or copies in reverse to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return;
    printer.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    if (!PaintPage(printer, program.sheet)) {
        program.ui.Alert({"The week could not be printed.", "Print Week", Icon::Exclamation, Buttons::Ok, Button::Ok});
    }
}

void mnuExportCsv_Click(Program& program, QWidget* parent) {
    // Without a log there is nothing to choose a file for.
    std::error_code error;
    if (!std::filesystem::exists(program.folder / kLogFileName, error) && !error) {
        program.ui.Alert(NoLogMessage());
        return;
    }
    const std::filesystem::path suggested = std::filesystem::absolute(program.folder, error) / kCsvFileName;
    const QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Export Log as CSV"),
                                                        QFile::decodeName(suggested.string().c_str()),
                                                        QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (chosen.isEmpty()) return;
    const CsvExport result = ExportLogAsCsv(program.folder, QFile::encodeName(chosen).toStdString());
    if (!result) {
        program.ui.Alert(CsvExportMessage(result));
    }
}

}  // namespace hrk::app
