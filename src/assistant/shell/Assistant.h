#pragma once

#include "assistant/shell/AssistantSettings.h"
#include "shared/settings/SettingsStore.h"

#include <QList>

// Everything the Assistant keeps for a whole run: the settings store, the program-wide
// settings, the learners (slot 0 unused, learners in 1 to Count, in the order of the store)
// and the running state. Windows get a reference to it; it outlives them all.
struct Assistant {
    explicit Assistant(SettingsStore &settingsStore) : store(settingsStore) { users.resize(1); }

    SettingsStore &store;
    AssistantAppSettings app;
    QList<AssistantUserSettings> users;
    AssistantState state;

    bool isLoggedIn() const { return state.UserNumber > 0 && state.UserNumber < users.size(); }
    // The logged-in learner's record; only while somebody is logged in.
    AssistantUserSettings &currentUser() { return users[state.UserNumber]; }
    const AssistantUserSettings &currentUser() const { return users[state.UserNumber]; }
    int userCount() const { return int(users.size()) - 1; }
};
