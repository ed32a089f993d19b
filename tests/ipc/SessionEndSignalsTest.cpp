// The session's end signals reaching the event loop.

#include "shared/ipc/SessionEndSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>

#include <gtest/gtest.h>

#include <csignal>

// SIGTERM and SIGHUP, with which a desktop log-out ends programs, arrive on the event
// loop instead of ending the program; afterwards the signals are handled as before.
TEST(SessionEndSignalsTest, TermAndHupReachTheEventLoop) {
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto before = std::signal(SIGHUP, SIG_IGN);
    {
        SessionEndSignals watcher;
        ASSERT_TRUE(watcher.isWatching());
        QList<int> received;
        QObject::connect(&watcher, &SessionEndSignals::received, [&](int s) { received.append(s); });
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        QElapsedTimer clock;
        clock.start();
        while (received.size() < 2 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(received, (QList<int>{SIGTERM, SIGHUP}));
    }
    EXPECT_EQ(std::signal(SIGHUP, before), SIG_IGN); // the handler from before is back
}
