#include "shared/ui/FreshKeyGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

FreshKeyGuard::FreshKeyGuard(QWidget *window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
}

FreshKeyGuard::~FreshKeyGuard() { disarm(); }

void FreshKeyGuard::arm() {
    if (m_waiting)
        return;
    m_waiting = true;
    // Keys go to the control with the focus, so the guard watches all of them.
    QCoreApplication::instance()->installEventFilter(this);
}

void FreshKeyGuard::disarm() {
    if (!m_waiting)
        return;
    m_waiting = false;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool FreshKeyGuard::belongsToWindow(QObject *watched) const {
    if (watched->isWidgetType())
        return static_cast<QWidget *>(watched)->window() == m_window;
    return watched->isWindowType() && watched == m_window->windowHandle();
}

bool FreshKeyGuard::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == m_window && (type == QEvent::Show || type == QEvent::Hide)) {
        if (type == QEvent::Show)
            arm();
        else
            disarm();
        return false;
    }
    if (!m_waiting || (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
        return false;
    if (!belongsToWindow(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (type != QEvent::KeyRelease && !key->isAutoRepeat()) {
        disarm(); // a fresh press: this one and all after it count
        return false;
    }
    // Taken here, so that no shortcut acts on it either.
    key->accept();
    return true;
}
