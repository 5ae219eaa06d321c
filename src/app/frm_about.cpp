#include "app/frm_about.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QStyle>
#include <QTextOption>

#include "app/program_icon.h"

namespace hrk::app {
namespace {

const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kPaleGreen(0xC0, 0xFF, 0xC0);
const QColor kDarkGreen(0x00, 0x80, 0x00);
const QColor kDarkBlue(0x00, 0x00, 0x80);
constexpr int kTwipsPerInch = 1440;
constexpr int kFrameLinePixels = 6;
constexpr const char* kEmail = "maintainers@chronoweekhourreckoner.invalid";
const QStringList kSansFamilies = {"MS Sans Serif", "Arial", "Helvetica", "DejaVu Sans"};

// Outer size of the box in twips; the panels, lines and labels sit inside it
// with even margins, so it is used as the size of the box's inside.
constexpr int kWidthTwips = 5880;
constexpr int kHeightTwips = 2850;

// The frame of the two panels, traced as one L: Line1 to Line6.
constexpr int kFrameTwips[6][2] = {{360, 240}, {5520, 240}, {5520, 1440},
                                   {3120, 1440}, {3120, 2520}, {360, 2520}};

// A word too long for its label breaks between letters instead of running
// past the label's edge, or first after one of the characters given to
// breakAfter. Those breaks are made only in the drawing: the text itself, as
// a screen reader reads and copies it, has no invisible characters.
class WrappingLabel : public QLabel {
public:
    using QLabel::QLabel;
    QString breakAfter;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QString shown = text();
        for (const QChar c : breakAfter) shown.replace(c, QString(c) + QChar(0x200B));
        painter.drawText(QRectF(contentsRect()), shown, option);
    }
};

QFont FontOf(const QStringList& families, QFont::StyleHint hint, double points) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    return font;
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
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About Chronoweekhourreckoner V2.0"));
    setWindowIcon(TheProgramsIcon());
    setFixedSize(PixelsX(kWidthTwips), PixelsY(kHeightTwips));
    setSizeGripEnabled(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont sans = FontOf(kSansFamilies, QFont::SansSerif, 8);

    lblLegalStuff = new QLabel(this);
    lblLegalStuff->setObjectName("lblLegalStuff");
    lblLegalStuff->setGeometry(TwipsRect(480, 360, 4935, 975));
    lblLegalStuff->setFont(sans);
    lblLegalStuff->setWordWrap(true);
    lblLegalStuff->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLegalStuff->setText(QStringLiteral(
        "Chronoweekhourreckoner is written by The Chronoweekhourreckoner maintainers and given "
        "away under the MIT licence: anyone may use, copy, change and pass it on, free of "
        "charge, with this notice. It comes with no warranty; you use it at your own risk."));
    QPalette green = lblLegalStuff->palette();
    green.setColor(QPalette::Window, kPaleGreen);
    lblLegalStuff->setPalette(green);
    lblLegalStuff->setAutoFillBackground(true);

    lblContact = new QLabel(this);
    lblContact->setObjectName("lblContact");
    lblContact->setGeometry(TwipsRect(480, 1560, 2535, 495));
    lblContact->setFont(sans);
    lblContact->setWordWrap(true);
    lblContact->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblContact->setText(QStringLiteral("Questions?  Comments?  Here is my email address:"));

    // The address is longer than the label the box was drawn with: it takes
    // the panel's width, as the label above does, and breaks after the "@".
    auto* email = new WrappingLabel(this);
    email->breakAfter = QStringLiteral("@.");
    lblEmail = email;
    lblEmail->setObjectName("lblEmail");
    lblEmail->setGeometry(TwipsRect(480, 2160, 2535, 330));
    lblEmail->setFont(FontOf(kSansFamilies, QFont::SansSerif, 7));
    lblEmail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEmail->setText(QString::fromLatin1(kEmail));

    lblDecoration = new WrappingLabel(this);
    lblDecoration->setObjectName("lblDecoration");
    lblDecoration->setGeometry(TwipsRect(3500, 1600, 1575, 735));
    QFont decoration = FontOf({"Lucida Console", QFontDatabase::systemFont(QFontDatabase::FixedFont).family()},
                              QFont::TypeWriter, 11.25);
    decoration.setFixedPitch(true);
    decoration.setBold(true);
    decoration.setItalic(true);
    lblDecoration->setFont(decoration);
    lblDecoration->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(lblDecoration, kDarkBlue);
    lblDecoration->setText(QStringLiteral("CHRONOWEEKHOURRECKONER"));

    imgDecoration = new QLabel(this);
    imgDecoration->setObjectName("imgDecoration");
    imgDecoration->setGeometry(TwipsRect(4490, 1540, 480, 480));
    imgDecoration->setPixmap(windowIcon().pixmap(imgDecoration->size()));
    imgDecoration->setAlignment(Qt::AlignCenter);
    imgDecoration->setAccessibleName(QStringLiteral("Chronoweekhourreckoner icon"));

    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName("lblCopyright");
    // Two lines: the holder's name does not fit on one.
    lblCopyright->setGeometry(TwipsRect(3500, 2300, 1935, 375));
    lblCopyright->setFont(FontOf({"Times New Roman", "Times", "Nimbus Roman", "DejaVu Serif"}, QFont::Serif, 6));
    lblCopyright->setWordWrap(true);
    lblCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCopyright->setText(QStringLiteral("(c) 2026 The Chronoweekhourreckoner maintainers"));

    // The name runs under the picture; it stays readable above it.
    lblDecoration->raise();

    for (QLabel* label : {lblLegalStuff, lblContact, lblEmail, lblDecoration, imgDecoration, lblCopyright}) {
        LetClicksThrough(label);
        label->setFocusPolicy(Qt::NoFocus);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // The box itself takes the keys: it has no control that could.
    setFocusPolicy(Qt::StrongFocus);
}

int FrmAbout::PixelsX(int twips) const { return (twips * logicalDpiX() + kTwipsPerInch / 2) / kTwipsPerInch; }

int FrmAbout::PixelsY(int twips) const { return (twips * logicalDpiY() + kTwipsPerInch / 2) / kTwipsPerInch; }

QRect FrmAbout::TwipsRect(int left, int top, int width, int height) const {
    const int x = PixelsX(left);
    const int y = PixelsY(top);
    return QRect(x, y, PixelsX(left + width) - x, PixelsY(top + height) - y);
}

QRect FrmAbout::shp1() const { return TwipsRect(360, 240, 5175, 1215); }

QRect FrmAbout::shp2() const { return TwipsRect(360, 1440, 2775, 1095); }

void FrmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaleGreen);
    painter.drawRect(shp1());
    painter.drawRect(shp2());

    QPolygon frame;
    for (const auto& corner : kFrameTwips) frame << QPoint(PixelsX(corner[0]), PixelsY(corner[1]));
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
    if (const QScreen* where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace hrk::app
