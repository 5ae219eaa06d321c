/*
 * Lets a benchmark rebuild a window's widget load without its behaviour. ShapeOf counts the
 * widgets and menus of a live window into a Shape, and PlainWindow builds the same numbers from
 * it. Encode and Decode carry a Shape between processes as one line of text, so the process
 * measuring the plain window need not build the other one first.
 */
#pragma once
// A plain QMainWindow with the same number and kinds of widgets as the main
// window, for the benchmarks that set the main window against what Qt costs
// by itself.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hrk::bench {

// What the plain window copies from the main window: how many widgets of
// each kind, the menus, and the window's size.
struct Shape {
    int edits = 0;     // editable QLineEdit
    int readOnly = 0;  // read-only QLineEdit
    int combos = 0;
    int notes = 0;  // QPlainTextEdit
    int labels = 0;
    int buttons = 0;
    std::vector<int> menuActions;  // per menu, separators not counted
    // Runs parallel to menuActions: index m means the same menu in both, so the two must stay the
    // same length.
    std::vector<int> menuSeparators;
    int width = 0;
    int height = 0;

    // Writes the numbers in the order Decode reads them, with the menu count before the pairs so
    // the reader knows how many follow. One menu of 3 actions and 1 separator ends the text with
    // "1 3 1". There must be no line break, as the startup benchmark reads the shape back as a
    // single line.
    std::string Encode() const {
        std::ostringstream out;
        out << edits << ' ' << readOnly << ' ' << combos << ' ' << notes << ' ' << labels << ' ' << buttons << ' '
            << width << ' ' << height << ' ' << menuActions.size();
        for (std::size_t m = 0; m < menuActions.size(); ++m) out << ' ' << menuActions[m] << ' ' << menuSeparators[m];
        return out.str();
    }
    static std::optional<Shape> Decode(const std::string& text) {
        std::istringstream in(text);
        Shape s;
        std::size_t menus = 0;
        // The menu count is checked before it sizes the vectors, so a garbled number can't cause a
        // huge allocation. Empty or short text fails the extraction and gives nullopt too.
        if (!(in >> s.edits >> s.readOnly >> s.combos >> s.notes >> s.labels >> s.buttons >> s.width >> s.height >>
              menus) ||
            menus > 64) {
            return std::nullopt;
        }
        s.menuActions.resize(menus);
        s.menuSeparators.resize(menus);
        for (std::size_t m = 0; m < menus; ++m) {
            if (!(in >> s.menuActions[m] >> s.menuSeparators[m])) return std::nullopt;
        }
        return s;
    }
    // Counts just what takes a grid cell; menus live in the menu bar and are left out.
    int Widgets() const { return edits + readOnly + combos + notes + labels + buttons; }
};

// findChildren searches the whole tree and matches subclasses, so nested widgets and the program's
// own field types count under their Qt base class.
inline Shape ShapeOf(const QMainWindow& window) {
    Shape s;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) (edit->isReadOnly() ? s.readOnly : s.edits)++;
    s.combos = static_cast<int>(window.findChildren<QComboBox*>().size());
    s.notes = static_cast<int>(window.findChildren<QPlainTextEdit*>().size());
    s.labels = static_cast<int>(window.findChildren<QLabel*>().size());
    s.buttons = static_cast<int>(window.findChildren<QPushButton*>().size());
    for (const QAction* top : window.menuBar()->actions()) {
        const QMenu* menu = top->menu();
        // A menu bar entry that opens no menu has nothing to copy.
        if (!menu) continue;
        int actions = 0;
        int separators = 0;
        for (const QAction* action : menu->actions()) (action->isSeparator() ? separators : actions)++;
        s.menuActions.push_back(actions);
        s.menuSeparators.push_back(separators);
    }
    s.width = window.width();
    s.height = window.height();
    return s;
}

// The same widgets as the main window, as Qt makes them: default font and
// style, no style sheets, tool tips or signal connections, laid out on a grid.
class PlainWindow : public QMainWindow {
public:
    explicit PlainWindow(const Shape& s) {
        auto* central = new QWidget(this);
        setCentralWidget(central);
        for (std::size_t m = 0; m < s.menuActions.size(); ++m) {
            QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu %1").arg(m + 1));
            for (int a = 0; a < s.menuActions[m]; ++a) {
                menu->addAction(QStringLiteral("&Action %1").arg(a + 1));
                // All the separators go in after the first action, since their number matters here
                // and not their place.
                if (a == 0) {
                    for (int k = 0; k < s.menuSeparators[m]; ++k) menu->addSeparator();
                }
            }
        }
        // The size hint is used because the bar has not been laid out yet; it depends on the
        // menus, so they are added first.
        const int menuHeight = menuBar()->sizeHint().height();
        constexpr int kColumns = 8;
        // Rounds up, so a part-filled last row still counts: 50 widgets give 57 / 8 = 7 rows. No
        // widgets give 0 rows, which the cell height below must not divide by.
        const int rows = (s.Widgets() + kColumns - 1) / kColumns;
        const int cellWidth = s.width / kColumns;
        const int cellHeight = rows > 0 ? (s.height - menuHeight) / rows : 0;
        int slot = 0;
        // Fills the grid row by row with a 2 pixel margin. With cells 100 wide, slot 9 lands in
        // column 1 of row 1, at x = 102 and 96 wide. The central widget is the parent and deletes
        // them all.
        auto place = [&](QWidget* w) {
            w->setGeometry((slot % kColumns) * cellWidth + 2, (slot / kColumns) * cellHeight + 2, cellWidth - 4,
                           cellHeight - 4);
            ++slot;
        };
        for (int i = 0; i < s.edits; ++i) place(new QLineEdit(QStringLiteral("__:__"), central));
        for (int i = 0; i < s.readOnly; ++i) {
            auto* edit = new QLineEdit(central);
            edit->setReadOnly(true);
            place(edit);
        }
        for (int i = 0; i < s.combos; ++i) {
            auto* combo = new QComboBox(central);
            combo->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
            place(combo);
        }
        for (int i = 0; i < s.notes; ++i) place(new QPlainTextEdit(central));
        for (int i = 0; i < s.labels; ++i) place(new QLabel(QStringLiteral("Label %1:").arg(i + 1), central));
        for (int i = 0; i < s.buttons; ++i) place(new QPushButton(QStringLiteral("&Button %1").arg(i + 1), central));
        setFixedSize(s.width, s.height);
    }
};

}  // namespace hrk::bench
