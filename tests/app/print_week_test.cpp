// Handing the week in from the real main window, offscreen: the Time Log
// menu's new items beside the old ones, Copy Week's clipboard and the page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/windows/frm_main.h"
#include "app/widgets/mask_field.h"
#include "app/widgets/notes_field.h"
#include "app/printing/print_week.h"
#include "app/widgets/result_box.h"
#include "core/weekly_calculation.h"
#include "full_week.h"
#include "main_window_fixture.h"
#include "prerequisite.h"
#include "qt_app.h"
#include "temp_folder.h"
#include "log/log_file.h"
#include "log/week_export.h"

namespace hrk::app {
namespace {

class PrintWeekTest : public MainWindowFixture {
protected:
    void TypeInto(QWidget* widget, const char* keys) {
        widget->setFocus();
        for (const char* c = keys; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    }
};

// The items that were there keep their places, captions and shortcuts; the
// new ones follow with access letters of their own.
TEST_F(PrintWeekTest, TimeLogMenuKeepsItsItemsAndAddsTheHandIns) {
    FrmMain& w = Open();
    QMenu* timeLog = w.menuBar()->actions().at(0)->menu();
    ASSERT_NE(timeLog, nullptr);
    EXPECT_EQ(w.menuBar()->actions().at(0)->text(), "&Time Log");
    const QList<QAction*> items = timeLog->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0], w.Action(MenuItem::mnuView));
    EXPECT_EQ(items[1], w.Action(MenuItem::mnuHistory));
    EXPECT_EQ(items[2], w.Action(MenuItem::mnuPrint));
    EXPECT_TRUE(items[3]->isSeparator());
    const struct {
        QAction* action;
        const char* text;
        QKeySequence shortcut;
    } expected[] = {
        {w.Action(MenuItem::mnuView), "&View Log", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {w.Action(MenuItem::mnuHistory), "&History...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
        {w.Action(MenuItem::mnuPrint), "&Clear Log...", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {w.Action(MenuItem::mnuCopyWeek), "Copy &Week", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {w.Action(MenuItem::mnuPrintWeek), "&Print Week...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {w.Action(MenuItem::mnuExportCsv), "&Export Log as CSV...", QKeySequence()},
        {w.Action(MenuItem::mnuExportWorkbook), "Export Log as Wor&kbook...", QKeySequence()},
    };
    std::set<QChar> letters;
    for (const auto& item : expected) {
        EXPECT_EQ(item.action->text(), item.text);
        EXPECT_EQ(item.action->shortcut(), item.shortcut) << item.text;
        const QString text = item.action->text();
        letters.insert(text.at(text.indexOf('&') + 1).toLower());
    }
    EXPECT_EQ(letters.size(), 7u);
    EXPECT_EQ(items[4], w.Action(MenuItem::mnuCopyWeek));
    EXPECT_EQ(items[5], w.Action(MenuItem::mnuPrintWeek));
    EXPECT_EQ(items[6], w.Action(MenuItem::mnuExportCsv));
    EXPECT_EQ(items[7], w.Action(MenuItem::mnuExportWorkbook));
}

// Ctrl+Shift+C copies from a clock field and from the notes alike, without
// touching the notes or running Clear Log, which has Ctrl+C.
TEST_F(PrintWeekTest, CtrlShiftCPutsTheWeekOnTheClipboardInBothForms) {
    FrmMain& w = Open();
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "0800");
    QApplication::clipboard()->clear();
    for (QWidget* field : std::initializer_list<QWidget*>{w.Widget<MaskField>(ClockControl(EntryKind::LunchStart, 0)),
                                                          w.Widget<NotesField>({ControlId::txtComment})}) {
        field->setFocus();
        QApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text().toStdString(), WeekPlainText(w.program().sheet));
        EXPECT_EQ(data->html().toStdString(), WeekHtml(w.program().sheet));
        EXPECT_TRUE(data->text().startsWith("Day\tDate\tShift Start"));
        EXPECT_TRUE(data->text().contains("Monday\t2026-12-21\t08:00 AM\t"));
    }
    EXPECT_TRUE(w.Widget<NotesField>({ControlId::txtComment})->toPlainText().isEmpty());
    EXPECT_TRUE(recorder.asked.empty());
}

// What is handed in is what CALCULATE! shows now: a clock time changed
// since the last calculation is copied with its new result, the window shows
// it too, and the focus stays where the user was.
TEST_F(PrintWeekTest, CopyWeekCalculatesFirstAndLeavesTheFocusWhereItWas) {
    FrmMain& w = Open();
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "0800");
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::ShiftEnd, 0)), "0500");
    w.Widget<QPushButton>({ControlId::cmdCalculate})->click();
    ASSERT_EQ(w.program().sheet.txtHoursWorked[0], "09.00 hrs.");
    w.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0))->setFocus();
    QTest::keyClick(w.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), Qt::Key_Home);
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "07");
    ASSERT_EQ(w.program().sheet.txtShiftStart[0].text, "07:00");
    w.Widget<NotesField>({ControlId::txtComment})->setFocus();
    QApplication::clipboard()->clear();
    w.Action(MenuItem::mnuCopyWeek)->trigger();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.contains("Monday\t2026-12-21\t07:00 AM\t--:--\t--:--\t05:00 PM\t10.00 hrs.\t10.00\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Time Worked This Week:\t\t\t\t\t\t10.00 hrs.\t10.00\n")) << text.toStdString();
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtHoursWorked, 0})->text(), "10.00 hrs.");
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtTotalHoursWorked})->text(), "10.00 hrs.");
    EXPECT_EQ(QApplication::focusWidget(), w.Widget<NotesField>({ControlId::txtComment}));
    EXPECT_TRUE(recorder.asked.empty());
}

