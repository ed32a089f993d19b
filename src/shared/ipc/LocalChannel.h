#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;

// A local socket on which a running program takes short messages from other processes of
// the same system user: a second start of the Assistant asks the running one to show its
// window there (and the trainer takes its tasks the same way). Only the user who started
// the program may connect: the socket lives in the user's own runtime folder and is
// created for the owner alone. A message is one line of UTF-8 text.
class LocalChannel : public QObject {
    Q_OBJECT
public:
    // serverPath: the socket's path (LocalChannel_ServerPath).
    explicit LocalChannel(const QString &serverPath, QObject *parent = nullptr);
    ~LocalChannel() override;

    // Starts listening. A socket left behind by an instance that ended is removed first:
    // call it only while holding the program's single-instance lock, so that no living
    // instance listens there. False when the socket cannot be made.
    bool listen();
    bool isListening() const;
    QString serverPath() const { return m_path; }

    // Hands one message to the program listening at serverPath; false when none takes
    // it within the time.
    static bool send(const QString &serverPath, const QString &message, int timeoutMs = 2000);
    // Hands one message to the program listening at serverPath and waits for its answer
    // line; nullopt when none takes the message or answers within the time.
    static std::optional<QString> ask(const QString &serverPath, const QString &message, int timeoutMs = 5000);

    // With an answerer set, every message received is answered on its connection with the
    // line the answerer gives (after received() was emitted).
    using Answerer = std::function<QString(const QString &message)>;
    void setAnswerer(Answerer answerer) { m_answerer = std::move(answerer); }

    // The longest message taken; a longer one is dropped with its connection.
    static constexpr int MaxMessageBytes = 64 * 1024;

signals:
    void received(const QString &message);

private:
    void takeConnections();

    QString m_path;
    QLocalServer *m_server = nullptr;
    Answerer m_answerer;
};

// Where a program's channel lives: the user's runtime folder, a name made of the program's
// name and the user's id, and a short mark of the folder its single-instance lock is in,
// so that every instance sharing the same settings (and therefore the same lock) meets at
// the same socket, and instances with their own settings (tests) never meet.
QString LocalChannel_ServerPath(const QString &programName, const QString &lockFolder);
