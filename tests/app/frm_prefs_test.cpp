// The real preferences window, offscreen, in a fresh working folder per test,
// with a small toolkit port that opens and closes it as the Qt shell does.

#include "app/windows/frm_prefs.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/widgets/look.h"
#include "app/widgets/refusal_flash.h"
#include "core/controls.h"
#include "handlers.h"
#include "qt_app.h"
#include "storage/config_file.h"
#include "temp_folder.h"
#include "week/preferences_window.h"
#include "week/saved_preferences.h"

namespace hrk::app {
namespace {

namespace fs = std::filesystem;

// Opens the window modally for Show, accepts it for Close and hides it for
// Hide; answers message boxes from a queue; focuses the window's widgets.
class PrefsUi : public Ui {
public:
    void Beep() override { ++beeps; }
    // Every box is recorded before it is answered, so tests can check both what was asked and how
    // often. With no answer queued the message's own default button is returned. A test that
    // queues nothing therefore runs on instead of waiting for a user.
    Button Ask(const Message& message) override {
        asked.push_back(message);
        if (answers.empty()) return message.defaultButton;
        const Button answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Does nothing while no preferences window is open, or when the control has no widget there,
    // as for controls of other windows. The program's focus requests, such as the move to OK after
    // an option is chosen, reach the real widgets through here.
    void SetFocus(Control control) override {
        if (!dialog) return;
        if (QWidget* widget = dialog->WidgetFor(control)) widget->setFocus(Qt::OtherFocusReason);
    }
    int Caret(Control) override { return 0; }
    void SetCaret(Control, int) override {}
    bool IsShown(Window window) override {
        if (window == Window::Prefs) return dialog && dialog->isVisible();
        return window == Window::Main && mainShown;
    }
    void SetDefaultButton(std::optional<Control>) override {}
    void OpenInViewer(const std::string&) override {}
    // A fixed day keeps results independent of the machine's clock.
    Date Today() override { return Date{2026, 12, 22}; }
    // Returns only after the preferences window has closed, because exec() runs its own event
    // loop. The window lives on this stack frame, so the pointer to it is valid only during that
    // loop.
    void Show(Window window) override {
        if (window == Window::Main) mainShown = true;
        if (window != Window::Prefs) return;
        FrmPrefs modal(*program);
        // Set before exec() so that SetFocus, Hide and Close can reach the window from handlers
        // running inside the modal loop.
        dialog = &modal;
        // The zero timer fires once exec() is handling events, so the callback finds the window
        // up. Having the window as its context drops the callback if the window is destroyed
        // first.
        if (whileShown) QTimer::singleShot(0, &modal, whileShown);
        modal.exec();
        dialog = nullptr;
    }
    // Hiding a dialog that is in exec() also ends its loop, so Show then returns.
    void Hide(Window window) override {
        if (window == Window::Main) mainShown = false;
        if (window == Window::Prefs && dialog) dialog->hide();
    }
    // The result is Accepted whichever button led here, so it shows only that the port closed the
    // window, not that the user confirmed. Tests tell the two apart by the record, the file and
    // the boxes asked.
    void Close(Window window) override {
        if (window == Window::Prefs && dialog) dialog->accept();
    }

    Program* program = nullptr;
    // Not owned. It points to the window on the stack of Show or to the one the fixture holds
    // after Open, and is null when neither is up.
    FrmPrefs* dialog = nullptr;
    std::function<void()> whileShown;  // runs once the modal window is up
    std::deque<Button> answers;
    std::vector<Message> asked;
    int beeps = 0;
    bool mainShown = true;
};

// Tests drive the window in two ways. Open shows it modelessly, so the test body sends keys and
// checks between them; mnuPrefs_Click goes through PrefsUi::Show, where the steps must sit in
// whileShown because the call blocks until the window closes.
class FrmPrefsTest : public ::testing::Test {
protected:
    // Qt needs an application object before the first widget is created.
    static void SetUpTestSuite() { test::EnsureQApplication(); }

