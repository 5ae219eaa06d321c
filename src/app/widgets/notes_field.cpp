/*
 * Keeps the notes within maxLength by measuring typed, pasted and composed text before the base
 * class inserts it. ToRecord gives the stored form, RecordLength counts it, and Room takes it from
 * the limit. A key press that does not fit is dropped whole, while a paste or an input method's
 * commit is cut by CutToRecordLength; either way refused() is emitted.
 */
#include "app/widgets/notes_field.h"

#include <algorithm>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "app/widgets/field_keys.h"
#include "core/notes_text.h"

namespace hrk::app {

NotesField::NotesField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool NotesField::event(QEvent* event) {
    // An ignored override lets the key go on as a window shortcut; the base class would claim copy
    // and paste for itself.
    if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

std::string ToRecord(const QString& text) {
    QString normalised = text;
    // CR LF must go first: with lone CRs replaced before it, one break would become two, and
    // "a\r\nb" would count 6 instead of 4.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QChar('\r'), QChar('\n'))
        .replace(QChar::ParagraphSeparator, QChar('\n'));
    return normalised.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

int RecordLength(const QString& text) { return static_cast<int>(CountCharacters(ToRecord(text))); }

QString CutToRecordLength(const QString& text, int limit) {
    // The longest start that fits, found by halving: a start's length only
    // grows with it.
    qsizetype fits = 0;
    // One past the end, so that the whole text can be the answer. For "ab\nc" and limit 3, 2 units
    // fit, 3 make a length of 4, and "ab" is returned.
    qsizetype tooLong = text.size() + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (RecordLength(text.left(middle)) <= limit) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    // Never half a surrogate pair.
    if (fits > 0 && fits < text.size() && text[fits - 1].isHighSurrogate() && text[fits].isLowSurrogate()) --fits;
    return text.left(fits);
}

int NotesField::Room() const {
    // The selection counts as free because the insertion replaces it. The result is negative when
    // the text is already over the limit, hence the callers' clamp to 0.
    return maxLength - RecordLength(toPlainText()) + RecordLength(textCursor().selectedText());
}

void NotesField::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event) && enterRunsDefault && !(event->modifiers() & Qt::ShiftModifier)) {
        emit enterPressed();
        return;
    }
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QString typed;
    if (IsEnter(event)) typed = QStringLiteral("\n");
    else if (!control && !event->text().isEmpty() && event->text()[0].isPrint()) typed = event->text();
    // Keys that insert nothing, such as arrows and Backspace, leave typed empty and still work in
    // full notes.
    if (!typed.isEmpty() && RecordLength(typed) > Room()) {
        emit refused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesField::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    const QString text = source->text();
    const QString fitting = CutToRecordLength(text, std::max(Room(), 0));
    if (fitting.size() < text.size()) emit refused();
    if (fitting.isEmpty()) return;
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
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace hrk::app
