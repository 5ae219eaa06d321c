/*
 * Turns the end signals into a Qt signal by way of a non-blocking pipe. The constructor sets up
 * the pipe and its notifier before the handler that writes to it, and ReadPipe empties it on the
 * event loop. The destructor takes them down in the reverse order.
 */
#include "app/platform/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace hrk::app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};

// Only async-signal-safe calls here.
extern "C" void OnEndSignal(int signalNumber) {
    // The write may change errno while the interrupted code has yet to read its own.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request to end; the byte is not needed.
    [[maybe_unused]] const ssize_t ignored = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "chronoweekhourreckoner: cannot catch the end signals: %s\n", std::strerror(errno));
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadPipe(); });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals) ::sigaction(s, &action, nullptr);
}

EndSignals::~EndSignals() {
    if (g_pipe[0] < 0) return;
    // The default actions come back before the pipe closes, so that no handler writes to a closed
    // or reused descriptor.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int s : kSignals) ::sigaction(s, &action, nullptr);
    delete notifier_;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void EndSignals::ReadPipe() {
    unsigned char bytes[16];
    ssize_t got = 0;
    // Signals that piled up become one: bytes 15 and 2 give received(2). No signal is numbered 0,
    // so 0 means nothing was read.
    int last = 0;
    while ((got = ::read(g_pipe[0], bytes, sizeof bytes)) > 0) last = bytes[got - 1];
    if (last != 0) emit received(last);
}

}  // namespace hrk::app