// The calculation's warnings come up as they do for CALCULATE!, and the week
// is still handed in with the result the warning was about.
TEST_F(PrintWeekTest, CopyWeekShowsTheCalculationsWarningThenCopies) {
    FrmMain& w = Open();
    // A lunch that ends after the shift: 4 hours before it and 23 after.
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "0800");
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::LunchStart, 0)), "1200");
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::LunchEnd, 0)), "0600");
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::ShiftEnd, 0)), "0500");
    recorder.SetNextAnswer(Button::Ok);
    QApplication::clipboard()->clear();
    w.Action(MenuItem::mnuCopyWeek)->trigger();
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0], DayWarning(27, 0));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\t05:00 PM\t27.00 hrs.\t27.00\n"));
}

// A corrupt hrk.cfg refuses the calculation, and then nothing is copied.
TEST_F(PrintWeekTest, AWeekTheCalculationRefusesIsNotCopied) {
    FrmMain& w = Open();
    TypeInto(w.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "0800");
    test::WriteBytes(folder / "hrk.cfg", "#TRUE#\r\n");
    QApplication::clipboard()->setText(QStringLiteral("before"));
    recorder.SetNextAnswer(Button::Ok);
    w.Action(MenuItem::mnuCopyWeek)->trigger();
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

// Both save dialogs start in one place: the user's documents folder at
// first, then the folder the last hand-in went to, with the names as before.
TEST_F(PrintWeekTest, SaveDialogsStartWhereTheLastHandInWasSaved) {
    const test::TempFolder home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.Path().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
    std::filesystem::create_directory(home / "Documents");
    std::filesystem::create_directory(home / "handed-in");
    auto q = [](const std::filesystem::path& path) { return QString::fromStdString(path.string()); };

    FrmMain& w = Open();
    test::WriteBytes(folder / "hrklog.txt", LogHeader() + LogEntry(w.program().sheet));
    const QString pdfName = QStringLiteral("Time Sheet 12-21-2026 to 12-27-2026.pdf");
    EXPECT_EQ(SuggestedHandInFile("hrklog.csv"), q(home / "Documents" / "hrklog.csv"));
    QPrinter first;
    PreparePrinter(first, w.program().sheet);
    EXPECT_EQ(first.outputFileName(), q(home / "Documents") + "/" + pdfName);

    // The export's dialog offers the same, and the folder it saves to is the
    // next start of both.
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = QDir(dialog->directory()).filePath(dialog->selectedFiles().value(0).section('/', -1));
        dialog->selectFile(q(home / "handed-in" / "mine.csv"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    w.Action(MenuItem::mnuExportCsv)->trigger();
    EXPECT_EQ(offered, q(home / "Documents" / "hrklog.csv"));
    EXPECT_TRUE(std::filesystem::exists(home / "handed-in" / "mine.csv"));
    EXPECT_EQ(SuggestedHandInFile("hrklog.csv"), q(home / "handed-in" / "hrklog.csv"));
    QPrinter next;
    PreparePrinter(next, w.program().sheet);
    EXPECT_EQ(next.outputFileName(), q(home / "handed-in") + "/" + pdfName);

    // A folder that has gone since is not offered.
    std::filesystem::remove_all(home / "handed-in");
    EXPECT_EQ(SuggestedHandInFile("hrklog.csv"), q(home / "Documents" / "hrklog.csv"));
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(PrintWeekTest, ExportWithoutALogSaysSoAndOpensNoDialog) {
    FrmMain& w = Open();
    recorder.SetNextAnswer(Button::Ok);
    w.Action(MenuItem::mnuExportCsv)->trigger();
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0].title, "File \"hrklog.txt\" Not Found!");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The week takes one sheet of paper unless its notes do not fit below the
// table: a word of 1000 letters and 500 empty lines do, 59 lines do not.
TEST_F(PrintWeekTest, NotesGoOnToAFurtherPageOnlyWhenTheyDoNotFit) {
    FrmMain& w = Open();
    std::string lines;
    for (int i = 0; i < 59; ++i) lines += "Task " + std::to_string(i) + "\r\n";
    const struct {
        std::string notes;
        int pages;
    } cases[] = {
        {std::string(), 1},
        {std::string(1000, 'x'), 1},
        {[] {
             std::string empty;
             for (int i = 0; i < 500; ++i) empty += "\r\n";
             return empty;
         }(),
         1},
        {lines, 2},
    };
    for (const auto& c : cases) {
        w.program().sheet.txtComment = c.notes;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            PaintWeekPage(writer, w.program().sheet);
        }
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r\n") + bytes.count("/Type /Page "), c.pages)
            << c.notes.size();
    }
}

// The text pdftotext finds on the pages of the written PDF.
std::string PdfText(const std::filesystem::path& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return "(pdftotext failed)";
    return pdftotext.readAllStandardOutput().toStdString();
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

// What is printed is the whole week, read back as text: every day's row, the
// figures and every word of the notes, whatever the notes hold.
// Where the print dialog could print nowhere (Windows' own, no printer),
// Print Week saves the page through a save dialog that offers Print to
// File's name and folder; cancelled, it writes nothing.
TEST_F(PrintWeekTest, SavingThePageAsPdfOffersPrintToFilesNameAndFolder) {
    HRK_REQUIRE(test::MissingTool("pdftotext"));
    const test::TempFolder home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.Path().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
    std::filesystem::create_directory(home / "Documents");
    auto q = [](const std::filesystem::path& path) { return QString::fromStdString(path.string()); };

    FrmMain& w = Open();
    test::FillEightToFiveWeek(w.program().sheet);
    QPrinter printer;
    PreparePrinter(printer, w.program().sheet);
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "saved" : "cancelled");
        const std::filesystem::path target = home / (accepted ? "saved.pdf" : "cancelled.pdf");
        QString title;
        QString offered;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            offered = QDir(dialog->directory()).filePath(dialog->selectedFiles().value(0).section('/', -1));
            dialog->selectFile(q(target));
            QMetaObject::invokeMethod(dialog, accepted ? "accept" : "reject", Qt::QueuedConnection);
        });
        QtHandInDesk desk(&w);
        SaveWeekAsPdf(w.program(), desk);
        EXPECT_EQ(title, "Print Week");
        EXPECT_EQ(offered, printer.outputFileName());
        EXPECT_EQ(std::filesystem::exists(target), accepted);
    }
    EXPECT_TRUE(recorder.asked.empty());
    EXPECT_NE(PdfText(home / "saved.pdf").find(BuildWeekPage(w.program().sheet).heading), std::string::npos);
    // The folder saved to is where the next hand-in starts.
    EXPECT_EQ(SuggestedHandInFile("hrklog.csv"), q(home / "hrklog.csv"));
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(PrintWeekTest, ThePrintedWeekHoldsEveryDayTheFiguresAndAllTheNotes) {
    HRK_REQUIRE(test::MissingTool("pdftotext"));
    FrmMain& w = Open();
    test::FillEightToFiveWeek(w.program().sheet);
    std::string words;
    for (int i = 0; i < 125; ++i) words += (i ? " word" : "word") + std::to_string(100 + i);
    std::string tasks;
    for (int i = 0; i < 59; ++i) tasks += "Task" + std::to_string(100 + i) + "\r\n";
    std::string empty;
    for (int i = 0; i < 500; ++i) empty += "\r\n";
    struct Case {
        const char* what;
        std::string notes;
        std::size_t xs;  // how many x the pages show
    };
    const Case cases[] = {
        {"no notes", "", 0},
        {"one word of a thousand characters", std::string(1000, 'x'), 1000},
        {"a thousand characters in words", words.substr(0, 1000), 0},
        {"empty lines only", empty, 0},
        {"more lines than one page takes", tasks, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.program().sheet.txtComment = c.notes;
        const std::filesystem::path pdf = folder / "week.pdf";
        ASSERT_TRUE(WriteWeekPdf(w.program().sheet, pdf));
        const std::string text = PdfText(pdf);
        const WeekPage page = BuildWeekPage(w.program().sheet);
        EXPECT_NE(text.find(page.heading), std::string::npos) << text;
        for (const std::string& head : page.table.heads) EXPECT_NE(text.find(head), std::string::npos) << head;
        for (int d = 0; d < kDays; ++d) {
            for (const std::string& cell : page.table.days[d]) {
                if (!cell.empty()) {
                    EXPECT_NE(text.find(cell), std::string::npos) << lblDay[d] << ": " << cell;
                }
            }
        }
        for (const auto& [label, value] : page.table.totals) {
            EXPECT_NE(text.find(label), std::string::npos) << label;
            EXPECT_NE(text.find(value), std::string::npos) << value;
        }
        EXPECT_EQ(text.find(page.notesCaption) != std::string::npos, !page.noteLines.empty());
        EXPECT_EQ(Count(text, "x"), c.xs);
        for (std::size_t at = 0; at < c.notes.size();) {
            const std::size_t end = std::min(c.notes.find_first_of(" \r\n", at), c.notes.size());
            const std::string word = c.notes.substr(at, end - at);
            if (!word.empty() && word.find('x') == std::string::npos) {
                EXPECT_NE(text.find(word), std::string::npos) << word;
            }
            at = end + 1;
        }
    }
}

}  // namespace
}  // namespace hrk::app
