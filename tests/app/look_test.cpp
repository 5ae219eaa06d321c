// The program's looks: faces resolved once to families this system has, of
// the right pitch; twips rounded at their edges; a button's caption too long
// for one line broken over two.

#include "app/widgets/look.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>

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

// The size of the main window's buttons at 96 DPI, in their bold face.
TEST_F(LookTest, AButtonsCaptionTooLongForOneLineGoesOverTwoAtASpaceAndIsSaidOnOne) {
    const struct {
        const char* caption;
        const char* shown;
        const char* said;  // the accessible name set, if any
    } cases[] = {
        {"&OK", "&OK", ""},
        {"ENREGISTRER ET &QUITTER", "ENREGISTRER\nET &QUITTER", "ENREGISTRER ET QUITTER"},
        {"SPEICHERN && B&EENDEN", "SPEICHERN\n&& B&EENDEN", "SPEICHERN & BEENDEN"},
        // No space to break at: shrunk on one line.
        {"ENREGISTREMENTRAPIDE", "ENREGISTREMENTRAPIDE", ""},
    };
    for (const auto& c : cases) {
        QPushButton button(QString::fromUtf8(c.caption));
        button.setFont(FontOf(Face::Sans, 9.75, true));
        button.setGeometry(0, 0, 97, 41);
        FitCaption(&button);
        EXPECT_EQ(button.text(), QString::fromUtf8(c.shown)) << c.caption;
        EXPECT_EQ(button.accessibleName(), QString::fromUtf8(c.said)) << c.caption;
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
