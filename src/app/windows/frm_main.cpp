#include "app/windows/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QPalette>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#ifndef _WIN32
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <QProcess>
#include <cstdio>
#include <utility>

#include "app/widgets/am_pm_box.h"
#include "app/accessibility/announcer.h"
#include "app/start/event_edge.h"
#include "app/windows/frm_main_table.h"
#include "app/widgets/look.h"
#include "app/start/translation.h"
#include "app/widgets/mask_field.h"
#include "app/widgets/notes_field.h"
#include "app/printing/print_week.h"
#include "app/widgets/refusal_flash.h"
#include "app/widgets/result_box.h"
#include "core/controls.h"
#include "editing/focus_memory.h"
#include "editing/key_dispatch.h"
#include "storage/config_file.h"
#include "storage/corrupt_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "log/failure_messages.h"
#include "week/history_window.h"
#include "week/main_window.h"
#include "week/main_window_commands.h"
#include "week/preferences_window.h"

namespace hrk::app {
namespace {

// Qt hands the window to the X server when its event loop first waits; sent
// now, the server maps the window while the texts are fitted and the week is
// read, before the first drawing.
void SendToDisplayNow() {
#ifndef _WIN32
    // Other platforms (offscreen among them) may answer with no connection.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) xcb_flush(connection);
#endif
}

// The notes keep CR LF between lines, as the session file stores them.
QString FromRecord(const std::string& text) {
    return QString::fromStdString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QChar('\r'), QChar('\n'));
}

void SetTextKeepingCaret(QLineEdit* field, const QString& wanted) {
    if (field->text() == wanted) return;
    const int caret = field->cursorPosition();
    field->setText(wanted);
    field->setCursorPosition(std::min(caret, static_cast<int>(wanted.size())));
}

void SetTextKeepingCaret(QLineEdit* field, const std::string& text) {
    SetTextKeepingCaret(field, QString::fromStdString(text));
}

void SetItalic(QWidget* widget, bool italic) {
    if (widget->font().italic() == italic) return;
    QFont font = widget->font();
    font.setItalic(italic);
    widget->setFont(font);
}

// Shows a text of the sheet in its widget, from the form the sheet keeps it in.
void ShowText(QWidget* widget, std::string& text, TextForm form) {
    // Every control the sheet shows a text in but the notes is a line of text.
    switch (form) {
        case TextForm::AsShown: SetTextKeepingCaret(qobject_cast<QLineEdit*>(widget), text); break;
        // The record keeps the English name, as hrk.ses and the log do.
        case TextForm::DayName: SetTextKeepingCaret(qobject_cast<QLineEdit*>(widget), Tr("Week", text)); break;
        case TextForm::Notes: {
            // Notes from an edited file may break lines with a lone CR or
            // LF; the record takes the CR LF form the widget gives back,
            // so the two agree and the length limit counts alike.
            auto* const notes = static_cast<NotesField*>(widget);
            if (ToRecord(notes->toPlainText()) != text) {
                // Longer only through that CR LF form: the end goes, the
                // rest is kept rather than lost at the next start.
                notes->setPlainText(CutToRecordLength(FromRecord(text), notes->maxLength));
                text = ToRecord(notes->toPlainText());
            }
            break;
        }
    }
}

// A key handler refuses a key with a beep; the field flashes with it.
class RefusalWatch {
public:
    RefusalWatch(FrmMain& window, QWidget* field) : window_(window), field_(field), beeps_(window.ui().BeepCount()) {}
    ~RefusalWatch() {
        if (window_.ui().BeepCount() > beeps_ && !window_.HasEnded()) FlashRefusal(field_);
    }
    RefusalWatch(const RefusalWatch&) = delete;
    RefusalWatch& operator=(const RefusalWatch&) = delete;

private:
    FrmMain& window_;
    QPointer<QWidget> field_;
    int beeps_;
};

// Calls visit(shown part, record part) for each part of the sheet that the
// widget of `control` shows (what FrmMain::RefreshControl reads), taking the
// parts of two sheets alike.
template <typename Visit>
void ForEachShownPart(WeekSheet& shown, const WeekSheet& record, Control control, Visit&& visit) {
    const ShownParts<WeekSheet> a = PartsShown(shown, control);
    const ShownParts<const WeekSheet> b = PartsShown(record, control);
    if (a.text) visit(*a.text, *b.text);
    if (a.selector) visit(*a.selector, *b.selector);
    if (a.enabled) visit(*a.enabled, *b.enabled);
    if (a.italic) visit(*a.italic, *b.italic);
    if (a.captionEnabled) visit(*a.captionEnabled, *b.captionEnabled);
}

// The one caption the sheet switches is the overtime's, lblOvertime.
static_assert(
    [] {
        for (const ControlRow& row : kControls) {
            if (row.captionEnabled && row.id != ControlId::txtOvertime) return false;
        }
        return true;
    }(),
    "the refresh switches lblOvertime alone: another caption the sheet switches needs its widget kept for it");

}  // namespace

