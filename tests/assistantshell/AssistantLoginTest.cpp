#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantLogin.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/Passwords.h"
#include "support/NumberedTexts.h"
#include "support/Recorders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

AssistantUserSettings learner(const QString &name, const QString &password, bool stays = false) {
    AssistantUserSettings user;
    user.Name = name;
    user.Password = password;
    user.SavePassword = stays;
    return user;
}

class AssistantLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        installNumberedTexts(1100);
        ASSERT_TRUE(base.isValid());
        assistant.app.DataRoot = base.path() + QStringLiteral("/Lexitor");
        QDir().mkpath(assistant.app.DataRoot);
        static const QString hash = Password_Hash(QStringLiteral("right"));
        assistant.users = {AssistantUserSettings{},
                           learner(QStringLiteral("Bob"), hash),
                           learner(QStringLiteral("bob"), QStringLiteral("plain"), true),
                           learner(QStringLiteral("empty"), QString(), true),
                           learner(QStringLiteral(".."), QStringLiteral("plain"), true)};
    }
    bool logIn(const QString &name, const QString &password, bool saved = false) {
        assistant.state.UserNumber = 0;
        return User_Valid(assistant, {name, password, saved});
    }

    QTemporaryDir base;
    MemorySettingsStore store;
    Assistant assistant{store};
    RecordedMessages messages;
};

TEST_F(AssistantLoginTest, NamesAreExactAfterTrimmingBlanks) {
    EXPECT_EQ(User_GetNumber(assistant.users, QStringLiteral("bob")), 2);
    EXPECT_EQ(User_GetNumber(assistant.users, QStringLiteral("BOB")), 0);
    EXPECT_TRUE(logIn(QStringLiteral("  Bob "), QStringLiteral("right")));
    EXPECT_EQ(assistant.state.UserNumber, 1);
    EXPECT_FALSE(logIn(QStringLiteral("BOB"), QStringLiteral("right")));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(AssistantLoginTest, AWrongPasswordGivesText37) {
    EXPECT_FALSE(logIn(QStringLiteral("Bob"), QStringLiteral("wrong")));
    EXPECT_FALSE(logIn(QStringLiteral("bob"), QStringLiteral("right")));
    EXPECT_EQ(messages.texts(), (QStringList{T(37), T(37)}));
    EXPECT_EQ(assistant.state.UserNumber, 0);
    EXPECT_TRUE(logIn(QStringLiteral("bob"), QStringLiteral("plain")));
}

TEST_F(AssistantLoginTest, AnEmptyOrUnreadableSecretNeverMatches) {
    EXPECT_FALSE(logIn(QStringLiteral("empty"), QString()));
    EXPECT_FALSE(logIn(QStringLiteral("empty"), QString(), true));
    // A hash the library cannot read matches nothing typed.
    assistant.users[1].Password = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$broken");
    EXPECT_FALSE(logIn(QStringLiteral("Bob"), QStringLiteral("right")));
}

TEST_F(AssistantLoginTest, TheRememberedLoginCountsOnlyForALearnerWhoStays) {
    EXPECT_TRUE(logIn(QStringLiteral("bob"), QString(), true));
    EXPECT_FALSE(logIn(QStringLiteral("Bob"), QString(), true));
}

TEST_F(AssistantLoginTest, DotNamesAreRefused) {
    EXPECT_FALSE(logIn(QStringLiteral(".."), QStringLiteral("plain")));
    EXPECT_FALSE(logIn(QStringLiteral(".."), QString(), true));
}

TEST_F(AssistantLoginTest, TheCommandLineLogsInOnlyALearnerWhoStaysAndOnlyOnce) {
    assistant.app.CommandLineUser = QStringLiteral("Bob");
    AutoLogin first = AutoLogin_Check(assistant.app, assistant.users);
    EXPECT_EQ(first.user, 1);
    EXPECT_FALSE(first.logIn);
    EXPECT_TRUE(assistant.app.CommandLineUser.isEmpty());

    assistant.app.CommandLineUser = QStringLiteral("bob");
    first = AutoLogin_Check(assistant.app, assistant.users);
    EXPECT_EQ(first.user, 2);
    EXPECT_TRUE(first.logIn);
    const AutoLogin again = AutoLogin_Check(assistant.app, assistant.users);
    EXPECT_EQ(again.user, 0);
    EXPECT_FALSE(again.logIn);

    assistant.app.CommandLineUser = QStringLiteral("nobody");
    EXPECT_EQ(AutoLogin_Check(assistant.app, assistant.users).user, 0);
}

TEST_F(AssistantLoginTest, ACompleteLoginSetsTheSessionAndMakesTheFolders) {
    assistant.users[2].LastFilePath = assistant.app.DataRoot + QStringLiteral("/bob/lists/");
    assistant.state.QuitRequested = true;
    assistant.state.FileDialogPurpose = 4;
    ASSERT_TRUE(Login_Complete(assistant, {QStringLiteral("bob"), QStringLiteral("plain"), false}));
    EXPECT_EQ(assistant.state.UserNumber, 2);
    EXPECT_EQ(assistant.app.LastUser, 2);
    EXPECT_FALSE(assistant.state.QuitRequested);
    EXPECT_EQ(assistant.state.FileDialogPurpose, 0);
    EXPECT_EQ(assistant.state.CurrentFolder, assistant.users[2].LastFilePath);
    EXPECT_EQ(assistant.currentUser().UserDir, assistant.app.DataRoot + QStringLiteral("/bob/"));
    EXPECT_EQ(assistant.currentUser().ReminderFile, assistant.app.DataRoot + QStringLiteral("/bob.lxp"));
    EXPECT_TRUE(QFileInfo(assistant.app.DataRoot + QStringLiteral("/bob/options")).isDir());
}

TEST_F(AssistantLoginTest, TheLastLearnerIsPreselectedWhenInTheList) {
    assistant.app.LastUser = 2;
    EXPECT_EQ(Login_PreselectedUser(assistant), 2);
    assistant.app.LastUser = 9;
    EXPECT_EQ(Login_PreselectedUser(assistant), 0);
}

} // namespace
