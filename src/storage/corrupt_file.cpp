#include "storage/corrupt_file.h"

#include <filesystem>
#include <system_error>

#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"

namespace hrk {
namespace {

const char* FileName(RecordFileKind file) {
    return file == RecordFileKind::Configuration ? kConfigFileName : kSessionFileName;
}

}  // namespace

// The warning promises that the file goes; when it cannot even be moved
// aside, the user has to hear it, or the same warning comes back at every
// start.
void SetCorruptFileAside(Program& program, RecordFileKind file) {
    const std::filesystem::path path = program.folder / FileName(file);
    const std::filesystem::path copy = program.folder / CorruptCopyName(file);
    // A link is moved as a link; what it names is never touched.
    IoResult moved = RenameFile(path, copy);
    if (moved) return;
    if (IoResult removed = RemoveFile(path); removed) return;
    program.ui.Alert(DeleteFailureMessage(IoResult{false, FileName(file), moved.reason}));
}

std::string CorruptCopyName(RecordFileKind file) { return std::string(FileName(file)) + ".corrupt"; }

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
    m.text += "\r\nA copy of it is kept as \"" + CorruptCopyName(corrupt.file) + "\" in the same folder.";
    return m;
}

}  // namespace hrk
