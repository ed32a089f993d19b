#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/PageSwitch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------------------
// Clock

struct ClockCase {
    int format;
    QTime time;
    const char *expected;
};

TEST(ClockText, FollowsTheTimeFormatAtMorningMidnightAndNoon) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate day(2026, 3, 5); // a Thursday
    const ClockCase cases[] = {
        {0, QTime(9, 5), "Thursday, 05.03.26 09:05"},
        {0, QTime(0, 0), "Thursday, 05.03.26 00:00"},
        {0, QTime(12, 0), "Thursday, 05.03.26 12:00"},
        {1, QTime(9, 5), "Thursday, 5/3/2026 09:05 AM"},
        {1, QTime(0, 0), "Thursday, 5/3/2026 12:00 AM"},
        {1, QTime(12, 0), "Thursday, 5/3/2026 12:00 PM"},
        {2, QTime(9, 5), "Thursday, 3/5/2026 09:05 AM"},
        {2, QTime(0, 0), "Thursday, 3/5/2026 12:00 AM"},
        {2, QTime(12, 0), "Thursday, 3/5/2026 12:00 PM"},
        {2, QTime(23, 59), "Thursday, 3/5/2026 11:59 PM"},
        {-1, QTime(9, 5), "Thursday, 05.03.26 09:05"}, // nothing chosen yet: German
    };
    for (const ClockCase &c : cases) {
        // The markers are the locale's; American English gives "AM" and "PM".
        const QString shown = clockText(QDateTime(day, c.time), c.format, english);
        EXPECT_EQ(shown.toStdString(), std::string(c.expected)) << "format " << c.format;
    }
}

TEST(ClockText, UsesTheLocaleForWeekdayAndMarker) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString shown = clockText(QDateTime(QDate(2026, 3, 5), QTime(15, 7)), 1, german);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Donnerstag, 5/3/2026 03:07"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(german.pmText())) << shown.toStdString();
}

// The weekday and the marker speak the interface language, whatever the system's language;
// a system locale of that language keeps its own conventions.
TEST(ClockLocale, FollowsTheInterfaceLanguage) {
    const QLocale germanSystem(QLocale::German, QLocale::Austria);
    const QLocale britishSystem(QLocale::English, QLocale::UnitedKingdom);
    struct Case {
        const char *langPack;
        QLocale system;
        QLocale expected;
    } const cases[] = {
        {"/opt/lexitor/german.lng", britishSystem, QLocale(QLocale::German)},
        {"/opt/lexitor/German.lng", britishSystem, QLocale(QLocale::German)},
        {"/opt/lexitor/german.lng", germanSystem, germanSystem},
        {"/opt/lexitor/english.lng", germanSystem, QLocale(QLocale::English)},
        {"/opt/lexitor/english.lng", britishSystem, britishSystem},
    };
    for (const Case &c : cases) {
        const QLocale locale = clockLocale(QString::fromLatin1(c.langPack), c.system);
        EXPECT_EQ(locale, c.expected) << c.langPack << " on " << c.system.name().toStdString();
    }
    const QDateTime thursday(QDate(2026, 3, 5), QTime(9, 5));
    EXPECT_TRUE(clockText(thursday, 0, clockLocale(QStringLiteral("german.lng"), britishSystem))
                    .startsWith(QStringLiteral("Donnerstag, ")));
    EXPECT_TRUE(clockText(thursday, 0, clockLocale(QStringLiteral("english.lng"), germanSystem))
                    .startsWith(QStringLiteral("Thursday, ")));
}

// ---------------------------------------------------------------------------------------
// Status line and settings page values

TEST(StatusFormat, PrefixesTextAndClearsOnEmpty) {
    EXPECT_EQ(Status_Format(QString()), QString());
    EXPECT_EQ(Status_Format(QStringLiteral("Login...")), QStringLiteral("> Login..."));
    // A text of blanks is still a text.
    EXPECT_EQ(Status_Format(QStringLiteral(" ")), QStringLiteral(">  "));
}

