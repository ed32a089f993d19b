#pragma once

#include "assistant/shell/AssistantSettings.h"

#include <QList>
#include <QString>

struct Assistant;

// The rules of the Assistant's login, apart from its window. Only the trainer's learners
// log in; their passwords are checked against the trainer's stored hashes.

// The slot of the learner with exactly that name (letter case matters), 0 when none.
int User_GetNumber(const QList<AssistantUserSettings> &users, const QString &name);

// What the login dialog holds when OK is pressed.
struct AssistantLoginInput {
    QString name;                // the chosen name
    QString password;            // the password box (ignored when savedPassword)
    bool savedPassword = false;  // the box shows the remembered-login placeholder
};

// True when the learner may log in with the input: the first learner whose name equals
// the trimmed name, a name that can be a folder of its own ("." and ".." cannot), and the
// password that the stored hash (or older plain password) stands for; the placeholder
// counts only for a learner who chose to stay logged in. An empty or unreadable stored
// secret never matches. Wrong password: text 37 with an error icon. An unknown or refused
// name: false without a message. True sets state.UserNumber.
bool User_Valid(Assistant &assistant, const AssistantLoginInput &input);

// Makes sure the learner's folder and its "options" folder exist (mode 0700, no links in
// their place). A folder that cannot be made is reported as "Cannot create user
// directory." from "FRMLogin_Users_CreateDir()" (fatal); false then.
bool Users_CreateDir(const AssistantAppSettings &app, const QString &userName);

// The whole of the login's OK apart from the windows: User_Valid, then Settings LastUser,
// QuitRequested cleared, FileDialogPurpose 0, CurrentFolder the learner's last folder,
// UserDir and ReminderFile set, and the learner's folders (Users_CreateDir). False when the
// dialog is to stay open; UserNumber is then 0.
bool Login_Complete(Assistant &assistant, const AssistantLoginInput &input);

// The learner the login shows first: the command line's learner when known, else
// LastUser when it is a slot of the list, else 0.
int Login_PreselectedUser(const Assistant &assistant);

// What the login does on its own when it is shown.
struct AutoLogin {
    int user = 0;          // the learner to choose (0: none)
    bool logIn = false;    // log in at once with the remembered login
};

// The command line's learner, taken once: CommandLineUser is emptied. A known learner is
// chosen; only one who chose to stay logged in (SavePassword) is logged in at once.
AutoLogin AutoLogin_Check(AssistantAppSettings &app, const QList<AssistantUserSettings> &users);

// True when the password box starts with the remembered-login placeholder for the learner:
// the learner chose to stay logged in and a secret is stored.
bool Login_RemembersPassword(const AssistantUserSettings &user);
