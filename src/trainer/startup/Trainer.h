#pragma once

#include "shared/handover/HandOver.h"
#include "shared/settings/AppSettings.h"
#include "shared/settings/SettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "trainer/startup/SessionState.h"

#include <QList>

// Everything the trainer keeps for a whole run: the settings store, the program-wide
// settings, the user list (slot 0 unused, users in 1 to Count) and the session. Windows
// get a reference to it; it outlives them all.
struct Trainer {
    explicit Trainer(SettingsStore &settingsStore) : store(settingsStore) { users.resize(1); }

    SettingsStore &store;
    AppSettings app;
    QList<UserSettings> users;
    SessionState session;
    // The unit file named on the command line (StartFile_FromArguments): opened in the
    // editor after the first login of the run, then forgotten.
    QString StartFile;
    // A task hand-over read at start-up, waiting for the login (see HandOverSession.h).
    HandOverIntake handOver;

    bool isLoggedIn() const { return session.CurrentUser > 0 && session.CurrentUser < users.size(); }
    // The logged-in user's record; only while somebody is logged in.
    UserSettings &currentUser() { return users[session.CurrentUser]; }
    int userCount() const { return int(users.size()) - 1; }
};
