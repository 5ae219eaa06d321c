// The History window, offscreen, on a log of its own: the table's values,
// the chart and the table selecting each other, the target, Copy, and the
// chart as a screen reader and as the screen get it.

#include "app/windows/frm_history.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <clocale>
#include <string>

#include "app/widgets/history_chart.h"
#include "fake_ui.h"
#include "full_week.h"
#include "prerequisite.h"
#include "qt_app.h"
#include "temp_folder.h"
#include "log/log_file.h"

namespace hrk::app {
namespace {

using test::FakeUi;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;


// Each test gets a folder with three logged weeks, written oldest first, and a sheet holding a
// fourth week that is not in the log. The window lists the four newest first while the chart draws
// them oldest first, so bar b belongs to table row 3 - b. The default target of 40 hours applies,
// as no hrk.tgt is written here.
class FrmHistoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }

    void SetUp() override {
        // Dates are shown by Qt's default locale, so it is fixed here; otherwise the expected
        // "12/7/26" would depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        program.folder = folder.Path();
        program.sheet = test::LoggedWeek("12/21/2026", "12/27/2026", "12 h, 15 m");
        WriteBytes(folder.Path() / "hrklog.txt", LogHeader() +
                                                     LogEntry(test::LoggedWeek("11/30/2026", "12/06/2026", "38.00 hrs.")) +
                                                     LogEntry(test::LoggedWeek("12/07/2026", "12/13/2026", "41.50 hrs.")) +
                                                     LogEntry(test::LoggedWeek("12/14/2026", "12/20/2026", "100.25 hrs.")));
    }
    // The default locale belongs to the whole process and would carry over into the next test.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // QTableWidget::item returns null for a cell that was never filled. Such a cell reads as empty
    // text, so a missing value shows up as a failed comparison and not as a crash.
    static QString CellText(QTableWidget* table, int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    }

    TempFolder folder;
    FakeUi ui;
    // Declared after ui, which it is built from: members are constructed in this order and
    // destroyed in reverse.
    Program program{ui};
};

TEST_F(FrmHistoryTest, TheTableShowsEveryWeekNewestFirstWithTheSheetsWeekMarked) {
    FrmHistory window(program);
    auto* table = window.Widget<QTableWidget>({ControlId::grdHistory});
    ASSERT_NE(table, nullptr);
    // Differences are taken from 40, and the balance runs from the oldest row up: 38.00 gives
    // -2.00, 41.50 brings it to -0.50, 100.25 to +59.75, and the sheet's 12.25 to +32.00.
    const QStringList expected[] = {
        {"12/21/26", "12/27/26", "12.25", "-27.75", "+32.00", "Not yet logged"},
        {"12/14/26", "12/20/26", "100.25", "+60.25", "+59.75", ""},
        {"12/7/26", "12/13/26", "41.50", "+1.50", "-0.50", ""},
        {"11/30/26", "12/6/26", "38.00", "-2.00", "-2.00", ""},
    };
    // Fatal, because the loop below relies on exactly four rows.
    ASSERT_EQ(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(CellText(table, row, column), expected[row][column]) << row << ", " << column;
        }
    }
    EXPECT_EQ(table->horizontalHeaderItem(4)->text(), "Balance");
    auto* sums = window.Widget<QTableWidget>({ControlId::grdHistorySums});
    // The sums take in the logged weeks only: 38.00 + 41.50 + 100.25 = 179.75. The sheet's week is
    // neither counted nor added, so the balance here is that of row 1, not row 0.
    EXPECT_EQ(CellText(sums, 0, 0), "3");
    EXPECT_EQ(CellText(sums, 3, 1), "179.75");
    EXPECT_EQ(CellText(sums, 3, 2), "+59.75");
    EXPECT_EQ(window.Part("lblWeeksOver")->text(), "Weeks over the target: 2");
    EXPECT_FALSE(window.Part("lblNotice")->isVisibleTo(&window));
}

