/*
 * Shows the logged weeks as a chart, a table and sums in a fixed-size dialog, where the user can
 * set a weekly target and copy the table. The constructor loads view_, builds the widgets from
 * kElements, connects them and fills them through Refresh, and each step needs what the one before
 * it made. Chart and table hold the same weeks in opposite order and pass the selection to each
 * other. A new target goes to SetWeeklyTarget and then Refresh, which draws from view_. Copying
 * and target edits go through Run, which catches what they throw and closes the dialog.
 */
#include "app/windows/frm_history.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include "app/widgets/history_chart.h"
#include "app/widgets/look.h"
#include "app/start/translation.h"
#include "app/windows/window_table.h"
#include "storage/target_file.h"

namespace hrk::app {
namespace {

// Serves the Tr calls; QT_TRANSLATE_NOOP still spells the context out, because Qt's text
// extraction reads literals and not constants.
constexpr const char* kContext = "History";

// BuildWidgets switches on this, and a new kind needs a case there that sets widget.
enum class Kind : std::uint8_t { Chart, Table, Sums, Label, Field, Button };

// One widget of the window, its place given in twips. BuildWidgets sets an accessible name or
// description just where the text here is not empty.
struct Element {
    Kind kind;
    std::string_view name;
    TwipsRect at;
    std::string_view caption;  // a label's or button's text; "" for none
    std::string_view accessible = {};
    std::string_view description = {};
    std::string_view labels = {};  // the field a caption names
};

// The places in kElements keep a margin of 120 inside this: the chart ends at 120 + 9360 = 9480 of
// 9600.
constexpr int kWidthTwips = 9600;
constexpr int kHeightTwips = 7680;

// The window's elements in the order it holds them, which is the order a
// screen reader meets them in.
constexpr Element kElements[] = {
    {Kind::Chart, "picHistoryChart", {120, 120, 9360, 2160}, "", QT_TRANSLATE_NOOP("History", "Hours per week")},
    {Kind::Table, "grdHistory", {120, 2400, 9360, 2880}, "", QT_TRANSLATE_NOOP("History", "Weeks")},
    {Kind::Sums, "grdHistorySums", {120, 5400, 5040, 1500}, "", QT_TRANSLATE_NOOP("History", "Sums")},
    {Kind::Label, "lblAverage", {5280, 5400, 4200, 300}, ""},
    {Kind::Label, "lblWeeksOver", {5280, 5730, 4200, 300}, ""},
    {Kind::Label,
     "lblTarget",
     {5280, 6120, 3060, 330},
     QT_TRANSLATE_NOOP("History", "Weekly &target (hours, 0 for none):"),
     {},
     {},
     "txtWeeklyTarget"},
    {Kind::Field,
     "txtWeeklyTarget",
     {8400, 6090, 1080, 360},
     "",
     QT_TRANSLATE_NOOP("History", "Weekly target"),
     QT_TRANSLATE_NOOP("History", "Hours a week, such as 40 or 37.5; 0 for no target")},
    {Kind::Label, "lblNotice", {120, 6960, 6720, 660}, ""},
    {Kind::Button,
     "cmdCopyHistory",
     {6960, 7140, 1200, 420},
     QT_TRANSLATE_NOOP("History", "&Copy"),
     {},
     QT_TRANSLATE_NOOP("History", "Puts the table on the clipboard for a spreadsheet")},
    {Kind::Button, "cmdCloseHistory", {8280, 7140, 1200, 420}, QT_TRANSLATE_NOOP("History", "Close")},
};

// One name for each entry of kHistorySpans, in the same order. A span added there without a name
// here still compiles and leaves a null pointer at the end, so change both together.
constexpr std::array<const char*, kHistorySpans.size()> kSpanNames = {
    QT_TRANSLATE_NOOP("History", "Last 4 weeks"), QT_TRANSLATE_NOOP("History", "Last 13 weeks"),
    QT_TRANSLATE_NOOP("History", "Last 52 weeks"), QT_TRANSLATE_NOOP("History", "Whole log")};

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Handed as a callback to HistoryHeads, HistoryPlainText and HistoryHtml, so the table's heads and
// the copied table take their words from the same "Week" translations.
std::string TranslatedWords(std::string_view english) { return Tr("Week", english).toStdString(); }

// A week's date as the locale writes it short; the text as typed when it is
// no real date.
QString ShownDate(const std::optional<Date>& date, const std::string& typed) {
    if (!date) return Q(typed);
    return QLocale().toString(QDate(date->year, date->month, date->day), QLocale::ShortFormat);
}

// withSign is set for differences and balances in the tables; hours worked, and the differences in
// Spoken, go without it.
QString Hours(long long units, bool decimal, bool withSign = false) {
    return Q(HistoryHours(units, decimal, withSign));
}

// Makes the sentence for one bar of the chart. The tests run in order: a week without hours is
// dealt with first, then one without a difference, so the later branches may read both optionals.
QString Spoken(const HistoryWeek& week, bool decimal) {
    const QString date = ShownDate(week.start, week.weekStart);
    QString text;
    if (!week.worked) {
        text = Tr(kContext, QT_TRANSLATE_NOOP("History", "Week of %1: no hours")).arg(date);
    } else if (!week.difference) {
        // Both values go in with one arg call. In a chain of calls, a "%2" inside a date shown as
        // typed would be taken for the next place to fill.
        text =
            Tr(kContext, QT_TRANSLATE_NOOP("History", "Week of %1: %2 hours")).arg(date, Hours(*week.worked, decimal));
    } else if (*week.difference > 0) {
        text = Tr(kContext, QT_TRANSLATE_NOOP("History", "Week of %1: %2 hours, %3 over the target"))
                   .arg(date, Hours(*week.worked, decimal), Hours(*week.difference, decimal));
    } else if (*week.difference < 0) {
        // "Under" already says which way the difference goes, so it is negated: -150 units are
        // spoken as the hours of 150.
        text = Tr(kContext, QT_TRANSLATE_NOOP("History", "Week of %1: %2 hours, %3 under the target"))
                   .arg(date, Hours(*week.worked, decimal), Hours(-*week.difference, decimal));
    } else {
        text = Tr(kContext, QT_TRANSLATE_NOOP("History", "Week of %1: %2 hours, on the target"))
                   .arg(date, Hours(*week.worked, decimal));
    }
    if (week.current) text += Tr(kContext, QT_TRANSLATE_NOOP("History", ", not yet logged"));
    return text;
}

// The item is new on each call and belongs to the table once setItem has it. The table then
// deletes the item it replaces, which lets Refresh fill the same cells again.
QTableWidgetItem* Cell(const QString& text, bool number, bool current) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Italics set the current week's row apart from the logged ones.
    if (current) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
    }
    return item;
}

