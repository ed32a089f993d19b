#pragma once

#include "shared/settings/IniSettingsStore.h"
#include "shared/settings/Passwords.h"
#include "shared/settings/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// What the Assistant needs to start, in a temporary folder: a settings file as the trainer
// leaves it (the English pack chosen, a data folder, learners "learner1" to "learnerN" with
// the password "secret"), a program folder with a trainer program beside the Assistant,
// and a folder for the single-instance lock.
class AssistantData {
public:
    explicit AssistantData(int learners = 1, const QString &pack = QStringLiteral(LEXITOR_PROGRAM_DIR "/english.lng")) {
        QDir().mkpath(path(QStringLiteral("home")));
        QDir().mkpath(programDir());
        QDir().mkpath(lockFolder());
        const QString trainer = programDir() + QStringLiteral("/lexitor");
        QFile file(trainer);
        if (file.open(QIODevice::WriteOnly))
            file.write("#!/bin/sh\n");
        file.close();
        QFile::setPermissions(trainer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        store = std::make_unique<IniSettingsStore>(settingsFile());
        store->setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), pack);
        store->setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), path(QStringLiteral("home")) + u'/');
        store->setValue(QStringLiteral("Users"), QStringLiteral("Count"), QString::number(learners));
        const QString secret = Password_Hash(QStringLiteral("secret"));
        for (int n = 1; n <= learners; ++n) {
            store->setValue(QStringLiteral("Users"), Settings_UserKey(n, QStringLiteral("Name")), learnerName(n));
            store->setValue(QStringLiteral("Users"), Settings_UserKey(n, QStringLiteral("Password")), secret);
        }
        store->sync();
    }

    static QString learnerName(int n) { return QStringLiteral("learner%1").arg(n); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString programDir() const { return path(QStringLiteral("program")); }
    QString lockFolder() const { return path(QStringLiteral("locks")); }
    QString settingsFile() const { return path(QStringLiteral("Lexitor 2.0.ini")); }

    std::unique_ptr<IniSettingsStore> store;

private:
    QTemporaryDir m_dir;
};
