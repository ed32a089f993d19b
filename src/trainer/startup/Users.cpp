#include "trainer/startup/Users.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileNames.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/files/UserFolders.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/Passwords.h"
#include "trainer/startup/Trainer.h"
#include "trainer/units/UnitConversion.h"

#include <QMap>


UserSettings User_NewRecord(const QString &name, const QString &passwordHash, bool savePassword,
                            const FontSetting &defaultFont) {
    UserSettings user;
    user.Name = name;
    user.Password = passwordHash;
    user.SavePassword = savePassword;
    user.HelpTextsActive = true;
    user.ButtonHelpActive = true;
    user.WindowSizeControl = true;
    user.ShowTime = true;
    user.ShowStartDialogue = true;
    user.ShowVocHints = true;
    user.ShowTour = true;
    user.BiggerFont = 4;
    user.LastOptionFileLearning.clear();
    user.LastOptionFileTest.clear();
    user.Fonts.fill(defaultFont);
    user.RecentFiles.fill(QString());
    return user;
}

QString Users_UserDir(const AppSettings &app, const QString &userName) {
    return Path_Join(app.DataRoot, userName);
}

QString Users_OptionsDir(const AppSettings &app, const QString &userName) {
    return Path_Join(Users_UserDir(app, userName), QStringLiteral("options"));
}

bool Users_IsReservedName(const QString &name) {
    return name == DataRoot_ErrorDirName() || name == DataRoot_ParamsFileName() ||
           name.endsWith(DataRoot_ReminderFileSuffix()) || File_IsBackupFolderName(name);
}

bool Users_CreateDir(const AppSettings &app, const QString &userName) {
    return UserFolder_Ensure(app.DataRoot, userName, QStringLiteral("Cannot create user directory!"),
                             QStringLiteral("Cannot create user-option-directory"));
}

namespace {

// What a change of the user list may touch: the records, the slots of the last and the
// current login, and every key of the "Users" section (the Assistant's among them).
struct UsersBefore {
    QList<UserSettings> users;
    qint16 lastUser = 0;
    int currentUser = 0;
    QMap<QString, QString> keys;
};

UsersBefore usersBefore(const Trainer &trainer) {
    UsersBefore before{trainer.users, trainer.app.LastUser, trainer.session.CurrentUser, {}};
    const QString users = QStringLiteral("Users");
    for (const QString &key : trainer.store.keys(users))
        before.keys.insert(key, trainer.store.value(users, key));
    return before;
}

// Saves the settings after a change of the user list. When anything could not be
// written, the state from before the change is put back, in memory and in the store (so
// that a later save writes what was there), and the result is false.
bool saveOrRestore(Trainer &trainer, const UsersBefore &before, bool changed = true) {
    if (changed && Settings_Save(trainer.store, trainer.app, trainer.users))
        return true;
    trainer.users = before.users;
    trainer.app.LastUser = before.lastUser;
    trainer.session.CurrentUser = before.currentUser;
    const QString users = QStringLiteral("Users");
    for (const QString &key : trainer.store.keys(users))
        if (!before.keys.contains(key))
            trainer.store.remove(users, key);
    for (auto it = before.keys.constBegin(); it != before.keys.constEnd(); ++it)
        if (trainer.store.value(users, it.key()) != *it)
            trainer.store.setValue(users, it.key(), *it);
    Settings_Save(trainer.store, trainer.app, trainer.users);
    return false;
}

} // namespace

bool User_Append(Trainer &trainer, const UserSettings &user) {
    const UsersBefore before = usersBefore(trainer);
    trainer.users.append(user);
    if (saveOrRestore(trainer, before))
        return true;
    Message_Show(MessageIcon::Error, LangText(2023));
    return false;
}

PasswordChange User_ChangePassword(Trainer &trainer, const QString &first, const QString &second) {
    if (!trainer.isLoggedIn())
        return PasswordChange::Failed;
    // Characters, not UTF-16 units: a character outside the basic plane counts once.
    if (first.toUcs4().size() < 3) {
        Message_Show(MessageIcon::Error, LangText(60));
        return PasswordChange::TooShort;
    }
    if (first != second) {
        Message_Show(MessageIcon::Error, LangText(61));
        return PasswordChange::Mismatch;
    }
    const QString hash = Password_Hash(first);
    if (hash.isEmpty()) {
        Error_Report(QStringLiteral("Cannot protect the new password."),
                     QStringLiteral("frmNewPassword_ChangePassword()"), QString(), false);
        return PasswordChange::Failed;
    }
    const UsersBefore before = usersBefore(trainer);
    trainer.currentUser().Password = hash;
    if (!saveOrRestore(trainer, before)) {
        Message_Show(MessageIcon::Error, LangText(2022));
        return PasswordChange::Failed;
    }
    Message_Show(MessageIcon::Information, LangText(705));
    return PasswordChange::Changed;
}

bool User_DeleteCurrent(Trainer &trainer, const std::optional<QString> &typed) {
    if (!trainer.isLoggedIn() || !typed)
        return false;
    if (!Password_Verify(trainer.currentUser().Password, *typed))
        return false;

    const UsersBefore before = usersBefore(trainer);
    const bool removed = Settings_RemoveUserSlot(trainer.store, trainer.users, trainer.session.CurrentUser);
    // The slot numbers after the deleted one have moved: nobody is preselected, and the
    // session no longer points at a user.
    trainer.app.LastUser = 0;
    trainer.session.CurrentUser = 0;
    if (!saveOrRestore(trainer, before, removed)) {
        Message_Show(MessageIcon::Error, LangText(2024));
        return false;
    }
    Message_Show(MessageIcon::Information, LangText(275));
    return true;
}
