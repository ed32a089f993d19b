// The main window's page switch with the word list page's switches kept while the reminder
// page is shown, the commands each page and state allows, and the window's place on the
// screens, and the learner's settings at a login and when leaving.

#include "assistant/shell/AssistantModes.h"
#include "assistant/shell/UserSession.h"
#include "assistant/shell/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(PageModesTest, TheReminderPageKeepsTheWordListSwitchesUntilTheWordListPageIsBack) {
    PageModes modes;
    EXPECT_EQ(modes.change(WordListPageNo, {true, false}), (WordListSwitches{true, false}));
    EXPECT_EQ(modes.change(ReminderPageNo, {true, true}), (WordListSwitches{}));
    EXPECT_EQ(modes.page(), ReminderPageNo);
    // Pressing the reminder page again keeps what was kept.
    EXPECT_EQ(modes.change(ReminderPageNo, {}), (WordListSwitches{}));
    EXPECT_EQ(modes.change(WordListPageNo, {}), (WordListSwitches{true, true}));
    // On the word list page the switches stay as they are.
    EXPECT_EQ(modes.change(WordListPageNo, {false, true}), (WordListSwitches{false, true}));
}

TEST(PageModesTest, ALoginStartsWithNothingKept) {
    PageModes modes;
    modes.change(WordListPageNo, {});
    modes.change(ReminderPageNo, {true, true});
    modes.reset();
    EXPECT_EQ(modes.page(), NoAssistantPage);
    EXPECT_EQ(modes.change(WordListPageNo, {}), (WordListSwitches{}));
}

TEST(AssistantCommandsTest, EachPageAndStateEnablesItsCommands) {
    struct Case {
        AssistantCommandInput input;
        bool save, load, cut, autoInsert, settings, menuAutoInsert, timer;
    };
    const Case cases[] = {
        {{WordListPageNo, true, 0, false}, false, true, true, true, true, true, true},
        {{WordListPageNo, true, 0, true}, true, true, true, true, true, true, true},
        {{ReminderPageNo, true, 0, true}, false, false, false, false, true, false, true},
        {{WordListPageNo, false, 0, true}, false, false, false, false, false, false, false}, // before a login
        {{WordListPageNo, true, 1, true}, false, false, false, false, false, false, false},  // a dialog is open
    };
    for (const Case &c : cases) {
        const AssistantCommandStates states = AssistantCommands_States(c.input);
        SCOPED_TRACE(testing::Message() << "page " << c.input.page << " logged in " << c.input.loggedIn
                                        << " dialogs " << c.input.openDialogs);
        EXPECT_EQ(states.toolbar[ToolSave], c.save);
        EXPECT_EQ(states.toolbar[ToolLoad], c.load);
        EXPECT_EQ(states.toolbar[ToolCut], c.cut);
        EXPECT_EQ(states.toolbar[ToolAutoInsert], c.autoInsert);
        EXPECT_EQ(states.toolbar[ToolSettings], c.settings);
        EXPECT_EQ(states.toolbar[ToolEnd], c.settings);
        EXPECT_EQ(states.menuSettings, c.settings);
        EXPECT_EQ(states.menuAutoInsert, c.menuAutoInsert);
        EXPECT_EQ(states.reminderTimer, c.timer);
        EXPECT_TRUE(states.menuShow);
        EXPECT_FALSE(states.toolbar[5]); // a separator
    }
}

TEST(WindowPlacementTest, TheWindowLandsOnAnExistingScreen) {
    const QSize window(400, 200);
    const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    struct Case {
        QPoint wanted;
        QPoint placed;
    };
    const Case cases[] = {
        {{-1, -1}, {1520, 840}},       // never stored: bottom right of the primary screen
        {{-200, 100}, {0, 100}},       // left of every screen
        {{100, 100}, {100, 100}},      // stored and visible
        {{2000, 50}, {2000, 50}},      // on the second screen
        {{1800, 900}, {1920, 824}},    // over the edge: moved wholly onto the screen it overlaps most
        {{3000, 900}, {2800, 824}},    // mostly on the second screen
        {{9000, 9000}, {1520, 840}},   // a screen that is gone: onto the primary one
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowPlacement_Place(c.wanted.x() == -1 ? -1 : c.wanted.x() * 15, c.wanted.y() == -1 ? -1 : c.wanted.y() * 15,
                                        window, screens),
                  c.placed)
            << c.wanted.x() << "," << c.wanted.y();
    // A window larger than the screen keeps its corner on it.
    EXPECT_EQ(WindowPlacement_Place(750, 750, QSize(3000, 2000), {QRect(0, 0, 1024, 768)}), QPoint(0, 0));
}

TEST(WindowPlacementTest, StoredEdgesAreFifteenTwipsAPixel) {
    EXPECT_EQ(WindowPlacement_PixelsFromTwips(WindowPlacement_TwipsFromPixels(1517)), 1517);
    EXPECT_EQ(WindowPlacement_PixelsFromTwips(3000), 200);
}

TEST(UserSessionTest, TheLoginSwitchesFollowTheLearnersSettings) {
    struct Case {
        int atStart, lastState, minimise;
        bool autoInsert, hide;
    };
    const Case cases[] = {
        {1, 0, 0, true, false}, {0, 1, 0, true, false}, {0, 0, 1, false, true}, {0, 0, 0, false, false},
    };
    for (const Case &c : cases) {
        AssistantUserSettings user;
        user.AutoInsertAtStart = c.atStart;
        user.AutoInsertLastState = c.lastState;
        user.MinimizeAtStart = c.minimise;
        const LoginSwitches switches = UserSettings_AtLogin(user);
        EXPECT_EQ(switches.autoInsert, c.autoInsert) << c.atStart << c.lastState;
        EXPECT_EQ(switches.hideWindow, c.hide);
    }
}

TEST(UserSessionTest, LeavingTakesTheWindowAndTheFolderBackIntoTheRecord) {
    AssistantUserSettings user;
    user.LastFilePath = QStringLiteral("/data/Lexitor/bob/");
    RecentUserSettings_Take(user, QStringLiteral("/data/Lexitor/bob/lists/"), {1500, 3000, false});
    EXPECT_EQ(user.WindowLeft, 1500);
    EXPECT_EQ(user.WindowTop, 3000);
    EXPECT_EQ(user.LastFilePath, QStringLiteral("/data/Lexitor/bob/lists/"));
    EXPECT_EQ(user.AutoInsertLastState, 0);
    RecentUserSettings_Take(user, QString(), {0, 0, true}); // no folder used: the last one stays
    EXPECT_EQ(user.LastFilePath, QStringLiteral("/data/Lexitor/bob/lists/"));
    EXPECT_EQ(user.AutoInsertLastState, 1);
}
