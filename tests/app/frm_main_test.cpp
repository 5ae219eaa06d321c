// The real main window, offscreen, in a fresh working folder per test. Keys
// go to whatever has the focus, as a user's keys do.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "app/windows/frm_main.h"
#include "app/windows/frm_prefs.h"
#include "app/widgets/mask_field.h"
#include "app/widgets/notes_field.h"
#include "app/widgets/refusal_flash.h"
#include "app/widgets/result_box.h"
#include "core/controls.h"
#include "core/records.h"
#include "core/weekly_calculation.h"
#include "main_window_fixture.h"
#include "qt_app.h"
#include "temp_folder.h"
#include "week/main_window_commands.h"

namespace hrk::app {
namespace {

namespace fs = std::filesystem;

// Drives the real main window with simulated keys, clicks and wheel turns, then compares what the
// widgets show, what the records in program().sheet hold, and which beeps and message boxes the
// recorder noted. Open() has to come before Clock(), which reads the open window. Answers to
// message boxes are queued with SetNextAnswer before the action that raises the box. Typed
// characters follow the focus, so either setFocus or the window's own move to the next field
// decides where they land. Tests of a second start reset the window and open it again over the
// same folder, so the saved file carries the week across.
class FrmMainTest : public MainWindowFixture {
protected:
    // The focus is looked up again for each character, because a completed field hands it on:
    // "0800" followed by "1200" fills two fields with no setFocus between them. The characters
    // must be Latin-1, as toLatin1 turns others into 0. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void Type(const QString& keys) {
        for (QChar c : keys) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, c.toLatin1());
        }
    }

    // For keys that type no character or that need a modifier. Like Type it sends to the focused
    // widget, so a focus move caused by an earlier key changes the receiver.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // The click is sent straight to the given widget at its centre. For the notes, pass the
    // viewport: in a Qt scroll area it is the viewport, not the outer widget, that receives the
    // mouse.
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // Day d runs from 0 for Monday to 6 for Sunday. The pointer belongs to the window, so it must
    // not be kept across window.reset().
    QLineEdit* Clock(EntryKind kind, int d) { return window->Widget<MaskField>(ClockControl(kind, d)); }
};

// "--:--" is the text of a blank clock field. The dates are literal and hold only while the
// program is given a day in that week; 12/21/2026 is a Monday, so the end date six days later is a
// Sunday.
TEST_F(FrmMainTest, StartsOnThisWeekWithEveryClockFieldBlankAndWritesNothing) {
    FrmMain& w = Open();
    EXPECT_EQ(w.windowTitle(), "Chronoweekhourreckoner");
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtWeekStart})->text(), "12/21/2026");
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtWeekEnd})->text(), "12/27/2026");
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtDayOfWeek, 0})->text(), "Monday");
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtDayOfWeek, 1})->text(), "Sunday");
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) EXPECT_EQ(Clock(kind, d)->text(), "--:--");
        EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtHoursWorked, d})->text(), "00.00 hrs.");
    }
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtPayEarned})->text(), "--------");
    EXPECT_FALSE(w.Widget<MaskField>({ControlId::txtOvertime})->isEnabled());
    // Opening alone must leave no settings, session or log file behind.
    EXPECT_TRUE(fs::is_empty(folder));
}

// One pixel of difference is allowed because QRect::center() rounds to whole pixels, so a window
// and a screen whose sizes differ by an odd number cannot share an exact centre.
TEST_F(FrmMainTest, TheWindowStartsInTheMiddleOfTheScreenAtItsFixedSize) {
    FrmMain& w = Open();
    const QRect screen = w.screen()->availableGeometry();
    // The platform's frame is even all round here.
    EXPECT_LE((w.frameGeometry().center() - screen.center()).manhattanLength(), 1);
    EXPECT_LE((w.geometry().center() - screen.center()).manhattanLength(), 1);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.size(), w.minimumSize());
}

// The expected 08.50 is 4 hours from 08:00 to 12:00 plus 4.5 hours from 12:30 to 17:00. The colon
// is part of the mask, so four digits complete a field.
TEST_F(FrmMainTest, TypedWeekIsCalculatedByEnterAndByTheButton) {
    FrmMain& w = Open();
    // Monday 08:00 AM - 12:00 PM - 12:30 PM - 05:00 PM: the default halves
    // are AM for Shift Start and PM for the rest.
    Clock(EntryKind::ShiftStart, 0)->setFocus();
    Type("0800");
    // The fourth digit moved the focus on, which is why the next three fields are typed without a
    // setFocus.
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::LunchStart, 0));
    Type("1200");
    Type("1230");
    Type("0500");
    // After Shift End the path goes on to the next day's Shift Start.
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::ShiftStart, 1));
    Key(Qt::Key_Return);
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtHoursWorked, 0})->text(), "08.50 hrs.");
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtTotalHoursWorked})->text(), "08.50 hrs.");
    // The calculation gave the focus back to the field last typed in.
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::ShiftStart, 1));

    // A second calculation over the same entries must give the same total; hours that were added
    // to the old result would show 17.00.
    Click(w.Widget<QPushButton>({ControlId::cmdCalculate}));
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtTotalHoursWorked})->text(), "08.50 hrs.");
}

