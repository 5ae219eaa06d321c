#include "storage/corrupt_file.h"

#include <filesystem>
#include <system_error>

#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"

namespace hrk {
namespace {

// The warning promises that the file will be deleted; when it cannot be, the
// user has to hear it, or the same warning comes back at every start.
void DeleteFile(Program& program, const char* name) {
    std::error_code error;
    std::filesystem::remove(program.folder / name, error);
    if (error) {
        program.ui.Beep();
        program.ui.Ask(DeleteFailureMessage(IoResult{false, name, error.message()}));
    }
}

}  // namespace

Message CorruptFileMessage(const CorruptFile& corrupt) {
    Message m;
    m.title = "Warning";
    m.icon = Icon::Exclamation;
    m.buttons = Buttons::Ok;
    m.defaultButton = Button::Ok;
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
    return m;
}

void ReportCorruptFile(Program& program, const CorruptFile& corrupt) {
    program.ui.Beep();
    program.ui.Ask(CorruptFileMessage(corrupt));
    if (corrupt.file == RecordFileKind::Configuration) DeleteFile(program, kConfigFileName);
    program.prefs.Discard();
    if (program.ui.IsShown(Window::Prefs)) program.ui.Close(Window::Prefs);
    // The main window's closing saves the session, so the week being edited
    // survives a corrupt configuration file.
    program.ui.Close(Window::Main);
    // After the closing, so that the session it has just written goes too.
    if (corrupt.file == RecordFileKind::Session) DeleteFile(program, kSessionFileName);
}

}  // namespace hrk
