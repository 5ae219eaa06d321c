/*
 * Builds the preferences dialog from the constexpr table kElements and keeps its widgets in step
 * with the record behind program_.prefs. An edit travels from a widget's signal through Run to a
 * handler or a direct write into the record, and Refresh then copies the whole record back onto
 * the widgets with their signals blocked. Keystrokes take a path of their own: eventFilter sends
 * them to FilterKey or MoveWithinPair before the widget sees them. Construction has a fixed order:
 * widgets first, then tab order, loading, the first Refresh, and the signal connections last.
 * Exceptions caught in Run are stored in the dialog, which then closes, so its opener has to look
 * at them afterwards.
 */
#include "app/windows/frm_prefs.h"

#include <QCheckBox>
#include <QCoreApplication>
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

#include "app/accessibility/announcer.h"
#include "app/windows/frm_prefs_table.h"
#include "app/widgets/look.h"
#include "app/start/translation.h"
#include "app/widgets/refusal_flash.h"
#include "week/preferences_window.h"

namespace hrk::app {
namespace {

using prefs_table::Element;
using prefs_table::Kind;
using prefs_table::Type;

// Blocks the button's own signals, so that showing the record does not come back through Run as if
// the user had clicked. The blocker covers this button alone: when Qt unchecks the other option of
// the same frame, that one still emits toggled(false), which the connections in Wire ignore.
void SetChecked(QAbstractButton* button, bool checked) {
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

// Leaves an equal text untouched, because setText would move the cursor to the end and drop the
// selection. Run refreshes after each typed character, so without this check typing in the middle
// of a field would throw the cursor to its end.
void SetText(QLineEdit* field, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    if (field->text() == wanted) return;
    const QSignalBlocker blocker(field);
    field->setText(wanted);
}

// Option buttons of one pair are one tab stop: the selected one.
void SetPair(QRadioButton* first, QRadioButton* second, OptionPair pair) {
    // The order does not matter for a pair with one option selected: Qt will not uncheck the
    // selected option of an exclusive group directly, but checking the other one unchecks it.
    SetChecked(first, pair.First());
    SetChecked(second, pair.Second());
    // ClickFocus takes an option out of the Tab chain yet leaves it reachable by mouse. The policy
    // has to follow the selection, so it is set again with each Refresh.
    first->setFocusPolicy(pair.First() ? Qt::StrongFocus : Qt::ClickFocus);
    second->setFocusPolicy(pair.Second() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

// The steps depend on each other. BuildWidgets fills the member pointers that SetTabOrder, Refresh
// and Wire dereference, and the font is set before it because Look copies the window's font as its
// base face.
FrmPrefs::FrmPrefs(hrk::Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program_(program) {
    setWindowTitle(QCoreApplication::translate("Preferences", "Preferences"));
    setFont(FontOf(Face::Sans, 8.25));
    // Elements sit at fixed places without a layout, so the window must not be resized. A twip is
    // 1/1440 inch, which makes this about 6.6 by 4.6 inches.
    setFixedSize(Twips(this).Size(9495, 6600));
    BuildWidgets();
    SetTabOrder();
    // Makes sure the record is held before any signal arrives, since Run does nothing without one.
    // This call is outside Run, so whatever it throws leaves the constructor and is not stored in
    // the pending members.
    program_.prefs.Get();
    Refresh();
    // Before the options' own reactions, which move the focus on.
    AnnounceChoices(this);
    Wire();
}

// The faces and twips every element is made with, each worked out once.
struct FrmPrefs::Look {
    // Lives only as long as BuildWidgets runs; Build receives it by reference for each element.
    explicit Look(const QDialog* window)
        : twips(window),
          base(window->font()),
          frameCaption(FontOf(Face::Sans, 9.75, true)),
          smallFrameCaption(FontOf(Face::Sans, 8.25, true)),
          fixed(FontOf(Face::Fixed, 9.75)),
          times(FontOf(Face::Serif, 9.75, true)) {}

    // Returns a reference into this Look, valid while it exists. Base leaves the switch and takes
    // the window's own font.
    const QFont& FontFor(Type type) const {
        switch (type) {
            case Type::FrameCaption: return frameCaption;
            case Type::SmallFrameCaption: return smallFrameCaption;
            case Type::Fixed: return fixed;
            case Type::Times: return times;
            case Type::Base: break;
        }
        return base;
    }

    // Indicators of the platform's style may need more room than the
    // original layout gave; grow around the same centre line.
    void Place(QWidget* widget, const TwipsRect& at) const {
        const QRect r = twips.Rect(at.left, at.top, at.width, at.height);
        int h = r.height();
        int y = r.y();
        // Only options and check boxes draw an indicator beside their caption; push buttons are
        // left at the size the table gives.
        if (qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QPushButton*>(widget)) {
            const int needed = widget->sizeHint().height();
            // With y = 40, h = 13 and needed = 20, y becomes 40 - 7 / 2 = 37 and h becomes 20.
            // Integer division lets the centre shift by at most half a pixel, here from 46.5 to
            // 47.
            if (needed > h) {
                y -= (needed - h) / 2;
                h = needed;
            }
        }
        widget->setGeometry(r.x(), y, r.width(), h);
    }

    const Twips twips;
    const QFont base;
    const QFont frameCaption;
    const QFont smallFrameCaption;
    const QFont fixed;
    const QFont times;
};

// Works in two passes, because a label's row comes before that of the text box it names: when
// lblPay is built, txtPay does not exist yet and Part would return nullptr.
void FrmPrefs::BuildWidgets() {
    const Look look(this);
    for (std::size_t i = 0; i < built_.size(); ++i) {
        const Element& e = prefs_table::kElements[i];
        // The parent's slot is already filled, as the table refuses to compile if a frame comes
        // after what it holds. Row 0 is fraDefaultAMPM in the window itself, row 1 is the first
        // fraAMPM with parent 0, and rows 2 and 3 are its two options with parent 1.
        built_[i] = Build(e, e.parent < 0 ? this : built_[e.parent], look);
        Keep(e, built_[i]);
    }
    // A label that names a text box is its label for a screen reader too.
    for (std::size_t i = 0; i < built_.size(); ++i) {
        const std::string_view box = prefs_table::kElements[i].labels;
        // The cast relies on the table giving labels only to rows of Kind::Label.
        if (!box.empty()) static_cast<QLabel*>(built_[i])->setBuddy(Part(box));
    }
    // Has to wait until all elements exist, because Build joins them to their caption sets one at
    // a time.
    FitCaptionSets(this);
}

// Makes the widget for a row and dresses it. The Qt parent owns the result, so the pointers kept
// in built_ and the named members are never deleted here.
QWidget* FrmPrefs::Build(const Element& e, QWidget* parent, const Look& look) {
    QWidget* widget = nullptr;
    switch (e.kind) {
        case Kind::Frame: widget = new QGroupBox(Tr("Preferences", e.caption), parent); break;
        case Kind::Option:
            widget = new QRadioButton(Tr("Preferences", e.caption), parent);
            // Lets MoveWithinPair see the arrow keys before Qt's own handling does.
            widget->installEventFilter(this);
            break;
        case Kind::Check: widget = new QCheckBox(Tr("Preferences", e.caption), parent); break;
        case Kind::Label: {
            auto* label = new QLabel(Tr("Preferences", e.caption), parent);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case Kind::TextBox: {
            auto* field = new QLineEdit(parent);
            field->setMaxLength(e.maxLength);
            // Only the key filters decide what goes in.
            field->setContextMenuPolicy(Qt::NoContextMenu);
            field->setAcceptDrops(false);
            // Routes the field's key presses to FilterKey and its middle clicks to eventFilter.
            field->installEventFilter(this);
            widget = field;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(Tr("Preferences", e.caption), parent);
            if (e.okIcon) button->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
            widget = button;
            break;
        }
    }
    // The font comes before Place, whose sizeHint depends on it, and before the fitting calls
    // below.
    widget->setFont(look.FontFor(e.type));
    look.Place(widget, e.at);
    if (e.kind == Kind::TextBox) {
        // Fits the text against the longest entry the box takes, written in zeros: a maxLength of
        // 5 gives "00000".
        FitFieldText(static_cast<QLineEdit*>(widget), {QString(e.maxLength, QChar('0'))});
    } else {
        FitCaption(widget);
    }
    if (!e.set.empty()) JoinCaptionSet(widget, e.set);
    // Only the CANCEL row sets this, so Enter pressed in a text box cancels. A row that sets it
    // must be of Kind::Button for the cast to hold.
    if (e.isDefault) static_cast<QPushButton*>(widget)->setDefault(true);
    if (!e.tip.empty()) widget->setToolTip(Tr("Preferences", e.tip));
    if (!e.accessible.empty()) widget->setAccessibleName(Tr("Preferences", e.accessible));
    return widget;
}

// Stores the widget in the typed member that the rest of the class uses. A new control that
// Refresh or Wire touches needs a case here, or its member stays nullptr.
void FrmPrefs::Keep(const Element& e, QWidget* widget) {
    // The two labels are taken by name ahead of the isControl check, so they are kept whether or
    // not the control table lists them.
    if (e.name == "lblPay") lblPay = static_cast<QLabel*>(widget);
    if (e.name == "lblOvertimePay") lblOvertimePay = static_cast<QLabel*>(widget);
    if (!e.isControl) return;
    // These are nullptr when the widget is of another class. A control whose kind changes in the
    // table therefore needs its case and member changed too.
    auto* option = qobject_cast<QRadioButton*>(widget);
    auto* field = qobject_cast<QLineEdit*>(widget);
    switch (e.id) {
        case ControlId::cmdOK: cmdOK = static_cast<QPushButton*>(widget); break;
        case ControlId::cmdCancel: cmdCancel = static_cast<QPushButton*>(widget); break;
        case ControlId::optAM: optAM[e.index] = option; break;
        case ControlId::optPM: optPM[e.index] = option; break;
        case ControlId::optLunchYes: optLunchYes = option; break;
        case ControlId::optLunchNo: optLunchNo = option; break;
        case ControlId::chkDayOfWeek: chkDayOfWeek[e.index] = static_cast<QCheckBox*>(widget); break;
        case ControlId::optDecimalFormat: optDecimalFormat = option; break;
        case ControlId::optHmFormat: optHmFormat = option; break;
        case ControlId::optTwelveHr: optTwelveHr = option; break;
        case ControlId::optTwentyFourHr: optTwentyFourHr = option; break;
        case ControlId::optCalculatePay: optCalculatePay = option; break;
        case ControlId::optDontCalculatePay: optDontCalculatePay = option; break;
        case ControlId::txtPay: txtPay = field; break;
        case ControlId::txtOvertimePay: txtOvertimePay = field; break;
        case ControlId::txtMinutesToDeduct: txtMinutesToDeduct = field; break;
        case ControlId::txtMaxLogSize: txtMaxLogSize = field; break;
        default: break;
    }
}

// Rows are found by name and index together: "optPM" with index 2 is row 9. While BuildWidgets is
// still running, a row not yet built yields nullptr.
QWidget* FrmPrefs::Part(std::string_view name, int index) const {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        const Element& e = prefs_table::kElements[i];
        if (e.name == name && e.index == index) return built_[i];
    }
    return nullptr;
}

// Both options of a pair are listed because either may be the selected one, and Tab passes over
// the one with ClickFocus. A pair's stop can thus move: with optAM[0] selected it follows cmdOK,
// with optPM[0] selected it follows optLunchNo.
void FrmPrefs::SetTabOrder() {
    const QList<QWidget*> order = {optLunchYes,      chkDayOfWeek[0], chkDayOfWeek[1], chkDayOfWeek[2],
                                   chkDayOfWeek[3],  chkDayOfWeek[4], chkDayOfWeek[5], chkDayOfWeek[6],
                                   cmdCancel,        cmdOK,           optAM[0],        optAM[1],
                                   optPM[1],         optAM[2],        optPM[2],        optAM[3],
                                   optPM[3],         optLunchNo,      optPM[0],        optHmFormat,
                                   optDecimalFormat, optTwelveHr,     optTwentyFourHr, txtMinutesToDeduct,
                                   optCalculatePay,  txtPay,          txtOvertimePay,  optDontCalculatePay,
                                   txtMaxLogSize};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmPrefs::Wire() {
    // One change of selection toggles both options of a pair, one on and one off. Acting only on
    // checked runs a single handler, that of the newly selected option.
    auto onSelected = [this](QRadioButton* button, std::function<void()> handler) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) Run(handler);
        });
    };
    for (int k = 0; k < 4; ++k) {
        // k is captured by value, since the handler runs long after the loop has ended.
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

    // The day boxes have no handler of their own; the record takes 1 or 0 directly. The inner
    // lambda may capture by reference because Run calls it before returning.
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
            // The text goes into the record first, as the handler is given only program_ and not
            // the new text.
            program_.prefs.Get().txtMinutesToDeduct = text.toStdString();
            txtMinutesToDeduct_change(program_);
        });
    });

