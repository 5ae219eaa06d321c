/*
 * Words failures as boxes (Message) and as single lines of plain English. The box functions hand
 * Say an English source and its values, so the catalogues can still translate a text after the
 * values have been filled in. The line functions join strings directly and so stay English
 * whatever the user's language. Nothing is shown or written here; the caller does that with the
 * returned value.
 */
#include "log/failure_messages.h"

namespace hrk {

// The flags are tested in a fixed order, committed before folder, and writing counts only when
// neither is set. The reason must come without a final period, since one is added: file "a.txt"
// with reason "disk full" on a write gives: The file "a.txt" could not be written: disk full.
std::string IoFailureLine(const IoResult& failure, bool writing) {
    if (failure.committed) {
        return "The file \"" + failure.file + "\" has been written, but it may not survive a power cut: " +
               failure.reason + ".";
    }
    // Here failure.file holds the folder's name, not a file's.
    if (failure.folder) {
        return "No file can be made in the folder \"" + failure.file + "\": " + failure.reason + ".";
    }
    return std::string("The file \"") + failure.file + "\" could not be " + (writing ? "written: " : "read: ") +
           failure.reason + ".";
}

// Tests the flags in the same order as IoFailureLine, so box and line agree on the kind of
// failure.
Message IoFailureMessage(const IoResult& failure, bool writing) {
    Message m;
    // The order matters: %1 is the file or folder, %2 the reason. Neither names a context, so both
    // stay untranslated.
    const std::vector<PhraseValue> values = {{failure.file}, {failure.reason}};
    if (failure.committed) {
        m.Say(QT_TRANSLATE_NOOP("Message", "The file \"%1\" has been written, but it may not\r\nsurvive a power cut: %2."),
              values);
    } else if (failure.folder) {
        m.Say(QT_TRANSLATE_NOOP("Message", "No file can be made in the folder \"%1\":\r\n%2."), values);
    } else if (writing) {
        m.Say(QT_TRANSLATE_NOOP("Message", "The file \"%1\" could not be written:\r\n%2."), values);
    } else {
        m.Say(QT_TRANSLATE_NOOP("Message", "The file \"%1\" could not be read:\r\n%2."), values);
    }
    // Say sets only the text and its phrases; the title is translated by itself, so it is marked
    // as a source of its own.
    m.title = QT_TRANSLATE_NOOP("Message", "Warning");
    m.icon = Icon::Exclamation;
    return m;
}

Message DeleteFailureMessage(const IoResult& failure) {
    Message m;
    m.Say(QT_TRANSLATE_NOOP("Message", "The file \"%1\" could not be deleted:\r\n%2."),
          {{failure.file}, {failure.reason}});
    m.title = QT_TRANSLATE_NOOP("Message", "Warning");
    m.icon = Icon::Exclamation;
    return m;
}

Message CorruptFileMessage(const CorruptFile& corrupt) {
    Message m;
    m.title = QT_TRANSLATE_NOOP("Message", "Warning");
    m.icon = Icon::Exclamation;
    m.buttons = Buttons::Ok;
    m.defaultButton = Button::Ok;
    // Each branch only picks a source with the single place %1, so one Say at the end serves them
    // all.
    std::string source;
    if (corrupt.file == RecordFileKind::WeeklyTarget) {
        source = QT_TRANSLATE_NOOP("Message",
                                   "The weekly target file \"hrk.tgt\" is corrupt!\r\n"
                                   "The target is 40 hours again until you set another\r\n"
                                   "in the History window.\r\n"
                                   "A copy of it is kept as \"%1\" in the same folder.");
    } else if (corrupt.file == RecordFileKind::Configuration) {
        source = QT_TRANSLATE_NOOP("Message",
                                   "The configuration file \"hrk.cfg\" is corrupt!\r\n"
                                   "It will now be deleted and a new one will\r\n"
                                   "be created, making everything OK again.\r\n"
                                   "Please try re-running the program.\r\n"
                                   "A copy of it is kept as \"%1\" in the same folder.");
    } else if (corrupt.textDue) {
        // textDue is looked at only once the weekly target and the configuration are ruled out.
        source = QT_TRANSLATE_NOOP("Message",
                                   "The session file \"hrk.ses\" is corrupt!\r\n"
                                   "It will be deleted and a new one will be\r\n"
                                   "created, making everything OK again.\r\n"
                                   "Please try re-running the program.\r\n"
                                   "A copy of it is kept as \"%1\" in the same folder.");
    } else {
        source = QT_TRANSLATE_NOOP("Message",
                                   "The session file \"hrk.ses\" is corrupt!\r\n"
                                   "It will now be deleted and a new one will\r\n"
                                   "be created, making everything OK again.\r\n"
                                   "Please try re-running the program.\r\n"
                                   "A copy of it is kept as \"%1\" in the same folder.");
    }
    m.Say(std::move(source), {{CorruptCopyName(corrupt.file)}});
    return m;
}

Message InterruptedActionMessage(const std::string& reason) {
    // The text starts empty because Say replaces it.
    Message m{{}, QT_TRANSLATE_NOOP("Message", "Warning"), Icon::Exclamation, Buttons::Ok, Button::Ok};
    m.Say(QT_TRANSLATE_NOOP("Message",
                            "The last action could not be finished:\r\n%1.\r\nThe week is kept as it was before it."),
          {{reason}});
    return m;
}

std::string InterruptedActionLine(const std::string& reason) {
    return "The last action could not be finished: " + reason + ".";
}

Message NoLogMessage() {
    // Without values no Say is needed: phrases stays empty and the text is its own source.
    return Message{QT_TRANSLATE_NOOP("Message", "You don't appear to have any log entries!"),
                   QT_TRANSLATE_NOOP("Message", "File \"hrklog.txt\" Not Found!"), Icon::Information, Buttons::Ok,
                   Button::Ok};
}

}  // namespace hrk