// The seven 1 and 0 lines of the settings file are the days' lunches, Monday first. The second is
// 0, so Tuesday, index 1, has no lunch and its lunch fields are switched off and italic.
TEST_F(FrmMainTest, DayWithoutLunchMovesFromShiftStartToShiftEnd) {
    // The settings must be in the folder before Open(), since the window takes them up as it
    // starts. Binary mode keeps the CR LF pairs exactly as spelled here.
    std::ofstream(folder / "hrk.cfg", std::ios::binary)
        << "#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n"
           "#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n\"\"\r\n\"\"\r\n\"0\"\r\n\"4\"\r\n";
    FrmMain& w = Open();
    EXPECT_FALSE(Clock(EntryKind::LunchStart, 1)->isEnabled());
    EXPECT_TRUE(Clock(EntryKind::LunchStart, 1)->font().italic());
    // With both lunch fields disabled, the fourth digit has to skip them and land in Shift End.
    Clock(EntryKind::ShiftStart, 1)->setFocus();
    Type("0830");
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::ShiftEnd, 1));
    EXPECT_EQ(w.program().sheet.txtShiftStart[1].text, "08:30");
}

// Going back from the first clock field wraps round to the last one. The caret arrives at 4, just
// before the last of the five characters, so the next digit typed would replace that one.
TEST_F(FrmMainTest, BackspaceAtTheStartGoesToSundaysShiftEnd) {
    Open();
    Clock(EntryKind::ShiftStart, 0)->setFocus();
    Clock(EntryKind::ShiftStart, 0)->setCursorPosition(0);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::ShiftEnd, 6));
    EXPECT_EQ(Clock(EntryKind::ShiftEnd, 6)->cursorPosition(), 4);
}

// A clock field's text may change only through its mask, or the record and the field could part.
// Delete, cut, paste and undo are therefore all tried against a blank field, which has to stay
// "--:--" on both sides.
TEST_F(FrmMainTest, ClockFieldsAreClosedToTheirOwnEditing) {
    FrmMain& w = Open();
    QLineEdit* field = Clock(EntryKind::ShiftStart, 2);
    field->setFocus();
    field->setCursorPosition(0);
    // A valid time on the clipboard gives Shift+Insert something to paste, so an unchanged field
    // means that the paste was refused and not merely empty.
    QApplication::clipboard()->setText("12:34");
    Key(Qt::Key_Delete);
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "--:--");
    EXPECT_EQ(w.program().sheet.txtShiftStart[2].text, "--:--");
    // The arrows still move the caret.
    Key(Qt::Key_End);
    EXPECT_EQ(field->cursorPosition(), 5);
    Key(Qt::Key_Left);
    EXPECT_EQ(field->cursorPosition(), 4);
    // A refused key beeps exactly once.
    const int before = recorder.beeps;
    Type("x");
    EXPECT_EQ(recorder.beeps, before + 1);
}

// Enter has two meanings, and the focus chooses between them: while the notes have it, Calculate
// is not the default button and the key reaches the text.
TEST_F(FrmMainTest, EnterAfterAClickInTheNotesStartsANewLine) {
    FrmMain& w = Open();
    Click(w.Widget<NotesField>({ControlId::txtComment})->viewport());
    Type("ab");
    Key(Qt::Key_Return);
    Type("c");
    // The editor breaks lines with a lone LF, while the record holds CR LF, the form that is
    // saved.
    EXPECT_EQ(w.program().sheet.txtComment, "ab\r\nc");
    EXPECT_TRUE(w.program().sheet.txtTotalHoursWorked == "00.00 hrs.");
    // Back in a clock field Enter calculates again.
    Click(Clock(EntryKind::ShiftStart, 0));
    EXPECT_TRUE(w.CalculateIsDefault());
}

// Key Down on a closed list picks the next item at once, here PM after AM. The pick counts as
// finishing the selector, so the focus goes on to the following clock field with its caret at the
// start.
TEST_F(FrmMainTest, PickingASelectorItemMovesToTheNextField) {
    FrmMain& w = Open();
    QComboBox* combo = w.Widget<QComboBox>(SelectorControl(EntryKind::ShiftStart, 1));
    combo->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::LunchStart, 1));
    EXPECT_EQ(Clock(EntryKind::LunchStart, 1)->cursorPosition(), 0);
    EXPECT_EQ(w.program().sheet.cboAMPM(1).Text(), "PM");
}

// Eight digits fill the date, the slashes being part of the mask. The other date is six days away:
// 03/05/2006, a Sunday, gives 03/11/2006, a Saturday. The focus then goes to Monday's Shift Start
// and not to the date that was just filled in.
TEST_F(FrmMainTest, TypingADateFillsTheOtherDateAndBothDayNames) {
    FrmMain& w = Open();
    w.Widget<MaskField>({ControlId::txtWeekStart})->setFocus();
    w.Widget<MaskField>({ControlId::txtWeekStart})->setCursorPosition(0);
    Type("03052006");
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtWeekStart})->text(), "03/05/2006");
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtWeekEnd})->text(), "03/11/2006");
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtDayOfWeek, 0})->text(), "Sunday");
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtDayOfWeek, 1})->text(), "Saturday");
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::ShiftStart, 0));
}