// Under a German locale the dates are German and the numbers the program's
// own, with a point, as shown, copied and spoken: the C library's LC_NUMERIC
// has no say in them.
TEST_F(FrmHistoryTest, AGermanLocaleChangesTheDatesAndNotTheNumbers) {
    // Copied into a string because a later setlocale call may overwrite the text the pointer leads
    // to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null if the locale is not installed; the reason is then passed on in place
    // of an empty string.
    HRK_REQUIRE(
        std::setlocale(LC_ALL, "de_DE.UTF-8") ? "" : "the locale de_DE.UTF-8 is missing (scripts/setup test makes it)");
    // Qt's default locale is separate from the C library's, so both have to be German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        FrmHistory window(program);
        auto* table = window.Widget<QTableWidget>({ControlId::grdHistory});
        EXPECT_EQ(CellText(table, 2, 0), "07.12.26");
        EXPECT_EQ(CellText(table, 2, 2), "41.50");
        EXPECT_EQ(CellText(table, 1, 4), "+59.75");
        window.CopyTable();
        // Copied cells differ from shown ones: ISO dates, no plus sign and no trailing zeros. The
        // empty note leaves a tab before the line's end.
        EXPECT_TRUE(QApplication::clipboard()->text().contains("2026-12-07\t2026-12-13\t41.5\t1.5\t-0.5\t\n"));
        QAccessibleInterface* chart =
            QAccessible::queryAccessibleInterface(window.Widget({ControlId::picHistoryChart}));
        EXPECT_EQ(chart->child(1)->text(QAccessible::Name), "Week of 07.12.26: 41.50 hours, 1.50 over the target");
    }
    // TearDown resets only Qt's locale. The checks in the block above are all non-fatal, so a
    // failed one still gets here.
    std::setlocale(LC_ALL, before.c_str());
}

TEST_F(FrmHistoryTest, HoursAndMinutesWhenThePreferencesSaySo) {
    // Set before the window is built, which then shows quarter hours as minutes: 12.25 becomes
    // 12:15 and 27.75 becomes 27:45.
    program.prefs.Get().optDecimalFormat_optHmFormat.SelectSecond();
    FrmHistory window(program);
    auto* table = window.Widget<QTableWidget>({ControlId::grdHistory});
    EXPECT_EQ(CellText(table, 0, 2), "12:15");
    EXPECT_EQ(CellText(table, 0, 3), "-27:45");
    EXPECT_EQ(CellText(table, 1, 2), "100:15");
}

TEST_F(FrmHistoryTest, TheChartAndTheTableSelectEachOther) {
    FrmHistory window(program);
    window.show();
    auto* table = window.Widget<QTableWidget>({ControlId::grdHistory});
    auto* chart = window.Widget<HistoryChart>({ControlId::picHistoryChart});
    ASSERT_EQ(chart->BarCount(), 4);
    // The newest row is selected as the window opens, and its bar: the last.
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(chart->Selected(), 3);
    // Bar 1 is the second oldest week, hence row 2. Left then moves to bar 0, row 3, and End to
    // bar 3, row 0.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->BarRect(1).center());
    EXPECT_EQ(chart->Selected(), 1);
    EXPECT_EQ(table->currentRow(), 2);
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_EQ(table->currentRow(), 3);
    QTest::keyClick(chart, Qt::Key_End);
    EXPECT_EQ(table->currentRow(), 0);
    // The other direction: row 1 selects bar 2.
    table->selectRow(1);
    EXPECT_EQ(chart->Selected(), 2);
}

TEST_F(FrmHistoryTest, ATargetTypedIsSavedAndTheFiguresFollow) {
    FrmHistory window(program);
    window.show();
    auto* target = window.Widget<QLineEdit>({ControlId::txtWeeklyTarget});
    EXPECT_EQ(target->text(), "40");
    target->setFocus();
    // Selected so that the typed keys replace the old target and are not added to it.
    target->selectAll();
    QTest::keyClicks(target, "37.5");
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(ReadBytes(folder.Path() / "hrk.tgt"), "\"37.5\"\r\n");
    auto* table = window.Widget<QTableWidget>({ControlId::grdHistory});
    // Row 3 is the 38.00 week: 38.00 - 37.5 = +0.50.
    EXPECT_EQ(CellText(table, 3, 3), "+0.50");
    // Over 168 hours is no target: a beep, and the target stays.
    target->selectAll();
    QTest::keyClicks(target, "200");
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(target->text(), "37.5");
    EXPECT_EQ(ReadBytes(folder.Path() / "hrk.tgt"), "\"37.5\"\r\n");
}

