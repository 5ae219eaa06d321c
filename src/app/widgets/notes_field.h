#pragma once
// The main window's weekly notes.

#include <QPlainTextEdit>
#include <string>

#include "core/records.h"

namespace hrk::app {

// The weekly notes: freely editable up to maxLength characters as the session
// file stores them (a line break is CR LF there), but Enter runs the window's
// default button while there is one, and the window's Ctrl+C and Ctrl+V win
// over copy and paste. What would go past the limit is refused before it is
// inserted, so the notes already there never lose their end and undo stays
// whole.
class NotesField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotesField(QWidget* parent = nullptr);
    bool enterRunsDefault = true;
    int maxLength = static_cast<int>(kMaxNotesCharacters);

signals:
    void clicked();
    void enterPressed();
    // Typing or pasting met the limit.
    void refused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Characters that may still be inserted in place of the selection.
    int Room() const;
};

// The notes as the sheet and hrk.ses hold them: UTF-8, every line break (LF,
// CR, CR LF, or a selection's paragraph separator) as CR LF.
std::string ToRecord(const QString& text);
// The length of notes as the session file stores them (CountCharacters of
// core/notes_text.h): a character beyond the basic plane counts once, a line
// break twice (CR LF).
int RecordLength(const QString& text);
// The longest start of text whose record length is at most limit.
QString CutToRecordLength(const QString& text, int limit);

}  // namespace hrk::app
