#pragma once

#include "shared/files/UserFolders.h"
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

// The record of a newly created user: every help shown, the window state changeable,
// fonts equal to defaultFont, no recent files and no option sets. passwordHash is stored
// as it stands.
UserSettings User_NewRecord(const QString &name, const QString &passwordHash, bool savePassword,
                            const FontSetting &defaultFont);

// The user's own folder (DataRoot + "/" + name) and its "options" folder.
QString Users_UserDir(const AppSettings &app, const QString &userName);
QString Users_OptionsDir(const AppSettings &app, const QString &userName);

// True when a new user may not take the name because the data root holds an entry of
// that name for the programs themselves: the error folder, the task hand-over file, a
// reminder file (any name ending in ".lxp") or a conversion backup.
bool Users_IsReservedName(const QString &name);


// Makes sure both folders of the user exist, open to the user only: the user folder as a
// real folder directly in the data root, "options" as a real folder in it. A link in the
// place of either is refused with text 2020 (false). A folder that cannot be made is a
// fatal report ("Cannot create user directory!" or "Cannot create
// user-option-directory"); false then.
bool Users_CreateDir(const AppSettings &app, const QString &userName);

// Appends the record of a new user as the last slot and saves the settings. When they
// cannot be written, text 2023 is shown, the user list and the store stay as they were,
// and the result is false.
bool User_Append(Trainer &trainer, const UserSettings &user);

// Outcome of a password change.
enum class PasswordChange {
    TooShort, // fewer than 3 characters: text 60 was shown
    Mismatch, // the two entries differ: text 61 was shown
    Changed,  // the logged-in user's password is the new one, saved; text 705 was shown
    Failed,   // nobody logged in, the password could not be hashed (reported), or the
              // settings could not be saved (text 2022; the old password stays)
};

// The password change of the logged-in user with the two entries of the dialog: at least
// 3 characters, both entries equal; then the new password's hash replaces the old one and
// the settings are saved.
PasswordChange User_ChangePassword(Trainer &trainer, const QString &first, const QString &second);

// Deletes the logged-in user's account when typed is that user's password (nullopt: the
// prompt was cancelled; a wrong or cancelled entry does nothing and gives false). The
// later users move down one slot with all their keys, nobody is preselected at the next
// login (LastUser 0), nobody is logged in any more (CurrentUser 0), the settings are saved
// and text 275 is shown. When the settings cannot be written, text 2024 is shown, the
// user stays, logged in, with everything as it was, and the result is false. The user's
// folder and files are kept.
bool User_DeleteCurrent(Trainer &trainer, const std::optional<QString> &typed);
