/*
 * Draws the weeks as bars and lets the mouse, the keys and a screen reader reach them. SetBars
 * supplies the data; PlotRect and Scale turn it into geometry, which BarRect shares between
 * painting and accessibility. User input goes through Choose, which emits barChosen, while other
 * code uses Select, which does not; both end in TellSelection. On the accessibility side,
 * ChartAccessible makes a BarAccessible for each bar as it is asked for, and these read the
 * chart's current bars by index.
 */
#include "app/widgets/history_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "week/history.h"

namespace hrk::app {
namespace {

// Logical pixels: the room of the scale's figures on the left, and the rest.
constexpr int kScaleRoom = 44;
constexpr int kMargin = 6;
constexpr int kWidestBar = 32;
// Whole hours the scale's top is rounded up to.
constexpr long long kScaleStep = 10 * kUnitsPerHour;

QString HoursFigure(long long units) {
    // Whole hours; QString::number knows no locale.
    return QString::number(units / kUnitsPerHour) + QStringLiteral(" h");
}

// One bar as a screen reader meets it: an item of the chart's list.
class BarAccessible : public QAccessibleInterface {
public:
    BarAccessible(HistoryChart* chart, int index) : chart_(chart), index_(index) {}

    // A reader may hold this item after the chart is gone, or after SetBars has brought a shorter
    // list. QPointer turns null in the first case and the index check catches the second, so the
    // methods that read a bar ask here first.
    bool isValid() const override { return chart_ && index_ < chart_->BarCount(); }
    // A bar is no QObject; it is known by the id it is registered under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation = QAccessible::AllRelations) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(chart_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) return {};
        return chart_->BarAt(index_).spoken;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect bar = chart_->BarRect(index_);
        // Only the corner is mapped to the screen; the size is the same in both coordinate
        // systems.
        return QRect(chart_->mapToGlobal(bar.topLeft()), bar.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = chart_->Selected() == index_;
        state.focused = state.selected && chart_->hasFocus();
        state.invisible = !chart_->isVisible();
        return state;
    }

private:
    QPointer<HistoryChart> chart_;
    int index_;
};

// The chart as a list. It owns the registered bar interfaces through their ids in bars_, where the
// position of an id is the index of its bar.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(HistoryChart* chart) : QAccessibleWidget(chart, QAccessible::List) {}
    ~ChartAccessible() override {
        // Registered interfaces stay in Qt's cache until deleted by id, so they go along with the
        // list.
        for (const QAccessible::Id id : bars_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return chart()->BarCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= chart()->BarCount()) return nullptr;
        // Qt's bridge knows a child by its id, so each bar keeps one.
        while (static_cast<int>(bars_.size()) <= index) {
            const int next = static_cast<int>(bars_.size());
            bars_.push_back(QAccessible::registerAccessibleInterface(new BarAccessible(chart(), next)));
        }
        return QAccessible::accessibleInterface(bars_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Bars not yet registered need no search, since child() is where their interfaces are
        // made.
        for (std::size_t i = 0; i < bars_.size(); ++i) {
            if (QAccessible::accessibleInterface(bars_[i]) == child) return static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Screen coordinates come in. The hit is by column, so a point above a low bar still finds
        // it.
        const int bar = chart()->BarAtPoint(chart()->mapFromGlobal(QPoint(x, y)));
        return bar < 0 ? nullptr : child(bar);
    }
    QAccessibleInterface* focusChild() const override {
        return chart()->hasFocus() && chart()->Selected() >= 0 ? child(chart()->Selected()) : nullptr;
    }

private:
    HistoryChart* chart() const { return static_cast<HistoryChart*>(widget()); }
    mutable std::vector<QAccessible::Id> bars_;
};

QAccessibleInterface* ChartFactory(const QString& className, QObject* object) {
    // The literal must equal the class's name with its namespaces, as the meta-object gives it;
    // renaming either without this line would leave the chart with Qt's plain widget interface.
    if (className == QLatin1String("hrk::app::HistoryChart")) {
        if (auto* chart = qobject_cast<HistoryChart*>(object)) return new ChartAccessible(chart);
    }
    return nullptr;
}

}  // namespace

void InstallHistoryChartAccessibility() {
    // The static initialiser runs once however many charts are made, so the factory is not
    // registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
    InstallHistoryChartAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

HistoryChart::~HistoryChart() = default;

void HistoryChart::SetBars(std::vector<Bar> bars, long long target) {
    // Must be worked out before bars_ is replaced. With 10 bars and bar 7 selected, the place from
    // the right is 2; if 12 bars follow, bar 9 is selected. A place the new list does not reach
    // clears the selection. Neither barChosen nor an accessibility event is sent.
    const int fromRight = selected_ < 0 ? -1 : BarCount() - 1 - selected_;
    bars_ = std::move(bars);
    target_ = target;
    selected_ = fromRight < 0 || fromRight >= BarCount() ? -1 : BarCount() - 1 - fromRight;
    update();
}

QSize HistoryChart::sizeHint() const { return {600, 160}; }

QColor HistoryChart::WithinColour() const {
    const QColor text = palette().color(QPalette::Text);
    const QColor ground = palette().color(QPalette::Base);
    return QColor((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                  (text.blue() + ground.blue()) / 2);
}

QRect HistoryChart::PlotRect() const {
    // Half a line of text is left above the plot because the top figure is centred on the plot's
    // upper edge and would be cut off otherwise.
    return rect().adjusted(kScaleRoom, kMargin + fontMetrics().height() / 2, -kMargin, -kMargin);
}

long long HistoryChart::Scale() const {
    // Starting from one step keeps the scale above zero even with no bars and no target, which
    // BarRect and paintEvent rely on when they divide by it. With a target of 40 hours and a
    // highest bar of 45, the twentieth added gives about 47, rounded up to 50.
    long long top = std::max<long long>(target_, kScaleStep);
    for (const Bar& bar : bars_) top = std::max(top, bar.units);
    // A little room above the highest bar, in whole steps.
    return (top + top / 20 + kScaleStep - 1) / kScaleStep * kScaleStep;
}

QRect HistoryChart::BarRect(int i) const {
    const QRect plot = PlotRect();
    if (bars_.empty() || i < 0 || i >= BarCount()) return {};
    const int n = BarCount();
    // Whole pixels, so that the edges fall on pixels at every scale.
    const int left = plot.left() + plot.width() * i / n;
    // A column's right edge is computed as the next one's left, so rounding never adds up. In a
    // plot 550 wide with 52 bars, column 0 spans 0 to 10 and column 1 spans 10 to 21; their gaps
    // are 2, leaving bars 8 and 9 wide.
    const int right = plot.left() + plot.width() * (i + 1) / n;
    const int gap = std::max(1, (right - left) / 4);
    const long long scale = Scale();
    // Units below zero give a bar of no height. The product is taken in long long before dividing:
    // 20 hours on a scale of 50 in a plot 140 high gives 56 pixels.
    const int height = static_cast<int>(plot.height() * std::clamp<long long>(bars_[i].units, 0, scale) / scale);
    // A short log's few bars stay bars, in the middle of their rooms.
    const int width = std::clamp(right - left - gap, 1, kWidestBar);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added to stand the bar on
    // the foot line.
    return QRect(left + (right - left - width) / 2, plot.bottom() + 1 - height, width, height);
}

int HistoryChart::BarAtPoint(const QPoint& point) const {
    const QRect plot = PlotRect();
    if (bars_.empty() || point.x() < plot.left() || point.x() > plot.right() || point.y() < 0 || point.y() > height()) {
        return -1;
    }
    // Column by proportion: 20 pixels into a plot 550 wide with 52 bars is 20 * 52 / 550, bar 1.
    return std::min(BarCount() - 1, (point.x() - plot.left()) * BarCount() / std::max(1, plot.width()));
}

void HistoryChart::Select(int bar) {
    // An unchanged bar returns early. Choose sets selected_ before it emits, so a listener that
    // calls Select with the same bar causes no second announcement.
    if (bar < -1 || bar >= BarCount() || bar == selected_) return;
    selected_ = bar;
    update();
    TellSelection();
}

void HistoryChart::Choose(int bar) {
    // Unlike Select, this refuses -1, so a click beside the plot or a key in an empty chart leaves
    // the selection alone.
    if (bar < 0 || bar >= BarCount() || bar == selected_) return;
    selected_ = bar;
    update();
    // The table follows first: a screen reader hears of its new row, and then
    // of the bar, which is where the focus is.
    emit barChosen(bar);
    TellSelection();
}

void HistoryChart::TellSelection() {
    if (selected_ < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    // The event names the bar by its index, which Qt resolves through ChartAccessible::child.
    selection.setChild(selected_);
    QAccessible::updateAccessibility(&selection);
    // Without the focus, only the selection is told; a focus event would draw the reader away from
    // the widget in use.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(selected_);
        QAccessible::updateAccessibility(&focus);
    }
}

// Later strokes cover earlier ones: scale, bars, target line, the selected column's frame, then
// the focus lines.
void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect plot = PlotRect();
    const QColor ink = colours.color(QPalette::Text);
    const long long scale = Scale();

    // The scale: its top and its foot, figures on the left.
    painter.setPen(ink);
    const int figureWidth = kScaleRoom - kMargin;
    const int half = fontMetrics().height() / 2;
    painter.drawText(QRect(0, plot.top() - half, figureWidth, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                     HoursFigure(scale));
    painter.drawText(QRect(0, plot.bottom() - half, figureWidth, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                     HoursFigure(0));
    painter.fillRect(QRect(plot.left() - 1, plot.top(), 1, plot.height() + 1), WithinColour());
    painter.fillRect(QRect(plot.left() - 1, plot.bottom() + 1, plot.width() + 1, 1), WithinColour());

    for (int i = 0; i < BarCount(); ++i) {
        const Bar& bar = bars_[static_cast<std::size_t>(i)];
        const QRect r = BarRect(i);
        // Tested before over, so a current week beyond the target is still drawn as an outline. At
        // zero hours its top edge remains, one pixel on the foot line.
        if (bar.current) {
            // Not logged yet: an outline over a light pattern.
            painter.fillRect(r, QBrush(WithinColour(), Qt::Dense6Pattern));
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), ink);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), ink);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ink);
        } else if (bar.over) {
            // Over the target: the accent colour, and a cap that does not
            // depend on telling colours apart.
            painter.fillRect(r, colours.color(QPalette::Highlight));
            // The cap is limited to the bar's height so that it does not reach below the foot.
            painter.fillRect(QRect(r.left(), r.top(), r.width(), std::min(3, r.height())), ink);
        } else {
            painter.fillRect(r, WithinColour());
        }
    }