FrmMain::FrmMain(const std::filesystem::path& folder) : ui_(*this), program_(ui_, handlers_) {
    program_.folder = folder;
    setWindowTitle(QStringLiteral("Chronoweekhourreckoner"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildWidgets();
    BuildMenus();
    SetTabOrder();
    Wire();
    SetCalculateIsDefault(true);
    connect(&autosaveTimer_.timer, &QTimer::timeout, this, [this] { AutosavePauseEnded(); });
    // The widgets show the records from Start() on, once a week is there.
}

FrmMain::~FrmMain() {
    // A viewer's starter still running (xdg-open waits for some viewers) is
    // ended; the viewer itself stays open.
    for (QProcess* starter : findChildren<QProcess*>()) {
        starter->disconnect();
        starter->kill();
        starter->waitForFinished(1000);
    }
}

namespace {

using main_table::Element;
using main_table::Kind;
using main_table::Type;

}  // namespace

// What every element of the window is made with: the twips, the faces and
// the palette of the green boxes, each worked out once.
struct FrmMain::Look {
    explicit Look(QWidget* window)
        : twips(window),
          plain(FontOf(Face::Sans, 8.25)),
          bold(FontOf(Face::Sans, 8.25, true)),
          result(FontOf(Face::Sans, 9.75, true)),
          total(FontOf(Face::Sans, 12, true)),
          // A label gets the room its place leaves it (width in twips, lines
          // of text) rather than measuring its text: measuring two dozen
          // captions is a good part of the window's start. Only a face wider
          // than the one the window was drawn with makes a caption smaller.
          lineHeight(QFontMetrics(bold).lineSpacing() + 1),
          greenBox(window->palette()) {
        // A palette, not a style sheet: a style sheet gives every box an engine of its own.
        greenBox.setColor(QPalette::Base, kPaleGreen);
        greenBox.setColor(QPalette::Text, Qt::black);  // readable on pale green under a dark desktop theme too
    }

    const QFont* FontFor(Type type) const {
        switch (type) {
            case Type::Plain: return &plain;
            case Type::Bold: return &bold;
            case Type::Result: return &result;
            case Type::Total: return &total;
            case Type::Inherited: break;
        }
        return nullptr;
    }

    QRect Room(const Element& e) const {
        const int left = twips.X(e.at.left);
        const int width = twips.X(e.at.left + e.at.width) - left;
        switch (e.kind) {
            case Kind::RowCaption: return {left, twips.X(e.at.top) + 2, width, lineHeight * e.lines};
            case Kind::DayCaption: return {left, twips.X(e.at.top), width, lineHeight};
            default: return twips.Rect(e.at.left, e.at.top, e.at.width, e.at.height);
        }
    }

    const Twips twips;
    const QFont plain;
    const QFont bold;
    const QFont result;
    const QFont total;
    const int lineHeight;
    QPalette greenBox;
};

void FrmMain::BuildWidgets() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    const Look look(this);
    // The client area holds every control with a small margin to the right
    // and below; the menu bar sits above it.
    central->setFixedSize(look.twips.Size(9375, 6270));
    setFont(look.plain);
    // The masks and lists inherit the fixed-width face from the client area:
    // setting a font on each list afterwards would make Qt build its drop-down
    // there and then, 28 times over at every start.
    central->setFont(FontOf(Face::Fixed, 9));

    std::array<QWidget*, main_table::kElementCount> built{};
    for (std::size_t i = 0; i < built.size(); ++i) built[i] = Build(main_table::kElements[i], look);
    LabelFields(built);
}

QWidget* FrmMain::New(const Element& e, const Look& look) {
    QWidget* const central = centralWidget();
    QWidget* widget = nullptr;
    switch (e.kind) {
        case Kind::RowCaption:
        case Kind::DayCaption:
        case Kind::Caption: {
            auto* label = new QLabel(Tr("MainWindow", e.caption), central);
            if (e.kind != Kind::DayCaption) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (e.lines > 1) label->setWordWrap(true);
            widget = label;
            break;
        }
        case Kind::Clock:
        case Kind::Mask: {
            auto* field = new MaskField(central);
            field->setMaxLength(e.maxLength);
            if (e.kind == Kind::Clock) field->blankText = Text(kBlankClock);
            widget = field;
            break;
        }
        case Kind::Selector: {
            auto* combo = new AmPmBox(central);
            combo->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
            combo->setCurrentIndex(-1);
            combo->setEditable(false);
            // The wheel over a list the user is not in must not change a time.
            combo->setFocusPolicy(Qt::StrongFocus);
            widget = combo;
            break;
        }
        case Kind::Result: {
            auto* box = new ResultBox(central);
            box->setPalette(look.greenBox);
            widget = box;
            break;
        }
        case Kind::Notes: {
            widget = new NotesField(central);
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(Tr("MainWindow", e.caption), central);
            button->setAutoDefault(true);
            widget = button;
            break;
        }
    }
    return widget;
}

QWidget* FrmMain::Build(const Element& e, const Look& look) {
    QWidget* const widget = New(e, look);
    if (const QFont* font = look.FontFor(e.type)) widget->setFont(*font);
    widget->setGeometry(look.Room(e));
    if (e.kind == Kind::RowCaption && e.at.height > 0) {
        const int top = look.twips.Y(e.at.top);
        CentreCaptionOnRow(static_cast<QLabel*>(widget), top, look.twips.Y(e.at.top + e.at.height) - top);
    }
    if (!e.set.empty()) JoinCaptionSet(widget, e.set);
    if (!e.tip.empty()) widget->setToolTip(Tr("MainWindow", e.tip));
    if (!e.accessible.empty()) {
        widget->setAccessibleName(e.namedAfterDay ? QStringLiteral("%1 %2").arg(Tr("Week", hrk::lblDay[e.index]),
                                                                                Tr("MainWindow", e.accessible))
                                                  : Tr("MainWindow", e.accessible));
    }
    // The tool tips of the date and overtime fields stay part of what is read out.
    if (!e.hint.empty()) {
        widget->setAccessibleDescription(e.tip.empty()
                                             ? Tr("MainWindow", e.hint)
                                             : Tr("MainWindow", e.tip) + QLatin1Char(' ') + Tr("MainWindow", e.hint));
    }
    Keep(e, widget);
    return widget;
}

void FrmMain::Keep(const Element& e, QWidget* widget) {
    if (main_table::IsCaption(e.kind)) {
        if (e.kind == Kind::DayCaption) lblDay[e.index] = static_cast<QLabel*>(widget);
        if (e.name == "lblOvertime") lblOvertime = static_cast<QLabel*>(widget);
        return;
    }
    widgets_.Keep({e.id, e.index}, widget);
}

void FrmMain::LabelFields(const std::array<QWidget*, main_table::kElementCount>& built) {
    // A caption that labels one field is its label for a screen reader too.
    for (std::size_t i = 0; i < built.size(); ++i) {
        const std::string_view field = main_table::kElements[i].labels;
        if (field.empty()) continue;
        for (std::size_t j = 0; j < built.size(); ++j) {
            if (main_table::kElements[j].name == field) static_cast<QLabel*>(built[i])->setBuddy(built[j]);
        }
    }
}

void FrmMain::FitTexts() {
    // Every caption in the room its place leaves it.
    for (QLabel* caption : centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) FitCaption(caption);
    for (QPushButton* button :
         {Button(ControlId::cmdCalculate), Button(ControlId::cmdClearAll), Button(ControlId::cmdExit)})
        FitCaption(button);
    FitCaptionSets(centralWidget());
    // The widest text each box shows, in either display format: a face wider
    // than the one the window was drawn with gets a smaller size there.
    for (MaskField* field : {Mask(ControlId::txtWeekStart), Mask(ControlId::txtWeekEnd)})
        FitFieldText(field, {QStringLiteral("00/00/0000")});
    FitFieldText(Mask(ControlId::txtOvertime), {QStringLiteral("00 h, 00 m")});
    for (int d = 0; d < kDays; ++d)
        FitFieldText(Result(ControlId::txtHoursWorked, d),
                     {QStringLiteral("00.00 hrs."), QStringLiteral("00 h, 00 m")});
    FitFieldText(Result(ControlId::txtTotalHoursWorked),
                 {QStringLiteral("000.00 hrs."), QStringLiteral("000 h, 00 m")});
    FitFieldText(Result(ControlId::txtPayEarned),
                 {QStringLiteral("00000.00"), QString::fromLatin1(kNoPay.data(), kNoPay.size())});
    QStringList dayNames;
    for (const std::string_view day : hrk::lblDay) dayNames << Tr("Week", day);
    for (int i = 0; i < 2; ++i) FitFieldText(Result(ControlId::txtDayOfWeek, i), dayNames);
    // The clock fields and lists share the client area's face: one field
    // measures for all of them.
    FitFieldText(ClockField(0, 0), {QStringLiteral("--:--")});
    if (ClockField(0, 0)->font() != centralWidget()->font()) centralWidget()->setFont(ClockField(0, 0)->font());
}

void FrmMain::BuildMenus() {
    QMenu* menu = nullptr;
    for (const main_table::MenuEntry& entry : main_table::kMenu) {
        if (!menu || menu->title() != Tr("MainWindow", entry.menu))
            menu = menuBar()->addMenu(Tr("MainWindow", entry.menu));
        if (entry.separatorBefore) menu->addSeparator();
        QAction* action = menu->addAction(Tr("MainWindow", entry.caption));
        if (entry.shortcut != 0) {
            action->setShortcut(QKeySequence(entry.shortcut));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        actions_[static_cast<std::size_t>(entry.item)] = action;
    }
    // The menu bar's height joins the client area's.
    centralWidget()->adjustSize();
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
}

void FrmMain::SetTabOrder() {
    std::vector<QWidget*> order;
    for (int d = 0; d < kDays; ++d) {
        for (int k = 0; k < 4; ++k) {
            order.push_back(ClockField(k, d));
            order.push_back(Selector(k, d));
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Button(ControlId::cmdCalculate), Button(ControlId::cmdClearAll),
                                                      Button(ControlId::cmdExit), Notes(), Mask(ControlId::txtOvertime),
                                                      Mask(ControlId::txtWeekStart), Mask(ControlId::txtWeekEnd)}) {
        order.push_back(w);
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void FrmMain::Wire() {
    WireFields();
    WireCommands();
    // A message box cannot be answered during a logout: the week is saved
    // and the program ends without asking.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { EndWithoutAsking(); });
}

void FrmMain::WireMask(MaskField* field, Control control) {
    // Every mask hands its character keys to its editor through the one
    // dispatch the editing tests drive, and Enter to the default button.
    field->installEventFilter(this);
    connect(field, &MaskField::characterTyped, this, [this, field, control](int code) {
        const RefusalWatch watch(*this, field);
        Run([&] {
            int key = code;
            ControlKeyPress(program_, control, key);
        });
    });
    connect(field, &MaskField::enterPressed, this, [this] {
        if (calculateIsDefault_) Button(ControlId::cmdCalculate)->click();
    });
}

void FrmMain::WireFields() {
    for (int k = 0; k < 4; ++k) {
        for (int d = 0; d < kDays; ++d) {
            WireMask(ClockField(k, d), ClockControl(kEntryKinds[k], d));
            QComboBox* combo = Selector(k, d);
            combo->installEventFilter(this);
            connect(combo, &QComboBox::activated, this, [this, k, d, combo](int index) {
                if (refreshing_) return;
                // Said before the focus moves on, which it does at once.
                Announce(combo, combo->itemText(index));
                Run([&] { SetSelector(program_, kEntryKinds[k], d, index); });
            });
        }
    }
    for (int d = 0; d < kDays; ++d) {
        connect(Result(ControlId::txtHoursWorked, d), &ResultBox::clicked, this,
                [this, d] { Run([&] { txtHoursWorked_Click(program_, d); }); });
    }
    connect(Result(ControlId::txtTotalHoursWorked), &ResultBox::clicked, this,
            [this] { Run([&] { txtTotalHoursWorked_Click(program_); }); });

    WireMask(Mask(ControlId::txtWeekStart), {ControlId::txtWeekStart, 0});
    WireMask(Mask(ControlId::txtWeekEnd), {ControlId::txtWeekEnd, 0});
    WireMask(Mask(ControlId::txtOvertime), {ControlId::txtOvertime, 0});
    connect(Notes(), &NotesField::clicked, this, [this] { Run([&] { txtComment_Click(program_); }); });
    connect(Notes(), &NotesField::enterPressed, this, [this] { Button(ControlId::cmdCalculate)->click(); });
    connect(Notes(), &NotesField::refused, this, [this] {
        program_.ui.Beep();
        FlashRefusal(Notes());
    });
    connect(Notes(), &QPlainTextEdit::textChanged, this, [this] { CommentEdited(); });
}

void FrmMain::WireCommands() {
    connect(Button(ControlId::cmdCalculate), &QPushButton::clicked, this, [this] {
        const int asked = ui().AskCount();
        Run([&] { cmdCalculate_Click(program_); });
        // A warning is read out as it comes; a calculation without one would
        // pass in silence, the focus staying where it was.
        if (ui().AskCount() != asked || HasEnded()) return;
        QList<const QLineEdit*> results{Result(ControlId::txtTotalHoursWorked)};
        if (Result(ControlId::txtPayEarned)->text() != QString::fromLatin1(kNoPay.data(), kNoPay.size()))
            results << Result(ControlId::txtPayEarned);
        AnnounceFields(results);
    });
    connect(Button(ControlId::cmdClearAll), &QPushButton::clicked, this,
            [this] { Run([&] { cmdClearAll_Click(program_); }); });
    connect(Button(ControlId::cmdExit), &QPushButton::clicked, this, [this] { Run([&] { cmdExit_Click(program_); }); });
    connect(Action(MenuItem::mnuView), &QAction::triggered, this, [this] { Run([&] { mnuView_Click(program_); }); });
    connect(Action(MenuItem::mnuHistory), &QAction::triggered, this,
            [this] { Run([&] { mnuHistory_Click(program_); }); });
    connect(Action(MenuItem::mnuPrint), &QAction::triggered, this, [this] { Run([&] { mnuPrint_Click(program_); }); });
    // The hand-ins' dialogs open over this window; a desk lasts one handler.
    for (const auto& [item, handler] : {std::pair{MenuItem::mnuCopyWeek, &mnuCopyWeek_Click},
                                        std::pair{MenuItem::mnuPrintWeek, &mnuPrintWeek_Click},
                                        std::pair{MenuItem::mnuExportCsv, &mnuExportCsv_Click},
                                        std::pair{MenuItem::mnuExportWorkbook, &mnuExportWorkbook_Click}}) {
        connect(Action(item), &QAction::triggered, this, [this, handler = handler] {
            Run([&] {
                QtHandInDesk desk(this);
                handler(program_, desk);
            });
        });
    }
    connect(Action(MenuItem::mnuPrefs), &QAction::triggered, this, [this] { Run([&] { mnuPrefs_Click(program_); }); });
    connect(Action(MenuItem::mnuReset), &QAction::triggered, this, [this] { Run([&] { mnuReset_Click(program_); }); });
    connect(Action(MenuItem::mnuReadMe), &QAction::triggered, this,
            [this] { Run([&] { mnuReadMe_Click(program_); }); });
    connect(Action(MenuItem::mnuAbout), &QAction::triggered, this, [this] { Run([&] { mnuAbout_Click(program_); }); });
}

void FrmMain::CommentEdited() {
    if (refreshing_) return;
    AtEdge(
        [&] {
            program_.sheet.txtComment = ToRecord(Notes()->toPlainText());
            autosave_.SheetMayHaveChanged();
        },
        [&](const std::string& reason) { TellInterrupted(reason); });
}

bool FrmMain::Start() {
    // Placed before it is shown, so that the window goes up where it stays:
    // moved once mapped, it could be seen to jump. The desktop adds its
    // frame only after the window is mapped, so waiting for the show would
    // not make the centring any truer.
    CentreOnScreen(this);
    show();
    SendToDisplayNow();
    // Measuring the texts loads fonts and lays text out: done while the
    // window goes up, before its first drawing, which shows them fitted.
    FitTexts();
    Run([&] { Form_Load(program_); });
    // What is on screen now is what the start found: nothing to save yet.
    if (!ended_ && !closed_) autosave_.Begin();
    return !ended_;
}

void FrmMain::Run(const std::function<void()>& handler) {
    if (ended_) return;
    const bool outermost = !autosave_.HandlerRunning();
    autosave_.HandlerStarted();
    AtEdge(
        [&] {
            try {
                handler();
            } catch (const CorruptFile& corrupt) {
                EndForCorruptFile(corrupt);
                return;
            }
            if (!closed_) RefreshChanged();
        },
        [&](const std::string& reason) {
            // The sheet goes back to where the handler found it, so that no
            // half-way sheet is shown or saved; the window stays with it.
            if (outermost && !closed_ && !ended_) program_.sheet = autosave_.WholeSheet();
            if (!closed_) Refresh();
            TellInterrupted(reason);
        });
    // The end looks at the sheet for a save to come; what stops it there
    // leaves the week unsaved, and is told as a failed save, as at the pause.
    AtEdge([&] { autosave_.HandlerEnded(); },
           [&](const std::string& reason) {
               autosave_.Failed(IoResult{false, kSessionFileName, reason});
           });
}

void FrmMain::EndForCorruptFile(const CorruptFile& corrupt) {
    // The reported file is set aside on the way; nothing may write it again.
    autosave_.End();
    ReportCorruptFile(program_, corrupt);
    // The user kept the window open when its week could not be saved.
    if (isVisible()) {
        Refresh();
        autosave_.Resume();
        return;
    }
    ended_ = true;
    QCoreApplication::exit(0);
}

void FrmMain::TellInterrupted(const std::string& reason) {
    std::fprintf(stderr, "chronoweekhourreckoner: %s\n", InterruptedActionLine(reason).c_str());
    // No box once the program is ending from outside.
    program_.ui.Alert(InterruptedActionMessage(reason));
}

void FrmMain::AutosavePauseEnded() {
    // A save that threw is told as the failed save it is.
    AtEdge([&] { autosave_.TimerFired(); },
           [&](const std::string& reason) {
               autosave_.Failed(IoResult{false, kSessionFileName, reason});
           });
}

void FrmMain::TellAutosaveFailure(const Message& message, bool first) {
    if (!first || ending_ || closed_) return;
    Run([&] { program_.ui.Alert(message); });
}

void FrmMain::EndWithoutAsking() {
    if (ending_) return;
    ending_ = true;
    // Whoever ended the program hears from the exit status that the week
    // was lost, as no box can tell the user.
    int status = 0;
    if (!closed_ && !ended_) {
        closed_ = true;
        // The sheet as it stood before a handler that waits in a box now.
        IoResult saved;
        AtEdge([&] { saved = autosave_.SaveAtEnd(); },
               [&](const std::string& reason) {
                   saved = IoResult{false, kSessionFileName, reason};
               });
        if (saved.committed) {
            std::fprintf(stderr, "chronoweekhourreckoner: %s\n", IoFailureLine(saved, true).c_str());
        } else if (!saved) {
            std::fprintf(stderr, "chronoweekhourreckoner: the week has not been saved. %s\n",
                         IoFailureLine(saved, true).c_str());
            status = 1;
        }
    }
    autosave_.End();
    program_.prefs.Discard();
    ended_ = true;
    // Every event loop ends, those of open boxes too; the handlers they
    // return to get the safe answer and show nothing more.
    QCoreApplication::exit(status);
}

void FrmMain::BringToFront() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Whatever closes the window, the week is written to the session file
    // first; only a save that failed, and the user's choice to keep the
    // window, refuse the closing. Saving as the user goes ends here, so that
    // nothing writes hrk.ses again after a reset has deleted it.
    if (!closed_) {
        closed_ = true;
        autosave_.End();
        // A closing that stopped on a failure keeps the window and its week.
        bool mayClose = false;
        AtEdge([&] { mayClose = Form_QueryUnload(program_); },
               [&](const std::string& reason) { TellInterrupted(reason); });
        if (!mayClose) {
            closed_ = false;
            // Kept open after a failed save: the week is still unsaved, and
            // saving as the user goes tries again.
            autosave_.Resume();
            event->ignore();
            return;
        }
    }
    event->accept();
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && calculateIsDefault_) {
        Button(ControlId::cmdCalculate)->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The focus handlers run from here, outside Run.
    bool filtered = false;
    AtEdge([&] { filtered = FilterEvent(watched, event); },
           [&](const std::string& reason) { TellInterrupted(reason); });
    return filtered;
}

bool FrmMain::FilterEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo && !combo->hasFocus()) return true;
    }
    // Qt hands the focus on by itself when the field that has it is switched
    // off; that is no arrival of the user's, and the marker must stay where
    // it was.
    if (event->type() == QEvent::FocusIn && !refreshing_ && focusHandedOn_) {
        // The focus coming back with the window, or from a menu, to where Qt
        // put it is still no arrival; a click, Tab or the program's own move
        // is, and so is any arrival elsewhere.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (returning && watched == focusHandedOn_) return QMainWindow::eventFilter(watched, event);
        focusHandedOn_ = nullptr;
    }
    // The focus handlers only set markers and the default button, which no
    // widget shows, so they need no refresh afterwards.
    if (event->type() == QEvent::FocusIn && !refreshing_) {
        // Only the masks and lists are watched; the handlers of the others' focus do nothing.
        if (const std::optional<Control> control = widgets_.ControlOf(watched)) ControlGotFocus(program_, *control);
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::SetCalculateIsDefault(bool isDefault) {
    calculateIsDefault_ = isDefault;
    Button(ControlId::cmdCalculate)->setDefault(isDefault);
    Notes()->enterRunsDefault = isDefault;
}

QWidget* FrmMain::WidgetFor(Control control) const { return widgets_.At(control); }

MaskField* FrmMain::ClockField(int k, int d) const { return Widget<MaskField>(ClockControl(kEntryKinds[k], d)); }

QComboBox* FrmMain::Selector(int k, int d) const { return Widget<QComboBox>(SelectorControl(kEntryKinds[k], d)); }

MaskField* FrmMain::Mask(ControlId id) const { return Widget<MaskField>({id, 0}); }

ResultBox* FrmMain::Result(ControlId id, int i) const { return Widget<ResultBox>({id, i}); }

QPushButton* FrmMain::Button(ControlId id) const { return Widget<QPushButton>({id, 0}); }

NotesField* FrmMain::Notes() const { return Widget<NotesField>({ControlId::txtComment, 0}); }

std::size_t ControlWidgets::SlotOf(Control control) {
    const auto row = static_cast<std::size_t>(control.id);
    if (row >= kControls.size() || kFirst[row] == kNone) return kNone;
    if (control.index < 0 || control.index >= kControls[row].count) return kNone;
    return kFirst[row] + static_cast<std::size_t>(control.index);
}

QWidget* ControlWidgets::At(Control control) const {
    const std::size_t slot = SlotOf(control);
    return slot == kNone ? nullptr : widgets_[slot];
}

void ControlWidgets::Keep(Control control, QWidget* widget) {
    const std::size_t slot = SlotOf(control);
    if (slot != kNone) widgets_[slot] = widget;
}

std::optional<Control> ControlWidgets::ControlOf(const QObject* widget) const {
    if (!widget) return std::nullopt;
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        if (kFirst[row] == kNone) continue;
        for (int i = 0; i < kControls[row].count; ++i) {
            if (widgets_[kFirst[row] + static_cast<std::size_t>(i)] == widget) return Control{kControls[row].id, i};
        }
    }
    return std::nullopt;
}

void FrmMain::RefreshControl(Control control) {
    QWidget* const widget = WidgetFor(control);
    if (!widget) return;
    const bool wasRefreshing = refreshing_;
    refreshing_ = true;
    WeekSheet& s = program_.sheet;
    const ShownParts<WeekSheet> parts = PartsShown(s, control);
    if (parts.text) ShowText(widget, *parts.text, parts.form);
    if (parts.selector) {
        const AmPmSelector& selector = *parts.selector;
        auto* const combo = static_cast<QComboBox*>(widget);
        if (combo->currentIndex() != selector.ListIndex()) combo->setCurrentIndex(selector.ListIndex());
        SetEnabled(combo, selector.enabled);
        SetItalic(combo, selector.italic);
    }
    if (parts.enabled) SetEnabled(widget, *parts.enabled);
    if (parts.italic) SetItalic(widget, *parts.italic);
    if (parts.captionEnabled) lblOvertime->setEnabled(*parts.captionEnabled);
    ForEachShownPart(shown_, s, control, [](auto& shown, const auto& record) { shown = record; });
    refreshing_ = wasRefreshing;
}

void FrmMain::SetEnabled(QWidget* widget, bool enabled) {
    QWidget* const before = focusWidget();
    widget->setEnabled(enabled);
    // Switching off the widget that has the focus makes Qt hand it on along
    // the tab order, maybe over several widgets switched off next. That is no
    // arrival of the user's: while the window is active the focus events come
    // inside the refresh and run no handler; the widget that ends up with the
    // focus must not take the marker either when the window is active again.
    QWidget* const after = focusWidget();
    if (after != before && after) focusHandedOn_ = after;
}

bool FrmMain::ShowsAsRecorded(Control control) {
    bool alike = true;
    ForEachShownPart(shown_, program_.sheet, control,
                     [&](const auto& shown, const auto& record) { alike = alike && shown == record; });
    return alike;
}

void FrmMain::RefreshEach(bool onlyChanged) {
    auto refresh = [&](Control control) {
        if (!onlyChanged || !ShowsAsRecorded(control)) RefreshControl(control);
    };
    // Day by day, each clock field before its list, then the day's other
    // controls: where Qt hands the focus on from a field switched off
    // depends on the order the fields are switched in.
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) {
            refresh(ClockControl(kind, d));
            refresh(SelectorControl(kind, d));
        }
        for (const ControlRow& row : kControls) {
            if (row.part == EntryPart::None && row.count == kDays && ShowsTheSheet(row)) refresh({row.id, d});
        }
    }
    // Then the week's, in the table's order.
    for (const ControlRow& row : kControls) {
        if (row.part != EntryPart::None || row.count == kDays || !ShowsTheSheet(row)) continue;
        for (int i = 0; i < row.count; ++i) refresh({row.id, i});
    }
}

void FrmMain::Refresh() {
    RefreshEach(false);
    everyWidgetShown_ = true;
}

void FrmMain::RefreshChanged() {
    RefreshEach(everyWidgetShown_);
    everyWidgetShown_ = true;
}

}  // namespace hrk::app
