#include "app/widgets/look.h"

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
#include <vector>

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
    if (bracket > 0) family.truncate(bracket);
    return family;
}

bool PitchIsRight(const QFontInfo& info, Face face) { return info.fixedPitch() == (face == Face::Fixed); }

// What a request for family really gets here, if it is of the face's pitch.
std::optional<QString> Resolved(const QFont& request, Face face) {
    const QFontInfo info(request);
    if (!PitchIsRight(info, face)) return std::nullopt;
    return WithoutFoundry(info.family());
}

QString ChooseFamily(Face face) {
    // A family the database holds under its own name is what a request for
    // it resolves to, with the pitch the database records for it. Asking the
    // database saves loading a font for every candidate, and a missing one
    // resolves to some other family, which may be of any kind (a monospace
    // face for a sans serif request, say): only the family itself counts.
    const QStringList families = QFontDatabase::families();
    for (const QString& candidate : CandidateFamilies(face)) {
        for (const QString& family : families) {
            if (WithoutFoundry(family).compare(candidate, Qt::CaseInsensitive) != 0) continue;
            if (QFontDatabase::isFixedPitch(family) == (face == Face::Fixed)) return WithoutFoundry(family);
        }
    }
    QFont desktop =
        QFontDatabase::systemFont(face == Face::Fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    if (face == Face::Serif) {
        desktop.setFamily(QStringLiteral("serif"));
        desktop.setStyleHint(QFont::Serif);
    }
    if (const std::optional<QString> got = Resolved(desktop, face)) return *got;
    for (const QString& family : families) {
        if (QFontDatabase::isFixedPitch(family) == (face == Face::Fixed)) return family;
    }
    return WithoutFoundry(QFontInfo(desktop).family());
}

// How a text stands to its room in one font: whether it fits, and by how
// much the font would have to change for it to (below 1: smaller), as far as
// a text's size follows its font's.
struct Fit {
    bool fits = true;
    double scale = 1.0;
};

Fit FitOf(bool fits, QSize needed, QSize room) {
    Fit fit{fits, 1.0};
    if (needed.width() > 0) fit.scale = std::min(fit.scale, static_cast<double>(room.width()) / needed.width());
    if (needed.height() > 0) fit.scale = std::min(fit.scale, static_cast<double>(room.height()) / needed.height());
    return fit;
}

Fit LabelFit(const QLabel* label, const QFont& font) {
    if (label->text().isEmpty()) return {};
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // A label shows its "&" as it is unless it is the caption of a buddy.
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (label->buddy() ? Qt::TextShowMnemonic : 0);
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, DrawnText(label));
    return FitOf(room.contains(needed), needed.size(), room.size());
}

QStyleOptionButton ButtonOption(const QAbstractButton* button, const QFont& font, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.fontMetrics = QFontMetrics(font);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// How the button's caption, or the text given in its place, fits.
Fit ButtonFit(const QAbstractButton* button, const QFont& font, const QString& text) {
    const QStyleOptionButton option = ButtonOption(button, font, text);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = option.fontMetrics.size(Qt::TextShowMnemonic, text);
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull()) {
        // The style leaves a few pixels between the picture and the text.
        needed.rwidth() += button->iconSize().width() + 4;
    }
    return FitOf(needed.width() <= room.width() && needed.height() <= room.height(), needed, room.size());
}

Fit GroupBoxFit(const QGroupBox* box, const QFont& font) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.fontMetrics = QFontMetrics(font);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QSize needed = option.fontMetrics.size(Qt::TextShowMnemonic, box->title());
    // The title's room grows with the font, within the frame.
    return FitOf(box->rect().contains(title) && title.width() >= needed.width() && title.height() >= needed.height(),
                 title.size().expandedTo(needed), box->rect().size());
}

Fit CaptionFit(const QWidget* widget, const QFont& font) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return LabelFit(label, font);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return ButtonFit(button, font, button->text());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return GroupBoxFit(box, font);
    return {};
}

