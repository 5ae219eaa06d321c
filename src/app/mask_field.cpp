/*
 * Implements three text widgets that let the window decide what their keys and clicks do.
 * MaskField turns key presses into character codes for its handler and passes on to QLineEdit only
 * the keys that move the caret, so typing does not change its text directly. ResultBox is
 * read-only and reports mouse presses. NotesField is a real editor that checks typed, pasted and
 * composed text against Room() before the base class inserts it. Room() rests on RecordLength, and
 * CutToRecordLength counts by the same rules; the two must change together.
 */
#include "app/mask_field.h"

#include <algorithm>

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QMouseEvent>

#include "core/ui.h"

namespace hrk::app {

bool IsWindowShortcut(const QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+C does not count. The keypad flag is
    // dropped first because it tells only where the key sits.
    return modifiers == Qt::ControlModifier && (event->key() == Qt::Key_C || event->key() == Qt::Key_V);
}

namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Keys that only move the caret or the selection.
bool IsCaretMovement(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Shift and Ctrl pass, for selecting and for moving by words. Alt and Meta do not, so
            // that keyPressEvent hands Alt+Left and the like to the window.
            return !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
        default:
            return false;
    }
}

}  // namespace

MaskField::MaskField(QWidget* parent) : QLineEdit(parent) {
    // The context menu, dropped text and input methods could each change the text without a key
    // press, past the handler, so they are turned off along with dragging.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool MaskField::event(QEvent* event) {
    // A line edit claims the standard editing shortcuts for itself; here none
    // of them edits, so the window's shortcuts (Ctrl+C, Ctrl+V) go first.
    if (event->type() == QEvent::ShortcutOverride) {
        // An ignored override lets Qt try the window's shortcuts. Returning here matters, since
        // QLineEdit::event could accept the event again.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

// The order of the tests matters: Enter, Tab, Escape and Backspace can carry a text of their own
// and would otherwise reach the last branch as plain characters.
void MaskField::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit characterTyped(kEscape);
        return;
    }
    if (IsCaretMovement(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Alt+Backspace falls through to the window below, and Ctrl+Backspace ends in the Ctrl branch,
    // where it does nothing.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit characterTyped(kBackspace);
        return;
    }
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        // Alt+letter access keys belong to the window.
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+letter types a control character (Ctrl+H is Backspace), which
        // the handler refuses with a beep like any other.
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
            // Gives the codes 1 to 26: H is the eighth letter, so Ctrl+H sends 8. Ctrl with any
            // other key is swallowed without a signal.
            emit characterTyped(event->key() - Qt::Key_A + 1);
        }
        return;
    }
    const QString text = event->text();
    // Delete is excluded by its key because some platforms give it the text U+007F, which would be
    // sent as a character.
    if (!text.isEmpty() && event->key() != Qt::Key_Delete) {
        emit characterTyped(static_cast<int>(text.at(0).unicode()));
    }
    // Everything else (Delete, function keys) changes nothing.
}

void MaskField::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

void MaskField::focusInEvent(QFocusEvent* event) {
    // The toolkit gives the focus before it hands the press to the field.
    focusFromClick_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void MaskField::mousePressEvent(QMouseEvent* event) {
    const bool arriving = focusFromClick_;
    // Cleared on the first press, so that a second click in a field that already has the focus
    // puts the caret where it lands.
    focusFromClick_ = false;
    // The base class comes first because it places the caret from the click; run later, it would
    // undo the move to 0.
    QLineEdit::mousePressEvent(event);
    if (arriving && !blankText.isEmpty() && text() == blankText) {
        deselect();
        setCursorPosition(0);
    }
}

void MaskField::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click would paste the X11 selection into the mask.
    if (event->button() == Qt::MiddleButton) return;
    QLineEdit::mouseReleaseEvent(event);
}

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    // A click gives the box the focus, but the Tab key passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignCenter);
    setDragEnabled(false);
}

void ResultBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // Sent on the press, not the release, and for whichever button was pressed.
    emit clicked();
}

bool ResultBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

NotesField::NotesField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool NotesField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

int RecordLength(const QString& text) {
    int length = 0;
    for (int i = 0; i < text.size(); ++i) {
        // Steps onto the second half of a surrogate pair, so the pair adds 1 below. "a", a line
        // break and "b" add up to 1 + 2 + 1 = 4.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        length += text[i] == QChar('\n') || text[i] == QChar::ParagraphSeparator ? 2 : 1;
    }
    return length;
}

QString CutToRecordLength(const QString& text, int limit) {
    int length = 0;
    int i = 0;
    while (i < text.size()) {
        const int step = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        // The step counts UTF-16 units and the cost counts record characters. A pair has step 2
        // and cost 1, a line break step 1 and cost 2, so a cut never splits a pair.
        const int cost = text[i] == QChar('\n') || text[i] == QChar::ParagraphSeparator ? 2 : 1;
        if (length + cost > limit) break;
        length += cost;
        i += step;
    }
    return text.left(i);
}

int NotesField::Room() const {
    // The selection is added back because an insertion replaces it: limit 1000, 990 in use and 15
    // selected leave room for 25. The result is negative when the program has set a longer text.
    return maxLength - RecordLength(toPlainText()) + RecordLength(textCursor().selectedText());
}

void NotesField::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event) && enterRunsDefault && !(event->modifiers() & Qt::ShiftModifier)) {
        emit enterPressed();
        return;
    }
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QString typed;
    // Only keys that insert text are measured. Arrows, Backspace and Ctrl combinations leave typed
    // empty and go to the editor even when the notes are full.
    if (IsEnter(event)) typed = QStringLiteral("\n");
    else if (!control && !event->text().isEmpty() && event->text()[0].isPrint()) typed = event->text();
    if (!typed.isEmpty() && RecordLength(typed) > Room()) {
        emit refused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// QPlainTextEdit sends both pastes and drops through here. With room for 5, a text of 8 letters is
// cut to its first 5 and refused is sent as well.
void NotesField::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    const QString text = source->text();
    const QString fitting = CutToRecordLength(text, std::max(Room(), 0));
    if (fitting.size() < text.size()) emit refused();
    // Leaves before the base class is called, so a paste with no room at all touches neither the
    // selection nor the undo history.
    if (fitting.isEmpty()) return;
    QMimeData cut;
    cut.setText(fitting);
    QPlainTextEdit::insertFromMimeData(&cut);
}

void NotesField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (!commit.isEmpty() && RecordLength(commit) > Room()) {
        // The composition text, its attributes and the replacement range are carried over, so only
        // the committed text is shortened. Text still being composed is not counted against the
        // limit.
        QInputMethodEvent shortened(event->preeditString(), event->attributes());
        shortened.setCommitString(CutToRecordLength(commit, std::max(Room(), 0)), event->replacementStart(),
                                  event->replacementLength());
        emit refused();
        QPlainTextEdit::inputMethodEvent(&shortened);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void NotesField::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace hrk::app
