#include "assistant/reminders/widgets/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

QDBusMessage serviceCall(const char *method) {
    return QDBusMessage::createMethodCall(QString::fromLatin1(DesktopNotification::Service),
                                          QString::fromLatin1(DesktopNotification::Path),
                                          QString::fromLatin1(DesktopNotification::Interface),
                                          QString::fromLatin1(method));
}

} // namespace

DesktopNotification::DesktopNotification(QObject *parent) : QObject(parent) {}

DesktopNotification::~DesktopNotification() {
    close();
}

bool DesktopNotification::post(const QString &title, const QString &body, const QString &startCaption) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QString service = QString::fromLatin1(Service), path = QString::fromLatin1(Path),
                  interface = QString::fromLatin1(Interface);
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));

    QDBusMessage call = serviceCall("Notify");
    // The body is shown as markup by some services: the reminder's own text stays text.
    const QString plainBody = body.toHtmlEscaped();
    const QStringList actions =
        startCaption.isEmpty() ? QStringList() : QStringList{QString::fromLatin1(StartAction), startCaption};
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))},
                      {QStringLiteral("category"), QStringLiteral("presence")}};
    call << QStringLiteral("Lexitor Assistant") << uint(0) << QStringLiteral("lexitor-assistant") << title
         << plainBody << actions << hints << int(-1);
    // A service that does not answer within a second is taken as missing: the due check
    // must not wait for it.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    m_id = reply.arguments().constFirst().toUInt();
    return m_id != 0;
}

void DesktopNotification::close() {
    if (m_id == 0)
        return;
    QDBusMessage call = serviceCall("CloseNotification");
    call << m_id;
    m_id = 0;
    QDBusConnection::sessionBus().send(call);
}

void DesktopNotification::actionInvoked(uint id, const QString &action) {
    if (id != 0 && id == m_id && action == QLatin1String(StartAction))
        emit startChosen();
}

void DesktopNotification::notificationClosed(uint id, uint) {
    if (id != 0 && id == m_id)
        m_id = 0;
}