TEST(BiggerFont, ListAndLookup) {
    const QStringList entries = BiggerFont_Entries();
    ASSERT_EQ(entries, QStringList({"0", "2", "4", "6", "8", "10", "12", "14"}));
    EXPECT_EQ(cmbBiggerFont_GetIndexOfEntry(entries, QStringLiteral("14")), 7);
    EXPECT_EQ(cmbBiggerFont_GetIndexOfEntry(entries, QStringLiteral(" 4 ")), 2);
    EXPECT_EQ(cmbBiggerFont_GetIndexOfEntry(entries, QStringLiteral("5")), 0);
    EXPECT_EQ(cmbBiggerFont_GetIndexOfEntry(entries, QStringLiteral("-2")), 0);
    EXPECT_EQ(BiggerFont_FromIndex(7), 14);
    EXPECT_EQ(BiggerFont_FromIndex(0), 0);
    EXPECT_EQ(BiggerFont_FromIndex(-1), 0);
}

TEST(SettingsPage, SpreadsheetPathIsClearedWhenItsFileIsGone) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("calc"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    AppSettings app;
    app.ExcelPath = program;
    EXPECT_EQ(Settings_ExcelPathTextNo(app), 260);
    EXPECT_EQ(app.ExcelPath, program);
    app.ExcelPath = dir.path(); // a folder is no program file
    EXPECT_EQ(Settings_ExcelPathTextNo(app), 259);
    EXPECT_TRUE(app.ExcelPath.isEmpty());
}

TEST(SettingsPage, EachCheckBoxWritesItsOwnField) {
    for (int c = 0; c < SettingsCheckCount; ++c) {
        UserSettings user;
        for (int other = 0; other < SettingsCheckCount; ++other)
            Settings_SetCheckValue(user, SettingsCheck(other), false);
        Settings_SetCheckValue(user, SettingsCheck(c), true);
        for (int other = 0; other < SettingsCheckCount; ++other)
            EXPECT_EQ(Settings_CheckValue(user, SettingsCheck(other)), other == c) << c << " " << other;
    }
}

TEST(SettingsPage, RestoreDefaultsResetsFontsAndEnlargement) {
    UserSettings user;
    user.Fonts[2] = FontSetting{QStringLiteral("Courier New"), true, true, 14};
    user.BiggerFont = 12;
    user.ShowTime = false;
    Settings_Font_SetStandard(user, FontSetting());
    for (const FontSetting &font : user.Fonts)
        EXPECT_EQ(font, FontSetting());
    EXPECT_EQ(user.BiggerFont, 4);
    EXPECT_FALSE(user.ShowTime); // the other settings stay
}

TEST(Session, EndForgetsUserPageEditorAndHandOver) {
    MemorySettingsStore store;
    Trainer trainer(store);
    trainer.users.append(UserSettings());
    trainer.session.CurrentUser = 1;
    trainer.session.CurrentPage = PageSettings;
    trainer.session.Editor.UnitShown = true;
    trainer.session.Editor.FileName = QStringLiteral("bob\\a.lxu");
    trainer.handOver.User = QStringLiteral("bob");
    trainer.handOver.Slot = 1;
    trainer.handOver.TestTasks.append(HandOverTask{QStringLiteral("bob\\c.lxu"), QString()});
    trainer.app.TestTasks.append(HandOverTask{QStringLiteral("bob\\a.lxu"), QString()});
    trainer.app.LearningTasks.append(HandOverTask{QStringLiteral("bob\\b.lxu"), QString()});
    Session_End(trainer);
    EXPECT_FALSE(trainer.isLoggedIn());
    EXPECT_EQ(trainer.session.CurrentPage, PageNone);
    EXPECT_FALSE(trainer.session.Editor.UnitShown);
    EXPECT_TRUE(trainer.session.Editor.FileName.isEmpty());
    EXPECT_TRUE(trainer.handOver.User.isEmpty());
    EXPECT_TRUE(trainer.handOver.TestTasks.isEmpty());
    EXPECT_TRUE(trainer.app.TestTasks.isEmpty());
    EXPECT_TRUE(trainer.app.LearningTasks.isEmpty());
}