    // The port and the program need each other: the program is constructed with the port, and the
    // port gets its pointer afterwards, so that Show can build a window for that program. The
    // folder is the test's own, so a saved configuration file lands there.
    void SetUp() override {
        handlers.loader = LoadSavedPreferences;
        program = std::make_unique<Program>(ui, handlers);
        program->folder = folder;
        ui.program = program.get();
    }

    // The port lets go of the window first, so that nothing called while the window is being
    // destroyed can reach it through the pointer. The window then goes while the program it was
    // built on still exists.
    void TearDown() override {
        ui.dialog = nullptr;
        window.reset();
    }

    // The window shown modelessly and active, for driving it key by key.
    FrmPrefs& Open() {
        // A test may call this more than once. The new window is then built before the old one is
        // destroyed, and references from the earlier call become invalid.
        window = std::make_unique<FrmPrefs>(*program);
        ui.dialog = window.get();
        window->show();
        window->activateWindow();
        // Type and Key send to the application's focus widget, which is null until a window of the
        // application is active. Without this wait the first key could have no target.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // A reference into the program's own record, not a copy: edits made before Open appear in the
    // window, and edits made in the window can be read back here. Fetch it again after a Discard
    // instead of keeping the reference.
    Preferences& Record() { return program->prefs.Get(); }

    // The focus widget is looked up anew for each character, so if one key moves the focus, the
    // next goes to the new widget, as it would for a user. Only Latin-1 characters can be sent
    // this way.
    void Type(const QString& keys) {
        for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The selection is made explicitly because setFocus does nothing on a field that already has
    // the focus. The next key then meets a full selection, which most fields replace but the log
    // size box refuses.
    void FocusAndSelectAll(QLineEdit* field) {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
    }

    // Declaration order matters here: the folder path is read from the temporary folder, so that
    // must be constructed first. Members are destroyed in reverse, which takes the window and the
    // program down before the port, the handlers and the folder they use.
    const test::TempFolder temp;
    const fs::path folder = temp.Path();
    PrefsUi ui;
    test::Handlers handlers;
    std::unique_ptr<Program> program;
    std::unique_ptr<FrmPrefs> window;
};

TEST_F(FrmPrefsTest, WindowFollowsTheLayoutInTwips) {
    FrmPrefs& w = Open();
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel: 9495 by 6600 twips
    // come to 633 by 440 pixels. Converting through the window keeps the expected values right at
    // other resolutions.
    const Twips twips(&w);
    EXPECT_EQ(w.windowTitle(), "Preferences");
    EXPECT_EQ(w.size(), twips.Size(9495, 6600));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(w.windowFlags() & Qt::CustomizeWindowHint);

    EXPECT_EQ(w.Widget<QPushButton>({ControlId::cmdOK})->geometry(), twips.Rect(7800, 5780, 1455, 615));
    // Cancel ends at 6120 + 1455 = 7575 twips, which leaves 225 before OK begins at 7800.
    EXPECT_EQ(w.Widget<QPushButton>({ControlId::cmdCancel})->geometry(), twips.Rect(6120, 5780, 1455, 615));
    EXPECT_EQ(w.Part<QGroupBox>("fraDays")->geometry(), twips.Rect(4080, 1320, 4935, 1215));
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMaxLogSize})->geometry(), twips.Rect(1850, 360, 375, 315));
    // A child's geometry is relative to its parent, so the position checked above means the right
    // place only if the box really sits inside its frame.
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMaxLogSize})->parentWidget(), w.Part<QGroupBox>("Frame3"));
    EXPECT_EQ(w.Widget<QRadioButton>({ControlId::optPM, 3})->parentWidget(), w.Part<QGroupBox>("fraAMPM", 3));

    // Cancel as the default button is what makes Enter in a text box discard the edits; the tests
    // of Enter further down depend on it.
    EXPECT_TRUE(w.Widget<QPushButton>({ControlId::cmdCancel})->isDefault());
    EXPECT_FALSE(w.Widget<QPushButton>({ControlId::cmdOK})->isDefault());
    // text() keeps the ampersand that marks the access key, so these comparisons fix the shortcut
    // letter along with the caption.
    EXPECT_EQ(w.Widget<QPushButton>({ControlId::cmdCancel})->text(), "&CANCEL");
    EXPECT_EQ(w.Widget<QPushButton>({ControlId::cmdOK})->text(), "&OK");
    EXPECT_EQ(w.Widget<QRadioButton>({ControlId::optLunchNo})->text(), "I &never take any unpaid lunch breaks.");
    EXPECT_EQ(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 3})->text(), "Th&ursday");
    EXPECT_EQ(w.Widget<QRadioButton>({ControlId::optDecimalFormat})->text(), "Decima&l (Hours)");

    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtPay})->maxLength(), 5);
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtOvertimePay})->maxLength(), 5);
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})->maxLength(), 4);
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMaxLogSize})->maxLength(), 2);

    // Frame captions as drawn, or a little smaller where this face is wider.
    EXPECT_TRUE(w.Part<QGroupBox>("fraTime")->font().bold());
    // The two bounds together let the caption shrink to fit a wider typeface, yet keep it larger
    // than the 8.25 points that cap the other frames.
    EXPECT_LE(w.Part<QGroupBox>("fraTime")->font().pointSizeF(), 9.75);
    EXPECT_GT(w.Part<QGroupBox>("fraTime")->font().pointSizeF(), 8.25);
    EXPECT_LE(w.Part<QGroupBox>("fraDays")->font().pointSizeF(), 8.25);
    EXPECT_LE(w.Part<QGroupBox>("fraAMPM", 0)->font().pointSizeF(), 8.25);
    // The caption's weight stays with the caption.
    EXPECT_FALSE(w.Widget<QRadioButton>({ControlId::optTwelveHr})->font().bold());
    EXPECT_TRUE(w.Widget<QPushButton>({ControlId::cmdOK})->font().bold());
    EXPECT_TRUE(w.Part<QLabel>("Label1")->font().bold());
    // QFontInfo describes the font actually in use, where font() alone would only repeat what was
    // requested. The family is compared by its beginning, so a suffix in the resolved name does no
    // harm.
    EXPECT_TRUE(QFontInfo(w.Widget<QLineEdit>({ControlId::txtPay})->font()).fixedPitch());
    EXPECT_TRUE(
        QFontInfo(w.Widget<QPushButton>({ControlId::cmdOK})->font()).family().startsWith(FamilyOf(Face::Serif)));
    EXPECT_TRUE(QFontInfo(w.Part<QGroupBox>("fraTime")->font()).family().startsWith(FamilyOf(Face::Sans)));
}

