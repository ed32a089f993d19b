#include "shared/ipc/ProgramInstance.h"

#include <QFileInfo>
#include <QThread>

ProgramInstance::ProgramInstance(const QString &name, const QString &lockFolder, QObject *parent)
    : QObject(parent), m_lock(name, lockFolder),
      m_channel(LocalChannel_ServerPath(name, QFileInfo(m_lock.lockPath()).absolutePath()), this) {
    connect(&m_channel, &LocalChannel::received, this, &ProgramInstance::messageReceived);
}

ProgramInstance::Start ProgramInstance::start(const QString &message) {
    // The running instance may be starting up itself and not listen yet: a few tries.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (m_lock.acquire()) {
            m_channel.listen(); // without it the program still runs; later starts only refuse
            return Start::First;
        }
        if (LocalChannel::send(m_channel.serverPath(), message, 1000))
            return Start::HandedOn;
        QThread::msleep(200);
    }
    return Start::Silent;
}
