/*
 * Looks for layout faults in a window and returns each as a line of text, so that a test can
 * expect an empty list and print what is left. CutTexts compares the size a text takes in its
 * control's font with the room it is given; Overlaps turns the controls into rectangles through
 * InkOf and tests them in pairs. Both start from VisibleControls and share the helpers that place
 * labels, options and titles. Geometry is read as it stands and no layout is run here, so the
 * window must have its final sizes beforehand.
 */
#pragma once
// A window as a reader sees it: every text of every label, button, field,
// list and frame whole inside the room its control draws it in, every control
// inside its window, and no control drawn over another where the layout does
// not put one on the other. Measured the way the style draws, in the
// window's logical pixels.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/widgets/look.h"

namespace hrk::test {

// The first matching type gives the text; a control of another type, such as a menu bar, gets
// empty quotes. A plain QPushButton named cmdOk that reads &OK becomes QPushButton cmdOk "&OK".
inline QString Describe(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) text = box->title();
    else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) text = field->text();
    else if (const auto* list = qobject_cast<const QComboBox*>(widget)) text = list->currentText();
    // A zero width space cannot be seen in a printed fault, yet it would use up one of the 40
    // characters kept below.
    text.remove(QChar(0x200B));
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) name += QLatin1Char(' ') + widget->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text.left(40));
}

inline QString SizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// Controls of the window that a reader sees (containers without text of
// their own are left out).
inline std::vector<QWidget*> VisibleControls(const QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so a window that is
        // not on screen can be checked too.
        if (w->isWindow() || !w->isVisibleTo(window)) continue;
        // The parts Qt builds inside a control belong to that control.
        bool inner = false;
        // The walk begins at the parent, so a combo box itself stays while the line edit inside it
        // is dropped. Group boxes are not among these types: what stands in a frame is a control
        // in its own right.
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QPlainTextEdit*>(p) ||
                qobject_cast<const QLineEdit*>(p) || qobject_cast<const QAbstractButton*>(p) ||
                qobject_cast<const QMenuBar*>(p)) {
                inner = true;
            }
        }
        if (inner) continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QMenuBar*>(w)) {
            controls.push_back(w);
        }
    }
    return controls;
}

inline int LabelFlags(const QLabel* label) {
    int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // QLabel reads & as the mark of an access key only when it has a buddy; without one the & is
    // drawn and has to count in the width.
    flags |= label->buddy() ? Qt::TextShowMnemonic : 0;
    return flags;
}

inline QRect LabelRoom(const QLabel* label) {
    // contentsRect already leaves out the label's frame. The margin comes off all four sides, so
    // contents of 100x20 with a margin of 2 leave 96x16.
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

inline QStyleOptionButton ButtonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    // initFrom copies the general state, such as rectangle, font metrics and direction, but
    // nothing particular to buttons. The style works from the option, so text and icon have to be
    // filled in by hand.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

inline QRect GroupBoxTitle(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

inline QRect ComboBoxRoom(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    option.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
}

// Where the text of an option button or check box lies, and its indicator.
inline std::pair<QRect, QRect> OptionInk(const QAbstractButton* button) {
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QStyleOptionButton option = ButtonOption(button);
    const QStyle* style = button->style();
    const QRect contents =
        style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const QRect indicator =
        style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QSize text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    // The text starts at the left edge of the contents, centred in height: 14 pixels of text in 20
    // of contents start 3 below the top. It is not clipped, so a text too long reaches out and
    // Overlaps can see what it runs into.
    QRect textRect(contents.left(), contents.top() + (contents.height() - text.height()) / 2, text.width(),
                   text.height());
    return {textRect, indicator};
}

// Every text that does not fit its room, and every control that is not
// wholly inside its parent and its window; empty when all is well.
inline std::vector<QString> CutTexts(const QWidget* window) {
    std::vector<QString> faults;
    auto fault = [&](const QWidget* w, const QString& what) { faults.push_back(Describe(w) + ": " + what); };
    auto needsRoom = [&](const QWidget* w, QSize needed, QSize room) {
        if (needed.width() > room.width() || needed.height() > room.height()) {
            fault(w, QStringLiteral("needs %1, has %2").arg(SizeText(needed), SizeText(room)));
        }
    };
    for (const QWidget* w : VisibleControls(window)) {
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(inWindow)) fault(w, QStringLiteral("reaches outside its window"));
        // geometry() is in the parent's coordinates, hence the parent's own rect. A direct child
        // of the window was covered by the test above; a control deeper down can be reported by
        // both.
        if (w->parentWidget() != window && !w->parentWidget()->rect().contains(w->geometry())) {
            fault(w, QStringLiteral("reaches outside its frame"));
        }
        const QFontMetrics metrics(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRect room = LabelRoom(label);
            // The rectangle comes back placed by the label's alignment, so containment is tested
            // rather than size alone. With word wrap the lines break at the room's width and too
            // much text shows as extra height; without it, as extra width.
            const QRect needed = metrics.boundingRect(room, LabelFlags(label), app::DrawnText(label));
            if (!room.contains(needed)) {
                fault(w, QStringLiteral("needs %1, has %2").arg(SizeText(needed.size()), SizeText(room.size())));
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            // Push buttons must be taken before the QAbstractButton branch, which would match them
            // too and measure them as check boxes.
            const QStyleOptionButton option = ButtonOption(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
            if (!button->icon().isNull()) {
                // The icon stands beside the text with 4 pixels between them, and the taller of
                // the two sets the height: a text of 50x14 with a 16x16 icon needs 70x16.
                needed.rwidth() += button->iconSize().width() + 4;
                needed.setHeight(std::max(needed.height(), button->iconSize().height()));
            }
            needsRoom(w, needed, room.size());
        } else if (const auto* option = qobject_cast<const QAbstractButton*>(w)) {
            const auto [text, indicator] = OptionInk(option);
            const QStyleOptionButton styleOption = ButtonOption(option);
            const QRect contents = option->style()->subElementRect(qobject_cast<const QRadioButton*>(option)
                                                                       ? QStyle::SE_RadioButtonContents
                                                                       : QStyle::SE_CheckBoxContents,
                                                                   &styleOption, option);
            needsRoom(w, text.size(), contents.size());
            if (!option->rect().contains(indicator)) fault(w, QStringLiteral("its indicator is cut"));
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            const QRect title = GroupBoxTitle(box);
            const QSize needed = metrics.size(Qt::TextShowMnemonic, box->title());
            if (!box->rect().contains(title) || title.width() < needed.width() || title.height() < needed.height()) {
                fault(w, QStringLiteral("title needs %1, the frame gives %2 of %3")
                             .arg(SizeText(needed), SizeText(title.size()), SizeText(box->size())));
            }
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            const QRect room = app::FieldRoom(field);
            // The text and the caret after it.
            needsRoom(w, QSize(metrics.horizontalAdvance(field->text()) + 1, metrics.height()), room.size());
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            const QRect room = ComboBoxRoom(list);
            // All entries are measured, not just the current one, so that each choice can be read
            // in full: entries 40 and 62 wide need 64. An empty list still needs 2 pixels and the
            // height of a line.
            int widest = 0;
            for (int i = 0; i < list->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
            needsRoom(w, QSize(widest + 2, metrics.height()), room.size());
        } else if (const auto* notes = qobject_cast<const QPlainTextEdit*>(w)) {
            // Notes can scroll, so their text is not measured; the viewport, which leaves out
            // frame and scroll bars, must merely have room for ten average characters on one line.
            needsRoom(w, QSize(metrics.averageCharWidth() * 10, metrics.lineSpacing()), notes->viewport()->size());
        }
    }
    return faults;
}

// What a control draws, in the window's coordinates. A frame is drawn
// around its contents, which lie on it by design: its outline counts only
// against the controls beside it, its title against everything.
struct Ink {
    const QWidget* widget;
    QRect rect;
    bool outline;  // a frame's outline rather than what it writes
};

inline std::vector<Ink> InkOf(const QWidget* window) {
    std::vector<Ink> inks;
    auto add = [&](const QWidget* w, const QRect& local, bool outline = false) {
        if (local.isEmpty()) return;
        inks.push_back({w, local.translated(w->mapTo(window, QPoint(0, 0))), outline});
    };
    for (const QWidget* w : VisibleControls(window)) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) {
                // A label without text may show a picture or a fill, so its whole area counts. One
                // with text counts only where the text lies, and two such labels may share blank
                // space.
                add(w, w->rect());
            } else {
                const QRect room = LabelRoom(label);
                add(w, QFontMetrics(w->font()).boundingRect(room, LabelFlags(label), app::DrawnText(label)));
            }
        } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
            const auto [text, indicator] = OptionInk(static_cast<const QAbstractButton*>(w));
            add(w, text.united(indicator));
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            add(w, GroupBoxTitle(box));
            add(w, w->rect(), true);
        } else {
            add(w, w->rect());
        }
    }
    return inks;
}