TEST_F(FrmPrefsTest, EveryTipIsInPlace) {
    FrmPrefs& w = Open();
    const QString a =
        "You should determine when these times typically occur, before or after noon, and "
        "select the appropriate option.";
    const QString b =
        "You should determine when these events typically occur, before or after noon, and "
        "select the appropriate option.";
    const QString e =
        "If you know that you will never take a lunch break on a particular day, uncheck the "
        "box for that day.";
    const QString i = "If the length of your lunch breaks is fixed every week, you can enter the length here.";
    const QString k =
        "Here, you can choose how the calculations will be displayed in the \"Time Worked\" "
        "windows.";
    // Some texts differ only slightly and must stay apart: frames say "times" where their options
    // say "events", and the log size label has "0 - 59" where its box has "0 to 59". The last two
    // rows expect no tip at all.
    const std::vector<std::pair<QWidget*, QString>> tips = {
        {w.Part<QGroupBox>("fraDefaultAMPM"), a},
        {w.Part<QGroupBox>("fraAMPM", 2), a},
        {w.Widget<QRadioButton>({ControlId::optAM, 1}), b},
        {w.Widget<QRadioButton>({ControlId::optPM, 0}), b},
        {w.Widget<QRadioButton>({ControlId::optLunchYes}),
         "You should select this option if you EVER take any lunch breaks."},
        {w.Widget<QRadioButton>({ControlId::optLunchNo}),
         "You should select this option if you NEVER take any lunch breaks."},
        {w.Part<QGroupBox>("fraDays"), e},
        {w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 6}), e},
        {w.Part<QGroupBox>("Frame2"),
         "Here, you can opt in or out of having the program calculate your approximate weekly pay."},
        {w.Widget<QRadioButton>({ControlId::optCalculatePay}),
         "Select this if you want the program to calculate your approximate pay for the week."},
        {w.Widget<QRadioButton>({ControlId::optDontCalculatePay}),
         "Select this if you do not want the program to calculate your pay for the week."},
        {w.Part<QLabel>("lblPay"), "Enter your hourly pay rate."},
        {w.Widget<QLineEdit>({ControlId::txtPay}), "Enter your hourly pay rate here."},
        {w.Part<QLabel>("lblOvertimePay"), "Enter your hourly overtime pay rate."},
        {w.Widget<QLineEdit>({ControlId::txtOvertimePay}), "Enter your hourly overtime pay rate here."},
        {w.Part<QLabel>("Label2"), i},
        {w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct}), i},
        {w.Part<QLabel>("Label3"),
         "The n most recent log entries will be saved, n being the number entered here.  Numbers 0 "
         "- 59 are valid."},
        {w.Widget<QLineEdit>({ControlId::txtMaxLogSize}),
         "The n most recent log entries will be saved, n being the number entered here.  "
         "Numbers 0 to 59 are valid."},
        {w.Widget<QRadioButton>({ControlId::optTwelveHr}), "Select this if you want to enter times in 12 hr. format."},
        {w.Widget<QRadioButton>({ControlId::optTwentyFourHr}),
         "Select this if you want to enter times in 24 hr. format."},
        {w.Widget<QRadioButton>({ControlId::optDecimalFormat}), k},
        {w.Widget<QRadioButton>({ControlId::optHmFormat}), k},
        {w.Part<QGroupBox>("fraTime"), ""},
        {w.Part<QLabel>("Label1"), ""},
    };
    for (const auto& [widget, tip] : tips) {
        SCOPED_TRACE(widget->objectName().toStdString() + " " + tip.toStdString());
        EXPECT_EQ(widget->toolTip(), tip);
    }
}