// A save that fails at closing keeps the week: Keep Open leaves the window
// as it was, Retry tries again, Close Without Saving lets it go.
TEST_F(FrmMainTest, AFailedSaveAtClosingOffersToKeepTheWindowOpen) {
    FrmMain& w = Open();
    Clock(EntryKind::ShiftStart, 0)->setFocus();
    Type("0800");
    // A folder under the session file's name makes the save fail. It has something in it, so it
    // cannot be removed as simply as an empty one.
    fs::create_directories(folder / "hrk.ses" / "in the way");
    recorder.SetNextAnswer(Button::KeepOpen);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // ASSERT and not EXPECT, because the next line reads the first entry.
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0].buttons, Buttons::RetryKeepOpenClose);
    EXPECT_EQ(w.program().sheet.txtShiftStart[0].text, "08:00");

    // Retry tries again and is told again; Close Without Saving lets go.
    recorder.SetNextAnswer(Button::Retry);
    recorder.SetNextAnswer(Button::CloseWithoutSaving);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(recorder.asked.size(), 3u);
    // The failed attempts must not have cleared away what stood in their place.
    EXPECT_TRUE(fs::is_directory(folder / "hrk.ses"));
}

// A closing nobody can answer (the desktop session ending) shows no box and
// tells the failure on stderr.
TEST_F(FrmMainTest, AClosingThatCannotAskWritesTheFailureToStderr) {
    FrmMain& w = Open();
    fs::create_directories(folder / "hrk.ses" / "in the way");
    // The capture has to start before the closing and ends when the text is fetched. No answer is
    // queued, as no box may appear.
    testing::internal::CaptureStderr();
    w.EndWithoutAsking();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(w.HasEnded());
    EXPECT_TRUE(recorder.asked.empty());
    EXPECT_NE(said.find("the week has not been saved. The file \"hrk.ses\" could not be written: Is a directory."),
              std::string::npos)
        << said;
}

TEST_F(FrmMainTest, ClosingSavesTheWeekAndTheNextStartShowsItAgain) {
    {
        // The inner block keeps w from being used after window.reset() has destroyed the window it
        // refers to.
        FrmMain& w = Open();
        Clock(EntryKind::ShiftStart, 3)->setFocus();
        Type("0915");
        Click(w.Widget<NotesField>({ControlId::txtComment})->viewport());
        // A comma and double quotes are the characters that could break a quoted value in the
        // session file, so they have to come back unchanged.
        Type("note, \"quoted\"");
        w.close();
        EXPECT_TRUE(fs::exists(folder / "hrk.ses"));
        window.reset();
    }
    FrmMain& again = Open();
    EXPECT_EQ(Clock(EntryKind::ShiftStart, 3)->text(), "09:15");
    EXPECT_EQ(again.program().sheet.txtComment, "note, \"quoted\"");
    // The fourth digit of "0915" had moved the marker to Thursday's Lunch Start. The later visit
    // to the notes did not take it away, so the next start returns to that clock field and not to
    // the notes.
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::LunchStart, 3));
}

TEST_F(FrmMainTest, WindowShortcutsWinOverTheFieldsCopyAndPaste) {
    // Both kinds of field are tried, because a line edit and a text editor each bring their own
    // handling of Ctrl+C and Ctrl+V, which would otherwise take the keys before the window's
    // commands.
    FrmMain& w = Open();
    // No log yet: both commands say so instead of copying or pasting.
    for (QWidget* field : std::initializer_list<QWidget*>{Clock(EntryKind::ShiftStart, 0),
                                                          w.Widget<NotesField>({ControlId::txtComment})}) {
        field->setFocus();
        // One answer for each of the two boxes that the two shortcuts raise.
        recorder.SetNextAnswer(Button::Ok);
        recorder.SetNextAnswer(Button::Ok);
        const std::size_t before = recorder.asked.size();
        Key(Qt::Key_V, Qt::ControlModifier);
        Key(Qt::Key_C, Qt::ControlModifier);
        // ASSERT, since the lines below index the two new entries. They count from before, because
        // the list keeps growing over the rounds of the loop.
        ASSERT_EQ(recorder.asked.size(), before + 2);
        EXPECT_EQ(recorder.asked[before].title, "File \"hrklog.txt\" Not Found!");
        EXPECT_EQ(recorder.asked[before + 1].title, "File \"hrklog.txt\" Not Found!");
    }
    EXPECT_TRUE(w.program().sheet.txtComment.empty());
}

