// The About box, offscreen. Keys and clicks go through the box's window, so
// they reach whatever lies under them as a user's would.

#include "app/windows/frm_about.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/widgets/look.h"
#include "layout_check.h"
#include "qt_app.h"

namespace hrk::app {
namespace {

const QString kEmail = "maintainers@chronoweekhourreckoner.invalid";

// What the user can see of a box.
struct Look {
    QString title;
    QSize size;
    std::vector<std::pair<QRect, QString>> labels;
    friend bool operator==(const Look&, const Look&) = default;
};

Look LookOf(const FrmAbout& box) {
    Look look{box.windowTitle(), box.size(), {}};
    for (const QLabel* label : {box.Part("lblLegalStuff"), box.Part("lblContact"), box.Part("lblEmail"),
                                box.Part("lblDecoration"), box.Part("imgDecoration"), box.Part("lblCopyright")}) {
        look.labels.emplace_back(label->geometry(), label->text());
    }
    return look;
}

// Without its break opportunity.
QString Shown(const QLabel* label) { return label->text().remove(QChar(0x200B)); }

class FrmAboutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }

    static void Open(FrmAbout& box) {
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
};

TEST_F(FrmAboutTest, KeysThatTypeACharacterCloseIt) {
    struct Case {
        const char* name;
        Qt::Key key;
        bool closes;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, true},   {"keypad Enter", Qt::Key_Enter, true}, {"Escape", Qt::Key_Escape, true},
        {"a letter", Qt::Key_A, true},     {"a digit", Qt::Key_7, true},          {"Space", Qt::Key_Space, true},
        {"an arrow", Qt::Key_Left, false}, {"a function key", Qt::Key_F1, false}, {"Shift", Qt::Key_Shift, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmAbout box;
        Open(box);
        QTest::keyClick(box.windowHandle(), c.key);
        EXPECT_EQ(box.isVisible(), !c.closes);
        if (c.closes) {
            EXPECT_EQ(box.result(), QDialog::Rejected);
        }
    }
}

TEST_F(FrmAboutTest, AClickAnywhereClosesIt) {
    struct Case {
        const char* name;
        std::function<QPoint(const FrmAbout&)> where;
    };
    auto twips = [](int x, int y) { return [x, y](const FrmAbout& b) { return Twips(&b).Point(x, y); }; };
    auto on = [](const char* label) {
        return [label](const FrmAbout& b) { return b.Part(label)->geometry().center(); };
    };
    const Case cases[] = {
        {"the icon", on("imgDecoration")},          {"the upper panel", twips(420, 800)},
        {"the lower panel", twips(1500, 2100)},     {"a frame line", twips(2000, 240)},
        {"the grey background", twips(5700, 2700)}, {"lblLegalStuff", on("lblLegalStuff")},
        {"lblContact", on("lblContact")},           {"lblEmail", on("lblEmail")},
        {"lblDecoration", on("lblDecoration")},     {"lblCopyright", on("lblCopyright")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmAbout box;
        Open(box);
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, c.where(box));
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Rejected);
    }
}

// As the main window opens it: modally, one instance per "About".
TEST_F(FrmAboutTest, ClosedBoxOpensAgainAfreshInItsFirstState) {
    Look first;
    {
        FrmAbout box;
        first = LookOf(box);
        bool stuck = false;
        QTimer::singleShot(0, &box, [&] { QTest::keyClick(box.windowHandle(), Qt::Key_Escape); });
        QTimer::singleShot(5000, &box, [&] {
            stuck = true;
            box.done(QDialog::Accepted);
        });
        EXPECT_EQ(box.exec(), QDialog::Rejected);
        EXPECT_FALSE(stuck);
    }
    FrmAbout again;
    Open(again);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(LookOf(again), first);
    QTest::mouseClick(again.windowHandle(), Qt::LeftButton, {}, again.Part("imgDecoration")->geometry().center());
    EXPECT_FALSE(again.isVisible());
}

