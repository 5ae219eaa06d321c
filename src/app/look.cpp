/*
 * Picks the fonts for the program's windows and makes captions and field texts fit the widgets
 * they stand in. FamilyOf turns a face into a family name once, trying a candidate list and then
 * the desktop's own fonts, and FontOf builds on that remembered name. Twips converts layout
 * measures of 1440 to the inch into pixels at one widget's resolution. FitCaption and FitFieldText
 * measure a widget at its present size and lower its font step by step until the text fits or the
 * size limit is met, so geometry and starting font must be set before them.
 */
#include "app/look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace hrk::app {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kShrinkStep = 0.25;

QFont::StyleHint HintOf(Face face) {
    switch (face) {
        case Face::Sans: return QFont::SansSerif;
        case Face::Serif: return QFont::Serif;
        case Face::Fixed: return QFont::TypeWriter;
    }
    return QFont::AnyStyle;
}

// fontconfig names a family that several foundries make "Family [Foundry]".
QString WithoutFoundry(QString family) {
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    // A name such as "Courier [Foundry]" becomes "Courier", so that it can equal a plain candidate
    // name. A result of -1 (no bracket) leaves the name whole.
    if (bracket > 0) family.truncate(bracket);
    return family;
}

// Sans and serif both ask for a proportional font, so this test cannot tell one from the other; it
// only keeps fixed and proportional apart.
bool PitchIsRight(const QFontInfo& info, Face face) { return info.fixedPitch() == (face == Face::Fixed); }

// What a request for family really gets here, if it is of the face's pitch.
std::optional<QString> Resolved(const QFont& request, Face face) {
    const QFontInfo info(request);
    if (!PitchIsRight(info, face)) return std::nullopt;
    return WithoutFoundry(info.family());
}

// Goes from the best match to the loosest: a candidate that is really installed, the desktop's
// font, the first installed family of the right pitch, and last whatever the desktop font resolves
// to, even with the wrong pitch.
QString ChooseFamily(Face face) {
    for (const QString& candidate : CandidateFamilies(face)) {
        QFont request(candidate);
        request.setStyleHint(HintOf(face));
        // A missing family resolves to some other one, which may be of any
        // kind (a monospace face for a sans serif request, say): only the
        // family itself counts.
        const std::optional<QString> got = Resolved(request, face);
        if (got && got->compare(candidate, Qt::CaseInsensitive) == 0) return *got;
    }
    QFont desktop = QFontDatabase::systemFont(face == Face::Fixed ? QFontDatabase::FixedFont
                                                                  : QFontDatabase::GeneralFont);
    // The desktop's general font need not be a serif, so its family is replaced by the generic
    // name "serif" and the font system picks one.
    if (face == Face::Serif) {
        desktop.setFamily(QStringLiteral("serif"));
        desktop.setStyleHint(QFont::Serif);
    }
    if (const std::optional<QString> got = Resolved(desktop, face)) return *got;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family) == (face == Face::Fixed)) return family;
    }
    return WithoutFoundry(QFontInfo(desktop).family());
}

bool LabelFits(const QLabel* label) {
    // An empty text has no extent, and QRect::contains refuses a null rectangle; without this exit
    // an empty label could be shrunk for nothing.
    if (label->text().isEmpty()) return true;
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // A label shows its "&" as it is unless it is the caption of a buddy.
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (label->buddy() ? Qt::TextShowMnemonic : 0);
    // The text is laid out within the room's width, so a wrapped caption that is too long grows
    // downwards and one unbreakable word grows sideways; either way the result leaves the room and
    // the test below fails.
    const QRect needed = QFontMetrics(label->font()).boundingRect(room, flags, DrawnText(label));
    return room.contains(needed);
}

QStyleOptionButton ButtonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

bool ButtonFits(const QAbstractButton* button) {
    const QStyleOptionButton option = ButtonOption(button);
    // A push button is assumed first. The style keeps a different area free for the text of radio
    // buttons and check boxes, beside their indicators, so those two replace the choice.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // With the mnemonic flag "&OK" is measured as "OK", the way the button draws it.
    QSize needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull()) {
        // The style leaves a few pixels between the picture and the text.
        needed.rwidth() += button->iconSize().width() + 4;
    }
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool GroupBoxFits(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QSize needed = QFontMetrics(box->font()).size(Qt::TextShowMnemonic, box->title());
    // Both tests count: a style may cut the title's rectangle down to the box, which would then
    // lie inside it and still be too narrow for the text.
    return box->rect().contains(title) && title.width() >= needed.width() && title.height() >= needed.height();
}

bool CaptionFits(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return LabelFits(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return ButtonFits(button);
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return GroupBoxFits(box);
    // Widgets of other kinds count as fitting, so FitCaption leaves their font alone.
    return true;
}

// The room a one-line field writes its text in.
QRect FieldRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    // QLineEdit keeps two pixels left and right of its text.
    return contents.marginsRemoved(field->textMargins()).adjusted(2, 0, -2, 0);
}

