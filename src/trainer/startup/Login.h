#pragma once

#include "shared/settings/AppSettings.h"
#include "shared/settings/SavedLogin.h"

#include <QString>

#include <functional>
#include <optional>

struct Trainer;

// The rules of the login dialog, apart from its window: the decision of a login, the
// creation of a new user, the name filter and the remembered login.

// What the login dialog holds when OK is pressed.
struct LoginInput {
    QString name;              // the text of the user box, as typed
    QString password;          // the text of the password box (ignored when savedPassword)
    bool savedPassword = false; // the box shows the remembered-login placeholder
    bool savePassword = false;  // the "save password" check box
};

// Asks the new user to type the password once more: the text entered, or nullopt when
// the confirmation was cancelled.
using LoginConfirmation = std::function<std::optional<QString>()>;

// Checks the input and logs a known user in, or creates a new user:
// - a known name (exact, after trimming): the password must match the stored hash (or the
//   password of an older store); the placeholder counts as the password only for a user
//   who saved it. Wrong: text 37. Right: CurrentUser is the user's slot and SavePassword
//   the check box.
// - an unknown name that is no valid folder name: text 12; one whose place in the data
//   root is a link: text 2020; one the data root uses for its own entries, or the name of
//   a file there: text 2021.
// - otherwise confirm is asked; the same password again makes the user's folders, then
//   appends the new user (password hashed, new-user defaults), saves the settings and logs
//   the user in. A different confirmation: text 29; a cancelled one: no message; either
//   way nothing is created. Folders
//   that cannot be made (a fatal report) or settings that cannot be saved (text 2023)
//   create no user either.
// True when CurrentUser is set. Messages go through Message_Show with the error icon.
bool User_Valid(Trainer &trainer, const LoginInput &input, const LoginConfirmation &confirm);

// The whole of the login's OK apart from the main window: User_Valid, then LastUser, then
// the user's folders (Users_CreateDir). False when the dialog is to stay open; CurrentUser
// is then 0 again.
bool Login_Complete(Trainer &trainer, const LoginInput &input, const LoginConfirmation &confirm);

// The login of a learner the Assistant handed over with an accepted one-time token: the
// known learner called name (exact) is logged in without a password, then LastUser and the
// folders as Login_Complete does. An unknown name logs nobody in and creates nobody.
// False when nobody is logged in.
bool Login_CompleteHandedOver(Trainer &trainer, const QString &name);

// Removes every character a name cannot hold (FileName_IsRefusedChar) from text; cursor (a position in text) moves with the
// characters before it. True when something was removed.
bool Login_RemoveRefusedNameChars(QString &text, int &cursor);

// True when the login shows the German picture: the language pack is the German pack of
// the program folder (letter case ignored).
bool Login_UsesGermanPicture(const AppSettings &app);
