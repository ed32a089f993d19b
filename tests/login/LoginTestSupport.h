#pragma once

// What the login tests share: a trainer on an in-memory store with a temporary data root,
// a pack whose text n reads "T<n>", and recorders for messages and error reports.

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/Passwords.h"
#include "shared/settings/UserSettings.h"
#include "support/NumberedTexts.h"
#include "support/Recorders.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace logintest {

// Hashing takes a noticeable moment: each password is hashed once per test program.
inline const QString &hashOf(const QString &plain) {
    static QMap<QString, QString> hashes;
    auto it = hashes.find(plain);
    if (it == hashes.end())
        it = hashes.insert(plain, Password_Hash(plain));
    return *it;
}

// A trainer whose data root lies in a temporary folder.
struct TrainerEnv {
    TrainerEnv() : trainer(store) {
        installNumberedTexts(2199); // the login's texts run up to 2199
        trainer.app.ProgramVersion = QStringLiteral("2.05");
        trainer.app.ProgramDir = QStringLiteral("/opt/lexitor/");
        AppSettings_SetUserBaseDir(trainer.app, base.path());
        Settings_CheckUserDirs(trainer.app);
    }

    // Appends a user with that password and writes the store. plain: the password is kept
    // as an older store held it, in plain text (in memory and in the store).
    int addUser(const QString &name, const QString &password, bool savePassword = false,
                bool plain = false) {
        trainer.users.append(
            User_NewRecord(name, hashOf(password), savePassword, trainer.app.DefaultFont));
        Settings_Save(store, trainer.app, trainer.users);
        const int slot = trainer.userCount();
        if (plain) {
            trainer.users[slot].Password = password;
            store.setValue(QStringLiteral("Users"), Settings_UserKey(slot, QStringLiteral("Password")),
                           password);
        }
        store.clearOperations();
        return slot;
    }

    QString userDir(const QString &name) const { return Users_UserDir(trainer.app, name); }

    QTemporaryDir base;
    MemorySettingsStore store;
    Trainer trainer;
};

} // namespace logintest
