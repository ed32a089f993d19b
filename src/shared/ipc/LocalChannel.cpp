#include "shared/ipc/LocalChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

LocalChannel::LocalChannel(const QString &serverPath, QObject *parent) : QObject(parent), m_path(serverPath) {}

LocalChannel::~LocalChannel() {
    if (m_server)
        m_server->close(); // removes the socket file
}

bool LocalChannel::listen() {
    if (isListening())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &LocalChannel::takeConnections);
    return true;
}

bool LocalChannel::isListening() const {
    return m_server && m_server->isListening();
}

void LocalChannel::takeConnections() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > MaxMessageBytes && !socket->canReadLine()) {
                socket->abort();
                return;
            }
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(MaxMessageBytes + 1);
                const QString message = QString::fromUtf8(line).chopped(1);
                emit received(message);
                if (m_answerer) {
                    QByteArray answer = m_answerer(message).toUtf8();
                    answer.replace('\n', ' ');
                    socket->write(answer + '\n');
                    socket->flush();
                }
            }
        });
    }
}

bool LocalChannel::send(const QString &serverPath, const QString &message, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray line = message.toUtf8();
    line.replace('\n', ' ');
    line.append('\n');
    if (line.size() > MaxMessageBytes || socket.write(line) != line.size() || !socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

std::optional<QString> LocalChannel::ask(const QString &serverPath, const QString &message, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(timeoutMs))
        return std::nullopt;
    QByteArray line = message.toUtf8();
    line.replace('\n', ' ');
    line.append('\n');
    if (line.size() > MaxMessageBytes || socket.write(line) != line.size() || !socket.waitForBytesWritten(timeoutMs))
        return std::nullopt;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return std::nullopt;
        if (socket.bytesAvailable() > MaxMessageBytes)
            return std::nullopt;
    }
    const QString answer = QString::fromUtf8(socket.readLine(MaxMessageBytes + 1)).chopped(1);
    socket.disconnectFromServer();
    return answer;
}

QString LocalChannel_ServerPath(const QString &programName, const QString &lockFolder) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString canonical = QFileInfo(lockFolder).canonicalFilePath();
    const QByteArray mark = QCryptographicHash::hash((canonical.isEmpty() ? lockFolder : canonical).toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(8);
    return QDir(folder).filePath(QStringLiteral("%1-%2-%3").arg(programName).arg(::getuid()).arg(QString::fromLatin1(mark)));
}