TEST_F(FrmHistoryTest, CtrlCCopiesTheTableAsTypedCellsAndEscapeCloses) {
    FrmHistory window(program);
    window.show();
    auto* table = window.Widget<QTableWidget>({ControlId::grdHistory});
    table->setFocus();
    // Emptied first, so that a table copied by an earlier test cannot satisfy the checks.
    QApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(
        data->text().startsWith("Week Start\tWeek End\tHours\tDifference\tBalance\tNote\n"
                                "2026-12-21\t2026-12-27\t12.25\t-27.75\t32\tNot yet logged\n"))
        << data->text().toStdString();
    EXPECT_TRUE(data->html().contains("x:num=\"100.25\""));
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FrmHistoryTest, TheChartIsAListOfSpokenBars) {
    FrmHistory window(program);
    window.show();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.Widget({ControlId::picHistoryChart}));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::List);
    EXPECT_EQ(chart->text(QAccessible::Name), "Hours per week");
    // Three weeks, though there are four bars: the sheet's week gets a bar but is left out of the
    // count.
    EXPECT_EQ(chart->text(QAccessible::Description), "Hours per week, 3 weeks, target 40 hours, 2 weeks over");
    ASSERT_EQ(chart->childCount(), 4);
    EXPECT_EQ(chart->child(1)->text(QAccessible::Name), "Week of 12/7/26: 41.50 hours, 1.50 over the target");
    EXPECT_EQ(chart->child(0)->text(QAccessible::Name), "Week of 11/30/26: 38.00 hours, 2.00 under the target");
    EXPECT_EQ(chart->child(3)->text(QAccessible::Name),
              "Week of 12/21/26: 12.25 hours, 27.75 under the target, not yet logged");
    EXPECT_EQ(chart->child(3)->role(), QAccessible::ListItem);
    EXPECT_TRUE(chart->child(3)->state().selected);
    EXPECT_EQ(chart->indexOfChild(chart->child(2)), 2);
    EXPECT_EQ(chart->child(2)->parent(), chart);
    // The description follows the target, a single week in the singular.
    auto* target = window.Widget<QLineEdit>({ControlId::txtWeeklyTarget});
    target->setFocus();
    // setText only fills the field; the Return that follows puts the target into effect. At 100
    // only the 100.25 week is over.
    target->setText("100");
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(chart->text(QAccessible::Description), "Hours per week, 3 weeks, target 100 hours, 1 week over");
    // Zero is accepted, unlike 200, and means that there is no target.
    target->setText("0");
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(chart->text(QAccessible::Description), "Hours per week, 3 weeks, no target");
}

// The chart painted at scale 2 is the one at scale 1 with every pixel of its
// bars doubled: no edge falls between pixels. The bars over the target are in
// the palette's accent, the others in a tone between its text and its ground.
TEST_F(FrmHistoryTest, TheBarsAreSharpAtScaleOneAndTwo) {
    FrmHistory window(program);
    auto* chart = window.Widget<HistoryChart>({ControlId::picHistoryChart});
    // The window opens with the newest bar selected; -1 is no bar, so no selection is drawn into
    // the compared pixels.
    chart->Select(-1);
    const auto paint = [&](int scale) {
        // The image has scale times the pixels each way, while the device pixel ratio keeps the
        // chart painting in the same logical coordinates.
        QImage image(chart->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        chart->render(&image);
        return image;
    };
    const QImage one = paint(1);
    const QImage two = paint(2);
    const QPalette& colours = chart->palette();
    // Only the logged weeks; bar 3 is the sheet's.
    for (int bar = 0; bar < 3; ++bar) {
        const QRect r = chart->BarRect(bar);
        // The top three rows are cut off below. A lower bar would leave no rows, and the loops
        // would pass without checking anything.
        ASSERT_GT(r.height(), 3);
        // Bar 0 is the 38.00 week, within the target of 40; bars 1 and 2 are over it.
        const QRgb fill = (bar == 0 ? chart->WithinColour() : colours.color(QPalette::Highlight)).rgb();
        // Below the cap that marks a bar over the target.
        const QRect body = r.adjusted(0, 3, 0, 0);
        const QRgb ground = colours.color(QPalette::Base).rgb();
        for (int y = body.top(); y <= body.bottom(); ++y) {
            // The target's line crosses the bars.
            if (one.pixel(r.left() - 1, y) != ground) continue;
            for (int x = body.left(); x <= body.right(); ++x) {
                ASSERT_EQ(one.pixel(x, y), fill) << bar << " at " << x << "," << y;
                // Pixel (10, 20) at scale 1 has to fill columns 20 to 21 and rows 40 to 41 at
                // scale 2.
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        ASSERT_EQ(two.pixel(2 * x + dx, 2 * y + dy), one.pixel(x, y)) << bar;
                    }
                }
            }
        }
        // Just outside the bar, at both scales, the chart's ground.
        EXPECT_EQ(one.pixel(r.left() - 1, r.bottom()), ground);
        // QRect::right() is the last column inside the bar. A bar over columns 10 to 19 covers 20
        // to 39 at scale 2, so the first columns outside are 19 and 40.
        EXPECT_EQ(two.pixel(2 * r.left() - 1, 2 * r.bottom() + 1), ground);
        EXPECT_EQ(two.pixel(2 * r.right() + 2, 2 * r.bottom() + 1), ground);
    }
}

}  // namespace
}  // namespace hrk::app