TEST_F(FrmAboutTest, LooksAsDrawnInTwipsOnThisScreen) {
    FrmAbout box;
    Open(box);
    const Twips twips(&box);

    EXPECT_EQ(box.windowTitle(), "About Chronoweekhourreckoner V2.0");
    EXPECT_EQ(box.size(), twips.Size(5880, 2850));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_TRUE(box.windowFlags() & Qt::Dialog);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(box.windowIcon().isNull());
    EXPECT_FALSE(box.Part("imgDecoration")->pixmap().isNull());
    EXPECT_EQ(box.Part("imgDecoration")->geometry(), twips.Rect(4490, 1540, 480, 480));
    EXPECT_EQ(box.shp1(), twips.Rect(360, 240, 5175, 1215));
    EXPECT_EQ(box.shp2(), twips.Rect(360, 1440, 2775, 1095));
    // The name starts where it was drawn and keeps clear of the picture.
    EXPECT_EQ(box.Part("lblDecoration")->geometry().topLeft(), twips.Point(3500, 1600));
    EXPECT_FALSE(box.Part("lblDecoration")->geometry().intersects(box.Part("imgDecoration")->geometry()));

    // The grab has the screen's device pixels; the points are in logical ones.
    const QImage image = box.grab().toImage();
    const qreal ratio = box.devicePixelRatioF();
    auto colourAt = [&](int tx, int ty) {
        const QPoint at = twips.Point(tx, ty);
        return image.pixelColor(qFloor(at.x() * ratio), qFloor(at.y() * ratio));
    };
    EXPECT_EQ(colourAt(420, 800), kPaleGreen);    // upper panel, beside lblLegalStuff
    EXPECT_EQ(colourAt(1500, 2100), kPaleGreen);  // lower panel, between contact and address
    EXPECT_EQ(colourAt(2000, 240), kDarkGreen);   // top frame line
    EXPECT_EQ(colourAt(3120, 2000), kDarkGreen);  // the inner corner's upright
    EXPECT_EQ(colourAt(360, 2000), kDarkGreen);   // left frame line
    EXPECT_EQ(colourAt(5700, 2700), kLightGrey);
    EXPECT_EQ(colourAt(4000, 1300), kPaleGreen);  // the upper panel reaches right
    EXPECT_NE(colourAt(4000, 1700), kPaleGreen);  // but the lower one does not

    EXPECT_EQ(box.Part("lblContact")->text(), "Questions?  Comments?  Here is my email address:");
    EXPECT_EQ(Shown(box.Part("lblEmail")), kEmail);
    EXPECT_EQ(Shown(box.Part("lblDecoration")), "CHRONOWEEKHOURRECKONER");
    EXPECT_EQ(Shown(box.Part("lblCopyright")), "(c) 2026 The Chronoweekhourreckoner maintainers");
    const QString legal = box.Part("lblLegalStuff")->text();
    for (const char* part : {"The Chronoweekhourreckoner maintainers", "MIT licence", "own risk"}) {
        EXPECT_TRUE(legal.contains(part)) << part;
    }

    const QFont decoration = box.Part("lblDecoration")->font();
    const QFontMetrics metrics(decoration);
    EXPECT_EQ(metrics.horizontalAdvance('I'), metrics.horizontalAdvance('W'));
    EXPECT_TRUE(decoration.bold());
    EXPECT_TRUE(decoration.italic());
    EXPECT_LE(decoration.pointSizeF(), 11.25);
    EXPECT_EQ(box.Part("lblDecoration")->palette().color(QPalette::WindowText), kDarkBlue);
    EXPECT_TRUE(QFontInfo(box.Part("lblCopyright")->font()).family().startsWith(FamilyOf(Face::Serif)));
    EXPECT_LT(box.Part("lblCopyright")->font().pointSizeF(), box.Part("lblContact")->font().pointSizeF());
}

// A screen reader reads, and copies, the address as it is: the label breaks
// it only where it is drawn.
TEST_F(FrmAboutTest, TheAddressHoldsNoInvisibleCharacters) {
    FrmAbout box;
    EXPECT_EQ(box.Part("lblEmail")->text(), kEmail);
    for (QChar c : box.Part("lblEmail")->text()) EXPECT_NE(c.category(), QChar::Other_Format);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.Part("lblEmail"))->text(QAccessible::Name), kEmail);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(box.Part("imgDecoration"))->text(QAccessible::Name).isEmpty());
}

// The maker's texts are longer than some of the labels the box was drawn
// with, and the name is longer than the room beside the picture; none of
// them may be cut off or drawn over.
TEST_F(FrmAboutTest, EveryTextIsShownWhole) {
    FrmAbout box;
    Open(box);
    for (const QString& fault : test::CutTexts(&box)) ADD_FAILURE() << fault.toStdString();
    for (const QString& fault : test::Overlaps(&box)) ADD_FAILURE() << fault.toStdString();
    // Broken only where a reader would break it: between the words of the name.
    const QLabel* name = box.Part("lblDecoration");
    QTextLayout layout(name->text(), name->font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(name->contentsRect().width());
        lines << name->text().mid(line.textStart(), line.textLength()).remove(QChar(0x200B));
    }
    layout.endLayout();
    const QRegularExpression wholeWords("^(CHRONO|WEEK|HOUR|RECKONER)+$");
    EXPECT_EQ(lines.join(""), "CHRONOWEEKHOURRECKONER");
    for (const QString& line : lines) EXPECT_TRUE(wholeWords.match(line).hasMatch()) << lines.join("|").toStdString();
}

}  // namespace
}  // namespace hrk::app