void SetUpTable(QTableWidget* table, const QStringList& heads) {
    table->setColumnCount(static_cast<int>(heads.size()));
    table->setHorizontalHeaderLabels(heads);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab has to leave the table for the next widget. With cell navigation on, it would walk
    // through the cells and the order from SetTabOrder would not be followed.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->horizontalHeader()->setHighlightSections(false);
    // Row height follows the font, with 6 pixels to spare; the fixed height of the sums table is
    // worked out from this value.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

}  // namespace

FrmHistory::FrmHistory(hrk::Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program) {
    setObjectName("frmHistory");
    setWindowTitle(Tr(kContext, QT_TRANSLATE_NOOP("History", "History")));
    if (parent) setWindowIcon(parent->windowIcon());
    // Set before the widgets exist: they inherit the font, and SetUpTable measures it for the row
    // height.
    setFont(FontOf(Face::Sans, 8));
    setFixedSize(Twips(this).Size(kWidthTwips, kHeightTwips));
    setSizeGripEnabled(false);
    // A corrupt hrk.cfg throws here, before anything is shown, and goes to
    // the opener's edge as it would from any other first use.
    view_ = LoadHistoryView(program_);
    BuildWidgets();
    SetTabOrder();
    // Connected before the first row is selected below, so that this selection already reaches the
    // chart.
    Wire();
    Refresh();
    // An empty log has no row to select. Otherwise row 0 becomes current and the chart is told to
    // select its last bar.
    if (table_->rowCount() > 0) table_->selectRow(0);
    table_->setFocus(Qt::OtherFocusReason);
}