TEST_F(FrmPrefsTest, OpeningShowsTheHeldRecord) {
    // The record is changed before the window exists, so whatever the checks find must have been
    // read from it on opening. The choices differ from the defaults, for instance AM for index 2,
    // where PM is preselected, so an ignored record would show.
    Preferences& p = Record();
    p.optCalculatePay_optDontCalculatePay.SelectFirst();
    p.optLunchYes_optLunchNo.SelectSecond();
    p.optAM_optPM[2].SelectFirst();
    p.chkDayOfWeek[4] = 0;
    p.txtPay = "12.50";
    p.txtMinutesToDeduct = "30";
    // Assigning the fields directly does not work out which controls are enabled, so that is done
    // here before the window reads the record.
    p.DeriveEnabledStates();
    FrmPrefs& w = Open();
    EXPECT_TRUE(w.Widget<QRadioButton>({ControlId::optCalculatePay})->isChecked());
    EXPECT_TRUE(w.Widget<QLineEdit>({ControlId::txtPay})->isEnabled() && w.Part<QLabel>("lblPay")->isEnabled() &&
                w.Widget<QLineEdit>({ControlId::txtOvertimePay})->isEnabled() &&
                w.Part<QLabel>("lblOvertimePay")->isEnabled());
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtPay})->text(), "12.50");
    EXPECT_TRUE(w.Widget<QRadioButton>({ControlId::optLunchNo})->isChecked());
    // Negating the "or" requires both options to be disabled. The 30 minutes cause that, yet the
    // choice of "No" must still be shown.
    EXPECT_FALSE(w.Widget<QRadioButton>({ControlId::optLunchYes})->isEnabled() ||
                 w.Widget<QRadioButton>({ControlId::optLunchNo})->isEnabled());
    EXPECT_TRUE(w.Widget<QRadioButton>({ControlId::optAM, 2})->isChecked());
    EXPECT_FALSE(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 4})->isChecked());
    EXPECT_TRUE(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 5})->isChecked());
    for (int d = 0; d < kDays; ++d) EXPECT_FALSE(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, d})->isEnabled());
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})->text(), "30");
    // Never set above, so this is the default coming through beside the edited fields.
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMaxLogSize})->text(), "4");
}

