#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// Catches SIGTERM and SIGHUP, the signals with which a desktop log-out or shut-down ends
// programs that take no part in session management, and reports them on the event loop.
// The signal handler itself only writes the signal's number into a pipe; a socket
// notifier on the pipe's other end emits received(). The handlers that were installed
// before come back when the object is destroyed. Only one object watches at a time.
class SessionEndSignals : public QObject {
    Q_OBJECT
public:
    explicit SessionEndSignals(QObject *parent = nullptr);
    ~SessionEndSignals() override;

    // False when the pipe or the handlers could not be set up (the signals then end the
    // program as they always do).
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_oldTerm {};
    struct sigaction m_oldHup {};
};
