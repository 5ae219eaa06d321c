#include "app/windows/frm_about.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "app/widgets/look.h"
#include "app/start/translation.h"
#include "app/widgets/program_icon.h"
#include "app/windows/window_table.h"

namespace hrk::app {
namespace {

constexpr int kFrameLinePixels = 6;
constexpr std::string_view kEmail = "maintainers@chronoweekhourreckoner.invalid";
// Where a reader would break the program's name: between the words it is
// made of.
constexpr std::string_view kName = "CHRONO\u200BWEEK\u200BHOUR\u200BRECKONER";

// Outer size of the box in twips; the panels, lines and labels sit inside it
// with even margins, so it is used as the size of the box's inside.
constexpr int kWidthTwips = 5880;
constexpr int kHeightTwips = 2850;

// The frame of the two panels, traced as one L: Line1 to Line6.
constexpr int kFrameTwips[6][2] = {{360, 240}, {5520, 240}, {5520, 1440}, {3120, 1440}, {3120, 2520}, {360, 2520}};

// The picture, and the room the name has beside it and above the rights
// notice: the name is never drawn under the picture.
constexpr TwipsRect kPictureTwips = {4490, 1540, 480, 480};
constexpr TwipsRect kNameTwips = {3500, 1600, 4490 - 60 - 3500, 2300 - 1600};

// A text of the box; the address breaks after its "@" and dots; the
// picture is the program's icon. A text may also break where it holds a
// zero-width space (the program's name between its words), in the drawing
// only: a screen reader reads it, and a copy holds it, without them.
enum class Kind : std::uint8_t { Text, Address, Picture };

struct Element {
    Kind kind;
    std::string_view name;
    TwipsRect at;
    Face face;
    double points;
    bool bold;
    bool italic;
    std::string_view text;  // a picture: what a screen reader reads
    bool onGreen = false;   // filled with the panel's green
    bool darkBlue = false;  // its text in dark blue
};

// The box's elements in the order it holds them.
constexpr Element kElements[] = {
    {Kind::Text,
     "lblLegalStuff",
     {480, 360, 4935, 975},
     Face::Sans,
     8,
     false,
     false,
     QT_TRANSLATE_NOOP(
         "About",
         "Chronoweekhourreckoner is written by The Chronoweekhourreckoner maintainers and given away under the MIT "
         "licence: anyone may use, copy, change and pass it on, free of charge, with this notice. It comes with no "
         "warranty; you use it at your own risk."),
     true},
    {Kind::Text,
     "lblContact",
     {480, 1560, 2535, 495},
     Face::Sans,
     8,
     false,
     false,
     QT_TRANSLATE_NOOP("About", "Questions?  Comments?  Here is my email address:")},
    // The address is longer than the label the box was drawn with: it takes
    // the panel's width, as the label above does, and breaks after the "@".
    {Kind::Address, "lblEmail", {480, 2160, 2535, 330}, Face::Sans, 7, false, false, kEmail},
    {Kind::Text, "lblDecoration", kNameTwips, Face::Fixed, 11.25, true, true, kName, false, true},
    {Kind::Picture, "imgDecoration", kPictureTwips, Face::Sans, 8, false, false,
     QT_TRANSLATE_NOOP("About", "Chronoweekhourreckoner icon")},
    // Two lines: the holder's name does not fit on one, and in a wide face
    // the program's name in it breaks between its words too.
    {Kind::Text,
     "lblCopyright",
     {3500, 2300, 1935, 375},
     Face::Serif,
     6,
     false,
     false,
     QT_TRANSLATE_NOOP("About", "(c) 2026 The Chrono\u200Bweek\u200Bhour\u200Breckoner maintainers")},
};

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

QLabel* NewElement(QDialog* box, const Element& e) {
    const Twips twips(box);
    // The name and the address are no words of a language and stay as they are.
    const QString text = Tr("About", e.text);
    const bool breaksInWords = e.kind == Kind::Text && text.contains(QChar(0x200B));
    QLabel* label = e.kind == Kind::Address ? new BreakingLabel(box, QStringLiteral("@."))
                    : breaksInWords         ? new BreakingLabel(box, QString())
                                            : new QLabel(box);
    label->setObjectName(Text(e.name));
    label->setGeometry(twips.Rect(e.at.left, e.at.top, e.at.width, e.at.height));
    if (e.kind == Kind::Picture) {
        label->setPixmap(box->windowIcon().pixmap(label->size()));
        label->setAlignment(Qt::AlignCenter);
        label->setAccessibleName(text);
    } else {
        QFont font = FontOf(e.face, e.points, e.bold);
        if (e.italic) font.setItalic(true);
        label->setFont(font);
        if (e.kind == Kind::Text) label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (e.kind == Kind::Text) label->setTextFormat(Qt::PlainText);
        if (breaksInWords) static_cast<BreakingLabel*>(label)->SetTextBreakingAt(text);
        else label->setText(text);
        FitCaption(label);
    }
    if (e.onGreen) {
        QPalette green = label->palette();
        green.setColor(QPalette::Window, kPaleGreen);
        label->setPalette(green);
        label->setAutoFillBackground(true);
    }
    if (e.darkBlue) SetTextColour(label, kDarkBlue);
    LetClicksThrough(label);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAbout");
    setWindowTitle(QCoreApplication::translate("About", "About Chronoweekhourreckoner V2.0"));
    setWindowIcon(TheProgramsIcon());
    const Twips twips(this);
    setFixedSize(twips.Size(kWidthTwips, kHeightTwips));
    setSizeGripEnabled(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    static_assert(std::size(kElements) == 6, "one label for each element");
    for (std::size_t i = 0; i < std::size(kElements); ++i) labels_[i] = NewElement(this, kElements[i]);
    // Nothing in the box takes the focus, and a screen reader reads out only
    // the texts of several words when it opens: the address, one word, goes
    // with the line that announces it.
    QLabel* contact = Part("lblContact");
    contact->setAccessibleName(contact->text() + QLatin1Char(' ') + Part("lblEmail")->text());
    // The box itself takes the keys: it has no control that could.
    setFocusPolicy(Qt::StrongFocus);
}

QLabel* FrmAbout::Part(std::string_view name) const {
    for (std::size_t i = 0; i < std::size(kElements); ++i) {
        if (kElements[i].name == name) return labels_[i];
    }
    return nullptr;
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
