#include "assistant/reminders/widgets/ReminderTimer.h"

#include "assistant/reminders/DueCheck.h"
#include "assistant/reminders/ModalWindows.h"
#include "assistant/reminders/ReminderTime.h"

#include <QTimer>

ReminderTimer::ReminderTimer(ModalWindows &modal, QObject *parent) : QObject(parent), m_modal(modal) {
    m_systemClock = new SystemClock;
    m_clock = m_systemClock;
    m_timer = new QTimer(this);
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ReminderTimer::tickNow);
    connect(&m_modal, &ModalWindows::opened, this, &ReminderTimer::Timer_Set);
    connect(&m_modal, &ModalWindows::closed, this, &ReminderTimer::Timer_Set);
}

ReminderTimer::~ReminderTimer() {
    delete m_systemClock;
}

void ReminderTimer::setLoggedIn(bool loggedIn) {
    m_loggedIn = loggedIn;
    Timer_Set();
}

void ReminderTimer::setAllowed(bool allowed) {
    m_allowed = allowed;
    Timer_Set();
}

bool ReminderTimer::isRunning() const {
    return m_timer->isActive();
}

void ReminderTimer::setClock(const Clock *clock) {
    m_clock = clock ? clock : m_systemClock;
}

void ReminderTimer::tickNow() {
    if (Appointments_CheckRuns(m_loggedIn && m_allowed, m_modal.anyOpen()))
        emit tick();
}

void ReminderTimer::Timer_Set() {
    const bool run = Appointments_CheckRuns(m_loggedIn && m_allowed, m_modal.anyOpen());
    if (run == m_timer->isActive())
        return;
    if (run)
        m_timer->start();
    else
        m_timer->stop();
    emit runningChanged(run);
}