// A login starts the unit manager without its properties area, whatever the previous
// learner left it at, with no page shown and the editor's main list active.
TEST(Session, LoginStartsWithoutWhatThePreviousLearnerLeft) {
    QTemporaryDir base;
    MemorySettingsStore store;
    Trainer trainer(store);
    AppSettings_SetUserBaseDir(trainer.app, base.path());
    ASSERT_TRUE(Settings_CheckUserDirs(trainer.app));
    trainer.users.append(UserSettings());
    trainer.users.append(User_NewRecord(QStringLiteral("bob"), QString(), false, FontSetting()));
    ASSERT_TRUE(Users_CreateDir(trainer.app, QStringLiteral("bob")));
    trainer.session.FileDialogDetails = true;
    trainer.session.CurrentPage = PageEditor;
    trainer.session.Editor.ActiveList = 1;
    trainer.session.CurrentUser = 1;
    Session_BeginAfterLogin(trainer);
    EXPECT_FALSE(trainer.session.FileDialogDetails);
    EXPECT_EQ(trainer.session.CurrentPage, PageNone);
    EXPECT_EQ(trainer.session.Editor.ActiveList, 0);
}

// ---------------------------------------------------------------------------------------
// Page switch

// Records what the switch asks of the window, in order.
class RecordingPort : public PageSwitchPort {
public:
    QStringList calls;
    QList<MessageAnswer> answers;
    QList<int> questions;

    MessageAnswer ask(int textNo, MessageIcon, MessageButtons) override {
        questions.append(textNo);
        return answers.isEmpty() ? MessageAnswer::Yes : answers.takeFirst();
    }
    void toolWindows_Hide() override { calls << "hide"; }
    void toolWindows_Restore() override { calls << "restore"; }
    // The page that refuses to be left (none: every page may be left).
    int refusing = PageNone;

    bool editor_Close() override { return leave("editorClose", PageEditor); }
    void editor_ShowFileName() override { calls << "fileName"; }
    bool settings_SaveFromGUI() override { return leave("settingsSave", PageSettings); }
    bool testPage_Leave() override { return leave("testLeave", PageTest); }
    bool learningPage_Leave() override { return leave("learningLeave", PageLearning); }
    void frames_Show(int frame) override { calls << QStringLiteral("frame%1").arg(frame); }
    void editorPage_Enter() override { calls << "editorEnter"; }
    void learningPage_Enter() override { calls << "learningEnter"; }
    void testPage_Enter() override { calls << "testEnter"; }
    void settings_LoadToGUI() override { calls << "settingsLoad"; }
    void infoPage_Enter() override { calls << "infoEnter"; }
    void homePage_Open() override { calls << "homePage"; }
    void session_End() override { calls << "logOut"; }

private:
    bool leave(const char *call, int page) {
        calls << call;
        return page != refusing;
    }
};

// The calls that matter for the decisions: leaving, entering, frames, questions.
QStringList decisions(const QStringList &calls) {
    QStringList result;
    for (const QString &c : calls)
        if (c != "hide" && c != "restore")
            result << c;
    return result;
}

class PageSwitchTest : public ::testing::Test {
protected:
    SessionState session;
    RecordingPort port;
    PageSwitch pages{session, port};

    void from(int page) {
        session.CurrentPage = page;
        port.calls.clear();
    }
};