// Goes through kElements twice: first to make, name and place each widget, then to tie captions to
// their fields.
void FrmHistory::BuildWidgets() {
    const Twips twips(this);
    for (const Element& e : kElements) {
        // The lines after the switch use this pointer unchecked, so each case has to set it.
        QWidget* widget = nullptr;
        switch (e.kind) {
            case Kind::Chart: widget = chart_ = new HistoryChart(this); break;
            case Kind::Table: {
                table_ = new QTableWidget(this);
                QStringList heads;
                for (const std::string& head : HistoryHeads(TranslatedWords)) heads << Q(head);
                SetUpTable(table_, heads);
                // With single selection, selectRow needs whole rows as the unit; the chart's
                // clicks and Refresh both depend on it.
                table_->setSelectionBehavior(QAbstractItemView::SelectRows);
                table_->verticalHeader()->setVisible(false);
                table_->horizontalHeader()->setStretchLastSection(true);
                widget = table_;
                break;
            }
            case Kind::Sums: {
                sums_ = new QTableWidget(this);
                SetUpTable(sums_, {Tr(kContext, QT_TRANSLATE_NOOP("History", "Weeks")),
                                   Tr(kContext, QT_TRANSLATE_NOOP("History", "Hours")),
                                   Tr(kContext, QT_TRANSLATE_NOOP("History", "Balance"))});
                sums_->setRowCount(static_cast<int>(kSpanNames.size()));
                QStringList rows;
                for (const char* name : kSpanNames) rows << Tr(kContext, name);
                sums_->setVerticalHeaderLabels(rows);
                sums_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
                // No scroll bars are needed, as the height set at the end of this method holds the
                // head and all rows.
                sums_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                sums_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                widget = sums_;
                break;
            }
            case Kind::Label: {
                auto* label = new QLabel(Tr(kContext, e.caption), this);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                if (e.name == "lblNotice") {
                    label->setWordWrap(true);
                    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                }
                // labels_ holds the labels alone, in table order: n counts label entries while i
                // passes over all of them. lblTarget is entry 5 of kElements but the third label,
                // so it goes to labels_[2]. Part counts in the same way.
                for (std::size_t i = 0, n = 0; i < std::size(kElements); ++i) {
                    if (kElements[i].kind != Kind::Label) continue;
                    if (kElements[i].name == e.name) labels_[n] = label;
                    ++n;
                }
                widget = label;
                break;
            }
            case Kind::Field: {
                target_ = new QLineEdit(this);
                // Up to three digits, then perhaps a point and up to two more. An empty text
                // matches as well, which lets editingFinished come for an emptied field, so that
                // TargetEdited can put the old target back.
                target_->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,2})?")), target_));
                // The longest text the pattern allows, such as "168.25": 3 + 1 + 2 characters.
                target_->setMaxLength(6);
                widget = target_;
                break;
            }
            case Kind::Button: {
                auto* button = new QPushButton(Tr(kContext, e.caption), this);
                // Enter in the target field sets the target; it presses no button.
                button->setAutoDefault(false);
                (e.name == "cmdCopyHistory" ? copy_ : close_) = button;
                widget = button;
                break;
            }
        }
        widget->setObjectName(Text(e.name));
        widget->setGeometry(twips.Rect(e.at.left, e.at.top, e.at.width, e.at.height));
        if (!e.accessible.empty()) widget->setAccessibleName(Tr(kContext, e.accessible));
        if (!e.description.empty()) widget->setAccessibleDescription(Tr(kContext, e.description));
    }
    // A second pass, because lblTarget stands before txtWeeklyTarget in kElements and its field
    // does not exist yet when the label is made.
    for (const Element& e : kElements) {
        if (e.labels.empty()) continue;
        // Whatever name labels holds, the buddy is the target field. The "&" in the caption then
        // makes Alt+T move the focus there.
        Part(e.name)->setBuddy(WidgetFor({ControlId::txtWeeklyTarget, 0}));
    }
    for (QLabel* label : labels_) FitCaption(label);
    // The sums' four rows whole, with no room below them, in any face.
    sums_->setFixedHeight(sums_->horizontalHeader()->sizeHint().height() +
                          sums_->verticalHeader()->defaultSectionSize() * sums_->rowCount() + 2 * sums_->frameWidth());
}

// Each pair starts with the widget that ended the pair before; Qt needs the calls chained like
// this to make one order of them.
void FrmHistory::SetTabOrder() {
    setTabOrder(chart_, table_);
    setTabOrder(table_, sums_);
    setTabOrder(sums_, target_);
    setTabOrder(target_, copy_);
    setTabOrder(copy_, close_);
}

