#pragma once
// The History window's chart: a bar for each week, oldest on the left, a
// line at the weekly target, the bars over it set apart and the week not yet
// logged drawn as an outline. Painted with QPainter from the palette, in
// whole logical pixels, so it stays sharp at any scale factor and follows a
// dark or high-contrast theme. A screen reader meets it as a list with an
// item per bar (HistoryChartAccessible).

#include <QString>
#include <QWidget>
#include <vector>

namespace hrk::app {

class HistoryChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        long long units = 0;  // the week's hours in the units of week/history.h; 0 without
        bool over = false;
        bool current = false;
        QString spoken;  // what a screen reader says of it
    };

    explicit HistoryChart(QWidget* parent = nullptr);
    ~HistoryChart() override;

    // Oldest first; target 0 draws no line. Keeps the selection's place from
    // the right, so that the week selected stays selected.
    void SetBars(std::vector<Bar> bars, long long target);
    int BarCount() const { return static_cast<int>(bars_.size()); }
    const Bar& BarAt(int i) const { return bars_[static_cast<std::size_t>(i)]; }
    // The bar's rectangle in the widget (its room, when it has no height).
    QRect BarRect(int i) const;
    int BarAtPoint(const QPoint& point) const;  // -1 for none

    int Selected() const { return selected_; }
    // Selects a bar (-1 none) without emitting barChosen.
    void Select(int bar);

    QSize sizeHint() const override;

    // The fill of a bar within the target: halfway between the palette's
    // text and its ground, so it stands out from the ground in a light, a
    // dark and a high-contrast theme alike (the palette's own middle tone is
    // close to the ground in some dark themes). Over the target: the accent.
    QColor WithinColour() const;

signals:
    // The user chose a bar with the mouse or the keys.
    void barChosen(int bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Choose(int bar);
    void TellSelection();
    QRect PlotRect() const;
    long long Scale() const;  // the units at the top of the plot

    std::vector<Bar> bars_;
    long long target_ = 0;
    int selected_ = -1;
};

// Puts the chart on the accessibility bus as a list of its bars. Installed
// once; the chart installs it as it is made.
void InstallHistoryChartAccessibility();

}  // namespace hrk::app