// Full notes take no more; what the user typed before stays whole.
TEST_F(FrmMainTest, FullNotesRefuseMoreWithoutLosingTheirEnd) {
    FrmMain& w = Open();
    // 999 letters and a "Z" make exactly 1000, the limit. The "Z" marks the end: if typing in the
    // middle pushed the last character out, it would be the one missing.
    const std::string full = std::string(999, 'a') + "Z";
    w.Widget<NotesField>({ControlId::txtComment})->setPlainText(QString::fromStdString(full));
    ASSERT_EQ(w.program().sheet.txtComment, full);
    Click(w.Widget<NotesField>({ControlId::txtComment})->viewport());
    QTextCursor cursor = w.Widget<NotesField>({ControlId::txtComment})->textCursor();
    // The caret stands inside the text, where an insertion that trimmed the end would do its
    // damage unseen.
    cursor.setPosition(10);
    w.Widget<NotesField>({ControlId::txtComment})->setTextCursor(cursor);
    const int before = recorder.beeps;
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_EQ(w.program().sheet.txtComment, full);
    // One beep for the refused "x" and one for the refused line break.
    EXPECT_EQ(recorder.beeps, before + 2);

    // A character beyond the basic plane counts once, and is never split.
    w.Widget<NotesField>({ControlId::txtComment})->setPlainText(QString::fromStdString(std::string(998, 'a')));
    cursor = w.Widget<NotesField>({ControlId::txtComment})->textCursor();
    cursor.movePosition(QTextCursor::End);
    w.Widget<NotesField>({ControlId::txtComment})->setTextCursor(cursor);
    // Three characters, each of them two UTF-16 units in the editor and four UTF-8 bytes in the
    // record. From 998 there is room for two if characters are counted; counting UTF-16 units
    // would admit just one, and counting bytes none.
    QApplication::clipboard()->setText(QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.program().sheet.txtComment, std::string(998, 'a') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
}

// Escape and Ctrl+A type nothing visible, yet the mask has to see them and refuse each with a
// beep. The empty selection shows that Ctrl+A did not fall through to the line edit's own Select
// All.
TEST_F(FrmMainTest, EveryCharacterKeyOfAMaskReachesItsEditor) {
    Open();
    Clock(EntryKind::ShiftStart, 0)->setFocus();
    const int before = recorder.beeps;
    Key(Qt::Key_Escape);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(recorder.beeps, before + 2);
    EXPECT_EQ(Clock(EntryKind::ShiftStart, 0)->selectedText(), "");
}

TEST_F(FrmMainTest, TheWheelOverAListTheUserIsNotInChangesNothing) {
    FrmMain& w = Open();
    Clock(EntryKind::ShiftStart, 0)->setFocus();
    QComboBox* friday = w.Widget<QComboBox>(SelectorControl(EntryKind::ShiftStart, 4));
    // A delta of -120 is one notch downwards, which on a list that took the wheel would step from
    // AM to PM. The event is sent directly, so its effect is there as soon as sendEvent returns.
    QWheelEvent wheel(QPointF(5, 5), friday->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(friday, &wheel);
    EXPECT_EQ(w.program().sheet.cboAMPM(4).Text(), "AM");
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::ShiftStart, 0));
}

// Lunch switched off (by applying preferences with the window hidden) while
// the marker is on a lunch field: the marker stays, and a result box click
// finds no enabled field to return to.
TEST_F(FrmMainTest, AMarkedFieldSwitchedOffKeepsItsMarker) {
    FrmMain& w = Open();
    Clock(EntryKind::LunchEnd, 0)->setFocus();
    w.Run([&] {
        // The window is hidden before the fields are switched off, so that the focus moves Qt
        // makes for a disabled widget happen while the user cannot be the one moving.
        w.ui().Hide(Window::Main);
        DisableLunchFields(w.program().sheet, 0);
        w.Refresh();
        w.ui().Show(Window::Main);
    });
    // Activation arrives through events after the call, so the test waits for it before it looks
    // at the marker.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The tag is the day's digit, then 3 for Lunch End, then the word: "03" is Monday here, and
    // "23" is Wednesday in the tests below.
    EXPECT_EQ(w.program().sheet.txtLunchEnd[0].tag, "03 focused");
    QWidget* before = QApplication::focusWidget();
    w.Run([&] { txtHoursWorked_Click(w.program(), 3); });
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(w.program().sheet.txtLunchEnd[0].tag, "03 focused");
}

// The same through the Preferences window, as a user does it: Wednesday's
// lunch switched off and applied at once while its Lunch End has the focus.
// Qt hands the focus on along the tab order (the field's own selector, then
// Shift End) while the window is not active; none of those moves is the
// user's, also not once the window is active again.
TEST_F(FrmMainTest, LunchSwitchedOffInPreferencesLeavesTheMarkerWhereTheUserLeftIt) {
    FrmMain& w = Open();
    Click(Clock(EntryKind::LunchEnd, 2));
    ASSERT_EQ(w.program().sheet.txtLunchEnd[2].tag, "23 focused");
    // Queued before the dialog opens, because the question comes up while trigger() is still
    // running.
    recorder.SetNextAnswer(Button::Yes);  // "Update Current Session?"
    // trigger() below does not return until the preferences are closed. The timer is therefore set
    // first and fires inside the dialog's own event loop, where it can find the window and click
    // in it.
    QTimer::singleShot(0, &w, [&] {
        auto* prefs = qobject_cast<FrmPrefs*>(w.ui().prefsWindow());
        ASSERT_NE(prefs, nullptr);
        prefs->Widget<QCheckBox>({ControlId::chkDayOfWeek, 2})->click();
        prefs->Widget<QPushButton>({ControlId::cmdOK})->click();
    });
    // Another window is active while the preferences are applied, as the
    // desktop has it when the dialog closes.
    QWidget other;
    other.resize(100, 100);
    w.Action(MenuItem::mnuPrefs)->trigger();
    ASSERT_FALSE(w.program().sheet.txtLunchEnd[2].enabled);
    ASSERT_FALSE(Clock(EntryKind::LunchEnd, 2)->isEnabled());
    other.show();
    // Leaving and coming back makes Qt give the focus to a widget again, and that arrival must not
    // be taken for the user's.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.program().sheet.txtLunchEnd[2].tag, "23 focused");
    // Shift End is where Qt's own focus moves lead, so a tag here would mean that one of them had
    // been counted.
    EXPECT_TRUE(w.program().sheet.txtShiftEnd[2].tag.empty());

    // A click on a day's result normally leads back to the marked field. That field is disabled
    // now, so the focus stays on the result box and the marker is untouched.
    Click(w.Widget<ResultBox>({ControlId::txtHoursWorked, 4}));
    EXPECT_EQ(QApplication::focusWidget(), w.Widget<ResultBox>({ControlId::txtHoursWorked, 4}));
    EXPECT_EQ(w.program().sheet.txtLunchEnd[2].tag, "23 focused");
    // Closing writes the session, so it has to come before the file is read.
    w.close();
    std::ifstream session(folder / "hrk.ses");
    std::string line;
    for (int i = 0; i < 45 && std::getline(session, line); ++i) {}
    EXPECT_EQ(line, "\"23\"\r");
}

