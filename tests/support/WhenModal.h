#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Runs action on the active modal window of that class once it is open (and ready, when a
// test for that is given): the code under test runs the window's own event loop, so the
// test acts from a timer. A window that never opens fails the test and closes whatever
// modal windows are open instead, so that a failing script cannot hang.
template <class Window>
void whenModal(QObject *owner, std::function<void(Window *)> action, std::function<bool(Window *)> ready = {}) {
    auto *poll = new QTimer(owner);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action, ready] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (window && window->isVisible() && (!ready || ready(window))) {
            poll->stop();
            poll->deleteLater();
            action(window);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            for (int i = 0; i < 5; ++i)
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialog->done(-1);
            QFAIL("the window never opened");
        }
    });
    poll->start(10);
}
