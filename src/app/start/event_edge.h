#pragma once
// Where Qt calls into the program (a handler's run, a timer, a window's
// closing, a signal to end, the command line), nothing thrown below may go
// on: Qt cannot carry an exception through its event loop. AtEdge runs the
// work and hands anything thrown to the caller's report, in words, so that
// each entry says what failed where it can be told: a box, or stderr.

#include <string>
#include <utility>

namespace hrk::app {

// What was thrown, as the reason of a message: the system's words for a
// lack of memory or a system call's failure, the file's name before a file
// system's, and the text of any other standard exception.
std::string ThrownReason() noexcept;
// Where even the report failed: a fixed line on stderr.
void TellUntoldFailure() noexcept;

// Runs work; true when it ran to its end. Otherwise report(reason) has been
// called, and a report that throws in turn ends in TellUntoldFailure.
template <class Work, class Report>
bool AtEdge(Work&& work, Report&& report) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        try {
            report(ThrownReason());
        } catch (...) {
            TellUntoldFailure();
        }
        return false;
    }
}

}  // namespace hrk::app