// A click that lands in the window before it is active is still the user's
// arrival in that field.
TEST_F(FrmMainTest, AClickBackIntoTheWindowRunsTheFieldsFocusHandler) {
    FrmMain& w = Open();
    // The first click puts a marker on Monday's Shift Start and the second takes the default from
    // Calculate. Both are changed again by the focus handler of Lunch End, so the checks at the
    // end can tell whether it ran.
    Click(Clock(EntryKind::ShiftStart, 0));
    Click(w.Widget<NotesField>({ControlId::txtComment})->viewport());
    ASSERT_FALSE(w.CalculateIsDefault());
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Sent while the other window is active; the field can react to it as an arrival only once
    // this window is activated below.
    Click(Clock(EntryKind::LunchEnd, 2));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), Clock(EntryKind::LunchEnd, 2));
    EXPECT_EQ(w.program().sheet.txtLunchEnd[2].tag, "23 focused");
    EXPECT_TRUE(w.program().sheet.txtShiftStart[0].tag.empty());
    EXPECT_TRUE(w.CalculateIsDefault());
}

// Each field's arrival runs that field's own focus handler: from the notes,
// where Enter starts a line, back to CALCULATE! as the default.
TEST_F(FrmMainTest, ArrivingInAFieldRunsItsOwnFocusHandler) {
    FrmMain& w = Open();
    // The overtime field is switched off until pay is calculated.
    const Control fields[] = {ClockControl(EntryKind::ShiftStart, 0), ClockControl(EntryKind::LunchStart, 1),
                              ClockControl(EntryKind::LunchEnd, 2),   ClockControl(EntryKind::ShiftEnd, 3),
                              {ControlId::txtWeekStart, 0},           {ControlId::txtWeekEnd, 0}};
    for (const Control& field : fields) {
        SCOPED_TRACE(std::string(RowOf(field.id).name) + "(" + std::to_string(field.index) + ")");
        Click(w.Widget<NotesField>({ControlId::txtComment})->viewport());
        ASSERT_FALSE(w.CalculateIsDefault());
        Click(w.WidgetFor(field));
        EXPECT_TRUE(w.CalculateIsDefault());
        const ControlRow& row = RowOf(field.id);
        if (row.part == EntryPart::Clock) {
            EXPECT_FALSE(w.program().sheet.Entry(row.kind, field.index).tag.empty());
        }
    }
}

// Gives the name a screen reader would speak. The object must have an accessible interface, as the
// result is used without a check.
QString NameOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

// Qt on Linux would name a closed drop-down by its current item; the
// selectors read out which field they belong to, with the item as value.
TEST_F(FrmMainTest, EverySelectorReadsOutItsFieldWithAmOrPmAsItsValue) {
    FrmMain& w = Open();
    // In the order of kEntryKinds, since one index k is used for both.
    const char* const kinds[] = {"Shift Start", "Lunch Start", "Lunch End", "Shift End"};
    std::set<QString> names;
    for (int k = 0; k < 4; ++k) {
        for (int d = 0; d < kDays; ++d) {
            QComboBox* selector = w.Widget<QComboBox>(SelectorControl(kEntryKinds[k], d));
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(selector);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->role(), QAccessible::ComboBox);
            const QString name = read->text(QAccessible::Name);
            // For example "Monday Shift Start AM or PM": the day comes from the caption on the
            // window, so the spoken and the visible day cannot differ.
            EXPECT_EQ(name, QStringLiteral("%1 %2 AM or PM").arg(w.DayCaption(d)->text(), kinds[k]));
            names.insert(name);
            // The new week's default halves: AM for Shift Start, PM for the rest.
            const QString value = k == 0 ? "AM" : "PM";
            EXPECT_EQ(read->text(QAccessible::Value), value);
            QAccessibleTextInterface* text = read->textInterface();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(0, text->characterCount()), value);
            EXPECT_TRUE(read->state().focusable);
            EXPECT_TRUE(read->state().collapsed);
        }
    }
    // Four kinds on seven days. A name used twice would make the set smaller.
    EXPECT_EQ(names.size(), 28u);
    // Changing the item must change the value that is read out and leave the name alone.
    w.Widget<QComboBox>(SelectorControl(EntryKind::ShiftEnd, 6))->setCurrentIndex(0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Widget<QComboBox>(SelectorControl(EntryKind::ShiftEnd, 6)))
                  ->text(QAccessible::Value),
              "AM");
    EXPECT_EQ(NameOf(w.Widget<QComboBox>(SelectorControl(EntryKind::ShiftEnd, 6))), "Sunday Shift End AM or PM");
}

