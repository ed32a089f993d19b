#pragma once

#include "shared/settings/AppSettings.h"
#include "shared/settings/FontSetting.h"
#include "shared/settings/UserSettings.h"

#include <QList>
#include <QString>

#include <optional>

struct Trainer;

// The user list and what happens to a user outside the login itself: creating the record
// of a new user, the user's folders, the password change and the deletion of the own
// account. users[0] is the unused slot; users 1 to Count are the users.

// The slot of the user with exactly that name (letter case matters), 0 when there is none.
int User_Find(const QList<UserSettings> &users, const QString &name);

// The record of a newly created user: every help shown, the window state changeable,
// fonts equal to defaultFont, no recent files and no option sets. passwordHash is stored
// as it stands.
UserSettings User_NewRecord(const QString &name, const QString &passwordHash, bool savePassword,
                            const FontSetting &defaultFont);

// The user's own folder (DataRoot + "/" + name) and its "options" folder.
QString Users_UserDir(const AppSettings &app, const QString &userName);
QString Users_OptionsDir(const AppSettings &app, const QString &userName);

// Makes sure both folders of the user exist. The user folder must lie inside the data
// root and "options" inside the user folder (a link pointing elsewhere is refused). A
// folder that cannot be made is a fatal report ("Cannot create user directory!" or
// "Cannot create user-option-directory"); false then.
bool Users_CreateDir(const AppSettings &app, const QString &userName);

// Outcome of a password change.
enum class PasswordChange {
    TooShort, // fewer than 3 characters: text 60 was shown
    Mismatch, // the two entries differ: text 61 was shown
    Changed,  // the logged-in user's password is the new one, saved; text 705 was shown
    Failed,   // nobody logged in, or the password could not be hashed (reported)
};

// The password change of the logged-in user with the two entries of the dialog: at least
// 3 characters, both entries equal; then the new password's hash replaces the old one and
// the settings are saved.
PasswordChange User_ChangePassword(Trainer &trainer, const QString &first, const QString &second);

// Deletes the logged-in user's account when typed is that user's password (nullopt: the
// prompt was cancelled; a wrong or cancelled entry does nothing and gives false). The
// later users move down one slot with all their keys, nobody is preselected at the next
// login (LastUser 0), nobody is logged in any more (CurrentUser 0), text 275 is shown and
// the settings are saved. The user's folder and files are kept.
bool User_DeleteCurrent(Trainer &trainer, const std::optional<QString> &typed);