TEST_F(PageSwitchTest, EnteringEachPageShowsItsFrameAndPreparesIt) {
    const std::pair<int, QStringList> cases[] = {
        {PageEditor, {"frame0", "editorEnter"}},   {PageLearning, {"frame1", "learningEnter"}},
        {PageTest, {"frame2", "testEnter"}},       {PageSettings, {"frame3", "settingsLoad"}},
        {PageInfo, {"frame4", "infoEnter"}},       {PageHomePage, {"frame-1", "homePage"}},
        {PageLogOut, {"frame-1", "logOut"}},       {PageClosed, {"frame-1"}},
    };
    for (const auto &[page, expected] : cases) {
        from(PageNone);
        pages.click(page);
        EXPECT_EQ(decisions(port.calls), expected) << page;
        EXPECT_EQ(session.CurrentPage, page);
        // The tool windows are hidden first and shown again last.
        EXPECT_EQ(port.calls.first(), "hide");
        EXPECT_EQ(port.calls.last(), "restore");
    }
}

TEST_F(PageSwitchTest, LeavingAPageRunsItsOwnRuleOnly) {
    const struct {
        int from, to;
        QString leave; // empty: nothing
    } cases[] = {
        {PageSettings, PageInfo, "settingsSave"}, {PageSettings, PageLogOut, "settingsSave"},
        {PageTest, PageLearning, "testLeave"},    {PageLearning, PageTest, "learningLeave"},
        {PageLearning, PageClosed, "learningLeave"}, {PageInfo, PageSettings, QString()},
        {PageNone, PageTest, QString()},          {PageEditor, PageSettings, QString()},
    };
    for (const auto &c : cases) {
        from(c.from);
        pages.click(c.to);
        const QStringList calls = decisions(port.calls);
        QStringList leaving;
        for (const QString &call : calls)
            if (call.endsWith("Save") || call.endsWith("Leave") || call == "editorClose")
                leaving << call;
        EXPECT_EQ(leaving, c.leave.isEmpty() ? QStringList() : QStringList{c.leave})
            << c.from << " -> " << c.to;
    }
}

TEST_F(PageSwitchTest, EditorWithoutChangesClosesWithoutQuestion) {
    session.Editor.UnitShown = true;
    session.Editor.FileName = QStringLiteral("bob\\a.lxu");
    session.StudiedUnit.FileName = QStringLiteral("bob\\b.lxu");
    from(PageEditor);
    pages.click(PageSettings);
    EXPECT_TRUE(port.questions.isEmpty());
    EXPECT_EQ(decisions(port.calls), QStringList({"editorClose", "frame3", "settingsLoad"}));
    EXPECT_EQ(session.CurrentPage, PageSettings);
    EXPECT_TRUE(session.Editor.FileName.isEmpty());
    // The unit last studied is forgotten too.
    EXPECT_TRUE(session.StudiedUnit.FileName.isEmpty());
}

TEST_F(PageSwitchTest, ModifiedEditorAsksAndYesLeaves) {
    session.Editor.UnitShown = true;
    session.Editor.Modified = true;
    from(PageEditor);
    port.answers = {MessageAnswer::Yes};
    pages.click(PageTest);
    EXPECT_EQ(port.questions, QList<int>({224}));
    EXPECT_EQ(decisions(port.calls), QStringList({"editorClose", "frame2", "testEnter"}));
    EXPECT_EQ(session.CurrentPage, PageTest);
}

TEST_F(PageSwitchTest, ModifiedEditorAnsweredNoKeepsTheUnitAndItsFile) {
    pages.click(PageEditor); // the editor page is shown: button 1 pressed and disabled
    session.Editor.UnitShown = true;
    session.Editor.Modified = true;
    session.Editor.FileName = QStringLiteral("bob\\a.lxu");
    from(PageEditor);
    port.answers = {MessageAnswer::No};
    pages.click(PageInfo);
    EXPECT_EQ(port.questions, QList<int>({224}));
    EXPECT_EQ(decisions(port.calls), QStringList({"fileName"}));
    EXPECT_EQ(port.calls.last(), "restore");
    EXPECT_EQ(session.CurrentPage, PageEditor);
    EXPECT_TRUE(session.Editor.Modified);
    EXPECT_EQ(session.Editor.FileName, QStringLiteral("bob\\a.lxu"));
    // Button 1 is the shown page's again: selected and taking no clicks; 5 takes clicks.
    EXPECT_FALSE(pages.buttons().enabled[1]);
    EXPECT_TRUE(pages.buttons().enabled[5]);
    EXPECT_EQ(pages.buttons().picture(1), 15);
    EXPECT_EQ(pages.buttons().picture(5), 5);
}