bool FieldFits(const QLineEdit* field, const QStringList& widest) {
    const QRect room = FieldRoom(field);
    const QFontMetrics metrics(field->font());
    // The height is checked even when widest is empty; in that case it alone decides.
    if (metrics.height() > room.height()) return false;
    // The caret stands after the last character.
    return std::all_of(widest.begin(), widest.end(),
                       [&](const QString& text) { return metrics.horizontalAdvance(text) + 1 <= room.width(); });
}

template <typename Fits>
void ShrinkUntil(QWidget* widget, Fits fits) {
    QFont font = widget->font();
    // The next size is tested before it is set, so the font never goes below kSmallestPoints, and
    // the text may still not fit when the loop ends. From 8.25 points the tries are 8.0, 7.75 and
    // so on.
    while (!fits() && font.pointSizeF() - kShrinkStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
        // The new font must be on the widget before fits runs again, because the checks read the
        // widget's own font and style areas.
        widget->setFont(font);
    }
}

}  // namespace

QStringList CandidateFamilies(Face face) {
    switch (face) {
        case Face::Sans:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                    QStringLiteral("DejaVu Sans")};
        case Face::Serif:
            return {QStringLiteral("Times New Roman"), QStringLiteral("Times"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")};
        case Face::Fixed:
            return {QStringLiteral("Courier New"), QStringLiteral("Courier"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("Nimbus Mono PS"), QStringLiteral("DejaVu Sans Mono")};
    }
    return {};
}

QString FamilyOf(Face face) {
    // The fonts of a running program do not change; one look-up each.
    static std::array<QString, 3> chosen;
    // The face's enum value is the index, so a further face needs a larger array. An empty entry
    // means not looked up yet.
    QString& family = chosen[static_cast<std::size_t>(face)];
    if (family.isEmpty()) family = ChooseFamily(face);
    return family;
}

QFont FontOf(Face face, double points, bool bold) {
    QFont font(FamilyOf(face));
    font.setStyleHint(HintOf(face));
    if (face == Face::Fixed) font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The resolution is read once, here; a Twips object does not follow its widget to a screen with
// another one.
Twips::Twips(const QWidget* widget) : dpiX_(widget->logicalDpiX()), dpiY_(widget->logicalDpiY()) {}

// Rounds to the nearest pixel: at 96 dpi 120 twips are 8 pixels, and 100 twips (6.67) become 7.
int Twips::X(int twips) const { return static_cast<int>(std::lround(twips * dpiX_ / kTwipsPerInch)); }

int Twips::Y(int twips) const { return static_cast<int>(std::lround(twips * dpiY_ / kTwipsPerInch)); }

QRect Twips::Rect(int left, int top, int width, int height) const {
    const int x = X(left);
    const int y = Y(top);
    // The far edges are rounded, not the sizes, so neighbours that share an edge in twips share it
    // in pixels. At 96 dpi left 100 and width 100 give x 7 and width 6; a neighbour at 200 starts
    // at 13, right where this one ends.
    return {x, y, X(left + width) - x, Y(top + height) - y};
}

BreakingLabel::BreakingLabel(QWidget* parent, QString breakAfter)
    : QLabel(parent), breakAfter_(std::move(breakAfter)) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

QString BreakingLabel::ShownText() const {
    QString shown = text();
    // U+200B is a zero-width space: it shows nothing but allows a line break. With "/" in
    // breakAfter_, "a/b" may wrap after the slash, while text() stays as it was set.
    for (const QChar c : breakAfter_) shown.replace(c, QString(c) + QChar(0x200B));
    return shown;
}

// Replaces QLabel's painting altogether, so a frame set on the label is not drawn. The rectangle
// must stay the one LabelFits measures, or a caption found to fit could be clipped.
void BreakingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int margin = this->margin();
    painter.drawText(contentsRect().adjusted(margin, margin, -margin, -margin),
                     static_cast<int>(alignment()) | Qt::TextWordWrap, ShownText());
}

// Lets LabelFits measure the very string that is painted, break points included; measuring text()
// instead would wrap it differently.
QString DrawnText(const QLabel* label) {
    if (const auto* breaking = dynamic_cast<const BreakingLabel*>(label)) return breaking->ShownText();
    return label->text();
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    // The frame, title bar included, is centred in the area that panels and task bars leave free.
    // QWidget::move also takes the frame's corner, so the two agree.
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

// The font only ever gets smaller. After a change to a shorter caption or a larger widget, set the
// starting font again before calling this.
void FitCaption(QWidget* widget) {
    ShrinkUntil(widget, [widget] { return CaptionFits(widget); });
}

// The field is fitted to the texts in widest, not to what it holds now, so its font need not
// change as its content does.
void FitFieldText(QLineEdit* field, const QStringList& widest) {
    ShrinkUntil(field, [&] { return FieldFits(field, widest); });
}

}  // namespace hrk::app
