// The desktop's notification of a due reminder, against a notification service of the
// test's own on a private session bus (the test runs under dbus-run-session).

#include "assistant/reminders/widgets/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

// What a desktop's notification service does, as far as the Assistant uses it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QString summary, body;
    QStringList actions;
    QList<uint> closed;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &summaryText, const QString &bodyText,
                const QStringList &actionList, const QVariantMap &, int) {
        summary = summaryText;
        body = bodyText;
        actions = actionList;
        return 7;
    }
    void CloseNotification(uint id) { closed.append(id); }
};

class DesktopNotificationTest : public QObject {
    Q_OBJECT
private:
    QDBusConnection bus() { return QDBusConnection::sessionBus(); }
    void offer(FakeNotifications &service) {
        QVERIFY(bus().registerObject(QString::fromLatin1(DesktopNotification::Path), &service,
                                     QDBusConnection::ExportAllSlots));
        QVERIFY(bus().registerService(QString::fromLatin1(DesktopNotification::Service)));
    }
    void withdraw() {
        bus().unregisterService(QString::fromLatin1(DesktopNotification::Service));
        bus().unregisterObject(QString::fromLatin1(DesktopNotification::Path));
    }
    void invoke(uint id, const QString &action) {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DesktopNotification::Path),
                                                         QString::fromLatin1(DesktopNotification::Interface),
                                                         QStringLiteral("ActionInvoked"));
        signal << id << action;
        QVERIFY(bus().send(signal));
    }

private slots:
    void initTestCase() { QVERIFY2(bus().isConnected(), "no session bus: run the test under dbus-run-session"); }
    void cleanup() { withdraw(); }

    void withoutAServiceNothingIsPosted() {
        DesktopNotification notification;
        QVERIFY(!notification.post(QStringLiteral("Study reminder"), QStringLiteral("Verbs"), QStringLiteral("Start")));
        QVERIFY(!notification.isPosted());
    }

    // The reminder's text is shown as text, the start action starts, and the notification
    // goes when the window has closed.
    void thePostedNotificationStartsAndGoes() {
        FakeNotifications service;
        offer(service);
        DesktopNotification notification;
        QSignalSpy started(&notification, &DesktopNotification::startChosen);
        QVERIFY(notification.post(QStringLiteral("Study reminder"), QStringLiteral("Verbs <b>& more</b>"),
                                  QStringLiteral("Start studying...")));
        QCOMPARE(service.summary, QStringLiteral("Study reminder"));
        QCOMPARE(service.body, QStringLiteral("Verbs &lt;b&gt;&amp; more&lt;/b&gt;"));
        QCOMPARE(service.actions, (QStringList{QStringLiteral("start"), QStringLiteral("Start studying...")}));

        invoke(8, QStringLiteral("start")); // another program's notification
        invoke(7, QStringLiteral("default"));
        invoke(7, QStringLiteral("start"));
        QTRY_COMPARE(started.size(), 1);
        QTest::qWait(50);
        QCOMPARE(started.size(), 1);

        notification.close();
        QTRY_COMPARE(service.closed, QList<uint>{7});
        QVERIFY(!notification.isPosted());
    }

    void aReminderWithoutTasksOffersNoAction() {
        FakeNotifications service;
        offer(service);
        DesktopNotification notification;
        QVERIFY(notification.post(QStringLiteral("Study reminder"), QStringLiteral("Read"), QString()));
        QVERIFY(service.actions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(DesktopNotificationTest)
#include "DesktopNotificationTest.moc"
