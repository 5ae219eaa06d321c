// The program's looks: faces resolved once to families this system has, of
// the right pitch; twips rounded at their edges.

#include "app/look.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "qt_app.h"

namespace hrk::app {
namespace {

// Font lookups need an application object, so it has to exist before the first test of the suite
// runs.
class LookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }
};

TEST_F(LookTest, EveryFaceIsAFamilyOfItsListThatResolvesToItselfWithTheRightPitch) {
    for (Face face : {Face::Sans, Face::Serif, Face::Fixed}) {
        SCOPED_TRACE(static_cast<int>(face));
        const QString family = FamilyOf(face);
        EXPECT_TRUE(CandidateFamilies(face).contains(family, Qt::CaseInsensitive)) << family.toStdString();
        for (bool bold : {false, true}) {
            // QFontInfo tells which font the system really picked, not the one asked for, so a
            // family that was silently replaced shows up here under another name.
            const QFontInfo info(FontOf(face, 9, bold));
            EXPECT_TRUE(info.family().startsWith(family)) << info.family().toStdString();
            EXPECT_EQ(info.fixedPitch(), face == Face::Fixed);
            EXPECT_EQ(info.bold(), bold);
        }
    }
}

TEST_F(LookTest, TwipsRoundTheEdgesSoThatNeighboursTouch) {
    // An inch has 1440 twips, so pixels are twips * dpi / 1440, with halves going up. At 96 dpi, 7
    // twips give 0.47 and so 0, while 8 give 0.53 and so 1; at 144 dpi, 9375 give 937.5 and so
    // 938.
    const struct {
        double dpi;
        int twips;
        int pixels;
    } points[] = {{96, 1440, 96}, {96, 7, 0},       {96, 8, 1},    {72, 1440, 72},
                  {120, 6, 1},    {144, 9375, 938}, {192, 315, 42}};
    for (const auto& p : points) {
        EXPECT_EQ(Twips(p.dpi, p.dpi).X(p.twips), p.pixels) << p.dpi << " " << p.twips;
        EXPECT_EQ(Twips(p.dpi, p.dpi).Y(p.twips), p.pixels) << p.dpi << " " << p.twips;
    }
    for (double dpi : {72.0, 96.0, 120.0, 144.0, 192.0}) {
        const Twips twips(dpi, dpi);
        // A field and its selector, and two rows of fields, side by side.
        const QRect field = twips.Rect(1080, 600, 735, 315);
        // QRect::right() is the last column inside, hence the + 1. 1080 + 735 is 1815, where the
        // neighbour begins; at 72 dpi that edge is 90.75 and both must land on 91.
        EXPECT_EQ(field.right() + 1, twips.Rect(1815, 600, 735, 315).left()) << dpi;
        EXPECT_EQ(field.bottom() + 1, twips.Rect(1080, 915, 735, 315).top()) << dpi;
    }
}

TEST_F(LookTest, ColoursAreTheWindowsOwn) {
    EXPECT_EQ(kLightGrey, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(kPaleGreen, QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(kDarkGreen, QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(kDarkBlue, QColor(0x00, 0x00, 0x80));
}

}  // namespace
}  // namespace hrk::app
