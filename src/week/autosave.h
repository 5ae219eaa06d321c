#pragma once
// Saving the week as the user goes. hrk.ses is written a moment after the
// sheet changes and the user pauses (never on every keystroke), and at once
// where the week has been replaced as a whole, so that a crash, a kill or a
// power cut costs at most the last second of typing. The shell only drives a
// single-shot timer and tells the scheduler when a handler starts and ends.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "core/program.h"
#include "storage/file_io.h"
#include "week/main_window.h"

namespace hrk {

// A single-shot timer of the shell. Start while it runs starts it afresh.
class AutosaveTimer {
public:
    virtual ~AutosaveTimer() = default;
    virtual void Start(std::chrono::milliseconds delay) = 0;
    virtual void Stop() = 0;
};

// The pause after the last change that ends in a save.
inline constexpr std::chrono::milliseconds kAutosavePause{1000};

class Autosave {
public:
    // Writes the bytes of hrk.ses into the program's folder.
    using Saver = std::function<IoResult(const Program& program, std::string_view session)>;

    // Saves nothing until Begin(). The window's HandlerPort calls SaveNow
    // where the week is replaced as a whole, and hears of every failed save
    // (HandlerPort::AutosaveFailed).
    Autosave(MainWindow& window, AutosaveTimer& timer, Saver save = SaveSessionFile);
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // The week is on screen (restored or begun): from here on changes are
    // saved. The sheet as it stands counts as saved, so a start writes nothing.
    void Begin();
    // No more saves: the closing has written the session, or a corrupt file
    // is being reported.
    void End();
    bool IsActive() const { return active_; }
    // Saving goes on after a closing whose save failed and that the user
    // turned down: the week is not on disk, so the next pause tries again,
    // and a failure then is told only as a failure that is not the first.
    void Resume();

    // After anything that may have changed the sheet: a change (re)starts the
    // pause; a sheet back at what was last written needs none.
    void SheetMayHaveChanged();
    // The timer ran out.
    void TimerFired();
    // The week has been replaced as a whole: the sheet as it stands is
    // written at once when it may be written at all, and counts as whole for
    // SaveAtEnd. Gives the result (ok when there was nothing to write).
    // Failures also go to the port.
    IoResult SaveNow();
    // The program is being ended from outside: writes the last whole sheet,
    // which is the sheet as it stands when no handler runs, and otherwise the
    // sheet as it stood when the running handler began (or last replaced the
    // week), never one half way through a change.
    IoResult SaveAtEnd();

    // While a handler runs the sheet may be half way through a change (a
    // calculation waiting in a warning), so a pause that ends then saves
    // nothing; the end of the handler looks again. The outermost handler's
    // start keeps the sheet as it stood.
    void HandlerStarted();
    void HandlerEnded();
    bool HandlerRunning() const { return handlers_ > 0; }
    // The sheet as it stood before the running handlers began (or when the
    // week was last replaced); the sheet itself when none runs.
    const WeekSheet& WholeSheet() const { return handlers_ > 0 ? whole_ : program_.sheet; }

    // Tells a save that failed to the port, as the first failure once until
    // a save succeeds. For failures that came by another way than the saver's
    // result.
    void Failed(const IoResult& failure);

    static IoResult SaveSessionFile(const Program& program, std::string_view session);

private:
    bool MayWrite() const;
    IoResult Write(std::string bytes);
    void Tell(const IoResult& failure, bool first);

    MainWindow& program_;
    AutosaveTimer& timer_;
    Saver save_;
    std::string written_;  // the session as last written (or as found at the start)
    std::string seen_;     // the session as the last look found it
    WeekSheet whole_;      // the sheet before the running handlers, see WholeSheet()
    bool active_ = false;
    bool failing_ = false;
    int handlers_ = 0;
};

}  // namespace hrk
