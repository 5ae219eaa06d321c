// Every window of the program, and its message boxes, with their widest
// contents: each text whole and nothing drawn over anything else. The
// program runs this under each font set and each screen the tests' CMake
// file names, one process per combination.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QFontMetrics>
#include <QLabel>
#include <QFontInfo>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "app/windows/frm_about.h"
#include "app/windows/frm_history.h"
#include "app/windows/frm_main.h"
#include "app/windows/frm_prefs.h"
#include "app/widgets/look.h"
#include "app/windows/qt_ui.h"
#include "core/weekly_calculation.h"
#include "layout_check.h"
#include "qt_app.h"
#include "storage/corrupt_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "log/failure_messages.h"
#include "log/log_file.h"
#include "week/main_window_commands.h"
#include "week/preferences_window.h"
#include "window_layout.h"

namespace hrk::app {
namespace {

void ExpectWhole(const QWidget& window, const test::AllowedOverlaps& allowed = {}) {
    for (const QString& fault : test::CutTexts(&window)) ADD_FAILURE() << fault.toStdString();
    for (const QString& fault : test::Overlaps(&window, allowed)) ADD_FAILURE() << fault.toStdString();
}

// The captions of one set are of one size: those the test names, and every
// set the window has.
template <typename Caption>
void ExpectOneSize(const char* what, const std::vector<Caption*>& captions) {
    ASSERT_FALSE(captions.empty()) << what;
    for (const Caption* caption : captions) {
        ASSERT_NE(caption, nullptr) << what;
        EXPECT_EQ(caption->font().pointSizeF(), captions.front()->font().pointSizeF())
            << what << ": " << test::Describe(caption).toStdString() << " against "
            << test::Describe(captions.front()).toStdString();
    }
}

void ExpectSetsOfOneSize(const QWidget& window) {
    std::map<QString, std::vector<QWidget*>> sets;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!CaptionSetOf(w).isEmpty()) sets[CaptionSetOf(w)].push_back(w);
    }
    for (const auto& [name, captions] : sets) ExpectOneSize(name.toStdString().c_str(), captions);
}

// A label's text, centred within a pixel on the field beside it.
void ExpectCentredOn(const QLabel* caption, const QWidget* field) {
    const QRect text = QFontMetrics(caption->font())
                           .boundingRect(test::LabelRoom(caption), test::LabelFlags(caption), caption->text())
                           .translated(caption->pos());
    const QRect box = field->geometry();
    // Twice the centres, in whole pixels.
    EXPECT_LE(std::abs((text.top() + text.bottom()) - (box.top() + box.bottom())), 2)
        << test::Describe(caption).toStdString() << " at " << text.top() << ".." << text.bottom() << ", its field at "
        << box.top() << ".." << box.bottom();
}

class WindowLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }

    FrmMain& OpenMain() {
        main = std::make_unique<FrmMain>(temp.Path());
        main->ui().today = Date{2026, 12, 22};
        EXPECT_TRUE(main->Start());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        return *main;
    }

    void TearDown() override { main.reset(); }

    const test::TempFolder temp;
    std::unique_ptr<FrmMain> main;
};

TEST_F(WindowLayout, TheFacesAreTheFontSetsOwn) {
    const test::FontSet& set = test::CurrentFontSet();
    const struct {
        Face face;
        const char* family;
    } faces[] = {{Face::Sans, set.sans}, {Face::Serif, set.serif}, {Face::Fixed, set.fixed}};
    for (const auto& [face, family] : faces) {
        EXPECT_EQ(FamilyOf(face), family);
        const QFontInfo info(FontOf(face, 9));
        EXPECT_EQ(info.fixedPitch(), face == Face::Fixed) << family;
    }
}

// The widest texts each box of the main window shows, in both display
// formats, with every clock field and list in italics.
TEST_F(WindowLayout, MainWindow) {
    FrmMain& w = OpenMain();
    const struct {
        const char* name;
        const char* day;
        const char* total;
    } formats[] = {{"decimal", "24.00 hrs.", "168.00 hrs."}, {"hours and minutes", "24 h, 00 m", "168 h, 00 m"}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        WeekSheet& sheet = w.program().sheet;
        for (int d = 0; d < kDays; ++d) {
            for (EntryKind kind : kEntryKinds) {
                ClockEntry& entry = sheet.Entry(kind, d);
                entry.text = "12:58";
                entry.italic = true;
                entry.selector.italic = true;
            }
            sheet.txtHoursWorked[d] = format.day;
        }
        sheet.txtTotalHoursWorked = format.total;
        sheet.txtPayEarned = "99999.99";
        sheet.txtOvertime = "88 h, 58 m";
        sheet.txtOvertimeEnabled = true;
        sheet.txtWeekStart = "12/28/2026";
        sheet.txtWeekEnd = "01/03/2027";
        sheet.txtDayOfWeek = {"Wednesday", "Wednesday"};
        w.Refresh();
        ExpectWhole(w);
    }

    // The day captions, and the row captions of both blocks, each one size;
    // each row caption in the middle of its row.
    std::vector<QLabel*> days;
    for (int d = 0; d < kDays; ++d) days.push_back(w.DayCaption(d));
    ExpectOneSize("days", days);
    std::vector<QLabel*> rowCaptions;
    for (QLabel* label : w.centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        QStringList captions;
        for (const char* caption : {"Shift Start:", "Lunch Start:", "Lunch End:", "Shift End:", "Time Worked:"}) {
            captions << QCoreApplication::translate("MainWindow", caption);
        }
        const int row = captions.indexOf(label->text());
        if (row < 0) continue;
        rowCaptions.push_back(label);
        // The block's first day: Monday above, Saturday below.
        const int day = label->y() < w.DayCaption(5)->y() ? 0 : 5;
        ExpectCentredOn(label, w.WidgetFor({row < 4 ? kClockFieldIds[row] : ControlId::txtHoursWorked, day}));
    }
    EXPECT_EQ(rowCaptions.size(), 10U);
    ExpectOneSize("row captions", rowCaptions);
    ExpectSetsOfOneSize(w);
}