TEST_F(FrmPrefsTest, TabVisitsOneStopPerOptionPairInTheGivenOrder) {
    FrmPrefs& w = Open();
    ASSERT_EQ(QApplication::focusWidget(), w.Widget<QPushButton>({ControlId::cmdCancel}));
    // With the defaults: the selected member of each pair, the pay rates
    // disabled.
    const std::vector<QWidget*> expected = {w.Widget<QPushButton>({ControlId::cmdOK}),
                                            w.Widget<QRadioButton>({ControlId::optAM, 0}),
                                            w.Widget<QRadioButton>({ControlId::optPM, 1}),
                                            w.Widget<QRadioButton>({ControlId::optPM, 2}),
                                            w.Widget<QRadioButton>({ControlId::optPM, 3}),
                                            w.Widget<QRadioButton>({ControlId::optDecimalFormat}),
                                            w.Widget<QRadioButton>({ControlId::optTwelveHr}),
                                            w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct}),
                                            w.Widget<QRadioButton>({ControlId::optDontCalculatePay}),
                                            w.Widget<QLineEdit>({ControlId::txtMaxLogSize}),
                                            w.Widget<QRadioButton>({ControlId::optLunchYes}),
                                            w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 0}),
                                            w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 1}),
                                            w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 2}),
                                            w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 3}),
                                            w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 4}),
                                            w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 5}),
                                            w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 6}),
                                            w.Widget<QPushButton>({ControlId::cmdCancel})};
    std::vector<QWidget*> visited;
    // The focus starts on Cancel and the list ends with it, so 19 presses go exactly once round
    // the window. Landing on an option by Tab must not count as choosing it, or the focus would
    // jump to OK and break the sequence.
    for (std::size_t n = 0; n < expected.size(); ++n) {
        Key(Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(FrmPrefsTest, EnterAtOnceCancels) {
    Record().txtMaxLogSize = "7";  // an edit that must not survive
    // Noted inside the modal loop and checked after it, because the window no longer exists once
    // mnuPrefs_Click returns.
    bool focusOnCancel = false;
    ui.whileShown = [&] {
        focusOnCancel = ui.dialog->focusWidget() == ui.dialog->Widget<QPushButton>({ControlId::cmdCancel});
        // Without a focused widget there is nothing to send the key to, and the modal loop would
        // wait forever. Closing the window here turns that into a failed check instead of a hang.
        if (!ui.dialog->focusWidget()) return ui.dialog->done(QDialog::Rejected);
        QTest::keyClick(ui.dialog->focusWidget(), Qt::Key_Return);
    };
    mnuPrefs_Click(*program);
    EXPECT_TRUE(focusOnCancel);
    EXPECT_TRUE(ui.asked.empty());
    // The 7 went with the released record, and no configuration file was written, so nothing of
    // the edit remains in memory or on disk.
    EXPECT_FALSE(program->prefs.IsHeld());
    EXPECT_FALSE(fs::exists(folder / kConfigFileName));
}

TEST_F(FrmPrefsTest, SelectingAnOptionMovesTheFocusToOkAndEnterConfirms) {
    // Answers the question about updating the current session, which confirming brings up. The
    // preferences are saved even so, as the reading back from the folder shows.
    ui.answers = {Button::No};
    bool focusOnOk = false;
    ui.whileShown = [&] {
        QTest::mouseClick(ui.dialog->Widget<QRadioButton>({ControlId::optTwentyFourHr}), Qt::LeftButton);
        focusOnOk = ui.dialog->focusWidget() == ui.dialog->Widget<QPushButton>({ControlId::cmdOK});
        if (!ui.dialog->focusWidget()) return ui.dialog->done(QDialog::Rejected);
        // The click has moved the focus to OK, so Enter confirms here, where the same key straight
        // after opening cancels.
        QTest::keyClick(ui.dialog->focusWidget(), Qt::Key_Return);
    };
    mnuPrefs_Click(*program);
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Update Current Session?");
    EXPECT_FALSE(program->prefs.IsHeld());
    // Read from the file, not from the program, whose record has been released by now.
    EXPECT_TRUE(LoadPreferences(folder).optTwentyFourHr());
    EXPECT_TRUE(focusOnOk);
}

TEST_F(FrmPrefsTest, ClickedOptionTakesTheFocusToOk) {
    FrmPrefs& w = Open();
    QTest::mouseClick(w.Widget<QRadioButton>({ControlId::optHmFormat}), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w.Widget<QPushButton>({ControlId::cmdOK}));
    EXPECT_TRUE(Record().optHmFormat());
    // The default moves from Cancel to OK along with the focus, so Enter changes its meaning after
    // an option is chosen.
    EXPECT_TRUE(w.Widget<QPushButton>({ControlId::cmdOK})->isDefault());  // Enter now presses OK

    // An arrow key selects the other option of the pair, with the same move.
    w.Widget<QRadioButton>({ControlId::optAM, 0})->setFocus(Qt::TabFocusReason);
    // Index 0 starts on AM, so Down selects PM. The focus must then end on OK and not stay on the
    // newly selected button, where Qt's own arrow handling would leave it.
    Key(Qt::Key_Down);
    EXPECT_TRUE(w.Widget<QRadioButton>({ControlId::optPM, 0})->isChecked());
    EXPECT_TRUE(Record().optPM(0));
    EXPECT_EQ(QApplication::focusWidget(), w.Widget<QPushButton>({ControlId::cmdOK}));

    // A day check box is a plain edit of the record.
    QTest::mouseClick(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, 2}), Qt::LeftButton);
    EXPECT_EQ(Record().chkDayOfWeek[2], 0);
    QTest::mouseClick(w.Widget<QRadioButton>({ControlId::optLunchNo}), Qt::LeftButton);
    // Choosing "never" makes the single days pointless, so their boxes are disabled while the
    // clicked option still passes the focus to OK.
    for (int d = 0; d < kDays; ++d) EXPECT_FALSE(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, d})->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.Widget<QPushButton>({ControlId::cmdOK}));
}