    connect(cmdCancel, &QPushButton::clicked, this, [this] { Run([&] { cmdCancel_Click(program_); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { Run([&] { cmdOK_Click(program_); }); });
}

void FrmPrefs::Run(const std::function<void()>& handler) {
    // Once OK or CANCEL has let the record go, a late signal of a closing
    // window must not load it again.
    if (!program_.prefs.IsHeld()) return;
    try {
        handler();
        // The handler may have let the record go, and Refresh calls Get, which would load it
        // again.
        if (program_.prefs.IsHeld()) Refresh();
    } catch (const CorruptFile& corrupt) {
        pendingCorruptFile = corrupt;
        // Calls the base class's done so as not to pass through reject, which would run the CANCEL
        // handler on a record that is still held.
        QDialog::done(QDialog::Rejected);
        return;
    } catch (...) {
        // Keeps the exception object alive after this block, so that the opener can rethrow it.
        pendingFailure = std::current_exception();
        QDialog::done(QDialog::Rejected);
    }
}

// Copies the whole record each time, so a handler may change any of its fields without saying
// which. Call it only while the record is held, because Get would otherwise load one.
void FrmPrefs::Refresh() {
    const Preferences& p = program_.prefs.Get();
    for (int k = 0; k < 4; ++k) SetPair(optAM[k], optPM[k], p.optAM_optPM[k]);
    SetPair(optLunchYes, optLunchNo, p.optLunchYes_optLunchNo);
    optLunchYes->setEnabled(p.optLunchYesEnabled);
    optLunchNo->setEnabled(p.optLunchNoEnabled);
    for (int d = 0; d < kDays; ++d) {
        // Any value other than 0 shows as checked, though Wire writes only 0 and 1.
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

// The isControl test is needed because id defaults to cmdOK: without it, a search for cmdOK would
// stop at the first row with index 0 that is no control.
QWidget* FrmPrefs::WidgetFor(Control control) const {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        const Element& e = prefs_table::kElements[i];
        if (e.isControl && e.id == control.id && e.index == control.index) return built_[i];
    }
    return nullptr;
}

// While the record is held, the CANCEL handler decides what happens. Once it is gone, a further
// call simply closes the dialog.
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

// Returning true consumes the event, so the widget never sees it; false lets it go on. Only the
// text boxes and options have this filter installed.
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

// Returns true when the key is consumed. Paste is tested ahead of the modifiers, since the rule
// for Ctrl would otherwise let Ctrl+V through to the field.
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
    // Backspace is recognised by its key, because its text is not a printable character and the
    // test below would pass it by without asking a handler.
    if (event->key() == Qt::Key_Backspace) {
        code = kBackspace;
    } else {
        const QString text = event->text();
        if (text.size() != 1 || !text[0].isPrint()) return false;  // navigation and editing keys
        // The handlers work on character codes: the key 7 arrives as 55.
        code = text[0].unicode();
    }
    int key = code;
    // A handler refuses by setting key to 0; with any other value the original event goes on to
    // the field unchanged. At this point the record still holds the text from before the key, and
    // textChanged brings in the new text once the field has inserted it.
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

// These pairs have to match those Refresh passes to SetPair; an option missing here would swallow
// arrow keys without moving.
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

// All four arrows do the same, as a pair has only one other option. Other keys return false and
// keep Qt's normal handling, such as Space to select.
bool FrmPrefs::MoveWithinPair(QRadioButton* button, QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: break;
        default: return false;
    }
    QRadioButton* partner = PartnerOf(button);
    // The arrow is consumed even when there is nowhere to go, so that Qt does not move the focus
    // by its own rules.
    if (!partner || !partner->isEnabled()) return true;
    // An arrow selects the other option, whose reaction then moves the focus
    // on; Qt's own arrow handling would take the focus back to the option.
    partner->setFocus(Qt::TabFocusReason);
    // An option that is already selected only gets the focus, and no handler runs.
    if (!partner->isChecked()) partner->click();
    return true;
}

}  // namespace hrk::app
