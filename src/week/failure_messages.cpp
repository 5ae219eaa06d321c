/*
 * Words the failures of reading, writing and deleting files, corrupt files and interrupted actions
 * for the user. The functions only build and return strings or Message values; showing them, and
 * any work on the files, is left to the caller. The string versions stay on one line, while the
 * Message versions break theirs with CRLF.
 */
#include "week/failure_messages.h"

namespace hrk {

std::string IoFailureLine(const IoResult& failure, bool writing) {
    // With folder set, the file member is worded as the folder's name and writing has no effect on
    // the text.
    if (failure.folder) {
        return "No file can be made in the folder \"" + failure.file + "\": " + failure.reason + ".";
    }
    // The full stop is added here, so a reason that ends in one would show two.
    return std::string("The file \"") + failure.file + "\" could not be " + (writing ? "written: " : "read: ") +
           failure.reason + ".";
}

// Follows the same choice of wording as IoFailureLine, so a change to one usually belongs in both.
// The buttons keep the defaults of Message.
Message IoFailureMessage(const IoResult& failure, bool writing) {
    Message m;
    if (failure.folder) {
        m.text = "No file can be made in the folder \"" + failure.file + "\":\r\n" + failure.reason + ".";
    } else {
        m.text = std::string("The file \"") + failure.file + "\" could not be " + (writing ? "written:" : "read:") +
                 "\r\n" + failure.reason + ".";
    }
    m.title = "Warning";
    m.icon = Icon::Exclamation;
    return m;
}

Message DeleteFailureMessage(const IoResult& failure) {
    Message m;
    m.text = "The file \"" + failure.file + "\" could not be deleted:\r\n" + failure.reason + ".";
    m.title = "Warning";
    m.icon = Icon::Exclamation;
    return m;
}

Message CorruptFileMessage(const CorruptFile& corrupt) {
    Message m;
    m.title = "Warning";
    m.icon = Icon::Exclamation;
    m.buttons = Buttons::Ok;
    m.defaultButton = Button::Ok;
    // The configuration file is tested first, so textDue has no influence on its text.
    if (corrupt.file == RecordFileKind::Configuration) {
        m.text =
            "The configuration file \"hrk.cfg\" is corrupt!\r\n"
            "It will now be deleted and a new one will\r\n"
            "be created, making everything OK again.\r\n"
            "Please try re-running the program.";
    } else if (corrupt.textDue) {
        m.text =
            "The session file \"hrk.ses\" is corrupt!\r\n"
            "It will be deleted and a new one will be\r\n"
            "created, making everything OK again.\r\n"
            "Please try re-running the program.";
    } else {
        m.text =
            "The session file \"hrk.ses\" is corrupt!\r\n"
            "It will now be deleted and a new one will\r\n"
            "be created, making everything OK again.\r\n"
            "Please try re-running the program.";
    }
    // The texts above end without a line break, so this shared last line brings its own.
    m.text += "\r\nA copy of it is kept as \"" + CorruptCopyName(corrupt.file) + "\" in the same folder.";
    return m;
}

Message InterruptedActionMessage(const std::string& reason) {
    // The values are given by position, so they must follow the order of Message's members.
    return Message{"The last action could not be finished:\r\n" + reason + ".\r\nThe week is kept as it was before it.",
                   "Warning", Icon::Exclamation, Buttons::Ok, Button::Ok};
}

std::string InterruptedActionLine(const std::string& reason) {
    return "The last action could not be finished: " + reason + ".";
}

}  // namespace hrk