TEST_F(FrmPrefsTest, MinutesToDeductSwitchesTheLunchSettingsAsTyped) {
    FrmPrefs& w = Open();
    FocusAndSelectAll(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct}));
    Type("15");
    EXPECT_EQ(Record().txtMinutesToDeduct, "15");
    EXPECT_FALSE(w.Widget<QRadioButton>({ControlId::optLunchYes})->isEnabled() ||
                 w.Widget<QRadioButton>({ControlId::optLunchNo})->isEnabled());
    for (int d = 0; d < kDays; ++d) EXPECT_FALSE(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, d})->isEnabled());
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})->text(), "");
    // A blank entry is not taken as zero: the options stay disabled after 15 is deleted and come
    // back only when 0 is typed.
    EXPECT_FALSE(w.Widget<QRadioButton>({ControlId::optLunchYes})->isEnabled());
    Type("0");
    EXPECT_TRUE(w.Widget<QRadioButton>({ControlId::optLunchYes})->isEnabled() &&
                w.Widget<QRadioButton>({ControlId::optLunchNo})->isEnabled());
    for (int d = 0; d < kDays; ++d) EXPECT_TRUE(w.Widget<QCheckBox>({ControlId::chkDayOfWeek, d})->isEnabled());
    // Both characters are refused, one beep each, and the 0 stays. The total of 2 also proves that
    // the digits and Backspace before them made no sound.
    Type("x.");
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})->text(), "0");
    EXPECT_EQ(ui.beeps, 2);
}

