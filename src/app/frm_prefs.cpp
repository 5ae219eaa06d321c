/*
 * Shows the preferences held in program_.prefs as a fixed-size dialog and turns what the user does
 * into calls that change that record. The record holds the state and the widgets mirror it: a
 * signal or filtered key goes through Run, the handler changes the record, and Refresh copies the
 * whole record back into the widgets. Refresh blocks the signals of the widget it is setting, so
 * this copying does not start another round. Keys for text fields and option buttons pass through
 * eventFilter first, which can refuse a character or move between the two options of a pair. Once
 * the record has been released, Run ignores whatever still arrives.
 */
#include "app/frm_prefs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>

#include <tuple>

#include "app/look.h"
#include "app/refusal_flash.h"
#include "week/preferences_window.h"

namespace hrk::app {
namespace {

const char* const kTipA =  // the tip of the AM/PM Defaults frame and its four frames
    "You should determine when these times typically occur, before or after noon, and select the "
    "appropriate option.";
const char* const kTipB =  // the tip of the AM and PM options
    "You should determine when these events typically occur, before or after noon, and select the "
    "appropriate option.";
const char* const kTipC = "You should select this option if you EVER take any lunch breaks.";  // the tip of optLunchYes
const char* const kTipD = "You should select this option if you NEVER take any lunch breaks.";  // the tip of optLunchNo
const char* const kTipE =  // the tip of the Days Lunch Break Taken frame and its boxes
    "If you know that you will never take a lunch break on a particular day, uncheck the box for "
    "that day.";
const char* const kTipF =  // the tip of the Wage Calculation frame (Frame2)
    "Here, you can opt in or out of having the program calculate your approximate weekly pay.";
const char* const kTipG =  // the tip of optCalculatePay
    "Select this if you want the program to calculate your approximate pay for the week.";
const char* const kTipH =  // the tip of optDontCalculatePay
    "Select this if you do not want the program to calculate your pay for the week.";
const char* const kTipI =  // the tip of the minutes to deduct and their caption (Label2)
    "If the length of your lunch breaks is fixed every week, you can enter the length here.";
const char* const kTipJ1 =  // the tip of the log size caption (Label3)
    "The n most recent log entries will be saved, n being the number entered here.  Numbers 0 - 59 "
    "are valid.";
const char* const kTipJ2 =  // the tip of the log size field
    "The n most recent log entries will be saved, n being the number entered here.  Numbers 0 to 59 "
    "are valid.";
const char* const kTipK =  // the tip of the two Display Format options
    "Here, you can choose how the calculations will be displayed in the \"Time Worked\" windows.";

// The index k is shared by these captions, the frame positions, the optAM and optPM arrays, the
// record's optAM_optPM and the index given to the click handlers, so a new order here has to be
// made in all of them.
const char* const kAmPmCaptions[4] = {"Shift Start", "Lunch Start", "Lunch End", "Shift End"};
// Positions are in twips, 1440 to the inch, counted from the corner of fraDefaultAMPM. They form a
// grid of two by two: a frame at 240 is 1215 wide and ends at 1455, short of the next one at 1680.
constexpr int kAmPmFrameLeft[4] = {240, 1680, 240, 1680};
constexpr int kAmPmFrameTop[4] = {360, 360, 1560, 1560};
// The letter after an ampersand is the Alt shortcut, so Thursday answers to Alt+U. The letters D,
// T, W, U, F, A and Y here differ from B, N, S, M, L, H, C and O used by the other captions; a
// letter used twice would make Qt step between the controls instead of activating one.
const char* const kDayCaptions[kDays] = {"Mon&day", "&Tuesday",  "&Wednesday", "Th&ursday",
                                         "&Friday", "S&aturday", "Sunda&y"};
// Four boxes stand in the row at 360 and three in the row at 720. Wednesday is given the widest
// box: 2520 plus 1215 ends at 3735, just before Thursday at 3840.
constexpr int kDayLeft[kDays] = {240, 1320, 2520, 3840, 240, 1320, 2520};
constexpr int kDayTop[kDays] = {360, 360, 360, 360, 720, 720, 720};
constexpr int kDayWidth[kDays] = {1095, 1095, 1215, 975, 975, 975, 975};

// Sets a button from the record without emitting its toggled signal. Unblocked, the signal would
// enter Run again from inside Refresh and have the handler treat the record's own value as a new
// choice by the user.
void SetChecked(QAbstractButton* button, bool checked) {
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

// Writes a field from the record without emitting textChanged. Refresh runs after each handled
// keystroke, and setText moves the cursor to the end and drops selection and undo history, so
// equal text is left alone; otherwise typing in the middle of a number would throw the cursor to
// its end.
void SetText(QLineEdit* field, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    if (field->text() == wanted) return;
    const QSignalBlocker blocker(field);
    field->setText(wanted);
}

// Option buttons of one pair are one tab stop: the selected one.
void SetPair(QRadioButton* first, QRadioButton* second, OptionPair pair) {
    // The second button is set after the first because Qt does not let the checked button of an
    // exclusive group be unchecked directly; it gives way when its partner is checked.
    SetChecked(first, pair.First());
    SetChecked(second, pair.Second());
    // StrongFocus takes part in tabbing and ClickFocus does not. With AM selected, Tab stops at AM
    // and skips PM, which can still be clicked. With neither selected, Tab passes the pair by.
    first->setFocusPolicy(pair.First() ? Qt::StrongFocus : Qt::ClickFocus);
    second->setFocusPolicy(pair.Second() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

// The order of these calls matters. The widgets must exist before they are named and chained, the
// record must be loaded before Refresh shows it, and Wire comes last so that filling the widgets
// for the first time reaches no handler.
FrmPrefs::FrmPrefs(hrk::Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program_(program) {
    setWindowTitle(QStringLiteral("Preferences"));
    setFont(FontOf(Face::Sans, 8.25));
    setFixedSize(Twips(this).Size(9495, 6600));
    BuildWidgets();
    NameForScreenReaders();
    SetTabOrder();
    program_.prefs.Get();
    Refresh();
    Wire();
}

void FrmPrefs::BuildWidgets() {
    // This is the font the constructor has just set on the dialog, so setFont has to run before
    // BuildWidgets.
    const QFont base = font();
    const QFont frameCaption = FontOf(Face::Sans, 9.75, true);
    const QFont smallFrameCaption = FontOf(Face::Sans, 8.25, true);
    const QFont fixed = FontOf(Face::Fixed, 9.75);
    const QFont times = FontOf(Face::Serif, 9.75, true);
    const Twips twips(this);

    // Takes twips relative to the widget's parent. The size hint depends on the font, so a widget
    // needs its font before it is placed.
    auto place = [&](QWidget* w, int left, int top, int width, int height) {
        // Indicators of the platform's style may need more room than the
        // original layout gave; grow around the same centre line.
        QRect r = twips.Rect(left, top, width, height);
        int h = r.height();
        int y = r.y();
        // QPushButton also derives from QAbstractButton and is left out here, so the growing
        // applies to option buttons and check boxes.
        if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w)) {
            const int needed = w->sizeHint().height();
            if (needed > h) {
                // Half of the extra height goes above. A button 17 pixels high that needs 21 moves
                // up by 2 and becomes 21 high, which keeps its middle where it was.
                y -= (needed - h) / 2;
                h = needed;
            }
        }
        w->setGeometry(r.x(), y, r.width(), h);
    };
    auto frame = [&](QWidget* parent, const char* caption, const QFont& captionFont, int left, int top, int width,
                     int height, const char* tip) {
        auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
        // Child widgets inherit this font, so the controls inside set their own; without that they
        // would turn bold along with the caption.
        box->setFont(captionFont);
        place(box, left, top, width, height);
        FitCaption(box);
        if (tip) box->setToolTip(QString::fromUtf8(tip));
        return box;
    };
    auto option = [&](QWidget* parent, const char* caption, int left, int top, int width, int height, const char* tip) {
        // Radio buttons with the same parent exclude each other, so each pair must sit in a frame
        // of its own. Placed directly in fraDefaultAMPM, the eight AM and PM buttons would allow
        // one choice among them instead of four.
        auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
        button->setFont(base);
        place(button, left, top, width, height);
        FitCaption(button);
        if (tip) button->setToolTip(QString::fromUtf8(tip));
        // Sends the button's key presses to eventFilter, where MoveWithinPair takes over the arrow
        // keys.
        button->installEventFilter(this);
        return button;
    };
    auto label = [&](QWidget* parent, const char* caption, int left, int top, int width, int height, const char* tip) {
        auto* l = new QLabel(QString::fromUtf8(caption), parent);
        l->setFont(base);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(l, left, top, width, height);
        FitCaption(l);
        if (tip) l->setToolTip(QString::fromUtf8(tip));
        return l;
    };
    auto textBox = [&](QWidget* parent, int left, int top, int width, int height, int maxLength, const char* tip) {
        auto* field = new QLineEdit(parent);
        field->setFont(fixed);
        field->setMaxLength(maxLength);
        place(field, left, top, width, height);
        // A row of zeros as long as the field allows stands for the longest entry, so a limit of 5
        // is measured with 00000.
        FitFieldText(field, {QString(maxLength, QChar('0'))});
        if (tip) field->setToolTip(QString::fromUtf8(tip));
        // Only the key filters decide what goes in.
        field->setContextMenuPolicy(Qt::NoContextMenu);
        // Text dropped with the mouse would enter without a key press and so pass the filters by.
        field->setAcceptDrops(false);
        field->installEventFilter(this);
        return field;
    };

    fraDefaultAMPM = frame(this, "AM/PM Defaults", frameCaption, 240, 240, 3135, 2775, kTipA);
    for (int k = 0; k < 4; ++k) {
        fraAMPM[k] = frame(fraDefaultAMPM, kAmPmCaptions[k], smallFrameCaption, kAmPmFrameLeft[k], kAmPmFrameTop[k],
                           1215, 975, kTipA);
        optAM[k] = option(fraAMPM[k], "AM", 240, 360, 615, 255, kTipB);
        optPM[k] = option(fraAMPM[k], "PM", 240, 600, 615, 255, kTipB);
    }

    fraLunchYesNo = frame(this, "Default Lunch Days", frameCaption, 3840, 240, 5415, 2535, nullptr);
    optLunchYes =
        option(fraLunchYesNo, "I take one or more unpaid lunch &breaks per week.", 240, 360, 4095, 195, kTipC);
    optLunchNo = option(fraLunchYesNo, "I &never take any unpaid lunch breaks.", 240, 600, 3255, 195, kTipD);
    // A frame of its own that lies over the lunch frame, as the layout has it.
    fraDays = frame(this, "Days Lunch Break Taken", smallFrameCaption, 4080, 1320, 4935, 1215, kTipE);
    for (int d = 0; d < kDays; ++d) {
        chkDayOfWeek[d] = new QCheckBox(QString::fromUtf8(kDayCaptions[d]), fraDays);
        chkDayOfWeek[d]->setFont(base);
        chkDayOfWeek[d]->setToolTip(QString::fromUtf8(kTipE));
        place(chkDayOfWeek[d], kDayLeft[d], kDayTop[d], kDayWidth[d], 255);
        FitCaption(chkDayOfWeek[d]);
    }

    Frame2 = frame(this, "Wage Calculation", frameCaption, 240, 3360, 3135, 2055, kTipF);
    optCalculatePay = option(Frame2, "Calculate approximate weekly pay.", 240, 360, 2775, 195, kTipG);
    optDontCalculatePay = option(Frame2, "Don't calculate weekly pay.", 240, 600, 2535, 195, kTipH);
    lblPay = label(Frame2, "Hourly pay:", 240, 1020, 975, 255, "Enter your hourly pay rate.");
    txtPay = textBox(Frame2, 1920, 960, 735, 315, 5, "Enter your hourly pay rate here.");
    lblOvertimePay =
        label(Frame2, "Hourly overtime pay:", 240, 1490, 1575, 255, "Enter your hourly overtime pay rate.");
    txtOvertimePay = textBox(Frame2, 1920, 1440, 735, 315, 5, "Enter your hourly overtime pay rate here.");

    Frame1 = frame(this, "Auto Deduct Lunch", frameCaption, 3840, 3120, 2415, 975, nullptr);
    Label2 = label(Frame1, "Minutes to deduct per week:", 230, 360, 1335, 495, kTipI);
    txtMinutesToDeduct = textBox(Frame1, 1610, 450, 615, 315, 4, kTipI);

    Frame3 = frame(this, "Max Log File Size", frameCaption, 3840, 4440, 2415, 975, nullptr);
    Label3 = label(Frame3, "Max # of entries (weeks) to save:", 240, 345, 1335, 495, kTipJ1);
    txtMaxLogSize = textBox(Frame3, 1850, 360, 375, 315, 2, kTipJ2);

    fraTime = frame(this, "Time Entry Method", frameCaption, 6720, 3120, 2535, 975, nullptr);
    optTwelveHr = option(fraTime, "&Standard (12 hr.)", 240, 360, 1695, 255,
                         "Select this if you want to enter times in 12 hr. format.");
    optTwentyFourHr = option(fraTime, "&Military (24 hr.)", 240, 600, 1455, 255,
                             "Select this if you want to enter times in 24 hr. format.");

    fraFormat = frame(this, "Display Format", frameCaption, 6720, 4440, 2535, 975, nullptr);
    optDecimalFormat = option(fraFormat, "Decima&l (Hours)", 240, 360, 1455, 255, kTipK);
    optHmFormat = option(fraFormat, "&Hours / Minutes", 240, 600, 1455, 255, kTipK);

    Label1 = label(this,
                   "All of these preferences will be applied to the next weekly session with every use "
                   "of the CLEAR ALL button on the main screen.",
                   360, 5760, 5295, 735, nullptr);
    // The label helper has already fitted the caption in the base font, so it is fitted again
    // after the change of font.
    Label1->setFont(times);
    FitCaption(Label1);

    cmdCancel = new QPushButton(QStringLiteral("&CANCEL"), this);
    cmdCancel->setFont(times);
    place(cmdCancel, 6120, 5780, 1455, 615);
    FitCaption(cmdCancel);
    // Enter pressed in a text field or on an option triggers CANCEL. While OK has the focus it
    // takes over as the default, since push buttons in a dialog are auto-default.
    cmdCancel->setDefault(true);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setFont(times);
    cmdOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    place(cmdOK, 7800, 5780, 1455, 615);
    FitCaption(cmdOK);
}

void FrmPrefs::NameForScreenReaders() {
    // Inside nested frames Qt would name each inner frame, and a text box in a
    // frame, after the outer caption; the four option pairs read alike.
    for (int k = 0; k < 4; ++k) {
        const QString caption = QString::fromLatin1(kAmPmCaptions[k]);
        fraAMPM[k]->setAccessibleName(caption);
        // For k = 1 the two options are announced as "Lunch Start AM" and "Lunch Start PM".
        optAM[k]->setAccessibleName(caption + QStringLiteral(" AM"));
        optPM[k]->setAccessibleName(caption + QStringLiteral(" PM"));
    }
    const std::tuple<QLabel*, QLineEdit*, const char*> fields[] = {
        {lblPay, txtPay, "Hourly pay"},
        {lblOvertimePay, txtOvertimePay, "Hourly overtime pay"},
        {Label2, txtMinutesToDeduct, "Minutes to deduct per week"},
        {Label3, txtMaxLogSize, "Maximum number of log entries (weeks) to save"},
    };
    for (const auto& [label, field, name] : fields) {
        label->setBuddy(field);
        field->setAccessibleName(QString::fromLatin1(name));
    }
}

void FrmPrefs::SetTabOrder() {
    // Both options of a pair are in the chain, but SetPair lets Tab stop just at the selected one,
    // so the stop moves with the choice. Shift Start is reached right after OK when AM is
    // selected, and after optLunchNo when PM is.
    const QList<QWidget*> order = {optLunchYes,      chkDayOfWeek[0], chkDayOfWeek[1], chkDayOfWeek[2],
                                   chkDayOfWeek[3],  chkDayOfWeek[4], chkDayOfWeek[5], chkDayOfWeek[6],
                                   cmdCancel,        cmdOK,           optAM[0],        optAM[1],
                                   optPM[1],         optAM[2],        optPM[2],        optAM[3],
                                   optPM[3],         optLunchNo,      optPM[0],        optHmFormat,
                                   optDecimalFormat, optTwelveHr,     optTwentyFourHr, txtMinutesToDeduct,
                                   optCalculatePay,  txtPay,          txtOvertimePay,  optDontCalculatePay,
                                   txtMaxLogSize};
    // Each call places one widget directly after the one before it, so the calls have to run from
    // front to back to build a single chain.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmPrefs::Wire() {
    // The handler is captured by value because the connection outlives this call.
    auto onSelected = [this](QRadioButton* button, std::function<void()> handler) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            // Choosing one option also unchecks its partner, which emits toggled with false.
            // Ignoring that leaves one handler call for each choice, and it matters in Refresh
            // too, where the partner's signals are not blocked while the other button is being
            // set.
            if (checked) Run(handler);
        });
    };
    for (int k = 0; k < 4; ++k) {
        onSelected(optAM[k], [this, k] { optAM_Click(program_, k); });
        onSelected(optPM[k], [this, k] { optPM_Click(program_, k); });
    }
    onSelected(optLunchYes, [this] { optLunchYes_Click(program_); });
    onSelected(optLunchNo, [this] { optLunchNo_Click(program_); });
    onSelected(optDecimalFormat, [this] { optDecimalFormat_Click(program_); });
    onSelected(optHmFormat, [this] { optHmFormat_Click(program_); });
    onSelected(optTwelveHr, [this] { optTwelveHr_Click(program_); });
    onSelected(optTwentyFourHr, [this] { optTwentyFourHr_Click(program_); });
    onSelected(optCalculatePay, [this] { optCalculatePay_Click(program_); });
    onSelected(optDontCalculatePay, [this] { optDontCalculatePay_Click(program_); });