inline bool IsWithin(const QWidget* inner, const QWidget* outer) {
    for (const QWidget* p = inner; p; p = p->parentWidget()) {
        if (p == outer) return true;
    }
    return false;
}

using AllowedOverlaps = std::vector<std::pair<const QWidget*, const QWidget*>>;

// Every two controls drawn over each other; empty when all is well.
inline std::vector<QString> Overlaps(const QWidget* window, const AllowedOverlaps& allowed = {}) {
    std::vector<QString> faults;
    const std::vector<Ink> inks = InkOf(window);
    for (std::size_t i = 0; i < inks.size(); ++i) {
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const Ink& a = inks[i];
            const Ink& b = inks[j];
            // Rectangles that only touch share no pixel and pass: one 10 wide at x 0 ends at 9,
            // and its neighbour starts at 10. A frame's title is not held against its own outline.
            if (a.widget == b.widget || !a.rect.intersects(b.rect)) continue;
            if (a.outline || b.outline) {
                // An outline against the controls that share its parent.
                if (a.outline && b.outline == false && IsWithin(b.widget, a.widget)) continue;
                if (b.outline && a.outline == false && IsWithin(a.widget, b.widget)) continue;
                // By now the outline's own contents are out. A button beside the frame under the
                // same parent still counts; one inside a neighbouring frame does not, since that
                // frame's outline is compared instead. A frame nested in another also ends here.
                if (a.widget->parentWidget() != b.widget->parentWidget()) continue;
            } else if (IsWithin(a.widget, b.widget) || IsWithin(b.widget, a.widget)) {
                // A frame's title and what lies inside it still count.
                if (!qobject_cast<const QGroupBox*>(a.widget) && !qobject_cast<const QGroupBox*>(b.widget)) continue;
            }
            // The order within a pair does not matter, and a pair excuses every ink of its two
            // widgets, a frame's title as well as its outline.
            const bool permitted = std::any_of(allowed.begin(), allowed.end(), [&](const auto& pair) {
                return (pair.first == a.widget && pair.second == b.widget) ||
                       (pair.first == b.widget && pair.second == a.widget);
            });
            if (permitted) continue;
            const QRect common = a.rect.intersected(b.rect);
            faults.push_back(QStringLiteral("%1 and %2 overlap in %3 at %4,%5")
                                 .arg(Describe(a.widget), Describe(b.widget), SizeText(common.size()))
                                 .arg(common.x())
                                 .arg(common.y()));
        }
    }
    return faults;
}

}  // namespace hrk::test
