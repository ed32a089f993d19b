#include "trainer/startup/Login.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileNames.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/Passwords.h"
#include "shared/text/Blanks.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"

namespace {

bool knownUserLogin(Trainer &trainer, int slot, const LoginInput &input) {
    UserSettings &user = trainer.users[slot];
    const bool matches = input.savedPassword
                             ? user.SavePassword && !user.Password.isEmpty()
                             : Password_Verify(user.Password, input.password);
    if (!matches) {
        Message_Show(MessageIcon::Error, LangText(37));
        return false;
    }
    trainer.session.CurrentUser = slot;
    user.SavePassword = input.savePassword;
    return true;
}

bool newUserLogin(Trainer &trainer, const QString &name, const LoginInput &input,
                  const LoginConfirmation &confirm) {
    if (!FileName_IsValid(name) || !Path_IsInside(Users_UserDir(trainer.app, name), trainer.app.DataRoot)) {
        Message_Show(MessageIcon::Error, LangText(12));
        return false;
    }
    // The folder of the new user: a real folder of that name (left by a deleted user) or
    // nothing yet; never an entry the data root holds for other purposes, never a link.
    const UserDirState folder = Users_DirState(Users_UserDir(trainer.app, name));
    if (folder == UserDirState::Link) {
        Message_Show(MessageIcon::Error, LangText(2020));
        return false;
    }
    if (Users_IsReservedName(name) || folder == UserDirState::Other) {
        Message_Show(MessageIcon::Error, LangText(2021));
        return false;
    }
    // The placeholder stands for a saved password of a known user only; a new user needs
    // a typed one.
    if (input.savedPassword || input.password.isEmpty()) {
        Message_Show(MessageIcon::Error, LangText(37));
        return false;
    }
    // A cancelled confirmation is the learner's own choice: back to the login, no message.
    const std::optional<QString> confirmed = confirm ? confirm() : std::nullopt;
    if (!confirmed)
        return false;
    if (*confirmed != input.password) {
        Message_Show(MessageIcon::Error, LangText(29));
        return false;
    }
    const QString hash = Password_Hash(input.password);
    if (hash.isEmpty()) {
        Error_Report(QStringLiteral("Cannot protect the password of the new user."),
                     QStringLiteral("FRMLogin_User_Valid()"), QString(), false);
        return false;
    }
    // The folders first: a record is saved only for a user whose folders exist, so that a
    // failure here leaves nothing behind that would fail again at every later login.
    if (!Users_CreateDir(trainer.app, name))
        return false;
    if (!User_Append(trainer, User_NewRecord(name, hash, input.savePassword, trainer.app.DefaultFont)))
        return false;
    trainer.session.CurrentUser = trainer.userCount();
    return true;
}

} // namespace

bool User_Valid(Trainer &trainer, const LoginInput &input, const LoginConfirmation &confirm) {
    const QString name = Text_TrimBlanks(input.name);
    const int slot = User_Find(trainer.users, name);
    if (slot > 0)
        return knownUserLogin(trainer, slot, input);
    return newUserLogin(trainer, name, input, confirm);
}

namespace {

// After the decision of a login: LastUser, then the learner's folders; without them
// nobody is logged in.
bool loginFinish(Trainer &trainer) {
    trainer.app.LastUser = qint16(trainer.session.CurrentUser);
    if (!Users_CreateDir(trainer.app, trainer.currentUser().Name)) {
        trainer.session.CurrentUser = 0;
        return false;
    }
    return true;
}

} // namespace

bool Login_Complete(Trainer &trainer, const LoginInput &input, const LoginConfirmation &confirm) {
    return User_Valid(trainer, input, confirm) && loginFinish(trainer);
}

bool Login_CompleteHandedOver(Trainer &trainer, const QString &name) {
    const int slot = User_Find(trainer.users, name);
    if (slot <= 0)
        return false;
    trainer.session.CurrentUser = slot;
    return loginFinish(trainer);
}

bool Login_RemoveRefusedNameChars(QString &text, int &cursor) {
    QString kept;
    kept.reserve(text.size());
    int newCursor = cursor;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (FileName_IsRefusedChar(text[i])) {
            if (i < cursor)
                --newCursor;
        } else {
            kept.append(text[i]);
        }
    }
    if (kept.size() == text.size())
        return false;
    text = kept;
    cursor = std::max(0, newCursor);
    return true;
}

bool Login_UsesGermanPicture(const AppSettings &app) {
    return app.LangPack.toLower() == (app.ProgramDir + QStringLiteral("german.lng")).toLower();
}