    for (int d = 0; d < kDays; ++d) {
        connect(chkDayOfWeek[d], &QCheckBox::toggled, this,
                [this, d](bool checked) { Run([&] { program_.prefs.Get().chkDayOfWeek[d] = checked ? 1 : 0; }); });
    }
    connect(txtPay, &QLineEdit::textChanged, this,
            [this](const QString& text) { Run([&] { program_.prefs.Get().txtPay = text.toStdString(); }); });
    connect(txtOvertimePay, &QLineEdit::textChanged, this,
            [this](const QString& text) { Run([&] { program_.prefs.Get().txtOvertimePay = text.toStdString(); }); });
    connect(txtMaxLogSize, &QLineEdit::textChanged, this,
            [this](const QString& text) { Run([&] { program_.prefs.Get().txtMaxLogSize = text.toStdString(); }); });
    connect(txtMinutesToDeduct, &QLineEdit::textChanged, this, [this](const QString& text) {
        Run([&] {
            // The text is stored before the reaction runs, so the record already holds the new
            // entry at that point, and the Refresh that follows shows whatever the reaction
            // changed.
            program_.prefs.Get().txtMinutesToDeduct = text.toStdString();
            txtMinutesToDeduct_change(program_);
        });
    });

    connect(cmdCancel, &QPushButton::clicked, this, [this] { Run([&] { cmdCancel_Click(program_); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { Run([&] { cmdOK_Click(program_); }); });
}

// Handlers of this dialog go through here so that three things hold for each of them: it runs
// while the record is held, a CorruptFile does not escape into Qt's event handling, and the
// widgets show the record afterwards.
void FrmPrefs::Run(const std::function<void()>& handler) {
    // Once OK or CANCEL has let the record go, a late signal of a closing
    // window must not load it again.
    if (!program_.prefs.IsHeld()) return;
    try {
        handler();
    } catch (const CorruptFile& corrupt) {
        // The error is kept in a member so that it survives the closing of the dialog. Calling
        // QDialog::done directly goes around the reject override, which would run the CANCEL
        // handler on a record that is still held.
        pendingCorruptFile = corrupt;
        QDialog::done(QDialog::Rejected);
        return;
    }
    // The handler may itself have released the record, as OK and CANCEL do, so it is checked a
    // second time; Refresh calls Get, which would load the record again.
    if (program_.prefs.IsHeld()) Refresh();
}

// Copies the whole record rather than the one field that changed, because a handler may alter or
// disable other controls as well. Repeating it does no more than set the same values. A new
// control needs a line here as well as one in Wire.
void FrmPrefs::Refresh() {
    const Preferences& p = program_.prefs.Get();
    for (int k = 0; k < 4; ++k) SetPair(optAM[k], optPM[k], p.optAM_optPM[k]);
    SetPair(optLunchYes, optLunchNo, p.optLunchYes_optLunchNo);
    optLunchYes->setEnabled(p.optLunchYesEnabled);
    optLunchNo->setEnabled(p.optLunchNoEnabled);
    for (int d = 0; d < kDays; ++d) {
        SetChecked(chkDayOfWeek[d], p.chkDayOfWeek[d] != 0);
        chkDayOfWeek[d]->setEnabled(p.chkDayOfWeekEnabled[d]);
    }
    SetPair(optDecimalFormat, optHmFormat, p.optDecimalFormat_optHmFormat);
    SetPair(optTwelveHr, optTwentyFourHr, p.optTwelveHr_optTwentyFourHr);
    SetPair(optCalculatePay, optDontCalculatePay, p.optCalculatePay_optDontCalculatePay);
    SetText(txtPay, p.txtPay);
    SetText(txtOvertimePay, p.txtOvertimePay);
    SetText(txtMinutesToDeduct, p.txtMinutesToDeduct);
    SetText(txtMaxLogSize, p.txtMaxLogSize);
    txtPay->setEnabled(p.txtPayEnabled);
    lblPay->setEnabled(p.lblPayEnabled);
    txtOvertimePay->setEnabled(p.txtOvertimePayEnabled);
    lblOvertimePay->setEnabled(p.lblOvertimePayEnabled);
}

// Maps a control's identifier to its widget. The index counts for the arrays alone and is ignored
// elsewhere. An index out of range, such as 4 for optAM, or an identifier not listed gives
// nullptr, so the caller must be ready for that.
QWidget* FrmPrefs::WidgetFor(Control control) const {
    const int i = control.index;
    switch (control.id) {
        case ControlId::cmdOK: return cmdOK;
        case ControlId::cmdCancel: return cmdCancel;
        case ControlId::optAM: return i >= 0 && i < 4 ? optAM[i] : nullptr;
        case ControlId::optPM: return i >= 0 && i < 4 ? optPM[i] : nullptr;
        case ControlId::optLunchYes: return optLunchYes;
        case ControlId::optLunchNo: return optLunchNo;
        case ControlId::chkDayOfWeek: return i >= 0 && i < kDays ? chkDayOfWeek[i] : nullptr;
        case ControlId::optDecimalFormat: return optDecimalFormat;
        case ControlId::optHmFormat: return optHmFormat;
        case ControlId::optTwelveHr: return optTwelveHr;
        case ControlId::optTwentyFourHr: return optTwentyFourHr;
        case ControlId::optCalculatePay: return optCalculatePay;
        case ControlId::optDontCalculatePay: return optDontCalculatePay;
        case ControlId::txtPay: return txtPay;
        case ControlId::txtOvertimePay: return txtOvertimePay;
        case ControlId::txtMinutesToDeduct: return txtMinutesToDeduct;
        case ControlId::txtMaxLogSize: return txtMaxLogSize;
        default: return nullptr;
    }
}

// Qt calls this for Escape. While the record is held the request takes the same path as the CANCEL
// button; after its release the dialog closes in Qt's plain way. Without the first test Run would
// ignore the call and the window would stay open.
void FrmPrefs::reject() {
    if (!program_.prefs.IsHeld()) {
        QDialog::reject();
        return;
    }
    Run([&] { cmdCancel_Click(program_); });
}

void FrmPrefs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred when it first opens, once the frame the desktop adds is known.
    if (!centred_) {
        CentreOnScreen(this);
        centred_ = true;
    }
    // Activation can come only from the window's own showing: it is modal, and
    // returning from a message box or another program is no activation here.
    if (!event->spontaneous()) Run([&] { frmPrefs_Form_Activate(program_); });
}

// Sees events before the watched widget does: returning true keeps the event from it, and false
// lets it act as usual.
bool FrmPrefs::eventFilter(QObject* watched, QEvent* event) {
    // A middle click pastes the X11 selection, past the key filters.
    if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && qobject_cast<QLineEdit*>(watched)) {
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto* field = qobject_cast<QLineEdit*>(watched)) return FilterKey(field, key);
        if (auto* button = qobject_cast<QRadioButton*>(watched)) return MoveWithinPair(button, key);
    }
    return QDialog::eventFilter(watched, event);
}

// Decides whether a key reaches the field. It stores nothing itself: an accepted character is
// inserted by the line edit, whose textChanged signal then writes the record.
bool FrmPrefs::FilterKey(QLineEdit* field, QKeyEvent* event) {
    // Pasting would put in what the filters refuse; it counts as a refused key.
    if (event->matches(QKeySequence::Paste)) {
        Run([&] { program_.ui.Beep(); });
        FlashRefusal(field);
        return true;
    }
    // Shortcuts such as select all or copy are no characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    int code = 0;
    // Backspace carries a control character as its text, which the printable test below would pass
    // over, so its code is set by hand to let the filters see it.
    if (event->key() == Qt::Key_Backspace) {
        code = kBackspace;
    } else {
        const QString text = event->text();
        if (text.size() != 1 || !text[0].isPrint()) return false;  // navigation and editing keys
        code = text[0].unicode();
    }
    // The filters receive this variable and set it to 0 to refuse the key. The digit 7 arrives as
    // 55 and goes on to the field if it is still nonzero. A typed zero is 48, so it cannot be
    // mistaken for a refusal. If Run does nothing because the record is gone, the key counts as
    // accepted.
    int key = code;
    Run([&] {
        if (field == txtPay) txtPay_KeyPress(program_, key);
        else if (field == txtOvertimePay) txtOvertimePay_KeyPress(program_, key);
        else if (field == txtMinutesToDeduct) txtMinutesToDeduct_KeyPress(program_, key);
        else txtMaxLogSize_KeyPress(program_, key, field->hasSelectedText());
    });
    // A key the filter let through is still the field's to insert; one it
    // swallowed was refused.
    if (key == 0) FlashRefusal(field);
    return key == 0;
}

// Finds the other option of a pair from either side, and gives nullptr for a button in none of
// them. A new pair must be listed here, or the arrow keys will do nothing on it.
QRadioButton* FrmPrefs::PartnerOf(QRadioButton* button) const {
    const std::array<std::pair<QRadioButton*, QRadioButton*>, 8> pairs = {{
        {optAM[0], optPM[0]},
        {optAM[1], optPM[1]},
        {optAM[2], optPM[2]},
        {optAM[3], optPM[3]},
        {optLunchYes, optLunchNo},
        {optDecimalFormat, optHmFormat},
        {optTwelveHr, optTwentyFourHr},
        {optCalculatePay, optDontCalculatePay},
    }};
    for (const auto& [first, second] : pairs) {
        if (button == first) return second;
        if (button == second) return first;
    }
    return nullptr;
}

// With two options in a pair, each of the four arrows means the same: go to the other one. Other
// keys return false and keep their usual effect.
bool FrmPrefs::MoveWithinPair(QRadioButton* button, QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: break;
        default: return false;
    }
    QRadioButton* partner = PartnerOf(button);
    // The arrow is still consumed when there is nowhere to go, so that Qt's own handling does not
    // move the focus or the selection instead.
    if (!partner || !partner->isEnabled()) return true;
    // An arrow selects the other option, whose reaction then moves the focus
    // on; Qt's own arrow handling would take the focus back to the option.
    partner->setFocus(Qt::TabFocusReason);
    // The click emits toggled, which runs the partner's handler and then Refresh. Pressing Down on
    // optAM[2] thus ends in optPM_Click with index 2. A partner that is already checked just
    // receives the focus.
    if (!partner->isChecked()) partner->click();
    return true;
}

}  // namespace hrk::app
