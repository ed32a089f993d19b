#pragma once

#include "shared/ipc/LocalChannel.h"
#include "shared/settings/SingleInstance.h"

#include <QObject>

// One running instance of a program per system user: the program's single-instance lock,
// and beside it the channel on which a later start reaches the running instance.
class ProgramInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,   // no other instance lives: this one holds the lock and listens
        HandedOn, // another instance runs and took the message
        Silent,  // another instance holds the lock but did not answer
    };

    // name: the lock's and the channel's name; lockFolder: where the lock lives, empty for
    // the folder of the settings file.
    explicit ProgramInstance(const QString &name, const QString &lockFolder = QString(), QObject *parent = nullptr);

    // Takes the lock, or hands message to the instance that holds it.
    Start start(const QString &message);

    LocalChannel &channel() { return m_channel; }

signals:
    // A later start (or another program of the user) sent a message.
    void messageReceived(const QString &message);

private:
    SingleInstance m_lock;
    LocalChannel m_channel;
};

// What a second start of the Assistant sends: show the window.
inline constexpr const char *ProgramInstance_ShowMessage = "show";