TEST_F(FrmPrefsTest, KeyFiltersRefuseWithOneBeepEach) {
    FrmPrefs& w = Open();
    FocusAndSelectAll(w.Widget<QLineEdit>({ControlId::txtMaxLogSize}));
    Type("7");  // refused: part of the text is selected
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMaxLogSize})->text(), "4");
    Key(Qt::Key_Backspace);
    // The 6 is refused as the first digit, then 5 and 9 are taken, giving 59. With the 7 refused
    // earlier that makes two beeps.
    Type("659");
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMaxLogSize})->text(), "59");
    EXPECT_EQ(Record().txtMaxLogSize, "59");
    EXPECT_EQ(ui.beeps, 2);

    QTest::mouseClick(w.Widget<QRadioButton>({ControlId::optCalculatePay}), Qt::LeftButton);
    ASSERT_TRUE(w.Widget<QLineEdit>({ControlId::txtPay})->isEnabled());
    // Needed because the click on the option has just moved the focus to OK.
    w.Widget<QLineEdit>({ControlId::txtPay})->setFocus(Qt::TabFocusReason);
    // The letter and the comma are refused, the digits and the point pass, so 12.5 remains and the
    // count rises from 2 to 4.
    Type("1a2,.5");
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtPay})->text(), "12.5");
    EXPECT_EQ(Record().txtPay, "12.5");
    EXPECT_EQ(ui.beeps, 4);

    // Pasting would bypass the filter; it is refused like a key.
    QApplication::clipboard()->setText("abc");
    w.Widget<QLineEdit>({ControlId::txtOvertimePay})->setFocus(Qt::TabFocusReason);
    // The paste is refused as a whole with a single beep, not one for each of its three
    // characters.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtOvertimePay})->text(), "");
    EXPECT_EQ(ui.beeps, 5);
}

// Inside nested frames Qt would name an inner frame, and a text box inside a
// frame, after the outer caption.
TEST_F(FrmPrefsTest, FramesReadOutTheirCaptionsAndEveryControlANameOfItsOwn) {
    FrmPrefs& w = Open();
    // Asks Qt for the name a screen reader would be given, which can differ from the text drawn on
    // the widget.
    auto name = [](QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); };
    const char* const captions[] = {"Shift Start", "Lunch Start", "Lunch End", "Shift End"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(name(w.Part<QGroupBox>("fraAMPM", k)), captions[k]);
        EXPECT_EQ(name(w.Widget<QRadioButton>({ControlId::optAM, k})), QString(captions[k]) + " AM");
        EXPECT_EQ(name(w.Widget<QRadioButton>({ControlId::optPM, k})), QString(captions[k]) + " PM");
        EXPECT_EQ(w.Widget<QRadioButton>({ControlId::optAM, k})->text(), "AM");  // the window itself reads as before
    }
    const struct {
        QLineEdit* box;
        QString name;
        QLabel* label;
    } boxes[] = {
        {w.Widget<QLineEdit>({ControlId::txtPay}), "Hourly pay", w.Part<QLabel>("lblPay")},
        {w.Widget<QLineEdit>({ControlId::txtOvertimePay}), "Hourly overtime pay", w.Part<QLabel>("lblOvertimePay")},
        {w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct}), "Minutes to deduct per week", w.Part<QLabel>("Label2")},
        {w.Widget<QLineEdit>({ControlId::txtMaxLogSize}), "Maximum number of log entries (weeks) to save",
         w.Part<QLabel>("Label3")},
    };
    for (const auto& [box, expected, label] : boxes) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
        EXPECT_EQ(read->text(QAccessible::Name), expected);
        // The spoken name alone could be right while the box is tied to the wrong label, so the
        // link is checked too. The list must be known to be non-empty before its first entry is
        // read.
        const auto labels = read->relations(QAccessible::Label);
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.first().first->object(), label);
    }

    std::set<QString> names;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        // Widgets that cannot take the focus, such as plain labels, are left out: they may share
        // words with the control they describe.
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        const QString read = name(widget);
        EXPECT_FALSE(read.isEmpty()) << widget->metaObject()->className();
        // insert reports false for a name already in the set, so two controls that read the same
        // fail here, with the name printed.
        EXPECT_TRUE(names.insert(read).second) << read.toStdString();
    }
}

