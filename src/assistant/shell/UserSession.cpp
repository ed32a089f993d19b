#include "assistant/shell/UserSession.h"

LoginSwitches UserSettings_AtLogin(const AssistantUserSettings &user) {
    LoginSwitches switches;
    switches.autoInsert = user.AutoInsertAtStart == 1 || (user.AutoInsertAtStart == 0 && user.AutoInsertLastState == 1);
    switches.hideWindow = user.MinimizeAtStart == 1;
    return switches;
}

void RecentUserSettings_Take(AssistantUserSettings &user, const QString &currentFolder, const LeavingWindow &window) {
    user.WindowLeft = window.leftTwips;
    user.WindowTop = window.topTwips;
    if (!currentFolder.isEmpty())
        user.LastFilePath = currentFolder;
    user.AutoInsertLastState = window.autoInsertOn ? 1 : 0;
}
