// One instance per user: a second start hands its message to the first over the channel
// and the first receives it; only the owner's channel is reached, and a socket left by an
// instance that ended does not stop the next one.

#include "shared/ipc/LocalChannel.h"
#include "shared/ipc/ProgramInstance.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class ProgramInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void secondStartHandsItsMessageToTheFirst() {
        QTemporaryDir dir;
        ProgramInstance first(QStringLiteral("lexitor-test"), dir.path());
        QCOMPARE(first.start(QStringLiteral("show")), ProgramInstance::Start::First);
        QSignalSpy messages(&first, &ProgramInstance::messageReceived);

        ProgramInstance second(QStringLiteral("lexitor-test"), dir.path());
        QCOMPARE(second.start(QStringLiteral("show")), ProgramInstance::Start::HandedOn);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("show"));
    }

    void aChannelIsForItsOwnerOnly() {
        QTemporaryDir dir;
        ProgramInstance first(QStringLiteral("lexitor-test"), dir.path());
        QCOMPARE(first.start(QStringLiteral("show")), ProgramInstance::Start::First);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(first.channel().serverPath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0077, 0u);
        // Another settings folder (another lock) is another channel.
        QTemporaryDir other;
        QVERIFY(LocalChannel_ServerPath(QStringLiteral("lexitor-test"), other.path()) != first.channel().serverPath());
    }

    void aSocketLeftBehindDoesNotStopTheNextStart() {
        QTemporaryDir dir;
        const QString path = LocalChannel_ServerPath(QStringLiteral("lexitor-test"), dir.path());
        {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly)); // what a crashed instance leaves
        }
        ProgramInstance next(QStringLiteral("lexitor-test"), dir.path());
        QCOMPARE(next.start(QStringLiteral("show")), ProgramInstance::Start::First);
        QVERIFY(next.channel().isListening());
        QSignalSpy messages(&next, &ProgramInstance::messageReceived);
        QVERIFY(LocalChannel::send(path, QStringLiteral("line one\nstill one")));
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("line one still one"));
    }

    void nobodyListeningIsAFailedSend() {
        QTemporaryDir dir;
        QVERIFY(!LocalChannel::send(dir.filePath(QStringLiteral("nobody")), QStringLiteral("show"), 200));
    }
};

QTEST_GUILESS_MAIN(ProgramInstanceTest)
#include "ProgramInstanceTest.moc"
