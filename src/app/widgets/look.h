#pragma once
// The program's looks in one place: its three type faces, the twips of its
// layouts in pixels, its colours, where a window opens, and captions kept
// whole in whatever face the system gives.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string_view>

class QLineEdit;
class QPaintEvent;
class QWidget;

namespace hrk::app {

// Captions and texts; the footnotes of the About box; the entry masks.
enum class Face { Sans, Serif, Fixed };

// The families a face is looked for in, most wanted first: the faces the
// windows were drawn with, then faces of the same widths that free systems
// carry.
QStringList CandidateFamilies(Face face);

// The family the face resolves to on this system, chosen once: the first
// candidate that the font database resolves to itself and whose pitch is
// right (fixed for Fixed, proportional otherwise). Without any of them, the
// desktop's own font of that kind, or any family of the right pitch.
QString FamilyOf(Face face);

QFont FontOf(Face face, double points, bool bold = false);

// Twips (1440 to the inch) in the logical pixels of one screen. Rectangles
// round their edges, not their sizes, so that rectangles that touch in
// twips touch on the screen too.
class Twips {
public:
    // The logical DPI of the screen the widget is on (or will open on).
    explicit Twips(const QWidget* widget);
    Twips(double dpiX, double dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    int X(int twips) const;
    int Y(int twips) const;
    QPoint Point(int left, int top) const { return {X(left), Y(top)}; }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }
    QRect Rect(int left, int top, int width, int height) const;

private:
    double dpiX_;
    double dpiY_;
};

// RGB colours of the windows.
inline const QColor kLightGrey{0xC0, 0xC0, 0xC0};
inline const QColor kPaleGreen{0xC0, 0xFF, 0xC0};
inline const QColor kDarkGreen{0x00, 0x80, 0x00};
inline const QColor kDarkBlue{0x00, 0x00, 0x80};

// Puts a window in the middle of its screen's free area: a shown window's
// frame, or the client area of one not shown yet.
void CentreOnScreen(QWidget* window);

// A word-wrapped label whose text may also break after the given characters
// (the "@" and "." of an address), in the drawing only: its text, as a
// screen reader reads and copies it, holds no invisible characters.
class BreakingLabel : public QLabel {
public:
    BreakingLabel(QWidget* parent, QString breakAfter);
    // Sets the text from one with zero-width breaks where it may also break
    // (between the words of a name): the text keeps none of them.
    void SetTextBreakingAt(const QString& withBreaks);
    // The text as drawn, with a zero-width break after each such character
    // and at the places given.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString breakAfter_;
    QString withBreaks_;
};

// What a label draws: its text, or a breaking label's shown text.
QString DrawnText(const QLabel* label);

// The smallest size a caption is shrunk to.
inline constexpr double kSmallestPoints = 5.0;

// Shrinks the font of a caption (a label, button, option button, check box
// or frame) in small steps until its text fits the room its control has.
// A label's room is its rectangle, over as many lines as its word wrap
// allows; the others' is where their style writes the caption.
void FitCaption(QWidget* widget);

// Captions that stand side by side as one set (the days of a week, the
// captions of a column) are set in one size, so that one caption's longer
// text does not make it stand out among the others. JoinCaptionSet names a
// caption's set; FitCaptionSets fits every caption so named under root, each
// alone as FitCaption does, then gives every caption of a set the smallest
// size one of them needed.
void JoinCaptionSet(QWidget* caption, std::string_view set);
void FitCaptionSets(QWidget* root);
// The name of the caption's set, empty when it stands alone.
QString CaptionSetOf(const QWidget* caption);

// Gives a caption the height of the row of fields it names (in pixels of its
// parent), its text centred on them, so that it stays in the middle of the
// row however much it is shrunk.
void CentreCaptionOnRow(QLabel* caption, int top, int height);

// The room a one-line field writes its text in, as its style draws it.
QRect FieldRoom(const QLineEdit* field);

// Shrinks the font of a one-line field until the widest of the texts it
// shows fits inside it.
void FitFieldText(QLineEdit* field, const QStringList& widest);

}  // namespace hrk::app