TEST_F(FrmMainTest, EveryFocusableControlHasANameOfItsOwnAndTheMasksSayHowToTypeIntoThem) {
    FrmMain& w = Open();
    std::set<QString> names;
    int focusable = 0;
    // Direct children only: the parts inside a control, such as the viewport of the notes, are not
    // controls of their own and need no name.
    for (QWidget* widget : w.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        ++focusable;
        const QString name = NameOf(widget);
        EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
        // insert reports false in second when another control already has this name.
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    }
    // Clock fields, selectors, day results, buttons, notes, overtime, dates,
    // day names, total and pay.
    EXPECT_EQ(focusable, 28 + 28 + 7 + 3 + 1 + 1 + 2 + 2 + 1 + 1);

    const QString clock = "Four digits, for example 0830; minus clears the field";
    for (int k = 0; k < 4; ++k) {
        for (int d = 0; d < kDays; ++d) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Widget<MaskField>(ClockControl(kEntryKinds[k], d)))
                          ->text(QAccessible::Description),
                      clock);
        }
    }
    const struct {
        QWidget* field;
        QString description;
        QString label;
    } fields[] = {
        {w.Widget<MaskField>({ControlId::txtWeekStart}),
         "Enter your starting date here. Eight digits, month, day and year, for example 12212026", "Week Starting:"},
        {w.Widget<MaskField>({ControlId::txtWeekEnd}),
         "Enter your ending date here. Eight digits, month, day and year, for example 12212026", "Week Ending:"},
        {w.Widget<MaskField>({ControlId::txtOvertime}),
         "Enter the amount of overtime for the week here. Four digits, hours and minutes, for example 0530",
         "Proportion of total time to be calculated as overtime:"},
        {w.Widget<NotesField>({ControlId::txtComment}), "Scribble any quick notes or reminders here.",
         "Weekly Notes / Reminders:"},
        {w.Widget<ResultBox>({ControlId::txtTotalHoursWorked}), "Your total time for the week is displayed here.",
         "Time Worked This Week:"},
        {w.Widget<ResultBox>({ControlId::txtPayEarned}), "Approximate pay earned for the week is displayed here.",
         "Pay Earned This Week:"},
    };
    for (const auto& [field, description, label] : fields) {
        SCOPED_TRACE(label.toStdString());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
        EXPECT_EQ(read->text(QAccessible::Description), description);
        QStringList labels;
        // Asking for the Label relation gives the captions tied to the field. Exactly one is
        // expected, so a missing caption fails as well as a second one.
        for (const auto& [by, relation] : read->relations(QAccessible::Label)) labels << by->text(QAccessible::Name);
        EXPECT_EQ(labels, QStringList{label});
        // What the user sees stays as it was.
        EXPECT_FALSE(field->toolTip().contains("digits"));
    }
}

// A refused key flashes the field for a moment; an accepted one does not.
TEST_F(FrmMainTest, ARefusedKeyFlashesTheFieldBesidesTheBeep) {
    FrmMain& w = Open();
    // The flash is made through the palette's Base colour, so comparing that colour tells a
    // flashing field from one at rest.
    auto background = [](QWidget* field) { return field->palette().color(QPalette::Base); };
    QLineEdit* field = Clock(EntryKind::ShiftStart, 0);
    const QColor usual = background(field);
    field->setFocus();
    field->setCursorPosition(0);
    Type("0");  // accepted
    EXPECT_EQ(background(field), usual);
    // The accepted "0" moved the caret on. It goes back to the start so that "8" is tried as the
    // first digit of the hour.
    field->setCursorPosition(0);
    Type("8");  // a 12-hour hour cannot start with 8
    EXPECT_EQ(recorder.beeps, 1);
    EXPECT_NE(background(field), usual);
    // The accepted "0" made "00:00" of the blank field, and the refused "8" left it so.
    EXPECT_EQ(field->text(), "00:00");
    // Polls and goes on as soon as the colour is back; ten times the flash is only the limit for a
    // slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return background(field) == usual; }, 10 * kRefusalFlashMs));
    EXPECT_FALSE(field->testAttribute(Qt::WA_SetPalette));  // it follows the window's palette again

    w.Widget<MaskField>({ControlId::txtWeekStart})->setFocus();
    Type("x");
    EXPECT_EQ(recorder.beeps, 2);
    EXPECT_NE(background(w.Widget<MaskField>({ControlId::txtWeekStart})), usual);
    // The flash belongs to the field that refused the key, so the clock field keeps its usual
    // colour.
    EXPECT_EQ(background(field), usual);
    EXPECT_TRUE(QTest::qWaitFor([&] { return background(w.Widget<MaskField>({ControlId::txtWeekStart})) == usual; },
                                10 * kRefusalFlashMs));
}

