#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a terminal, a
// closed terminal) reach the event loop as a Qt signal. The handler itself
// only writes the signal's number into a pipe; everything else happens on
// the user-interface thread when the loop reads it.

#include <QObject>

class QSocketNotifier;

namespace hrk::app {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Catches the three signals for as long as the object lives; only one
    // may exist at a time.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signalNumber);

private:
    void ReadPipe();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace hrk::app