    if (target_ > 0) {
        // On a scale of 50 hours, a target of 40 lies four fifths of the plot's height above its
        // foot, by the same reckoning as the bars, so a bar exactly at the target ends at this
        // line.
        const int y = plot.bottom() + 1 - static_cast<int>(plot.height() * std::min(target_, scale) / scale);
        painter.fillRect(QRect(plot.left(), y, plot.width(), 1), ink);
        painter.drawText(QRect(0, y - half, figureWidth, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                         HoursFigure(target_));
    }

    if (selected_ >= 0) {
        // The selected week: a frame around its whole column.
        const QRect bar = BarRect(selected_);
        const QRect column(bar.left() - 2, plot.top(), bar.width() + 4, plot.height() + 1);
        const QColor frame = hasFocus() ? colours.color(QPalette::Highlight) : WithinColour();
        painter.fillRect(QRect(column.left(), column.top(), column.width(), 2), frame);
        // bottom() and right() are the last pixels inside, so a strip two pixels thick starts one
        // before them.
        painter.fillRect(QRect(column.left(), column.bottom() - 1, column.width(), 2), frame);
        painter.fillRect(QRect(column.left(), column.top(), 2, column.height()), frame);
        painter.fillRect(QRect(column.right() - 1, column.top(), 2, column.height()), frame);
    }
    // These lines show the focus even while no bar is selected.
    if (hasFocus()) {
        painter.fillRect(QRect(0, 0, width(), 1), colours.color(QPalette::Highlight));
        painter.fillRect(QRect(0, height() - 1, width(), 1), colours.color(QPalette::Highlight));
    }
}

void HistoryChart::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // A click outside the plot's width gives -1: the chart takes the focus and keeps its
    // selection.
    Choose(BarAtPoint(event->position().toPoint()));
}

void HistoryChart::keyPressEvent(QKeyEvent* event) {
    const int last = BarCount() - 1;
    switch (event->key()) {
        // With nothing selected, either arrow starts at the newest week; otherwise the steps stop
        // at the ends without wrapping. In an empty chart last is -1, which Choose ignores.
        case Qt::Key_Left: Choose(selected_ < 0 ? last : std::max(0, selected_ - 1)); return;
        case Qt::Key_Right: Choose(selected_ < 0 ? last : std::min(last, selected_ + 1)); return;
        case Qt::Key_Home: Choose(0); return;
        case Qt::Key_End: Choose(last); return;
        default: QWidget::keyPressEvent(event);
    }
}

void HistoryChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // After the toolkit has told of the chart's own focus, which comes after
    // this event: the bar is what the reader is to say last.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) TellSelection();
    });
}

void HistoryChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Repaints so that the selected frame loses its accent colour and the focus lines go.
    update();
}

}  // namespace hrk::app
