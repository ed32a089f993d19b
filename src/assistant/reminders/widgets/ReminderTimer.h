#pragma once

#include <QObject>

class Clock;
class ModalWindows;
class QTimer;

// The reminder timer: every ten seconds of the wall clock it asks for the due check, while
// a learner is logged in, the main window lets its timers run, and no modal window of the
// Assistant is open (ModalWindows). It reads no reminder itself: the page does the check
// on tick(). The clock the page checks against is kept here, so that tests set one time
// for the timer and the check.
class ReminderTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 10000;

    explicit ReminderTimer(ModalWindows &modal, QObject *parent = nullptr);
    ~ReminderTimer() override;

    // A learner is logged in (the page's User_LoggedIn / Session_Leave).
    void setLoggedIn(bool loggedIn);
    // The main window's timers run (Timer_Set from Menues_ChangeMode).
    void setAllowed(bool allowed);
    // True while the timer runs: the status icon shows it.
    bool isRunning() const;

    // The clock of the due check; the system clock unless a test gives another one (kept
    // by the caller).
    const Clock &clock() const { return *m_clock; }
    void setClock(const Clock *clock);

    // One tick now, as the timer gives it (only while the timer runs).
    void tickNow();

signals:
    void tick();
    // The timer started or stopped.
    void runningChanged(bool running);

private:
    void Timer_Set();

    ModalWindows &m_modal;
    QTimer *m_timer = nullptr;
    const Clock *m_clock = nullptr;
    const Clock *m_systemClock = nullptr;
    bool m_loggedIn = false;
    bool m_allowed = false;
};