void FrmHistory::Wire() {
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(copy_, &QPushButton::clicked, this, [this] { Run([this] { CopyTable(); }); });
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the table from anywhere in the window, except in the target field, where the
    // line edit claims the key for its own text.
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, [this] { Run([this] { CopyTable(); }); });
    // The views copy a cell of their own on Ctrl+C; here it copies the table.
    table_->installEventFilter(this);
    sums_->installEventFilter(this);
    // Comes on Enter or when the field loses the focus, not at each key typed.
    connect(target_, &QLineEdit::editingFinished, this, [this] { Run([this] { TargetEdited(); }); });
    // Bars and rows count in opposite directions. With 10 weeks, bar 9 is row 0 and bar 0 is row
    // 9; the same sum leads back in the connection below. Selecting the row makes it current, and
    // that connection then marks the bar.
    connect(chart_, &HistoryChart::barChosen, this, [this](int bar) {
        const int row = chart_->BarCount() - 1 - bar;
        table_->selectRow(row);
        table_->scrollToItem(table_->item(row, 0));
    });
    // The row is -1 when no cell is current, and the chart gets -1 as well instead of a bar worked
    // out from it.
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { chart_->Select(row < 0 ? -1 : chart_->BarCount() - 1 - row); });
}

bool FrmHistory::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first, since only key events may be cast to QKeyEvent.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Qt sends ShortcutOverride before KeyPress. Accepting it keeps the window's copy action
        // from firing, and the KeyPress that follows does the copying, so one Ctrl+C copies once.
        if (event->type() == QEvent::KeyPress) Run([this] { CopyTable(); });
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Handlers are called from Qt's event loop, which exceptions must not pass through. What a handler
// throws is kept in pendingFailure and the dialog closes as rejected.
void FrmHistory::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        pendingFailure = std::current_exception();
        QDialog::done(QDialog::Rejected);
    }
}

// Takes the field's text as the new target, or beeps and restores the old one.
void FrmHistory::TargetEdited() {
    const std::optional<int> hundredths = TargetHundredths(target_->text().toStdString());
    if (!hundredths) {
        // Nothing that names a target (an empty field, "200"): the target stays.
        program_.ui.Beep();
        // view_ is untouched by a refused text and still has the target in force.
        target_->setText(Q(TargetText(view_.targetHundredths)));
        return;
    }
    // Has to come before Refresh, which shows what view_ holds. If it throws, Refresh is skipped
    // and Run closes the dialog.
    SetWeeklyTarget(program_, view_, *hundredths);
    Refresh();
}

