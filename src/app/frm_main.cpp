#include "app/frm_main.h"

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
#include <xcb/xcb.h>

#include <algorithm>
#include <QProcess>
#include <cstdio>

#include "app/am_pm_box.h"
#include "app/look.h"
#include "app/mask_field.h"
#include "app/notes_field.h"
#include "app/print_week.h"
#include "app/refusal_flash.h"
#include "app/result_box.h"
#include "core/controls.h"
#include "editing/focus_memory.h"
#include "editing/key_dispatch.h"
#include "storage/config_file.h"
#include "storage/corrupt_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "week/main_window.h"
#include "week/main_window_commands.h"
#include "week/preferences_window.h"

namespace hrk::app {
namespace {

constexpr int kFieldLeft[kDays] = {1080, 2760, 4440, 6120, 7800, 1080, 2760};
constexpr int kSelectorLeft[kDays] = {1800, 3480, 5160, 6840, 8520, 1800, 3480};
constexpr int kUpperRows[5] = {600, 960, 1320, 1680, 2040};
constexpr int kLowerRows[5] = {3000, 3360, 3720, 4080, 4440};
constexpr int kMaxComment = 1000;  // characters of the notes as the session file stores them

const char* const kKindNames[4] = {"Shift Start", "Lunch Start", "Lunch End", "Shift End"};

// The row of clockFields and selectors that holds a clock field's or a selector's widgets.
int KindIndex(ControlId id) { return hrk::KindIndex(RowOf(id).kind); }

bool IsClockField(ControlId id) { return RowOf(id).part == EntryPart::Clock; }

bool IsSelector(ControlId id) { return RowOf(id).part == EntryPart::Selector; }

// Qt hands the window to the X server when its event loop first waits; sent
// now, the server maps the window while the texts are fitted and the week is
// read, before the first drawing.
void SendToDisplayNow() {
    // Other platforms (offscreen among them) may answer with no connection.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) xcb_flush(connection);
}

// The notes keep CR LF between lines, as the session file stores them.
QString FromRecord(const std::string& text) {
    return QString::fromStdString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QChar('\r'), QChar('\n'));
}

std::string ToRecord(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    return normalised.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

void SetTextKeepingCaret(QLineEdit* field, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    if (field->text() == wanted) return;
    const int caret = field->cursorPosition();
    field->setText(wanted);
    field->setCursorPosition(std::min(caret, static_cast<int>(wanted.size())));
}

void SetItalic(QWidget* widget, bool italic) {
    if (widget->font().italic() == italic) return;
    QFont font = widget->font();
    font.setItalic(italic);
    widget->setFont(font);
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
    const int i = control.index;
    const ControlRow& row = RowOf(control.id);
    if (row.part == EntryPart::Clock) {
        ClockEntry& a = shown.Entry(row.kind, i);
        const ClockEntry& b = record.Entry(row.kind, i);
        visit(a.text, b.text);
        visit(a.enabled, b.enabled);
        visit(a.italic, b.italic);
        return;
    }
    if (row.part == EntryPart::Selector) {
        visit(shown.Entry(row.kind, i).selector, record.Entry(row.kind, i).selector);
        return;
    }
    switch (control.id) {
        case ControlId::txtHoursWorked: visit(shown.txtHoursWorked[i], record.txtHoursWorked[i]); break;
        case ControlId::txtTotalHoursWorked: visit(shown.txtTotalHoursWorked, record.txtTotalHoursWorked); break;
        case ControlId::txtPayEarned: visit(shown.txtPayEarned, record.txtPayEarned); break;
        case ControlId::txtOvertime:
            visit(shown.txtOvertime, record.txtOvertime);
            visit(shown.txtOvertimeEnabled, record.txtOvertimeEnabled);
            visit(shown.lblOvertimeEnabled, record.lblOvertimeEnabled);
            break;
        case ControlId::txtWeekStart: visit(shown.txtWeekStart, record.txtWeekStart); break;
        case ControlId::txtWeekEnd: visit(shown.txtWeekEnd, record.txtWeekEnd); break;
        case ControlId::txtDayOfWeek: visit(shown.txtDayOfWeek[i], record.txtDayOfWeek[i]); break;
        case ControlId::txtComment: visit(shown.txtComment, record.txtComment); break;
        default: break;
    }
}

}  // namespace

FrmMain::FrmMain(const std::filesystem::path& folder) : ui_(*this), program_(ui_) {
    program_.folder = folder;
    InstallPreferencesLoader(program_);
    InstallSelectorHandlers(program_);
    setWindowTitle(QStringLiteral("Chronoweekhourreckoner"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildWidgets();
    DescribeForScreenReaders();
    BuildMenus();
    SetTabOrder();
    Wire();
    SetCalculateIsDefault(true);
    connect(&autosaveTimer_.timer, &QTimer::timeout, this, [this] { autosave_.TimerFired(); });
    autosave_.onFailure = [this](const IoResult& failure, bool first) {
        std::fprintf(stderr, "chronoweekhourreckoner: %s could not be written: %s\n", failure.file.c_str(),
                     failure.reason.c_str());
        // Told once, not at every pause; the closing tells again.
        if (!first || ending_ || closed_) return;
        Run([&] { program_.ui.Alert(IoFailureMessage(failure, true)); });
    };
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

void FrmMain::BuildWidgets() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    const Twips twips(this);
    auto Px = [&](int t) { return twips.X(t); };
    // The client area holds every control with a small margin to the right
    // and below; the menu bar sits above it.
    central->setFixedSize(twips.Size(9375, 6270));

    setFont(FontOf(Face::Sans, 8.25));
    const QFont plain = FontOf(Face::Sans, 8.25);
    const QFont bold = FontOf(Face::Sans, 8.25, true);
    // The masks and lists inherit the fixed-width face from the client area:
    // setting a font on each list afterwards would make Qt build its drop-down
    // there and then, 28 times over at every start.
    central->setFont(FontOf(Face::Fixed, 9));
    const QFont resultFont = FontOf(Face::Sans, 9.75, true);
    const QFont totalFont = FontOf(Face::Sans, 12, true);

    auto place = [&](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips.Rect(left, top, width, height));
    };
    // A label gets the room its place leaves it (width in twips, lines of
    // text) rather than measuring its text: measuring two dozen captions is a
    // good part of the window's start. Only a face wider than the one the
    // window was drawn with makes a caption smaller.
    const int lineHeight = QFontMetrics(bold).lineSpacing() + 1;
    auto label = [&](const QString& text, int left, int top, bool isBold, const QString& tip, int width,
                     int lines = 1) {
        auto* l = new QLabel(text, central);
        l->setFont(isBold ? bold : plain);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (lines > 1) l->setWordWrap(true);
        l->setGeometry(Px(left), Px(top) + 2, Px(left + width) - Px(left), lineHeight * lines);
        if (!tip.isEmpty()) l->setToolTip(tip);
        return l;
    };
    // A palette, not a style sheet: a style sheet gives every box an engine of its own.
    QPalette greenBox = palette();
    greenBox.setColor(QPalette::Base, kPaleGreen);
    greenBox.setColor(QPalette::Text, Qt::black);  // readable on pale green under a dark desktop theme too

    const QString rowTip = QStringLiteral("Enter all your start/stop times here, including overtime.");
    const QString timeWorkedTip = QStringLiteral("Your calculated times are displayed in this field.");
    // The captions end before the day's fields and result box.
    for (const int* rows : {kUpperRows, kLowerRows}) {
        int i = 0;
        for (const char* caption : {"Shift Start:", "Lunch Start:", "Lunch End:", "Shift End:"}) {
            label(QString::fromLatin1(caption), 120, rows[i++], false, rowTip, 1080 - 120 - 20);
        }
        label(QStringLiteral("Time Worked:"), 120, rows[4], true, timeWorkedTip, 1080 - 120 - 20);
    }

    for (int d = 0; d < kDays; ++d) {
        const bool upper = d < 5;
        const int* rows = upper ? kUpperRows : kLowerRows;
        const int captionTop = upper ? 260 : 2660;
        lblDay[d] = new QLabel(QString::fromLatin1(hrk::lblDay[d].data(), hrk::lblDay[d].size()), central);
        lblDay[d]->setFont(bold);
        lblDay[d]->setGeometry(Px(kFieldLeft[d]), Px(captionTop), Px(kFieldLeft[d] + 1215) - Px(kFieldLeft[d]),
                               lineHeight);
        for (int k = 0; k < 4; ++k) {
            auto* field = new MaskField(central);
            field->setMaxLength(5);
            field->blankText = QString::fromLatin1(kBlankClock.data(), kBlankClock.size());
            // 735 twips wide, the field would reach 15 twips under its list:
            // it ends where the list begins, so that neither is drawn over
            // the other and a key's repaint of the field leaves the list alone.
            place(field, kFieldLeft[d], rows[k], kSelectorLeft[d] - kFieldLeft[d], 315);
            field->setAccessibleName(QStringLiteral("%1 %2").arg(lblDay[d]->text(), kKindNames[k]));
            clockFields[k][d] = field;

            auto* combo = new AmPmBox(central);
            combo->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
            combo->setCurrentIndex(-1);
            combo->setEditable(false);
            // The wheel over a list the user is not in must not change a time.
            combo->setFocusPolicy(Qt::StrongFocus);
            place(combo, kSelectorLeft[d], rows[k], 735, 315);
            combo->setAccessibleName(QStringLiteral("%1 %2 AM or PM").arg(lblDay[d]->text(), kKindNames[k]));
            selectors[k][d] = combo;
        }
        auto* result = new ResultBox(central);
        result->setFont(resultFont);
        result->setPalette(greenBox);
        place(result, kFieldLeft[d], rows[4], 1215, 375);
        result->setToolTip(QStringLiteral("Your calculated times are displayed here."));
        result->setAccessibleName(QStringLiteral("%1 Time Worked").arg(lblDay[d]->text()));
        txtHoursWorked[d] = result;
    }

    // Right-hand area.
    auto* lblComment = label(QStringLiteral("Weekly Notes / Reminders:"), 4695, 2640, false,
                             QStringLiteral("Scribble any quick notes or reminders here."), 4575);
    // Right above the notes: its line ends where they begin.
    lblComment->setGeometry(twips.Rect(4695, 2640, 4575, 2880 - 2640));
    txtComment = new NotesField(central);
    txtComment->maxLength = kMaxComment;
    txtComment->setFont(plain);
    place(txtComment, 4680, 2880, 4575, 1100);
    txtComment->setToolTip(QStringLiteral("Scribble any quick notes or reminders here."));
    txtComment->setAccessibleName(QStringLiteral("Weekly Notes"));

    lblOvertime = new QLabel(QStringLiteral("Proportion of total time to be calculated as overtime:"), central);
    lblOvertime->setFont(plain);
    lblOvertime->setWordWrap(true);
    place(lblOvertime, 4695, 4200, 1560, 615);
    lblOvertime->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOvertime->setToolTip(QStringLiteral("Enter the amount of overtime for the week here."));
    txtOvertime = new MaskField(central);
    txtOvertime->setMaxLength(10);
    place(txtOvertime, 4680, 4850, 1335, 315);
    txtOvertime->setToolTip(QStringLiteral("Enter the amount of overtime for the week here."));
    txtOvertime->setAccessibleName(QStringLiteral("Overtime"));

    label(QStringLiteral("Time Worked This Week:"), 6480, 4200, true,
          QStringLiteral("Your total time for the week is displayed in this field."), 1150, 2);
    txtTotalHoursWorked = new ResultBox(central);
    txtTotalHoursWorked->setFont(totalFont);
    txtTotalHoursWorked->setPalette(greenBox);
    place(txtTotalHoursWorked, 7680, 4200, 1575, 435);
    txtTotalHoursWorked->setToolTip(QStringLiteral("Your total time for the week is displayed here."));
    txtTotalHoursWorked->setAccessibleName(QStringLiteral("Time Worked This Week"));

    label(QStringLiteral("Pay Earned This Week:"), 6480, 4800, true,
          QStringLiteral("Approximate pay earned for the week is displayed here."), 1150, 2);
    txtPayEarned = new ResultBox(central);
    txtPayEarned->setFont(bold);
    txtPayEarned->setPalette(greenBox);
    place(txtPayEarned, 7680, 4800, 1335, 375);
    txtPayEarned->setToolTip(QStringLiteral("Approximate pay earned for the week is displayed here."));
    txtPayEarned->setAccessibleName(QStringLiteral("Pay Earned This Week"));

    // Dates.
    label(QStringLiteral("MM/DD/YYYY"), 1365, 5085, false, {}, 1400);
    label(QStringLiteral("Week Starting:"), 120, 5445, false, QStringLiteral("Enter your starting date here."), 1180);
    label(QStringLiteral("Week Ending:"), 120, 5850, false, QStringLiteral("Enter your ending date here."), 1180);
    const QString dayTip = QStringLiteral("The day of the week based on the date you have entered is displayed here.");
    for (int side = 0; side < 2; ++side) {
        auto* date = new MaskField(central);
        date->setMaxLength(10);
        place(date, 1320, side == 0 ? 5360 : 5780, 1455, 360);
        date->setToolTip(side == 0 ? QStringLiteral("Enter your starting date here.")
                                   : QStringLiteral("Enter your ending date here."));
        date->setAccessibleName(side == 0 ? QStringLiteral("Week Starting") : QStringLiteral("Week Ending"));
        (side == 0 ? txtWeekStart : txtWeekEnd) = date;
        auto* day = new ResultBox(central);
        day->setFont(plain);
        day->setPalette(greenBox);
        place(day, 2800, side == 0 ? 5360 : 5780, 1335, 360);
        day->setToolTip(dayTip);
        day->setAccessibleName(side == 0 ? QStringLiteral("Week Starting Day") : QStringLiteral("Week Ending Day"));
        txtDayOfWeek[side] = day;
    }

    // Buttons.
    auto button = [&](const QString& caption, int left, const QString& tip) {
        auto* b = new QPushButton(caption, central);
        b->setFont(bold);
        b->setAutoDefault(true);
        place(b, left, 5520, 1455, 615);
        b->setToolTip(tip);
        return b;
    };
    cmdCalculate = button(QStringLiteral("&CALCULATE!"), 4680,
                          QStringLiteral("Click here or press the Enter key to do some number crunching!"));
    cmdClearAll = button(QStringLiteral("CLEAR &ALL"), 6240,
                         QStringLiteral("Click here to reset everything in preparation for a new work week."));
    cmdExit =
        button(QStringLiteral("SAVE AND E&XIT"), 7800, QStringLiteral("It's been a long day.  Let's get outta here."));
}

void FrmMain::FitTexts() {
    // Every caption in the room its place leaves it.
    for (QLabel* caption : centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) FitCaption(caption);
    for (QPushButton* button : {cmdCalculate, cmdClearAll, cmdExit}) FitCaption(button);
    // The widest text each box shows, in either display format: a face wider
    // than the one the window was drawn with gets a smaller size there.
    for (MaskField* field : {txtWeekStart, txtWeekEnd}) FitFieldText(field, {QStringLiteral("00/00/0000")});
    FitFieldText(txtOvertime, {QStringLiteral("00 h, 00 m")});
    for (ResultBox* day : txtHoursWorked)
        FitFieldText(day, {QStringLiteral("00.00 hrs."), QStringLiteral("00 h, 00 m")});
    FitFieldText(txtTotalHoursWorked, {QStringLiteral("000.00 hrs."), QStringLiteral("000 h, 00 m")});
    FitFieldText(txtPayEarned, {QStringLiteral("00000.00"), QString::fromLatin1(kNoPay.data(), kNoPay.size())});
    for (ResultBox* day : txtDayOfWeek) FitFieldText(day, {QStringLiteral("Wednesday")});
    // The clock fields and lists share the client area's face: one field
    // measures for all of them.
    FitFieldText(clockFields[0][0], {QStringLiteral("--:--")});
    if (clockFields[0][0]->font() != centralWidget()->font()) centralWidget()->setFont(clockFields[0][0]->font());
}

void FrmMain::DescribeForScreenReaders() {
    // How to type into the masks, for those who cannot see them; the tool
    // tips of the date and overtime fields stay part of what is read out.
    const QString clockHint = QStringLiteral("Four digits, for example 0830; minus clears the field");
    for (const auto& kind : clockFields) {
        for (MaskField* field : kind) field->setAccessibleDescription(clockHint);
    }
    const QString dateHint = QStringLiteral("Eight digits, month, day and year, for example 12212026");
    for (MaskField* date : {txtWeekStart, txtWeekEnd}) {
        date->setAccessibleDescription(date->toolTip() + QLatin1Char(' ') + dateHint);
    }
    txtOvertime->setAccessibleDescription(txtOvertime->toolTip() +
                                          QStringLiteral(" Four digits, hours and minutes, for example 0530"));

    // A caption that labels one field is its label for a screen reader too.
    const std::pair<const char*, QWidget*> captions[] = {
        {"Weekly Notes / Reminders:", txtComment},
        {"Proportion of total time to be calculated as overtime:", txtOvertime},
        {"Time Worked This Week:", txtTotalHoursWorked},
        {"Pay Earned This Week:", txtPayEarned},
        {"Week Starting:", txtWeekStart},
        {"Week Ending:", txtWeekEnd},
    };
    const QList<QLabel*> labels = centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const auto& [caption, field] : captions) {
        for (QLabel* label : labels) {
            if (label->text() == QLatin1String(caption)) label->setBuddy(field);
        }
    }
}

void FrmMain::BuildMenus() {
    QMenu* timeLog = menuBar()->addMenu(QStringLiteral("&Time Log"));
    mnuView = timeLog->addAction(QStringLiteral("&View Log"));
    mnuView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuPrint = timeLog->addAction(QStringLiteral("&Clear Log..."));
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    timeLog->addSeparator();
    mnuCopyWeek = timeLog->addAction(QStringLiteral("Copy &Week"));
    mnuCopyWeek->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mnuPrintWeek = timeLog->addAction(QStringLiteral("&Print Week..."));
    mnuPrintWeek->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuExportCsv = timeLog->addAction(QStringLiteral("&Export Log as CSV..."));
    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    mnuPrefs = settings->addAction(QStringLiteral("&Preferences..."));
    mnuReset = settings->addAction(QStringLiteral("&Reset to Defaults..."));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuReadMe = help->addAction(QStringLiteral("&Read Me"));
    help->addSeparator();
    mnuAbout = help->addAction(QStringLiteral("&About"));
    for (QAction* action : {mnuView, mnuPrint, mnuCopyWeek, mnuPrintWeek})
        action->setShortcutContext(Qt::WindowShortcut);
    // The menu bar's height joins the client area's.
    centralWidget()->adjustSize();
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
}

void FrmMain::SetTabOrder() {
    std::vector<QWidget*> order;
    for (int d = 0; d < kDays; ++d) {
        for (int k = 0; k < 4; ++k) {
            order.push_back(clockFields[k][d]);
            order.push_back(selectors[k][d]);
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCalculate, cmdClearAll, cmdExit, txtComment, txtOvertime,
                                                      txtWeekStart, txtWeekEnd}) {
        order.push_back(w);
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void FrmMain::Wire() {
    // Every mask hands its character keys to its editor through the one
    // dispatch the editing tests drive, and Enter to the default button.
    auto wireMask = [this](MaskField* field, Control control) {
        field->installEventFilter(this);
        connect(field, &MaskField::characterTyped, this, [this, field, control](int code) {
            const RefusalWatch watch(*this, field);
            Run([&] {
                int key = code;
                ControlKeyPress(program_, control, key);
            });
        });
        connect(field, &MaskField::enterPressed, this, [this] {
            if (calculateIsDefault_) cmdCalculate->click();
        });
    };
    for (int k = 0; k < 4; ++k) {
        for (int d = 0; d < kDays; ++d) {
            wireMask(clockFields[k][d], ClockControl(kEntryKinds[k], d));
            QComboBox* combo = selectors[k][d];
            combo->installEventFilter(this);
            connect(combo, &QComboBox::activated, this, [this, k, d](int index) {
                if (refreshing_) return;
                Run([&] { SetSelector(program_, kEntryKinds[k], d, index); });
            });
        }
    }
    for (int d = 0; d < kDays; ++d) {
        connect(txtHoursWorked[d], &ResultBox::clicked, this,
                [this, d] { Run([&] { txtHoursWorked_Click(program_, d); }); });
    }
    connect(txtTotalHoursWorked, &ResultBox::clicked, this,
            [this] { Run([&] { txtTotalHoursWorked_Click(program_); }); });

    wireMask(txtWeekStart, {ControlId::txtWeekStart, 0});
    wireMask(txtWeekEnd, {ControlId::txtWeekEnd, 0});
    wireMask(txtOvertime, {ControlId::txtOvertime, 0});
    connect(txtComment, &NotesField::clicked, this, [this] { Run([&] { txtComment_Click(program_); }); });
    connect(txtComment, &NotesField::enterPressed, this, [this] { cmdCalculate->click(); });
    connect(txtComment, &NotesField::refused, this, [this] {
        program_.ui.Beep();
        FlashRefusal(txtComment);
    });
    connect(txtComment, &QPlainTextEdit::textChanged, this, [this] { CommentEdited(); });

    connect(cmdCalculate, &QPushButton::clicked, this, [this] { Run([&] { cmdCalculate_Click(program_); }); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { Run([&] { cmdClearAll_Click(program_); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Run([&] { cmdExit_Click(program_); }); });
    connect(mnuView, &QAction::triggered, this, [this] { Run([&] { mnuView_Click(program_); }); });
    connect(mnuPrint, &QAction::triggered, this, [this] { Run([&] { mnuPrint_Click(program_); }); });
    connect(mnuCopyWeek, &QAction::triggered, this, [this] { Run([&] { mnuCopyWeek_Click(program_); }); });
    connect(mnuPrintWeek, &QAction::triggered, this, [this] { Run([&] { mnuPrintWeek_Click(program_, this); }); });
    connect(mnuExportCsv, &QAction::triggered, this, [this] { Run([&] { mnuExportCsv_Click(program_, this); }); });
    connect(mnuPrefs, &QAction::triggered, this, [this] { Run([&] { mnuPrefs_Click(program_); }); });
    connect(mnuReset, &QAction::triggered, this, [this] { Run([&] { mnuReset_Click(program_); }); });
    connect(mnuReadMe, &QAction::triggered, this, [this] { Run([&] { mnuReadMe_Click(program_); }); });
    connect(mnuAbout, &QAction::triggered, this, [this] { Run([&] { mnuAbout_Click(program_); }); });

    // A message box cannot be answered during a logout: the week is saved
    // and the program ends without asking.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { EndWithoutAsking(); });
}

void FrmMain::CommentEdited() {
    if (refreshing_) return;
    program_.sheet.txtComment = ToRecord(txtComment->toPlainText());
    autosave_.SheetMayHaveChanged();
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
    autosave_.HandlerStarted();
    try {
        handler();
    } catch (const CorruptFile& corrupt) {
        // The reported file is set aside on the way; nothing may write it again.
        autosave_.End();
        ReportCorruptFile(program_, corrupt);
        // The user kept the window open when its week could not be saved.
        if (isVisible()) {
            Refresh();
            autosave_.Resume();
            autosave_.HandlerEnded();
            return;
        }
        ended_ = true;
        autosave_.HandlerEnded();
        QCoreApplication::exit(0);
        return;
    }
    if (!closed_) RefreshChanged();
    autosave_.HandlerEnded();
}

void FrmMain::EndWithoutAsking() {
    if (ending_) return;
    ending_ = true;
    if (!closed_ && !ended_) {
        closed_ = true;
        const IoResult saved = autosave_.SaveNow();
        if (!saved) {
            std::fprintf(stderr, "chronoweekhourreckoner: the week has not been saved. %s\n",
                         IoFailureLine(saved, true).c_str());
        }
    }
    autosave_.End();
    program_.prefs.Discard();
    ended_ = true;
    // Every event loop ends, those of open boxes too; the handlers they
    // return to get the safe answer and show nothing more.
    QCoreApplication::exit(0);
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
        if (!Form_QueryUnload(program_)) {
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
        cmdCalculate->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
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
        auto* widget = qobject_cast<QWidget*>(watched);
        for (int k = 0; k < 4; ++k) {
            for (int d = 0; d < kDays; ++d) {
                if (widget == clockFields[k][d]) ControlGotFocus(program_, ClockControl(kEntryKinds[k], d));
                if (widget == selectors[k][d]) ControlGotFocus(program_, SelectorControl(kEntryKinds[k], d));
            }
        }
        if (widget == txtWeekStart) ControlGotFocus(program_, {ControlId::txtWeekStart, 0});
        if (widget == txtWeekEnd) ControlGotFocus(program_, {ControlId::txtWeekEnd, 0});
        if (widget == txtOvertime) ControlGotFocus(program_, {ControlId::txtOvertime, 0});
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::SetCalculateIsDefault(bool isDefault) {
    calculateIsDefault_ = isDefault;
    cmdCalculate->setDefault(isDefault);
    txtComment->enterRunsDefault = isDefault;
}

QWidget* FrmMain::WidgetFor(Control control) const {
    const int i = control.index;
    if (IsClockField(control.id)) return clockFields[KindIndex(control.id)][i];
    if (IsSelector(control.id)) return selectors[KindIndex(control.id)][i];
    switch (control.id) {
        case ControlId::txtHoursWorked: return txtHoursWorked[i];
        case ControlId::txtTotalHoursWorked: return txtTotalHoursWorked;
        case ControlId::txtPayEarned: return txtPayEarned;
        case ControlId::txtOvertime: return txtOvertime;
        case ControlId::txtWeekStart: return txtWeekStart;
        case ControlId::txtWeekEnd: return txtWeekEnd;
        case ControlId::txtDayOfWeek: return txtDayOfWeek[i];
        case ControlId::txtComment: return txtComment;
        case ControlId::cmdCalculate: return cmdCalculate;
        case ControlId::cmdClearAll: return cmdClearAll;
        case ControlId::cmdExit: return cmdExit;
        default: return nullptr;
    }
}

void FrmMain::RefreshControl(Control control) {
    const bool wasRefreshing = refreshing_;
    refreshing_ = true;
    WeekSheet& s = program_.sheet;
    const int i = control.index;
    if (IsClockField(control.id)) {
        const ClockEntry& entry = s.Entry(RowOf(control.id).kind, i);
        MaskField* field = clockFields[KindIndex(control.id)][i];
        SetTextKeepingCaret(field, entry.text);
        SetEnabled(field, entry.enabled);
        SetItalic(field, entry.italic);
    } else if (IsSelector(control.id)) {
        const AmPmSelector& selector = s.Entry(RowOf(control.id).kind, i).selector;
        QComboBox* combo = selectors[KindIndex(control.id)][i];
        if (combo->currentIndex() != selector.ListIndex()) combo->setCurrentIndex(selector.ListIndex());
        SetEnabled(combo, selector.enabled);
        SetItalic(combo, selector.italic);
    } else {
        switch (control.id) {
            case ControlId::txtHoursWorked: SetTextKeepingCaret(txtHoursWorked[i], s.txtHoursWorked[i]); break;
            case ControlId::txtTotalHoursWorked: SetTextKeepingCaret(txtTotalHoursWorked, s.txtTotalHoursWorked); break;
            case ControlId::txtPayEarned: SetTextKeepingCaret(txtPayEarned, s.txtPayEarned); break;
            case ControlId::txtOvertime:
                SetTextKeepingCaret(txtOvertime, s.txtOvertime);
                SetEnabled(txtOvertime, s.txtOvertimeEnabled);
                lblOvertime->setEnabled(s.lblOvertimeEnabled);
                break;
            case ControlId::txtWeekStart: SetTextKeepingCaret(txtWeekStart, s.txtWeekStart); break;
            case ControlId::txtWeekEnd: SetTextKeepingCaret(txtWeekEnd, s.txtWeekEnd); break;
            case ControlId::txtDayOfWeek: SetTextKeepingCaret(txtDayOfWeek[i], s.txtDayOfWeek[i]); break;
            case ControlId::txtComment:
                // Notes from an edited file may break lines with a lone CR or
                // LF; the record takes the CR LF form the widget gives back,
                // so the two agree and the length limit counts alike.
                if (ToRecord(txtComment->toPlainText()) != s.txtComment) {
                    // Longer only through that CR LF form: the end goes, the
                    // rest is kept rather than lost at the next start.
                    txtComment->setPlainText(CutToRecordLength(FromRecord(s.txtComment), kMaxComment));
                    s.txtComment = ToRecord(txtComment->toPlainText());
                }
                break;
            default: break;
        }
    }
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
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) {
            refresh(ClockControl(kind, d));
            refresh(SelectorControl(kind, d));
        }
        refresh({ControlId::txtHoursWorked, d});
    }
    for (ControlId id : {ControlId::txtTotalHoursWorked, ControlId::txtPayEarned, ControlId::txtOvertime,
                         ControlId::txtWeekStart, ControlId::txtWeekEnd, ControlId::txtComment}) {
        refresh({id, 0});
    }
    refresh({ControlId::txtDayOfWeek, 0});
    refresh({ControlId::txtDayOfWeek, 1});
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
