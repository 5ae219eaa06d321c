/*
 * Implements the notes editor and the two functions that count and cut text by its stored length.
 * Key presses, pastes and input method commits each ask Room() before QPlainTextEdit inserts
 * anything; a key that does not fit is dropped, while longer texts are cut to what fits. In each
 * case refused tells the window.
 */
#include "app/notes_field.h"

#include <algorithm>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "app/field_keys.h"

namespace hrk::app {

NotesField::NotesField(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves the focus on instead of inserting a tab character.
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
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        // QTextCursor::selectedText separates lines with U+2029, while toPlainText uses a newline;
        // Room() measures both, so both must cost 2.
        length += text[i] == QChar('\n') || text[i] == QChar::ParagraphSeparator ? 2 : 1;
    }
    return length;
}

QString CutToRecordLength(const QString& text, int limit) {
    int length = 0;
    int i = 0;
    while (i < text.size()) {
        const int step = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const int cost = text[i] == QChar('\n') || text[i] == QChar::ParagraphSeparator ? 2 : 1;
        // Stops before the first character that does not fit. With limit 3, "ab", a line break and
        // "cd" give "ab", since the break would bring the length to 4. A limit of 0 gives an empty
        // text.
        if (length + cost > limit) break;
        length += cost;
        i += step;
    }
    return text.left(i);
}

int NotesField::Room() const {
    return maxLength - RecordLength(toPlainText()) + RecordLength(textCursor().selectedText());
}

void NotesField::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter, or any Enter while enterRunsDefault is off, goes on as a line break and needs
    // room for 2.
    if (IsEnter(event) && enterRunsDefault && !(event->modifiers() & Qt::ShiftModifier)) {
        emit enterPressed();
        return;
    }
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QString typed;
    if (IsEnter(event)) typed = QStringLiteral("\n");
    else if (!control && !event->text().isEmpty() && event->text()[0].isPrint()) typed = event->text();
    if (!typed.isEmpty() && RecordLength(typed) > Room()) {
        emit refused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesField::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    const QString text = source->text();
    // Room() can be negative when the notes are already over the limit, so it is raised to 0.
    const QString fitting = CutToRecordLength(text, std::max(Room(), 0));
    if (fitting.size() < text.size()) emit refused();
    if (fitting.isEmpty()) return;
    // A new object with nothing but plain text goes to the editor, since the source cannot be
    // changed.
    QMimeData cut;
    cut.setText(fitting);
    QPlainTextEdit::insertFromMimeData(&cut);
}

void NotesField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (!commit.isEmpty() && RecordLength(commit) > Room()) {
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
    // The editor places the caret first, so whoever receives clicked finds it already moved.
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace hrk::app
