#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a terminal, a
// closed terminal) reach the event loop as a Qt signal. The handler itself
// only writes the signal's number into a pipe; everything else happens on
// the user-interface thread when the loop reads it (end_signals_posix.cpp).
// On Windows the console's events (Ctrl+C, Ctrl+Break, a closed console, a
// logoff, a shutdown) are handed to the loop the same way, with the event's
// number, while the system's handler thread waits (end_signals_windows.cpp);
// a window's session end comes as commitDataRequest on both.

#include <QObject>

class QSocketNotifier;

namespace hrk::app {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Catches the signals (the console's events) for as long as the object
    // lives; only one may exist at a time.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signalNumber);

private:
    void ReadPipe();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace hrk::app
