#include "app/platform/end_signals.h"

#include "storage/windows_api.h"

#include <QMetaObject>
#include <cstdio>
#include <memory>
#include <mutex>

namespace hrk::app {
namespace {

// The one EndSignals, which the system's handler thread hands its events
// to; the lock keeps it from going while an event is handed over.
std::mutex g_lock;
EndSignals* g_instance = nullptr;
// Set while a closing event's handler waits for the end. The system holds
// its lock of the handlers meanwhile, so SetConsoleCtrlHandler would wait
// for ever.
bool g_closing = false;

// Set when the EndSignals goes: a handler still waiting gives up.
HANDLE Gone() {
    static const HANDLE gone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return gone;
}

// How long Ctrl+C or Ctrl+Break wait for the window to have saved. The
// closing events wait for as long as the system lets them.
constexpr DWORD kInterruptWaitMs = 30000;

struct Event {
    HANDLE handle = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ~Event() {
        if (handle) ::CloseHandle(handle);
    }
};

// Runs on a thread the system starts for the event. The system ends the
// process once this returns from a closed console, a logoff or a shutdown,
// so it waits here while the user-interface thread saves and ends the
// program, whose exit status then stands.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    const bool closing = event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    if (!closing && event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    const auto handled = std::make_shared<Event>();
    {
        const std::lock_guard<std::mutex> held(g_lock);
        if (!g_instance || !handled->handle || !Gone()) return FALSE;
        EndSignals* instance = g_instance;
        g_closing = g_closing || closing;
        QMetaObject::invokeMethod(
            instance,
            [instance, event, handled] {
                emit instance->received(static_cast<int>(event));
                ::SetEvent(handled->handle);
            },
            Qt::QueuedConnection);
    }
    const HANDLE waits[] = {handled->handle, Gone()};
    ::WaitForMultipleObjects(2, waits, FALSE, closing ? INFINITE : kInterruptWaitMs);
    if (closing) ::Sleep(INFINITE);
    return TRUE;
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    {
        const std::lock_guard<std::mutex> held(g_lock);
        g_instance = this;
        g_closing = false;
    }
    if (Gone()) ::ResetEvent(Gone());
    if (!::SetConsoleCtrlHandler(OnConsoleEvent, TRUE)) {
        std::fprintf(stderr, "chronoweekhourreckoner: cannot catch the console's end events: error %lu\n",
                     ::GetLastError());
    }
}

EndSignals::~EndSignals() {
    bool closing = false;
    {
        const std::lock_guard<std::mutex> held(g_lock);
        g_instance = nullptr;
        closing = g_closing;
    }
    if (Gone()) ::SetEvent(Gone());
    // The process is ending under a handler that waits: it stays.
    if (!closing) ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

}  // namespace hrk::app