Fit FieldFit(const QRect& room, const QStringList& widest, const QFont& font) {
    const QFontMetrics metrics(font);
    int width = 0;
    // The caret stands after the last character.
    for (const QString& text : widest) width = std::max(width, metrics.horizontalAdvance(text) + 1);
    const QSize needed(width, metrics.height());
    return FitOf(needed.width() <= room.width() && needed.height() <= room.height(), needed, room.size());
}

// Gives the widget the largest size, in steps down from its own, at which
// its text fits (the smallest one when none does). Every size measured costs
// a font loaded, a good part of the window's start: the first one measured
// below the widget's own is where the text's scaling puts it, then the walk
// goes up or down from there to the step the plain walk down would stop at.
template <typename Measure>
void ShrinkUntil(QWidget* widget, Measure measure) {
    QFont font = widget->font();
    const Fit first = measure(font);
    if (first.fits) return;
    const double start = font.pointSizeF();
    const int lowest = static_cast<int>(std::floor((start - kSmallestPoints) / kShrinkStep + 1e-9));
    if (lowest < 1) return;
    auto fitsAt = [&](int steps) {
        font.setPointSizeF(start - steps * kShrinkStep);
        return measure(font).fits;
    };
    int steps = static_cast<int>(std::ceil((start - start * first.scale) / kShrinkStep - 1e-9));
    steps = std::clamp(steps, 1, lowest);
    if (fitsAt(steps)) {
        while (steps > 1 && fitsAt(steps - 1)) --steps;
    } else {
        while (steps < lowest && !fitsAt(steps + 1)) ++steps;
        if (steps < lowest) ++steps;
    }
    font.setPointSizeF(start - steps * kShrinkStep);
    widget->setFont(font);
}

}  // namespace

QRect FieldRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    // QLineEdit keeps two pixels left and right of its text.
    return contents.marginsRemoved(field->textMargins()).adjusted(2, 0, -2, 0);
}

QStringList CandidateFamilies(Face face) {
    switch (face) {
        case Face::Sans:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"),         QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"),   QStringLiteral("Helvetica"),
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
    QString& family = chosen[static_cast<std::size_t>(face)];
    if (family.isEmpty()) family = ChooseFamily(face);
    return family;
}

QFont FontOf(Face face, double points, bool bold) {
    QFont font(FamilyOf(face));
    font.setStyleHint(HintOf(face));
    // The pitch is left to the family, which has the right one: a font that
    // asked for one would hand it on to the fonts of its widget's children
    // (the main window's captions sit on the masks' fixed face), and Qt would
    // load each of their faces once more for the differing request.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

Twips::Twips(const QWidget* widget) : dpiX_(widget->logicalDpiX()), dpiY_(widget->logicalDpiY()) {}

int Twips::X(int twips) const { return static_cast<int>(std::lround(twips * dpiX_ / kTwipsPerInch)); }

int Twips::Y(int twips) const { return static_cast<int>(std::lround(twips * dpiY_ / kTwipsPerInch)); }

QRect Twips::Rect(int left, int top, int width, int height) const {
    const int x = X(left);
    const int y = Y(top);
    return {x, y, X(left + width) - x, Y(top + height) - y};
}

BreakingLabel::BreakingLabel(QWidget* parent, QString breakAfter) : QLabel(parent), breakAfter_(std::move(breakAfter)) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void BreakingLabel::SetTextBreakingAt(const QString& withBreaks) {
    withBreaks_ = withBreaks;
    setText(QString(withBreaks).remove(QChar(0x200B)));
}

QString BreakingLabel::ShownText() const {
    QString shown = !withBreaks_.isEmpty() && QString(withBreaks_).remove(QChar(0x200B)) == text() ? withBreaks_ : text();
    for (const QChar c : breakAfter_) shown.replace(c, QString(c) + QChar(0x200B));
    return shown;
}

void BreakingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int margin = this->margin();
    painter.drawText(contentsRect().adjusted(margin, margin, -margin, -margin),
                     static_cast<int>(alignment()) | Qt::TextWordWrap, ShownText());
}

