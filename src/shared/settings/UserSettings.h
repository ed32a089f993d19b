#pragma once

#include "shared/settings/AppSettings.h"
#include "shared/settings/FontSetting.h"
#include "shared/settings/SettingsStore.h"

#include <QList>
#include <QString>

#include <array>

// The settings of one user, kept in the "Users" section as "User#" + slot + "." + field.
// The defaults are those used when a key is missing (or holds no number where a number
// belongs).
struct UserSettings {
    QString Name;
    QString Password;              // as stored: an Argon2id hash, or an old plain password
    bool SavePassword = false;     // the login remembers the password
    bool HelpTextsActive = true;
    bool ButtonHelpActive = true;
    bool WindowSizeControl = false;
    bool ShowTime = true;
    bool ShowStartDialogue = true;
    bool ShowVocHints = false;
    bool ShowTour = true;
    qint16 BiggerFont = 4;         // points added to the fonts of the study windows
    QString LastOptionFileLearning;
    QString LastOptionFileTest;
    // 0 foreign word, 1 native meaning, 2 pronunciation, 3 annotation
    std::array<FontSetting, 4> Fonts;
    std::array<QString, 10> RecentFiles; // newest first

    friend bool operator==(const UserSettings &, const UserSettings &) = default;
};

// The slot of the user with exactly that name (letter case matters), 0 when there is none.
// users[0] is the unused slot; users 1 to Count are the users.
int User_Find(const QList<UserSettings> &users, const QString &name);

// The key of a user field in the "Users" section: "User#" + slot + "." + field.
QString Settings_UserKey(int slot, const QString &field);

// Reads Settings/LangPack and Settings/TimeFormatID (the first step of the start-up).
void Settings_LoadLanguage(const SettingsStore &store, AppSettings &app);

// Reads the program settings and every user into users (users[0] is an unused slot, users
// 1 to Count the users), replaces fonts that are not installed by "Arial", and ends with
// Settings_CheckUserDirs. Sets ProgramTitle from ProgramVersion (built for this program
// when still empty) and ProgramDir when still empty. Returns the result of
// Settings_CheckUserDirs.
bool Settings_Load(const SettingsStore &store, AppSettings &app, QList<UserSettings> &users);

// Writes the program settings and every user, each key on its own: a write that fails is
// skipped and the rest are still written. Settings/UserBaseDir and the Assistant's
// "Assist_" keys are never touched. A password still held in plain text is hashed first
// and its record updated; a plain password is never written. True when every write and
// the final sync succeeded.
bool Settings_Save(SettingsStore &store, const AppSettings &app, QList<UserSettings> &users);

// Makes sure the data root (userBaseDir + "Lexitor") and its error folder exist, as
// folders open to their owner only. A data root that cannot be created is a fatal report
// "Cannot create user directory." (false); an error folder that cannot be created is
// reported with errorDirFailure and the result is still true.
bool DataFolders_Ensure(const QString &userBaseDir, const QString &errorDirFailure);

// Makes sure the data root and the error folder exist below UserBaseDir (and sets
// DataRoot, ErrorDir and ParamsFile from it). A data root that cannot be created is a fatal
// report (false); an error folder that cannot be created is reported and start-up goes on.
bool Settings_CheckUserDirs(AppSettings &app);

// Removes user slot (1 to Count) from the store and from users: every key of the later
// slots, the Assistant's keys included, moves down one slot, then the keys of the former
// last slot are deleted and Users/Count is one less. Settings/LastUser is the caller's.
// False for a slot out of range or when a write failed; when a key could not be moved,
// the former last slot's keys are kept, so nothing is lost.
bool Settings_RemoveUserSlot(SettingsStore &store, QList<UserSettings> &users, int slot);
