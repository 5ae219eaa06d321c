#include "app/frm_about.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "app/look.h"
#include "app/program_icon.h"

namespace hrk::app {
namespace {

constexpr int kFrameLinePixels = 6;
constexpr const char* kEmail = "maintainers@chronoweekhourreckoner.invalid";
// Where a reader would break the program's name: between the words it is
// made of.
constexpr const char* kName = "CHRONO\u200BWEEK\u200BHOUR\u200BRECKONER";
constexpr const char* kMixedCaseName = "Chrono\u200Bweek\u200Bhour\u200Breckoner";

// Outer size of the box in twips; the panels, lines and labels sit inside it
// with even margins, so it is used as the size of the box's inside.
constexpr int kWidthTwips = 5880;
constexpr int kHeightTwips = 2850;

// The frame of the two panels, traced as one L: Line1 to Line6.
constexpr int kFrameTwips[6][2] = {{360, 240}, {5520, 240}, {5520, 1440}, {3120, 1440}, {3120, 2520}, {360, 2520}};

// The picture, and the room the name has beside it and above the rights
// notice: the name is never drawn under the picture.
constexpr int kPictureTwips[4] = {4490, 1540, 480, 480};
constexpr int kNameTwips[4] = {3500, 1600, 4490 - 60 - 3500, 2300 - 1600};

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& where, const QFont& font, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(where);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    FitCaption(label);
    return label;
}

void LetClicksThrough(QLabel* label) { label->setAttribute(Qt::WA_TransparentForMouseEvents); }

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QIcon TheProgramsIcon() {
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? ProgramIcon() : icon;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About Chronoweekhourreckoner V2.0"));
    setWindowIcon(TheProgramsIcon());
    const Twips twips(this);
    setFixedSize(twips.Size(kWidthTwips, kHeightTwips));
    setSizeGripEnabled(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont sans = FontOf(Face::Sans, 8);

    lblLegalStuff =
        NewLabel(this, "lblLegalStuff", twips.Rect(480, 360, 4935, 975), sans,
                 QStringLiteral("Chronoweekhourreckoner is written by The Chronoweekhourreckoner maintainers and given "
                                "away under the MIT licence: anyone may use, copy, change and pass it on, free of "
                                "charge, with this notice. It comes with no warranty; you use it at your own risk."));
    QPalette green = lblLegalStuff->palette();
    green.setColor(QPalette::Window, kPaleGreen);
    lblLegalStuff->setPalette(green);
    lblLegalStuff->setAutoFillBackground(true);

    lblContact = NewLabel(this, "lblContact", twips.Rect(480, 1560, 2535, 495), sans,
                          QStringLiteral("Questions?  Comments?  Here is my email address:"));

    // The address is longer than the label the box was drawn with: it takes
    // the panel's width, as the label above does, and breaks after the "@".
    auto* email = new BreakingLabel(this, QStringLiteral("@."));
    email->setObjectName(QStringLiteral("lblEmail"));
    email->setGeometry(twips.Rect(480, 2160, 2535, 330));
    email->setFont(FontOf(Face::Sans, 7));
    email->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    email->setText(QString::fromLatin1(kEmail));
    FitCaption(email);
    lblEmail = email;

    QFont decoration = FontOf(Face::Fixed, 11.25, true);
    decoration.setItalic(true);
    lblDecoration =
        NewLabel(this, "lblDecoration", twips.Rect(kNameTwips[0], kNameTwips[1], kNameTwips[2], kNameTwips[3]),
                 decoration, QString::fromUtf8(kName));
    SetTextColour(lblDecoration, kDarkBlue);

    imgDecoration = new QLabel(this);
    imgDecoration->setObjectName("imgDecoration");
    imgDecoration->setGeometry(twips.Rect(kPictureTwips[0], kPictureTwips[1], kPictureTwips[2], kPictureTwips[3]));
    imgDecoration->setPixmap(windowIcon().pixmap(imgDecoration->size()));
    imgDecoration->setAlignment(Qt::AlignCenter);
    imgDecoration->setAccessibleName(QStringLiteral("Chronoweekhourreckoner icon"));

    // Two lines: the holder's name does not fit on one, and in a wide face
    // the program's name in it breaks between its words too.
    lblCopyright =
        NewLabel(this, "lblCopyright", twips.Rect(3500, 2300, 1935, 375), FontOf(Face::Serif, 6),
                 QStringLiteral("(c) 2026 The ") + QString::fromUtf8(kMixedCaseName) + QStringLiteral(" maintainers"));

    for (QLabel* label : {lblLegalStuff, lblContact, lblEmail, lblDecoration, imgDecoration, lblCopyright}) {
        LetClicksThrough(label);
        label->setFocusPolicy(Qt::NoFocus);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // The box itself takes the keys: it has no control that could.
    setFocusPolicy(Qt::StrongFocus);
}

QRect FrmAbout::shp1() const { return Twips(this).Rect(360, 240, 5175, 1215); }

QRect FrmAbout::shp2() const { return Twips(this).Rect(360, 1440, 2775, 1095); }

void FrmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaleGreen);
    painter.drawRect(shp1());
    painter.drawRect(shp2());

    QPolygon frame;
    const Twips twips(this);
    for (const auto& corner : kFrameTwips) frame << twips.Point(corner[0], corner[1]);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDarkGreen, kFrameLinePixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(frame);
}

void FrmAbout::mouseReleaseEvent(QMouseEvent* event) {
    // A click ends with the release inside the box; its press went to the
    // box too, since the labels let it through.
    if (rect().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

void FrmAbout::keyPressEvent(QKeyEvent* event) {
    // Keys that type nothing (arrows, function keys, Shift) leave it open.
    const bool typesCharacter = !event->text().isEmpty() || event->key() == Qt::Key_Escape ||
                                event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (typesCharacter) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

}  // namespace hrk::app