QString DrawnText(const QLabel* label) {
    if (const auto* breaking = dynamic_cast<const BreakingLabel*>(label)) return breaking->ShownText();
    return label->text();
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    if (window->testAttribute(Qt::WA_WState_Created)) {
        window->move(frame.topLeft());
        return;
    }
    // A window not yet made has no frame: its client area is what is
    // centred, as it is once shown while the desktop has not framed it yet.
    // A move would place the frame, still to come, at that corner instead.
    window->setGeometry(QRect(frame.topLeft(), window->size()));
}

namespace {

// A push button's caption too long for one line at its size goes over two,
// broken at the space that gives the shorter longer line, where that leaves
// it larger than one line shrunk to fit would be: a button has the height for
// two. What a screen reader says stays the caption on one line.
void BreakButtonCaption(QPushButton* button) {
    const QString text = button->text();
    if (text.contains(QLatin1Char('\n'))) return;
    const QFont font = button->font();
    const Fit oneLine = ButtonFit(button, font, text);
    if (oneLine.fits) return;
    QString best;
    int bestWidth = 0;
    const QFontMetrics metrics(font);
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        QString broken = text;
        broken[at] = QLatin1Char('\n');
        const int width = metrics.size(Qt::TextShowMnemonic, broken).width();
        if (best.isEmpty() || width < bestWidth) {
            best = broken;
            bestWidth = width;
        }
    }
    if (best.isEmpty() || ButtonFit(button, font, best).scale <= oneLine.scale) return;
    if (button->accessibleName().isEmpty()) {
        // As Qt would say the caption: without its access key's mark.
        QString said = text;
        said.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        button->setAccessibleName(said.replace(QLatin1Char('\x01'), QLatin1Char('&')));
    }
    button->setText(best);
}

}  // namespace

void FitCaption(QWidget* widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) BreakButtonCaption(button);
    ShrinkUntil(widget, [widget](const QFont& font) { return CaptionFit(widget, font); });
}

namespace {

constexpr char kCaptionSetProperty[] = "hrkCaptionSet";

}  // namespace

void JoinCaptionSet(QWidget* caption, std::string_view set) {
    caption->setProperty(kCaptionSetProperty, QString::fromUtf8(set.data(), static_cast<qsizetype>(set.size())));
}

QString CaptionSetOf(const QWidget* caption) { return caption->property(kCaptionSetProperty).toString(); }

void FitCaptionSets(QWidget* root) {
    // Sets in the order their first caption was made, for a layout that is
    // the same at every start.
    std::vector<std::pair<QString, std::vector<QWidget*>>> sets;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QString set = CaptionSetOf(widget);
        if (set.isEmpty()) continue;
        auto found = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.first == set; });
        if (found == sets.end()) found = sets.insert(sets.end(), {set, {}});
        found->second.push_back(widget);
    }
    for (const auto& [name, captions] : sets) {
        // A caption that fitted at its own size may not at the set's smaller
        // one (a frame's title room follows its font, hinting rounds), so the
        // set is fitted again until every caption fits at the one size.
        for (int round = 0; round < 4; ++round) {
            double smallest = 0;
            for (QWidget* caption : captions) {
                FitCaption(caption);
                const double points = caption->font().pointSizeF();
                smallest = smallest == 0 ? points : std::min(smallest, points);
            }
            bool same = true;
            for (QWidget* caption : captions) {
                if (caption->font().pointSizeF() == smallest) continue;
                same = false;
                QFont font = caption->font();
                font.setPointSizeF(smallest);
                caption->setFont(font);
            }
            if (same) break;
        }
    }
}

void CentreCaptionOnRow(QLabel* caption, int top, int height) {
    const QRect place = caption->geometry();
    caption->setGeometry(place.x(), top, place.width(), height);
    caption->setAlignment((caption->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void FitFieldText(QLineEdit* field, const QStringList& widest) {
    const QRect room = FieldRoom(field);
    ShrinkUntil(field, [&](const QFont& font) { return FieldFit(room, widest, font); });
}

}  // namespace hrk::app
