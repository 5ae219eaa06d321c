#include "week/autosave.h"

#include "storage/session_file.h"
#include "log/failure_messages.h"

namespace hrk {

Autosave::Autosave(MainWindow& window, AutosaveTimer& timer, Saver save)
    : program_(window), timer_(timer), save_(std::move(save)) {}

IoResult Autosave::SaveSessionFile(const Program& program, std::string_view session) {
    return SaveSessionBytes(program.folder, session, KeptOrSuperseded(program));
}

void Autosave::Begin() {
    written_ = seen_ = WriteSession(program_.sheet);
    active_ = true;
}

void Autosave::Resume() {
    active_ = true;
    failing_ = true;
    seen_.clear();
    SheetMayHaveChanged();
}

void Autosave::End() {
    active_ = false;
    timer_.Stop();
}

bool Autosave::MayWrite() const { return active_ && SessionMayBeSaved(program_); }

void Autosave::SheetMayHaveChanged() {
    if (!active_) return;
    std::string bytes = WriteSession(program_.sheet);
    if (bytes == seen_) return;
    seen_ = std::move(bytes);
    if (seen_ == written_ || !SessionMayBeSaved(program_)) {
        timer_.Stop();
        return;
    }
    timer_.Start(kAutosavePause);
}

void Autosave::TimerFired() {
    if (!MayWrite() || handlers_ > 0) return;
    std::string bytes = WriteSession(program_.sheet);
    if (bytes == written_) return;
    Write(std::move(bytes));
}

void Autosave::HandlerStarted() {
    if (handlers_++ == 0) whole_ = program_.sheet;
}

void Autosave::HandlerEnded() {
    if (handlers_ > 0) --handlers_;
    if (handlers_ == 0) SheetMayHaveChanged();
}

IoResult Autosave::SaveNow() {
    // A week replaced as a whole is whole: the end from outside may write it
    // while the handler that replaced it waits for the user.
    if (handlers_ > 0) whole_ = program_.sheet;
    if (!MayWrite()) return {};
    timer_.Stop();
    return Write(WriteSession(program_.sheet));
}

IoResult Autosave::SaveAtEnd() {
    if (!MayWrite()) return {};
    timer_.Stop();
    return Write(WriteSession(WholeSheet()));
}

IoResult Autosave::Write(std::string bytes) {
    const IoResult saved = save_(program_, bytes);
    seen_ = bytes;
    if (saved.committed) {
        // In place: nothing to write again, but the user hears of it once.
        written_ = std::move(bytes);
        const bool first = !failing_;
        failing_ = true;
        Tell(saved, first);
        return saved;
    }
    if (saved) {
        written_ = std::move(bytes);
        failing_ = false;
        return saved;
    }
    // What was not written is written at the next change or the closing.
    Failed(saved);
    return saved;
}

void Autosave::Failed(const IoResult& failure) {
    const bool first = !failing_;
    failing_ = true;
    Tell(failure, first);
}

void Autosave::Tell(const IoResult& failure, bool first) {
    program_.handlers.AutosaveFailed(program_, IoFailureMessage(failure, true), IoFailureLine(failure, true), first);
}

}  // namespace hrk