// Fills every view from view_, once at the start and again after each accepted target.
void FrmHistory::Refresh() {
    const History& h = view_.history;
    const bool decimal = view_.decimal;
    // Read before the rows are refilled, to select the same row again afterwards.
    const int selectedRow = table_->currentRow();

    table_->setRowCount(static_cast<int>(h.weeks.size()));
    std::vector<HistoryChart::Bar> bars(h.weeks.size());
    for (std::size_t i = 0; i < h.weeks.size(); ++i) {
        const HistoryWeek& week = h.weeks[i];
        const int row = static_cast<int>(i);
        table_->setItem(row, 0, Cell(ShownDate(week.start, week.weekStart), false, week.current));
        table_->setItem(row, 1, Cell(ShownDate(week.end, week.weekEnd), false, week.current));
        // A week without hours gets an empty cell and not a zero; the difference below is treated
        // likewise.
        table_->setItem(row, 2, Cell(week.worked ? Hours(*week.worked, decimal) : QString(), true, week.current));
        table_->setItem(row, 3,
                        Cell(week.difference ? Hours(*week.difference, decimal, true) : QString(), true, week.current));
        table_->setItem(row, 4, Cell(Hours(week.balance, decimal, true), true, week.current));
        table_->setItem(row, 5,
                        Cell(week.current ? Q(TranslatedWords(kNotYetLogged)) : QString(), false, week.current));
        // Filled from the end: of 3 weeks, week 0 becomes bar 2 and week 2 becomes bar 0. The sums
        // in Wire must match this.
        HistoryChart::Bar& bar = bars[h.weeks.size() - 1 - i];
        // The chart gets 0 for a week without hours; Spoken keeps the two apart by saying "no
        // hours".
        bar.units = week.worked.value_or(0);
        bar.over = week.over;
        bar.current = week.current;
        bar.spoken = Spoken(week, decimal);
    }
    table_->resizeColumnsToContents();
    chart_->SetBars(std::move(bars), h.target);
    // In the constructor's call no row is current yet, so selectedRow is -1 and nothing is
    // selected here.
    if (selectedRow >= 0 && selectedRow < table_->rowCount()) table_->selectRow(selectedRow);

    // Row s carries the name kSpanNames[s], so the sums must come in the order of kHistorySpans.
    for (std::size_t s = 0; s < h.sums.size(); ++s) {
        const HistorySum& sum = h.sums[s];
        const int row = static_cast<int>(s);
        sums_->setItem(row, 0, Cell(QString::number(sum.weeks), true, false));
        sums_->setItem(row, 1, Cell(Hours(sum.hours, decimal), true, false));
        sums_->setItem(row, 2, Cell(Hours(sum.balance, decimal, true), true, false));
    }

    Part("lblAverage")
        ->setText(Tr(kContext, QT_TRANSLATE_NOOP("History", "Average week: %1 hours"))
                      .arg(h.average ? Hours(*h.average, decimal) : QStringLiteral("-")));
    Part("lblWeeksOver")
        ->setText(Tr(kContext, QT_TRANSLATE_NOOP("History", "Weeks over the target: %1")).arg(h.weeksOver));
    // Leaves the text alone while the user is in the field, so "40.00" stays as typed after Enter.
    // An empty field is filled even then.
    if (!target_->hasFocus() || target_->text().isEmpty()) target_->setText(Q(TargetText(view_.targetHundredths)));

    QLabel* notice = Part("lblNotice");
    if (h.damaged) {
        // One arg call for both, so that a "%" and digit in the problem's text are not replaced.
        notice->setText(Tr(kContext, kDamagedLogNotice).arg(QString::number(h.damagedLine), Q(h.problem)));
    }
    notice->setVisible(h.damaged);
    // The texts put in here are fitted to their rooms as the captions are.
    for (QLabel* label : {Part("lblAverage"), Part("lblWeeksOver"), notice}) FitCaption(label);

    // A count of one is said in the singular.
    const auto weeks = [](int n, const char* one, const char* many) {
        // Zero takes the plural: 0 gives "0 weeks", 1 gives "1 week".
        return n == 1 ? Tr(kContext, one) : Tr(kContext, many).arg(QString::number(n));
    };
    const QString logged =
        weeks(h.loggedWeeks, QT_TRANSLATE_NOOP("History", "1 week"), QT_TRANSLATE_NOOP("History", "%1 weeks"));
    // Gives a screen reader the chart in one sentence. It is made anew here because the count over
    // the target changes with the target.
    chart_->setAccessibleDescription(
        h.target > 0 ? Tr(kContext, QT_TRANSLATE_NOOP("History", "Hours per week, %1, target %2 hours, %3"))
                           .arg(logged, Q(TargetText(view_.targetHundredths)),
                                weeks(h.weeksOver, QT_TRANSLATE_NOOP("History", "1 week over"),
                                      QT_TRANSLATE_NOOP("History", "%1 weeks over")))
                     : Tr(kContext, QT_TRANSLATE_NOOP("History", "Hours per week, %1, no target")).arg(logged));
}

void FrmHistory::CopyTable() {
    // The clipboard owns the data after setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(Q(HistoryPlainText(view_.history, TranslatedWords)));
    // The same table in a second form; the program that pastes picks the one it can use.
    data->setHtml(Q(HistoryHtml(view_.history, TranslatedWords)));
    QGuiApplication::clipboard()->setMimeData(data);
}

QWidget* FrmHistory::WidgetFor(Control control) const {
    // Each control of this window stands alone, so any index but 0 names nothing.
    if (control.index != 0) return nullptr;
    switch (control.id) {
        case ControlId::picHistoryChart: return chart_;
        case ControlId::grdHistory: return table_;
        case ControlId::grdHistorySums: return sums_;
        case ControlId::txtWeeklyTarget: return target_;
        case ControlId::cmdCopyHistory: return copy_;
        case ControlId::cmdCloseHistory: return close_;
        default: return nullptr;
    }
}

// Finds labels only: "grdHistory" gives nullptr though it is in kElements. Refresh uses the
// results unchecked, so a label renamed in kElements must be renamed there too.
QLabel* FrmHistory::Part(std::string_view name) const {
    std::size_t n = 0;
    for (const Element& e : kElements) {
        if (e.kind != Kind::Label) continue;
        if (e.name == name) return labels_[n];
        ++n;
    }
    return nullptr;
}

}  // namespace hrk::app
