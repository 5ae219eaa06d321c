#include "app/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QPalette>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <QProcess>

#include "app/look.h"
#include "app/mask_field.h"
#include "core/weekly_calculation.h"
#include "editing/clock_editor.h"
#include "editing/date_editor.h"
#include "editing/focus_memory.h"
#include "editing/overtime_editor.h"
#include "storage/config_file.h"
#include "storage/corrupt_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "week/main_window_commands.h"
#include "week/preferences_window.h"
#include "week/startup.h"

namespace hrk::app {
namespace {

constexpr int kFieldLeft[kDays] = {1080, 2760, 4440, 6120, 7800, 1080, 2760};
constexpr int kSelectorLeft[kDays] = {1800, 3480, 5160, 6840, 8520, 1800, 3480};
constexpr int kUpperRows[5] = {600, 960, 1320, 1680, 2040};
constexpr int kLowerRows[5] = {3000, 3360, 3720, 4080, 4440};
constexpr const char* kPaleGreen = "#C0FFC0";
constexpr int kMaxComment = 1000;  // characters of the notes as the session file stores them

const char* const kKindNames[4] = {"Shift Start", "Lunch Start", "Lunch End", "Shift End"};

int KindIndex(ControlId id) {
    switch (id) {
        case ControlId::txtShiftStart: case ControlId::cboAMPM: return 0;
        case ControlId::txtLunchStart: case ControlId::cboAMPM2: return 1;
        case ControlId::txtLunchEnd: case ControlId::cboAMPM3: return 2;
        default: return 3;
    }
}

bool IsClockField(ControlId id) {
    return id == ControlId::txtShiftStart || id == ControlId::txtLunchStart || id == ControlId::txtLunchEnd ||
           id == ControlId::txtShiftEnd;
}

bool IsSelector(ControlId id) {
    return id == ControlId::cboAMPM || id == ControlId::cboAMPM2 || id == ControlId::cboAMPM3 ||
           id == ControlId::cboAMPM4;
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

}  // namespace

FrmMain::FrmMain(const std::filesystem::path& folder) : ui_(*this), program_(ui_) {
    program_.folder = folder;
    InstallPreferencesLoader(program_);
    InstallSelectorHandlers(program_);
    setWindowTitle(QStringLiteral("Chronoweekhourreckoner"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildWidgets();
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
        Run([&] {
            program_.ui.Beep();
            program_.ui.Ask(IoFailureMessage(failure, true));
        });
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


int FrmMain::Px(int twips) const {
    if (dpi_ <= 0) {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        dpi_ = screen ? screen->logicalDotsPerInchX() : 96.0;
    }
    return static_cast<int>(twips * dpi_ / 1440.0 + 0.5);
}

void FrmMain::BuildWidgets() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The client area holds every control with a small margin to the right
    // and below; the menu bar sits above it.
    central->setFixedSize(Px(9375), Px(6270));

    setFont(ProgramFont());
    const QFont plain = ProgramFont();
    QFont bold = ProgramFont();
    bold.setBold(true);
    // The masks and lists inherit the fixed-width face from the client area:
    // setting a font on each list afterwards would make Qt build its drop-down
    // there and then, 28 times over at every start.
    central->setFont(FixedFont());
    QFont resultFont = ProgramFont(9.75);
    resultFont.setBold(true);
    QFont totalFont = ProgramFont(12);
    totalFont.setBold(true);

    auto place = [&](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(Px(left), Px(top), Px(width), Px(height));
    };
    // A label gets the room its place leaves it (width in twips, lines of
    // text) rather than measuring its text: measuring two dozen captions is a
    // good part of the window's start.
    const int lineHeight = QFontMetrics(bold).lineSpacing() + 1;
    auto label = [&](const QString& text, int left, int top, bool isBold, const QString& tip, int width,
                     int lines = 1) {
        auto* l = new QLabel(text, central);
        l->setFont(isBold ? bold : plain);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (lines > 1) l->setWordWrap(true);
        l->setGeometry(Px(left), Px(top) + 2, Px(width), lineHeight * lines);
        if (!tip.isEmpty()) l->setToolTip(tip);
        return l;
    };
    // A palette, not a style sheet: a style sheet gives every box an engine of its own.
    QPalette greenBox = palette();
    greenBox.setColor(QPalette::Base, QColor(QString::fromLatin1(kPaleGreen)));
    greenBox.setColor(QPalette::Text, Qt::black);  // readable on pale green under a dark desktop theme too

    const QString rowTip = QStringLiteral("Enter all your start/stop times here, including overtime.");
    const QString timeWorkedTip = QStringLiteral("Your calculated times are displayed in this field.");
    // The caption must end before the day's result box.
    const QString timeWorkedCaption = QStringLiteral("Time Worked:");
    QFont fitted = bold;
    while (QFontMetrics(fitted).horizontalAdvance(timeWorkedCaption) > Px(1080 - 120 - 20) &&
           fitted.pointSizeF() > 6) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    for (const int* rows : {kUpperRows, kLowerRows}) {
        int i = 0;
        for (const char* caption : {"Shift Start:", "Lunch Start:", "Lunch End:", "Shift End:"}) {
            label(QString::fromLatin1(caption), 120, rows[i++], false, rowTip, 1080 - 120 - 20);
        }
        QLabel* timeWorked = label(timeWorkedCaption, 120, rows[4], true, timeWorkedTip, 1080 - 120 - 20);
        timeWorked->setFont(fitted);
    }

    for (int d = 0; d < kDays; ++d) {
        const bool upper = d < 5;
        const int* rows = upper ? kUpperRows : kLowerRows;
        const int captionTop = upper ? 260 : 2660;
        lblDay[d] = new QLabel(QString::fromLatin1(hrk::lblDay[d].data(), hrk::lblDay[d].size()), central);
        lblDay[d]->setFont(bold);
        lblDay[d]->setGeometry(Px(kFieldLeft[d]), Px(captionTop), Px(1215), lineHeight);
        for (int k = 0; k < 4; ++k) {
            auto* field = new MaskField(central);
            field->setMaxLength(5);
            field->blankText = QString::fromLatin1(kBlankClock.data(), kBlankClock.size());
            place(field, kFieldLeft[d], rows[k], 735, 315);
            field->setAccessibleName(QStringLiteral("%1 %2").arg(lblDay[d]->text(), kKindNames[k]));
            clockFields[k][d] = field;

            auto* combo = new QComboBox(central);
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
    Q_UNUSED(lblComment);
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
    cmdExit = button(QStringLiteral("SAVE AND E&XIT"), 7800,
                     QStringLiteral("It's been a long day.  Let's get outta here."));
}

void FrmMain::BuildMenus() {
    QMenu* timeLog = menuBar()->addMenu(QStringLiteral("&Time Log"));
    mnuView = timeLog->addAction(QStringLiteral("&View Log"));
    mnuView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuPrint = timeLog->addAction(QStringLiteral("&Clear Log..."));
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    mnuPrefs = settings->addAction(QStringLiteral("&Preferences..."));
    mnuReset = settings->addAction(QStringLiteral("&Reset to Defaults..."));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuReadMe = help->addAction(QStringLiteral("&Read Me"));
    help->addSeparator();
    mnuAbout = help->addAction(QStringLiteral("&About"));
    for (QAction* action : {mnuView, mnuPrint}) action->setShortcutContext(Qt::WindowShortcut);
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
    for (int k = 0; k < 4; ++k) {
        for (int d = 0; d < kDays; ++d) {
            MaskField* field = clockFields[k][d];
            field->installEventFilter(this);
            connect(field, &MaskField::characterTyped, this, [this, k, d](int code) {
                Run([&] {
                    int key = code;
                    switch (k) {
                        case 0: txtShiftStart_KeyPress(program_, d, key); break;
                        case 1: txtLunchStart_KeyPress(program_, d, key); break;
                        case 2: txtLunchEnd_KeyPress(program_, d, key); break;
                        default: txtShiftEnd_KeyPress(program_, d, key); break;
                    }
                });
            });
            connect(field, &MaskField::enterPressed, this, [this] {
                if (calculateIsDefault_) cmdCalculate->click();
            });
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
    connect(txtTotalHoursWorked, &ResultBox::clicked, this, [this] { Run([&] { txtTotalHoursWorked_Click(program_); }); });

    txtWeekStart->installEventFilter(this);
    txtWeekEnd->installEventFilter(this);
    txtOvertime->installEventFilter(this);
    connect(txtWeekStart, &MaskField::characterTyped, this, [this](int code) {
        Run([&] {
            int key = code;
            txtWeekStart_KeyPress(program_, key);
        });
    });
    connect(txtWeekEnd, &MaskField::characterTyped, this, [this](int code) {
        Run([&] {
            int key = code;
            txtWeekEnd_KeyPress(program_, key);
        });
    });
    connect(txtOvertime, &MaskField::characterTyped, this, [this](int code) {
        Run([&] {
            int key = code;
            txtOvertime_KeyPress(program_, key);
        });
    });
    for (MaskField* field : {txtWeekStart, txtWeekEnd, txtOvertime}) {
        connect(field, &MaskField::enterPressed, this, [this] {
            if (calculateIsDefault_) cmdCalculate->click();
        });
    }
    connect(txtComment, &NotesField::clicked, this, [this] { Run([&] { txtComment_Click(program_); }); });
    connect(txtComment, &NotesField::enterPressed, this, [this] { cmdCalculate->click(); });
    connect(txtComment, &NotesField::refused, this, [this] { program_.ui.Beep(); });
    connect(txtComment, &QPlainTextEdit::textChanged, this, [this] { CommentEdited(); });

    connect(cmdCalculate, &QPushButton::clicked, this, [this] { Run([&] { cmdCalculate_Click(program_); }); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { Run([&] { cmdClearAll_Click(program_); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Run([&] { cmdExit_Click(program_); }); });
    connect(mnuView, &QAction::triggered, this, [this] { Run([&] { mnuView_Click(program_); }); });
    connect(mnuPrint, &QAction::triggered, this, [this] { Run([&] { mnuPrint_Click(program_); }); });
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
    show();
    // Centred once shown, when the frame the desktop adds is known.
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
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
        // The reported file is deleted on the way; nothing may write it again.
        autosave_.End();
        ReportCorruptFile(program_, corrupt);
        ended_ = true;
        QCoreApplication::exit(0);
        return;
    }
    if (!closed_) Refresh();
    autosave_.HandlerEnded();
}

void FrmMain::EndWithoutAsking() {
    if (ending_) return;
    ending_ = true;
    if (!closed_ && !ended_) {
        closed_ = true;
        const IoResult saved = autosave_.SaveNow();
        if (!saved) {
            std::fprintf(stderr, "chronoweekhourreckoner: %s could not be written: %s\n", saved.file.c_str(),
                         saved.reason.c_str());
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
    // The closing is never refused: whatever closes the window, the week is
    // written to the session file first. Saving as the user goes ends here,
    // so that nothing writes hrk.ses again after a reset has deleted it.
    if (!closed_) {
        closed_ = true;
        autosave_.End();
        Form_QueryUnload(program_);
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
    if (event->type() == QEvent::FocusIn && watched == focusHandedOn_) {
        focusHandedOn_ = nullptr;
        return QMainWindow::eventFilter(watched, event);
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
        const ClockEntry& entry = s.Entry(kEntryKinds[KindIndex(control.id)], i);
        MaskField* field = clockFields[KindIndex(control.id)][i];
        SetTextKeepingCaret(field, entry.text);
        const bool handsOnFocus = !entry.enabled && field->isEnabled() && focusWidget() == field;
        field->setEnabled(entry.enabled);
        if (handsOnFocus) focusHandedOn_ = focusWidget();
        SetItalic(field, entry.italic);
    } else if (IsSelector(control.id)) {
        const AmPmSelector& selector = s.Entry(kEntryKinds[KindIndex(control.id)], i).selector;
        QComboBox* combo = selectors[KindIndex(control.id)][i];
        if (combo->currentIndex() != selector.ListIndex()) combo->setCurrentIndex(selector.ListIndex());
        combo->setEnabled(selector.enabled);
        SetItalic(combo, selector.italic);
    } else {
        switch (control.id) {
            case ControlId::txtHoursWorked: SetTextKeepingCaret(txtHoursWorked[i], s.txtHoursWorked[i]); break;
            case ControlId::txtTotalHoursWorked: SetTextKeepingCaret(txtTotalHoursWorked, s.txtTotalHoursWorked); break;
            case ControlId::txtPayEarned: SetTextKeepingCaret(txtPayEarned, s.txtPayEarned); break;
            case ControlId::txtOvertime:
                SetTextKeepingCaret(txtOvertime, s.txtOvertime);
                txtOvertime->setEnabled(s.txtOvertimeEnabled);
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
    refreshing_ = wasRefreshing;
}

void FrmMain::Refresh() {
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) {
            RefreshControl(ClockControl(kind, d));
            RefreshControl(SelectorControl(kind, d));
        }
        RefreshControl({ControlId::txtHoursWorked, d});
    }
    for (ControlId id : {ControlId::txtTotalHoursWorked, ControlId::txtPayEarned, ControlId::txtOvertime,
                         ControlId::txtWeekStart, ControlId::txtWeekEnd, ControlId::txtComment}) {
        RefreshControl({id, 0});
    }
    RefreshControl({ControlId::txtDayOfWeek, 0});
    RefreshControl({ControlId::txtDayOfWeek, 1});
}

}  // namespace hrk::app
