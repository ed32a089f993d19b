#pragma once

#include "assistant/shell/AssistantSettings.h"

#include <QString>

// What the main window does with the learner's settings when the learner logs in and
// what it takes back when the learner leaves.

// After a login (UserSettings_Set): auto-insert is on when the learner has it switched on
// at every start, else as the learner left it; the window is put away when the learner
// asked for that at the start (switching auto-insert on puts it away as well).
struct LoginSwitches {
    bool autoInsert = false;
    bool hideWindow = false;
};
LoginSwitches UserSettings_AtLogin(const AssistantUserSettings &user);

// The main window as the learner leaves it.
struct LeavingWindow {
    int leftTwips = 0;
    int topTwips = 0;
    bool autoInsertOn = false;
};

// RecentUserSettings_Save's part in the learner's record: the window's edges, the folder
// the file dialog used last, and whether auto-insert was on.
void RecentUserSettings_Take(AssistantUserSettings &user, const QString &currentFolder, const LeavingWindow &window);