// Notes from an edited file that break lines with a lone LF take the CR LF
// form, stay within the limit the file is read with, and survive the next
// start; undo still takes back what the limit cut.
TEST_F(FrmMainTest, NotesFromAnEditedFileStayWithinTheLimitAcrossARestart) {
    {
        FrmMain& w = Open();
        std::string notes;
        // Each line is nine letters and an LF. With CR LF it takes 11 characters, so the whole
        // would be 1100 and has to be cut: 90 lines make 990, nine more letters 999, and the next
        // line break no longer fits.
        for (int i = 0; i < 100; ++i) notes += "nnnnnnnnn\n";  // 1000 characters with lone LFs
        w.program().sheet.txtComment = notes;
        // Refresh puts the record into the editor, and the converted and shortened text comes back
        // into the record.
        w.Refresh();
        EXPECT_LE(w.program().sheet.txtComment.size(), 1000u);
        EXPECT_GE(w.program().sheet.txtComment.size(), 999u);
        // Nine letters at 0 to 8, the CR at 9, the LF at 10.
        EXPECT_EQ(w.program().sheet.txtComment.find('\n'), 10u);
        EXPECT_EQ(w.program().sheet.txtComment[9], '\r');
        Click(w.Widget<NotesField>({ControlId::txtComment})->viewport());
        Key(Qt::Key_Backspace);
        w.close();
        window.reset();
    }
    FrmMain& again = Open();
    EXPECT_FALSE(again.program().sheet.txtComment.empty());
    EXPECT_LE(again.program().sheet.txtComment.size(), 1000u);

    again.Widget<NotesField>({ControlId::txtComment})->setPlainText(QString(999, QChar('a')));
    QTextCursor cursor = again.Widget<NotesField>({ControlId::txtComment})->textCursor();
    cursor.movePosition(QTextCursor::End);
    again.Widget<NotesField>({ControlId::txtComment})->setTextCursor(cursor);
    again.Widget<NotesField>({ControlId::txtComment})->setFocus();
    Type("yz");
    // "y" is the 1000th character and fits; "z" would be the 1001st and is refused.
    EXPECT_EQ(again.program().sheet.txtComment, std::string(999, 'a') + "y");
    // Undo goes back step by step: the refused "z" first, then the "y".
    const int beeps = recorder.beeps;
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(again.program().sheet.txtComment, std::string(999, 'a'));
    EXPECT_EQ(recorder.beeps, beeps);
}

// The control table and the window agree: each main window control, at
// every index of its array, has a widget of its own, and the clock fields and
// selectors are those of the entry the table names.
TEST_F(FrmMainTest, EveryControlOfTheTableHasAWidgetOfItsOwn) {
    FrmMain& w = Open();
    std::set<QWidget*> seen;
    for (const ControlRow& row : kControls) {
        for (int i = 0; i < row.count; ++i) {
            SCOPED_TRACE(std::string(row.name) + "(" + std::to_string(i) + ")");
            QWidget* widget = w.WidgetFor({row.id, i});
            if (row.window != Window::Main) {
                EXPECT_EQ(widget, nullptr);
                continue;
            }
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(seen.insert(widget).second);
            if (row.part == EntryPart::Clock) {
                EXPECT_EQ(widget, Clock(row.kind, i));
                EXPECT_EQ(ClockControl(row.kind, i), (Control{row.id, i}));
            }
            if (row.part == EntryPart::Selector) {
                EXPECT_EQ(widget, w.Widget<QComboBox>(SelectorControl(row.kind, i)));
                EXPECT_EQ(SelectorControl(row.kind, i), (Control{row.id, i}));
            }
        }
        // Past the array's end is no control, not the next row's first.
        EXPECT_EQ(w.WidgetFor({row.id, row.count}), nullptr) << row.name;
    }
}

// Every control of the main window but the buttons shows a part of the sheet,
// and each part it shows, changed by a handler, reaches its widget: a control
// added to the table whose part the refresh or its check of what changed
// leaves out is caught here.
TEST_F(FrmMainTest, EveryPartOfTheSheetAControlShowsReachesItsWidget) {
    FrmMain& w = Open();
    // What a widget shows as far as the user sees it.
    auto shows = [&](Control control) {
        const QWidget* widget = w.WidgetFor(control);
        QString text;
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) text = line->text();
        if (const auto* notes = qobject_cast<const NotesField*>(widget)) text = notes->toPlainText();
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        return std::tuple{text, combo ? combo->currentIndex() : -2, widget->isEnabled(), widget->font().italic(),
                          w.OvertimeCaption()->isEnabled()};
    };
    for (const ControlRow& row : kControls) {
        if (row.window != Window::Main) continue;
        for (int i = 0; i < row.count; ++i) {
            const Control control{row.id, i};
            SCOPED_TRACE(std::string(row.name) + "(" + std::to_string(i) + ")");
            EXPECT_EQ(ShowsTheSheet(row), !qobject_cast<QPushButton*>(w.WidgetFor(control)));
            const ShownParts<WeekSheet> parts = PartsShown(w.program().sheet, control);
            std::vector<std::pair<const char*, std::function<void()>>> changes;
            if (parts.text) changes.emplace_back("text", [&] { *parts.text = "1"; });
            if (parts.selector) {
                changes.emplace_back("list",
                                     [&] { parts.selector->SetListIndex(parts.selector->ListIndex() == 0 ? 1 : 0); });
                changes.emplace_back("list on", [&] { parts.selector->enabled = !parts.selector->enabled; });
                changes.emplace_back("list italic", [&] { parts.selector->italic = !parts.selector->italic; });
            }
            for (auto [name, part] : {std::pair{"on", parts.enabled}, std::pair{"italic", parts.italic},
                                      std::pair{"caption on", parts.captionEnabled}}) {
                if (part) changes.emplace_back(name, [part] { *part = !*part; });
            }
            EXPECT_EQ(changes.empty(), !ShowsTheSheet(row));
            for (const auto& [name, change] : changes) {
                const auto before = shows(control);
                w.Run(change);
                EXPECT_NE(shows(control), before) << name;
            }
        }
    }
}