TEST_F(PageSwitchTest, APageThatRefusesToBeLeftStaysShown) {
    const int refusing[] = {PageEditor, PageLearning, PageTest, PageSettings};
    for (int page : refusing) {
        pages.click(page);
        session.Editor.UnitShown = page == PageEditor;
        session.Editor.FileName = QStringLiteral("bob\\a.lxu");
        port.refusing = page;
        from(page);
        pages.click(PageInfo);
        EXPECT_EQ(decisions(port.calls).size(), 1) << page; // only the leaving, no frame shown
        EXPECT_EQ(port.calls.last(), "restore") << page;
        EXPECT_EQ(session.CurrentPage, page);
        EXPECT_EQ(session.Editor.FileName, QStringLiteral("bob\\a.lxu")) << page;
        // The page's button is the shown page's again; the info button takes clicks.
        EXPECT_FALSE(pages.buttons().enabled[page]) << page;
        EXPECT_TRUE(pages.buttons().enabled[PageInfo]) << page;
        EXPECT_EQ(pages.buttons().picture(page), page + 14) << page;
        port.refusing = PageNone;
    }
}

TEST_F(PageSwitchTest, EditorPageWithoutUnitIsLeftWithoutQuestion) {
    session.Editor.Modified = true; // left over; no unit is shown
    from(PageEditor);
    pages.click(PageSettings);
    EXPECT_TRUE(port.questions.isEmpty());
    EXPECT_EQ(session.CurrentPage, PageSettings);
}

TEST_F(PageSwitchTest, ButtonOfTheShownPageTakesNoClicks) {
    for (int page = PageEditor; page <= PageHomePage; ++page) {
        from(PageNone);
        pages.click(page);
        const PageButtonStates &b = pages.buttons();
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(b.enabled[i], i != page) << "page " << page << " button " << i;
            EXPECT_EQ(b.picture(i), i == page ? i + 14 : i) << "page " << page << " button " << i;
        }
    }
    // Button 6 keeps its selected look and all frames stay hidden after the home page.
    EXPECT_EQ(pages.buttons().look[6], PageButtonLook::Selected);
}

TEST_F(PageSwitchTest, CloseButtonEnablesEveryButtonAndSelectsNone) {
    pages.click(PageSettings);
    pages.click(PageClosed);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(pages.buttons().enabled[i]) << i;
        EXPECT_EQ(pages.buttons().look[i], PageButtonLook::Normal) << i;
    }
    EXPECT_EQ(session.CurrentPage, PageClosed);
}

TEST(PageButtonStates, HoverHighlightsOnlyUnselectedButtons) {
    PageButtonStates b;
    b.press(4);
    b.showPage(4);
    b.hover(2);
    EXPECT_EQ(b.picture(2), 9);
    EXPECT_EQ(b.picture(4), 18);
    b.hover(4); // the selected button keeps its picture; the others go back to normal
    EXPECT_EQ(b.picture(4), 18);
    EXPECT_EQ(b.picture(2), 2);
    b.hover(7);
    EXPECT_EQ(b.picture(7), 14);
    b.hoverBackground();
    EXPECT_EQ(b.picture(7), 7);
    EXPECT_EQ(b.picture(4), 18);
    // Button 7 is never disabled, whatever is pressed.
    b.press(7);
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(b.enabled[i]) << i;
}

} // namespace