TEST_F(FrmPrefsTest, ARefusedKeyFlashesTheBox) {
    FrmPrefs& w = Open();
    auto background = [](QWidget* box) { return box->palette().color(QPalette::Base); };
    // Taken before any key, as the colour that an accepted digit must leave alone and that must
    // return after the flash.
    const QColor usual = background(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct}));
    FocusAndSelectAll(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct}));
    Type("5");
    EXPECT_EQ(background(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})), usual);
    Type("x");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_NE(background(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})), usual);
    EXPECT_EQ(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})->text(), "5");
    // Waits with the event loop running, so the timed return of the colour can happen. Ten times
    // the flash length is only an upper limit; the wait ends as soon as the colour is back.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return background(w.Widget<QLineEdit>({ControlId::txtMinutesToDeduct})) == usual; },
                        10 * kRefusalFlashMs));
}

TEST_F(FrmPrefsTest, OkWithABlankEntryKeepsTheWindowOpen) {
    FrmPrefs& w = Open();
    FocusAndSelectAll(w.Widget<QLineEdit>({ControlId::txtMaxLogSize}));
    Key(Qt::Key_Backspace);
    QTest::mouseClick(w.Widget<QPushButton>({ControlId::cmdOK}), Qt::LeftButton);
    // No answer is queued, so the port replies with the box's default button. The program must
    // then leave the window, the record and the folder as they are.
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Blank Fields");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(program->prefs.IsHeld());
    EXPECT_FALSE(fs::exists(folder / kConfigFileName));
}

TEST_F(FrmPrefsTest, EnterInATextBoxPressesCancelAndEscapeCancelsToo) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Enter");
        // Both passes must start from the stored defaults, so a record left by an earlier pass is
        // dropped before the next window opens.
        program->prefs.Discard();
        FrmPrefs& w = Open();
        FocusAndSelectAll(w.Widget<QLineEdit>({ControlId::txtMaxLogSize}));
        Type("2");
        Key(escape ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
        // Qt's own handling of Escape would give Rejected. Accepted shows that the key went
        // through the program's Cancel handling and came back by PrefsUi::Close.
        EXPECT_EQ(w.result(), QDialog::Accepted);  // closed through the port
        EXPECT_FALSE(program->prefs.IsHeld());
        EXPECT_TRUE(ui.asked.empty());
        EXPECT_EQ(Record().txtMaxLogSize, "4");
    }
}

// Each control the table gives the preferences window, at every index of its
// array, has a widget of its own there.
TEST_F(FrmPrefsTest, EveryControlOfTheTableHasAWidgetOfItsOwn) {
    FrmPrefs& w = Open();
    std::set<QWidget*> seen;
    for (const ControlRow& row : kControls) {
        for (int i = 0; i < row.count; ++i) {
            SCOPED_TRACE(std::string(row.name) + "(" + std::to_string(i) + ")");
            QWidget* widget = w.WidgetFor({row.id, i});
            // The table covers the other windows as well; asking this window for one of their
            // controls must give null and not some widget of its own.
            if (row.window != Window::Prefs) {
                EXPECT_EQ(widget, nullptr);
                continue;
            }
            ASSERT_NE(widget, nullptr);
            // A widget already in the set would mean that two controls, or two indexes of one
            // array, share it.
            EXPECT_TRUE(seen.insert(widget).second);
            // By its name, as the window's table has it, it is the same widget.
            EXPECT_EQ(w.Part(row.name, i), widget);
        }
    }
    // Past either end of an array, and by a name the window does not have, there is none.
    for (const Control control : {Control{ControlId::optAM, 4}, Control{ControlId::chkDayOfWeek, kDays},
                                  Control{ControlId::chkDayOfWeek, -1}}) {
        // optAM has indexes 0 to 3 and the days 0 to kDays - 1, so these are the nearest values
        // outside each range.
        EXPECT_EQ(w.WidgetFor(control), nullptr);
    }
    EXPECT_EQ(w.Part("fraAMPM", 4), nullptr);
    // A control of the main window, so the name is real but has no widget here.
    EXPECT_EQ(w.Part("txtComment"), nullptr);
}

}  // namespace
}  // namespace hrk::app