// Every widget of the main window shows what the sheet holds for it.
void ExpectWidgetsShowTheSheet(FrmMain& w) {
    const WeekSheet& s = w.program().sheet;
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) {
            SCOPED_TRACE(std::string(lblDay[d]) + " kind " + std::to_string(static_cast<int>(kind)));
            const ClockEntry& entry = s.Entry(kind, d);
            const QLineEdit* field = w.Widget<MaskField>(ClockControl(kind, d));
            EXPECT_EQ(field->text().toStdString(), entry.text);
            EXPECT_EQ(field->isEnabled(), entry.enabled);
            EXPECT_EQ(field->font().italic(), entry.italic);
            const QComboBox* combo = w.Widget<QComboBox>(SelectorControl(kind, d));
            EXPECT_EQ(combo->currentIndex(), entry.selector.ListIndex());
            EXPECT_EQ(combo->isEnabled(), entry.selector.enabled);
            EXPECT_EQ(combo->font().italic(), entry.selector.italic);
        }
        EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtHoursWorked, d})->text().toStdString(), s.txtHoursWorked[d]);
    }
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtTotalHoursWorked})->text().toStdString(), s.txtTotalHoursWorked);
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtPayEarned})->text().toStdString(), s.txtPayEarned);
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtOvertime})->text().toStdString(), s.txtOvertime);
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtOvertime})->isEnabled(), s.txtOvertimeEnabled);
    EXPECT_EQ(w.OvertimeCaption()->isEnabled(), s.lblOvertimeEnabled);
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtWeekStart})->text().toStdString(), s.txtWeekStart);
    EXPECT_EQ(w.Widget<MaskField>({ControlId::txtWeekEnd})->text().toStdString(), s.txtWeekEnd);
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtDayOfWeek, 0})->text().toStdString(), s.txtDayOfWeek[0]);
    EXPECT_EQ(w.Widget<ResultBox>({ControlId::txtDayOfWeek, 1})->text().toStdString(), s.txtDayOfWeek[1]);
    // The editor's LF is turned into the record's CR LF before the two are compared.
    EXPECT_EQ(w.Widget<NotesField>({ControlId::txtComment})
                  ->toPlainText()
                  .replace(QChar('\n'), QStringLiteral("\r\n"))
                  .toStdString(),
              s.txtComment);
}

// The window refreshes after a handler only what changed; whatever way the
// handler went, every widget shows its record afterwards.
TEST_F(FrmMainTest, AfterAHandlerEveryWidgetShowsItsRecord) {
    struct Case {
        const char* name;
        std::function<void(FrmMain&)> handler;
    };
    // The cases run one after another on the same window, so each starts from the records the one
    // before it left.
    const Case cases[] = {
        {"changed without the toolkit",
         [](FrmMain& w) {
             // Only the records are written and ui() is not called, so the refresh after the
             // handler has to find each change by itself.
             WeekSheet& s = w.program().sheet;
             DisableLunchFields(s, 3);
             DisableAmPmSelectors(s, 5);
             s.txtShiftEnd[6].text = "04:45";
             s.txtHoursWorked[2] = "07.25 hrs.";
             s.txtTotalHoursWorked = "07.25 hrs.";
             s.txtPayEarned = "$100.00";
             s.txtOvertime = "01 h, 15 m";
             s.txtOvertimeEnabled = true;
             s.lblOvertimeEnabled = true;
             s.txtWeekStart = "01/04/2027";
             s.txtDayOfWeek[1] = "Saturday";
             s.txtComment = "a\r\nb";
         }},
        {"shown on the way, then changed back",
         [](FrmMain& w) {
             ClockEntry& entry = w.program().sheet.txtLunchEnd[1];
             const std::string before = entry.text;
             entry.text = "12:45";
             // Setting the caret shows the field while its record says "12:45". The record then
             // goes back to its old text, so a refresh that compared only the start and end of the
             // handler would see no change and leave "12:45" on the screen.
             w.ui().SetCaret(ClockControl(EntryKind::LunchEnd, 1), 2);
             entry.text = before;
             w.program().sheet.txtShiftStart[4].selector.SetListIndex(1);
             // The same for a selector: it is shown with item 1 when it gets the focus, and its
             // record returns to 0 afterwards.
             w.ui().SetFocus(SelectorControl(EntryKind::ShiftStart, 4));
             w.program().sheet.txtShiftStart[4].selector.SetListIndex(0);
         }},
        {"changed after a message box showed the records",
         [this](FrmMain& w) {
             w.program().sheet.txtHoursWorked[0] = "25 hrs.";
             recorder.SetNextAnswer(Button::Ok);
             // The box brings the records to the screen halfway through, with "25 hrs." in the
             // first day. What is written after it needs another refresh when the handler ends.
             w.ui().Ask(Message{});
             w.program().sheet.txtHoursWorked[0] = "00.00 hrs.";
             w.program().sheet.txtTotalHoursWorked = "00.00 hrs.";
         }},
    };
    FrmMain& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run refreshes the window once the handler has returned, so the comparison has to stay
        // outside it.
        w.Run([&] { c.handler(w); });
        ExpectWidgetsShowTheSheet(w);
    }
}

}  // namespace
}  // namespace hrk::app
