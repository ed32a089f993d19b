#include "assistant/reminders/ModalWindows.h"

ModalWindows &ModalWindows::instance() {
    static ModalWindows windows;
    return windows;
}

void ModalWindows::enter() {
    if (++m_open == 1)
        emit opened();
}

void ModalWindows::leave() {
    if (m_open == 0)
        return;
    if (--m_open == 0)
        emit closed();
}
