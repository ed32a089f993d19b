#include "trainer/startup/Users.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileNames.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/Passwords.h"
#include "trainer/startup/Trainer.h"

#include <QFileInfo>

int User_Find(const QList<UserSettings> &users, const QString &name) {
    for (int i = 1; i < users.size(); ++i)
        if (users[i].Name == name)
            return i;
    return 0;
}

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

bool Users_CreateDir(const AppSettings &app, const QString &userName) {
    const QString procedure = QStringLiteral("FRMLogin_Users_CreateDir()");
    const QString userDir = Users_UserDir(app, userName);
    const QString optionsDir = Users_OptionsDir(app, userName);

    // The name becomes a folder of the data root: it must not lead out of it, neither by
    // its text nor through a link of that name.
    const QString userFailure = QStringLiteral("Cannot create user directory!");
    if (!FileName_IsValid(userName) || !Path_IsInside(userDir, app.DataRoot)) {
        Error_Report(userFailure, procedure,
                     QStringLiteral("The user directory is not inside the data root: ") + userDir, true);
        return false;
    }
    if (!QFileInfo(userDir).isDir()) {
        if (!System_CreateDir(app.DataRoot, userName) || !QFileInfo(userDir).isDir() ||
            !Path_IsInside(userDir, app.DataRoot)) {
            Error_Report(userFailure, procedure, QString(), true);
            return false;
        }
    }

    const QString optionsFailure = QStringLiteral("Cannot create user-option-directory");
    if (!Path_IsInside(optionsDir, userDir)) {
        Error_Report(optionsFailure, procedure,
                     QStringLiteral("The option folder is not inside the user directory: ") + optionsDir,
                     true);
        return false;
    }
    if (!QFileInfo(optionsDir).isDir()) {
        if (!System_CreateDir(userDir, QStringLiteral("options")) || !QFileInfo(optionsDir).isDir()) {
            Error_Report(optionsFailure, procedure, QString(), true);
            return false;
        }
    }
    return true;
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
    trainer.currentUser().Password = hash;
    Settings_Save(trainer.store, trainer.app, trainer.users);
    Message_Show(MessageIcon::Information, LangText(705));
    return PasswordChange::Changed;
}

bool User_DeleteCurrent(Trainer &trainer, const std::optional<QString> &typed) {
    if (!trainer.isLoggedIn() || !typed)
        return false;
    if (!Password_Verify(trainer.currentUser().Password, *typed))
        return false;

    const int slot = trainer.session.CurrentUser;
    if (!Settings_RemoveUserSlot(trainer.store, trainer.users, slot))
        Error_Report(QStringLiteral("Cannot remove all settings of the deleted user."),
                     QStringLiteral("FRMMain_User_Delete()"), QString(), false);
    // The slot numbers after the deleted one have moved: nobody is preselected, and the
    // session no longer points at a user.
    trainer.app.LastUser = 0;
    trainer.session.CurrentUser = 0;
    Message_Show(MessageIcon::Information, LangText(275));
    Settings_Save(trainer.store, trainer.app, trainer.users);
    return true;
}