TEST_F(WindowLayout, PreferencesWindow) {
    FrmMain& w = OpenMain();
    FrmPrefs prefs(w.program(), &w);
    prefs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prefs));
    Preferences& p = w.program().prefs.Get();
    p.txtPay = "88.88";
    p.txtOvertimePay = "88.88";
    p.txtMinutesToDeduct = "8888";
    p.txtMaxLogSize = "58";
    prefs.Refresh();
    // The days' frame lies over the lunch frame, as the window was drawn.
    ExpectWhole(prefs, {{prefs.Part<QGroupBox>("fraDays"), prefs.Part<QGroupBox>("fraLunchYesNo")}});
    // The two options of each choice, the lunch choice with the days it asks
    // for, and the captions of the pay rates, each one size.
    std::vector<QAbstractButton*> lunch = {prefs.Part<QRadioButton>("optLunchYes"),
                                           prefs.Part<QRadioButton>("optLunchNo")};
    for (int d = 0; d < kDays; ++d) lunch.push_back(prefs.Part<QCheckBox>("chkDayOfWeek", d));
    ExpectOneSize("the lunch choice and its days", lunch);
    std::vector<QRadioButton*> amPm;
    for (int k = 0; k < 4; ++k) {
        amPm.push_back(prefs.Part<QRadioButton>("optAM", k));
        amPm.push_back(prefs.Part<QRadioButton>("optPM", k));
    }
    ExpectOneSize("AM and PM", amPm);
    const struct {
        const char* what;
        const char* first;
        const char* second;
    } pairs[] = {{"the pay", "optCalculatePay", "optDontCalculatePay"},
                 {"the time entry", "optTwelveHr", "optTwentyFourHr"},
                 {"the display format", "optDecimalFormat", "optHmFormat"},
                 {"the pay rates", "lblPay", "lblOvertimePay"}};
    for (const auto& pair : pairs) {
        ExpectOneSize(pair.what, std::vector<QWidget*>{prefs.Part(pair.first), prefs.Part(pair.second)});
    }
    ExpectSetsOfOneSize(prefs);
    w.program().prefs.Discard();
}

TEST_F(WindowLayout, AboutBox) {
    FrmAbout box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ExpectWhole(box);
}

// The History window at its fullest: 59 weeks, one of more than 100 hours,
// and the notice of a log that does not read whole.
TEST_F(WindowLayout, HistoryWindow) {
    FrmMain& w = OpenMain();
    std::string log = LogHeader();
    for (int i = 0; i < 59; ++i) {
        WeekSheet week;
        for (int d = 0; d < kDays; ++d) {
            for (const EntryKind kind : kEntryKinds) week.Entry(kind, d).text = "--:--";
        }
        week.txtWeekStart = FormatMdy(AddDays(Date{2025, 11, 3}, 7L * i));
        week.txtWeekEnd = FormatMdy(AddDays(Date{2025, 11, 9}, 7L * i));
        week.txtTotalHoursWorked = i == 30 ? "108.25 hrs." : "41.50 hrs.";
        log += LogEntry(week);
    }
    log += "Time Worked log for the week of 12/21/2026 to\r\n";
    test::WriteBytes(temp.Path() / kLogFileName, log);
    FrmHistory history(w.program(), &w);
    history.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    ASSERT_TRUE(history.Part("lblNotice")->isVisible());
    ExpectWhole(history);
    w.program().prefs.Discard();
}

TEST_F(WindowLayout, MessageBoxes) {
    const Message messages[] = {
        DayWarning(25.5f, 2),
        DeductionWarning(),
        OvertimeWarning(),
        ClearAllConfirmation(),
        NoLogMessage(),
        ClearLogConfirmation(),
        ResetConfirmation(),
        ResetDoneMessage(),
        ReadMeMissingMessage(),
        BlankFieldsMessage(),
        UpdateSessionQuestion(),
        TotalsUpdatedMessage(),
        // The boxes of the faults, with the longest texts they carry.
        SaveFailedAtClosingMessage(
            {false, "/home/someone/.local/share/chronoweekhourreckoner", "Permission denied", true}),
        SaveFailedAtClosingMessage({false, "hrk.ses", "No space left on device"}),
        UnreadableSessionMessage({false, "hrk.ses", "Permission denied"}),
        CorruptFileMessage(CorruptFile(RecordFileKind::Session, true)),
        CorruptFileMessage(CorruptFile(RecordFileKind::Configuration, false)),
        NoViewerMessage("/home/someone/.local/share/chronoweekhourreckoner/hrklog.txt"),
    };
    FrmMain& w = OpenMain();
    for (const Message& message : messages) {
        SCOPED_TRACE(message.title);
        const std::unique_ptr<QMessageBox> box = NewMessageBox(message, &w);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        ExpectWhole(*box);
        box->hide();
    }
}

}  // namespace
}  // namespace hrk::app
