#include "shared/settings/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTrainer = QString::fromLatin1(SingleInstance_TrainerName);

void writeLockFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(SingleInstanceLock, SecondLockInTheSameFolderFails) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        SingleInstance first(kTrainer, folder.path());
        ASSERT_TRUE(first.acquire());
        EXPECT_EQ(first.lockPath(), folder.filePath(QStringLiteral("lexitor-trainer.lock")));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(first.lockPath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        SingleInstance second(kTrainer, folder.path());
        EXPECT_FALSE(second.acquire());
        // Another program's lock is independent.
        SingleInstance other(QStringLiteral("lexitor-assistant"), folder.path());
        EXPECT_TRUE(other.acquire());
    }
    // Released with its holder.
    SingleInstance again(kTrainer, folder.path());
    EXPECT_TRUE(again.acquire());
}

TEST(SingleInstanceLock, ALockFileNobodyHoldsIsTakenWhateverItSays) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray contents[] = {
        QByteArray(),                                   // empty
        QByteArray("\x01\xff garbage \n\n\n"),          // no lock a program wrote
        "999999999\nlexitor\n" + host + "\n",           // a process that has ended
        "1\n\n" + host + "\n",                          // a live process of another program
        QByteArray::number(::getpid()) + "\nlexitor\n" + host + "\n", // even this one
    };
    for (const QByteArray &content : contents) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        writeLockFile(folder.filePath(QStringLiteral("lexitor-trainer.lock")), content);
        SingleInstance instance(kTrainer, folder.path());
        EXPECT_TRUE(instance.acquire()) << content.toStdString();
    }
}

TEST(SingleInstanceLock, ALockFileDeletedOrReplacedWhileHeldStillKeepsASecondOut) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString real = base.filePath(QStringLiteral("real"));
    const QString linked = base.filePath(QStringLiteral("linked")); // a path through a link
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, linked));
    for (const QString &folder : {real, linked}) {
        auto first = std::make_unique<SingleInstance>(kTrainer, folder);
        ASSERT_TRUE(first->acquire());
        ASSERT_TRUE(QFile::remove(first->lockPath()));
        SingleInstance second(kTrainer, folder);
        EXPECT_FALSE(second.acquire()) << folder.toStdString();
        writeLockFile(first->lockPath(), "replaced");
        SingleInstance third(kTrainer, folder);
        EXPECT_FALSE(third.acquire()) << folder.toStdString();

        first.reset();
        SingleInstance afterwards(kTrainer, folder);
        EXPECT_TRUE(afterwards.acquire()) << folder.toStdString();
    }
}

TEST(SingleInstanceLock, TheLockLiesBesideTheSettingsFileWhateverTheRuntimeFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString settings = home.filePath(QStringLiteral("config/Lexitor 2.0.ini"));
    const ScopedEnv settingsFile("LEXITOR_SETTINGS_FILE", QFile::encodeName(settings));
    QString paths[2];
    for (int i = 0; i < 2; ++i) {
        const QString runtime = home.filePath(QStringLiteral("run%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(runtime));
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        paths[i] = SingleInstance(kTrainer).lockPath();
    }
    EXPECT_EQ(paths[0], home.filePath(QStringLiteral("config/lexitor-trainer.lock")));
    EXPECT_EQ(paths[1], paths[0]);
    // The settings folder is made for it when it does not exist yet.
    SingleInstance instance(kTrainer);
    EXPECT_TRUE(instance.acquire());
    EXPECT_TRUE(QFile::exists(paths[0]));
}
