#include "assistant/shell/AssistantLogin.h"

#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantSettingsStore.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileNames.h"
#include "shared/files/UserFolders.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/Passwords.h"
#include "shared/text/Blanks.h"

int User_GetNumber(const QList<AssistantUserSettings> &users, const QString &name) {
    for (int i = 1; i < users.size(); ++i)
        if (users[i].Name == name)
            return i;
    return 0;
}

bool User_Valid(Assistant &assistant, const AssistantLoginInput &input) {
    const QString name = Text_TrimBlanks(input.name);
    const int slot = User_GetNumber(assistant.users, name);
    // A name that is no folder name of its own ("." or "..") would make the data root or
    // its parent the learner's folder.
    if (slot == 0 || !FileName_IsValid(name) || name == u'.' || name == QStringLiteral(".."))
        return false;
    const AssistantUserSettings &user = assistant.users[slot];
    const bool matches = input.savedPassword ? Login_RemembersPassword(user)
                                             : Password_Verify(user.Password, input.password);
    if (!matches) {
        Message_Show(MessageIcon::Error, LangText(37));
        return false;
    }
    assistant.state.UserNumber = slot;
    return true;
}

bool Users_CreateDir(const AssistantAppSettings &app, const QString &userName) {
    const QString failure = QStringLiteral("Cannot create user directory.");
    return UserFolder_Ensure(app.DataRoot, userName, failure, failure);
}

bool Login_Complete(Assistant &assistant, const AssistantLoginInput &input) {
    if (!User_Valid(assistant, input))
        return false;
    AssistantUserSettings &user = assistant.currentUser();
    if (!Users_CreateDir(assistant.app, user.Name)) {
        assistant.state.UserNumber = 0;
        return false;
    }
    assistant.app.LastUser = assistant.state.UserNumber;
    assistant.state.QuitRequested = false;
    assistant.state.FileDialogPurpose = 0;
    user.UserDir = AssistantUser_Dir(assistant.app, user.Name);
    user.ReminderFile = AssistantUser_ReminderFile(assistant.app, user.Name);
    assistant.state.CurrentFolder = user.LastFilePath.isEmpty() ? user.UserDir : user.LastFilePath;
    return true;
}

int Login_PreselectedUser(const Assistant &assistant) {
    const int last = assistant.app.LastUser;
    return last >= 1 && last <= assistant.userCount() ? last : 0;
}

bool Login_RemembersPassword(const AssistantUserSettings &user) {
    return user.SavePassword && !user.Password.isEmpty();
}

AutoLogin AutoLogin_Check(AssistantAppSettings &app, const QList<AssistantUserSettings> &users) {
    AutoLogin result;
    if (app.CommandLineUser.isEmpty())
        return result;
    result.user = User_GetNumber(users, app.CommandLineUser);
    app.CommandLineUser.clear(); // once only: never again after a user change
    result.logIn = result.user > 0 && Login_RemembersPassword(users[result.user]);
    return result;
}
