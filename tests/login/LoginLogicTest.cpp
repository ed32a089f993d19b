#include "LoginTestSupport.h"

#include "shared/files/Paths.h"
#include "trainer/startup/Login.h"
#include "trainer/startup/Users.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace logintest;

namespace {

const QString kUsers = QStringLiteral("Users");

// A confirmation that answers as told and counts how often it was asked.
struct Confirm {
    std::optional<QString> answer;
    int asked = 0;
    LoginConfirmation port() {
        return [this] {
            ++asked;
            return answer;
        };
    }
};

LoginInput typed(const QString &name, const QString &password, bool savePassword = false) {
    LoginInput input;
    input.name = name;
    input.password = password;
    input.savePassword = savePassword;
    return input;
}

LoginInput remembered(const QString &name) {
    LoginInput input;
    input.name = name;
    input.savedPassword = true;
    input.savePassword = true;
    return input;
}

class LoginLogic : public ::testing::Test {
protected:
    TrainerEnv env;
    RecordedMessages messages;
    Trainer &trainer = env.trainer;
};

TEST_F(LoginLogic, NewNameWithOneCharacterPasswordCreatesTheUserAfterConfirmation) {
    Confirm confirm{QStringLiteral("x")};
    ASSERT_TRUE(Login_Complete(trainer, typed(QStringLiteral("Anna"), QStringLiteral("x"), true),
                               confirm.port()));
    EXPECT_EQ(confirm.asked, 1);
    ASSERT_EQ(trainer.userCount(), 1);
    EXPECT_EQ(trainer.session.CurrentUser, 1);
    EXPECT_EQ(trainer.app.LastUser, 1);

    const UserSettings &user = trainer.users[1];
    EXPECT_EQ(user.Name, QStringLiteral("Anna"));
    EXPECT_TRUE(Password_IsHash(user.Password));
    EXPECT_TRUE(Password_Verify(user.Password, QStringLiteral("x")));
    // The defaults of a new user differ from those of a record read without keys.
    EXPECT_TRUE(user.SavePassword);
    EXPECT_TRUE(user.WindowSizeControl);
    EXPECT_TRUE(user.ShowVocHints);
    EXPECT_EQ(user.BiggerFont, 4);
    for (const FontSetting &font : user.Fonts)
        EXPECT_EQ(font, trainer.app.DefaultFont);

    // In the store at once, with the hash and never the password.
    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("Count")), QStringLiteral("1"));
    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("User#1.Name")), QStringLiteral("Anna"));
    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("User#1.Password")), user.Password);
    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("User#1.WindowSizeControl")), QStringLiteral("1"));
    for (const auto &op : env.store.operations())
        EXPECT_NE(op.value, QStringLiteral("x")) << op.key.toStdString();

    EXPECT_TRUE(QFileInfo(env.userDir(QStringLiteral("Anna"))).isDir());
    EXPECT_TRUE(QFileInfo(Users_OptionsDir(trainer.app, QStringLiteral("Anna"))).isDir());
    EXPECT_TRUE(messages.messages.isEmpty());

    // The new user logs in with the password from now on.
    trainer.session.CurrentUser = 0;
    EXPECT_TRUE(Login_Complete(trainer, typed(QStringLiteral("Anna"), QStringLiteral("x")), nullptr));
    EXPECT_EQ(trainer.session.CurrentUser, 1);
}

TEST_F(LoginLogic, NewUserWhoseRecordCannotBeSavedIsNotCreated) {
    env.store.setSyncFails(true);
    Confirm confirm{QStringLiteral("pw")};
    EXPECT_FALSE(Login_Complete(trainer, typed(QStringLiteral("anna"), QStringLiteral("pw")), confirm.port()));
    env.store.setSyncFails(false);
    EXPECT_EQ(messages.texts(), QStringList{T(2023)});
    EXPECT_EQ(trainer.userCount(), 0);
    EXPECT_EQ(trainer.session.CurrentUser, 0);
    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("Count"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_FALSE(env.store.contains(kUsers, QStringLiteral("User#1.Name")));
    // The store takes the next attempt.
    EXPECT_TRUE(Login_Complete(trainer, typed(QStringLiteral("anna"), QStringLiteral("pw")), confirm.port()));
    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("User#1.Name")), QStringLiteral("anna"));
}

TEST_F(LoginLogic, WrongPasswordShowsText37AndChangesNothing) {
    env.addUser(QStringLiteral("bob"), QStringLiteral("secret"), true);
    const QList<UserSettings> before = trainer.users;
    Confirm confirm{QStringLiteral("Secret")};
    EXPECT_FALSE(Login_Complete(trainer, typed(QStringLiteral("bob"), QStringLiteral("Secret"), false),
                                confirm.port()));
    EXPECT_EQ(confirm.asked, 0);
    EXPECT_EQ(trainer.session.CurrentUser, 0);
    EXPECT_EQ(trainer.app.LastUser, 0);
    EXPECT_EQ(trainer.users, before); // SavePassword was not touched either
    EXPECT_TRUE(env.store.operations().isEmpty());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, T(37));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(QFileInfo::exists(env.userDir(QStringLiteral("bob"))));
}

TEST_F(LoginLogic, ConfirmationThatDiffersShowsText29AndACancelledOneNothing) {
    const struct {
        std::optional<QString> answer;
        QStringList messages;
    } cases[] = {
        {QStringLiteral("pw "), {T(29)}},
        {QString(), {T(29)}},
        {std::nullopt, {}}, // cancelled: the learner is back at the login without a message
    };
    for (const auto &c : cases) {
        messages.messages.clear();
        Confirm confirm{c.answer};
        EXPECT_FALSE(User_Valid(trainer, typed(QStringLiteral("carl"), QStringLiteral("pw")), confirm.port()));
        EXPECT_EQ(confirm.asked, 1);
        EXPECT_EQ(trainer.userCount(), 0);
        EXPECT_EQ(trainer.session.CurrentUser, 0);
        EXPECT_EQ(messages.texts(), c.messages);
    }
    EXPECT_TRUE(env.store.operations().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(env.userDir(QStringLiteral("carl"))));
}

TEST_F(LoginLogic, BlanksAroundTheNameAreIgnored) {
    // No bob yet: " bob " creates bob.
    Confirm confirm{QStringLiteral("pw")};
    ASSERT_TRUE(Login_Complete(trainer, typed(QStringLiteral(" bob  "), QStringLiteral("pw")), confirm.port()));
    EXPECT_EQ(trainer.users[1].Name, QStringLiteral("bob"));
    EXPECT_TRUE(QFileInfo(env.userDir(QStringLiteral("bob"))).isDir());

    // Now bob exists: " bob " logs in as bob without creating anyone.
    trainer.session.CurrentUser = 0;
    Confirm never;
    ASSERT_TRUE(Login_Complete(trainer, typed(QStringLiteral(" bob "), QStringLiteral("pw")), never.port()));
    EXPECT_EQ(never.asked, 0);
    EXPECT_EQ(trainer.session.CurrentUser, 1);
    EXPECT_EQ(trainer.userCount(), 1);
    // Only blanks are trimmed: a tab belongs to the name (and makes it invalid).
    EXPECT_FALSE(User_Valid(trainer, typed(QStringLiteral("\tbob"), QStringLiteral("pw")), never.port()));
    EXPECT_EQ(messages.texts().last(), T(12));
}

TEST_F(LoginLogic, NamesDifferingInLetterCaseAreTwoUsers) {
    env.addUser(QStringLiteral("Bob"), QStringLiteral("upper"));
    Confirm confirm{QStringLiteral("lower")};
    ASSERT_TRUE(Login_Complete(trainer, typed(QStringLiteral("bob"), QStringLiteral("lower")), confirm.port()));
    EXPECT_EQ(confirm.asked, 1);
    ASSERT_EQ(trainer.userCount(), 2);
    EXPECT_EQ(trainer.session.CurrentUser, 2);
    EXPECT_EQ(User_Find(trainer.users, QStringLiteral("Bob")), 1);
    EXPECT_EQ(User_Find(trainer.users, QStringLiteral("bob")), 2);
    EXPECT_EQ(User_Find(trainer.users, QStringLiteral("BOB")), 0);
    EXPECT_TRUE(QFileInfo(env.userDir(QStringLiteral("bob"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(env.userDir(QStringLiteral("Bob"))));

    // Each logs in with the own password only.
    EXPECT_FALSE(User_Valid(trainer, typed(QStringLiteral("Bob"), QStringLiteral("lower")), nullptr));
    EXPECT_TRUE(User_Valid(trainer, typed(QStringLiteral("Bob"), QStringLiteral("upper")), nullptr));
    EXPECT_EQ(trainer.session.CurrentUser, 1);
}

TEST_F(LoginLogic, NamesThatCannotBeFoldersShowText12) {
    const QString names[] = {
        QStringLiteral("."),        QStringLiteral(".."),   QStringLiteral("   "),
        QStringLiteral(""),         QStringLiteral(". ."),  QString::fromUtf16(u"a\u0001b"),
        QString::fromUtf16(u"a\u4E2Db"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
        QStringLiteral("a:b"),      QStringLiteral("a|b"),  QString(256, u'n'),
    };
    for (const QString &name : names) {
        messages.messages.clear();
        Confirm confirm{QStringLiteral("pw")};
        EXPECT_FALSE(User_Valid(trainer, typed(name, QStringLiteral("pw")), confirm.port()))
            << name.toStdString();
        EXPECT_EQ(confirm.asked, 0) << name.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{T(12)}) << name.toStdString();
    }
    EXPECT_EQ(trainer.userCount(), 0);
    EXPECT_TRUE(env.store.operations().isEmpty());
    // Nothing was made beside or above the data root.
    EXPECT_EQ(QDir(trainer.app.DataRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("error-files")});
    EXPECT_FALSE(QFileInfo::exists(trainer.app.UserBaseDir + QStringLiteral("options")));
}

TEST_F(LoginLogic, RememberedLoginStandsForTheSavedPasswordOnly) {
    env.addUser(QStringLiteral("saver"), QStringLiteral("pw1"), true);
    env.addUser(QStringLiteral("other"), QStringLiteral("pw2"), false);

    ASSERT_TRUE(User_Valid(trainer, remembered(QStringLiteral("saver")), nullptr));
    EXPECT_EQ(trainer.session.CurrentUser, 1);

    // A user who did not save the password, or an unknown name, gets nothing from it.
    trainer.session.CurrentUser = 0;
    Confirm confirm{QString()};
    EXPECT_FALSE(User_Valid(trainer, remembered(QStringLiteral("other")), confirm.port()));
    EXPECT_FALSE(User_Valid(trainer, remembered(QStringLiteral("newcomer")), confirm.port()));
    EXPECT_EQ(confirm.asked, 0);
    EXPECT_EQ(messages.texts(), (QStringList{T(37), T(37)}));
    EXPECT_EQ(trainer.userCount(), 2);
    EXPECT_EQ(trainer.session.CurrentUser, 0);

    // The check box of the login decides whether the password stays remembered.
    LoginInput forget = remembered(QStringLiteral("saver"));
    forget.savePassword = false;
    ASSERT_TRUE(User_Valid(trainer, forget, nullptr));
    EXPECT_FALSE(trainer.users[1].SavePassword);
    EXPECT_FALSE(User_Valid(trainer, remembered(QStringLiteral("saver")), nullptr));
    EXPECT_TRUE(User_Valid(trainer, typed(QStringLiteral("other"), QStringLiteral("pw2"), true), nullptr));
    EXPECT_TRUE(trainer.users[2].SavePassword);
}

TEST_F(LoginLogic, PlainPasswordOfAnOlderStoreLogsInAndIsHashedAtTheNextSave) {
    const int slot = env.addUser(QStringLiteral("old"), QStringLiteral("plain pw"), false, true);
    const QString key = Settings_UserKey(slot, QStringLiteral("Password"));
    ASSERT_EQ(env.store.value(kUsers, key), QStringLiteral("plain pw"));

    EXPECT_FALSE(User_Valid(trainer, typed(QStringLiteral("old"), QStringLiteral("plain PW")), nullptr));
    ASSERT_TRUE(User_Valid(trainer, typed(QStringLiteral("old"), QStringLiteral("plain pw")), nullptr));

    Settings_Save(env.store, trainer.app, trainer.users);
    const QString stored = env.store.value(kUsers, key);
    EXPECT_TRUE(Password_IsHash(stored));
    EXPECT_TRUE(Password_Verify(stored, QStringLiteral("plain pw")));
    EXPECT_EQ(trainer.users[slot].Password, stored);
}

// Every user folder lies inside the data root, however the data root looks on disk.
class UserDirs : public LoginLogic {
protected:
    RecordedReports reports;
};

TEST_F(UserDirs, CreatesTheUserFolderAndItsOptionFolder) {
    ASSERT_TRUE(Users_CreateDir(trainer.app, QStringLiteral("bob")));
    EXPECT_TRUE(QFileInfo(env.userDir(QStringLiteral("bob"))).isDir());
    EXPECT_TRUE(QFileInfo(Users_OptionsDir(trainer.app, QStringLiteral("bob"))).isDir());
    // Open to their owner only.
    for (const QString &folder : {env.userDir(QStringLiteral("bob")), Users_OptionsDir(trainer.app, QStringLiteral("bob"))}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
    }
    // Existing folders (with their units) are kept as they are.
    QFile unit(env.userDir(QStringLiteral("bob")) + QStringLiteral("/unit.lxu"));
    ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
    unit.close();
    EXPECT_TRUE(Users_CreateDir(trainer.app, QStringLiteral("bob")));
    EXPECT_TRUE(unit.exists());
    EXPECT_TRUE(reports.records.isEmpty());
}

TEST_F(UserDirs, FoldersThatCannotBeMadeAreFatalReports) {
    struct Case {
        const char *name;
        std::function<void(const QString &dataRoot, const QString &outside)> prepare;
        const char *message;
    };
    const Case cases[] = {
        {"file", [](const QString &root, const QString &) {
             QFile f(root + QStringLiteral("/file"));
             f.open(QIODevice::WriteOnly);
         }, "Cannot create user directory!"},
        {"optfile", [](const QString &root, const QString &) {
             QDir(root).mkdir(QStringLiteral("optfile"));
             QFile f(root + QStringLiteral("/optfile/options"));
             f.open(QIODevice::WriteOnly);
         }, "Cannot create user-option-directory"},
    };
    QTemporaryDir outside;
    for (const Case &c : cases) {
        reports.records.clear();
        reports.fatal.clear();
        const QString name = QString::fromLatin1(c.name);
        c.prepare(trainer.app.DataRoot, outside.path());
        EXPECT_FALSE(Users_CreateDir(trainer.app, name)) << c.name;
        ASSERT_FALSE(reports.records.isEmpty()) << c.name;
        EXPECT_TRUE(reports.records.last().contains(QString::fromLatin1(c.message))) << c.name;
        EXPECT_TRUE(reports.records.last().contains(QStringLiteral("FRMLogin_Users_CreateDir()")));
        EXPECT_TRUE(reports.fatal.last()) << c.name;
    }
}

TEST_F(UserDirs, LinksInThePlaceOfTheFoldersAreRefusedWithText2020) {
    // A link "eve" to alice's folder, one leading out of the data root, and a link in the
    // place of "options".
    ASSERT_TRUE(Users_CreateDir(trainer.app, QStringLiteral("alice")));
    const QString root = trainer.app.DataRoot;
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(env.userDir(QStringLiteral("alice")), root + QStringLiteral("/eve")));
    ASSERT_TRUE(QFile::link(outside.path(), root + QStringLiteral("/out")));
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("opt")));
    ASSERT_TRUE(QFile::link(env.userDir(QStringLiteral("alice")) + QStringLiteral("/options"),
                            root + QStringLiteral("/opt/options")));
    const QStringList aliceBefore = QDir(env.userDir(QStringLiteral("alice"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    for (const QString name : {QStringLiteral("eve"), QStringLiteral("out"), QStringLiteral("opt")}) {
        messages.messages.clear();
        EXPECT_FALSE(Users_CreateDir(trainer.app, name)) << name.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{T(2020)}) << name.toStdString();
    }
    // A new user of such a name is refused before anything is asked or made.
    messages.messages.clear();
    Confirm confirm{QStringLiteral("pw")};
    EXPECT_FALSE(Login_Complete(trainer, typed(QStringLiteral("eve"), QStringLiteral("pw")), confirm.port()));
    EXPECT_EQ(confirm.asked, 0);
    EXPECT_EQ(messages.texts(), QStringList{T(2020)});
    EXPECT_EQ(trainer.userCount(), 0);
    // A known user whose folder became a link cannot log in; nothing ends the program.
    env.addUser(QStringLiteral("out"), QStringLiteral("pw"));
    messages.messages.clear();
    EXPECT_FALSE(Login_Complete(trainer, typed(QStringLiteral("out"), QStringLiteral("pw")), nullptr));
    EXPECT_EQ(trainer.session.CurrentUser, 0);
    EXPECT_EQ(messages.texts(), QStringList{T(2020)});

    EXPECT_TRUE(reports.records.isEmpty());
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_EQ(QDir(env.userDir(QStringLiteral("alice"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), aliceBefore);
}

TEST_F(UserDirs, NamesOfTheDataRootsOwnEntriesAreRefusedWithText2021) {
    QFile notes(trainer.app.DataRoot + QStringLiteral("/notes"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString names[] = {
        QStringLiteral("error-files"), QStringLiteral("params.txt"), QStringLiteral("bob.lxp"),
        QStringLiteral("Backup [24.12.2026 - 10.05.00]"), QStringLiteral("notes"),
    };
    for (const QString &name : names) {
        messages.messages.clear();
        Confirm confirm{QStringLiteral("pw")};
        EXPECT_FALSE(Login_Complete(trainer, typed(name, QStringLiteral("pw")), confirm.port())) << name.toStdString();
        EXPECT_EQ(confirm.asked, 0) << name.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{T(2021)}) << name.toStdString();
    }
    EXPECT_EQ(trainer.userCount(), 0);
    EXPECT_TRUE(env.store.operations().isEmpty());
    EXPECT_TRUE(reports.records.isEmpty());
    EXPECT_EQ(QDir(trainer.app.DataRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("error-files"), QStringLiteral("notes")}));
    // Names that only resemble them are free.
    Confirm confirm{QStringLiteral("pw")};
    EXPECT_TRUE(Login_Complete(trainer, typed(QStringLiteral("Backup [mine]"), QStringLiteral("pw")), confirm.port()));
}

TEST_F(UserDirs, NewUserWhoseFolderCannotBeMadeLeavesNoRecord) {
    // Nobody, root included, can make a folder in /proc.
    trainer.app.DataRoot = QStringLiteral("/proc");
    Confirm confirm{QStringLiteral("pw")};
    EXPECT_FALSE(Login_Complete(trainer, typed(QStringLiteral("anna"), QStringLiteral("pw")), confirm.port()));
    ASSERT_FALSE(reports.fatal.isEmpty());
    EXPECT_TRUE(reports.fatal.last());
    EXPECT_EQ(trainer.userCount(), 0);
    EXPECT_EQ(trainer.session.CurrentUser, 0);
    EXPECT_TRUE(env.store.operations().isEmpty());
}

TEST_F(UserDirs, LoginWhoseFoldersFailStaysLoggedOut) {
    env.addUser(QStringLiteral("blocked"), QStringLiteral("pw"));
    QFile file(env.userDir(QStringLiteral("blocked")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(Login_Complete(trainer, typed(QStringLiteral("blocked"), QStringLiteral("pw")), nullptr));
    EXPECT_EQ(trainer.session.CurrentUser, 0);
    EXPECT_FALSE(reports.fatal.isEmpty());
    EXPECT_TRUE(reports.fatal.last());
}

class PasswordChangeRules : public LoginLogic {
protected:
    void SetUp() override {
        env.addUser(QStringLiteral("first"), QStringLiteral("unused"));
        trainer.session.CurrentUser = env.addUser(QStringLiteral("me"), QStringLiteral("old"));
        m_oldHash = trainer.currentUser().Password;
    }
    QString stored() const { return env.store.value(kUsers, QStringLiteral("User#2.Password")); }
    QString m_oldHash;
};

TEST_F(PasswordChangeRules, TooShortOrDifferentEntriesChangeNothing) {
    struct Case {
        QString first, second;
        PasswordChange result;
        int text;
    };
    const Case cases[] = {
        {QStringLiteral("ab"), QStringLiteral("ab"), PasswordChange::TooShort, 60},
        {QString(), QString(), PasswordChange::TooShort, 60},
        {QString::fromUtf16(u"\u00E4\u00F6"), QString::fromUtf16(u"\u00E4\u00F6"), PasswordChange::TooShort, 60},
        // One character outside the basic plane is one character, not two.
        {QString::fromUtf16(u"a\U0001F600"), QString::fromUtf16(u"a\U0001F600"), PasswordChange::TooShort, 60},
        {QStringLiteral("abc"), QStringLiteral("abd"), PasswordChange::Mismatch, 61},
        {QStringLiteral("abc"), QStringLiteral("abc "), PasswordChange::Mismatch, 61},
        {QStringLiteral("ab"), QStringLiteral("xy"), PasswordChange::TooShort, 60},
    };
    for (const Case &c : cases) {
        messages.messages.clear();
        EXPECT_EQ(User_ChangePassword(trainer, c.first, c.second), c.result) << c.first.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{T(c.text)});
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
    }
    EXPECT_EQ(trainer.currentUser().Password, m_oldHash);
    EXPECT_TRUE(env.store.operations().isEmpty());
}

TEST_F(PasswordChangeRules, SettingsThatCannotBeSavedKeepTheOldPassword) {
    for (int way = 0; way < 2; ++way) {
        messages.messages.clear();
        MemorySettingsStore &store = env.store;
        if (way == 0)
            store.setSyncFails(true);
        else
            store.failWritesOf(kUsers, QStringLiteral("User#2.Password"));
        EXPECT_EQ(User_ChangePassword(trainer, QStringLiteral("new"), QStringLiteral("new")), PasswordChange::Failed);
        store.setSyncFails(false);
        EXPECT_EQ(messages.texts(), QStringList{T(2022)}) << way;
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(trainer.currentUser().Password, m_oldHash) << way;
        EXPECT_EQ(stored(), m_oldHash) << way;
    }
}

TEST_F(PasswordChangeRules, NewPasswordIsHashedSavedAndWorks) {
    EXPECT_EQ(User_ChangePassword(trainer, QStringLiteral("new"), QStringLiteral("new")), PasswordChange::Changed);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, T(705));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(Password_IsHash(stored()));
    EXPECT_EQ(stored(), trainer.currentUser().Password);
    EXPECT_GT(env.store.syncCount(), 0);

    trainer.session.CurrentUser = 0;
    EXPECT_FALSE(User_Valid(trainer, typed(QStringLiteral("me"), QStringLiteral("old")), nullptr));
    EXPECT_TRUE(User_Valid(trainer, typed(QStringLiteral("me"), QStringLiteral("new")), nullptr));
    // The other user is untouched; nobody logged in changes nothing.
    EXPECT_TRUE(Password_Verify(trainer.users[1].Password, QStringLiteral("unused")));
    trainer.session.CurrentUser = 0;
    EXPECT_EQ(User_ChangePassword(trainer, QStringLiteral("abc"), QStringLiteral("abc")), PasswordChange::Failed);
}

class UserDeletion : public LoginLogic {
protected:
    void SetUp() override {
        for (int i = 1; i <= 3; ++i) {
            env.addUser(QStringLiteral("user%1").arg(i), QStringLiteral("pw%1").arg(i), i != 2);
            UserSettings &u = trainer.users[i];
            u.BiggerFont = qint16(2 * i);
            u.ShowTime = i != 3;
            u.LastOptionFileTest = QStringLiteral("set %1").arg(i);
            u.Fonts[2] = FontSetting{QStringLiteral("Font %1").arg(i), i == 3, false, qint16(9 + i)};
            u.RecentFiles[0] = QStringLiteral("user%1\\unit.lxu").arg(i);
        }
        trainer.app.LastUser = 2;
        Settings_Save(env.store, trainer.app, trainer.users);
        for (int i = 1; i <= 3; ++i) {
            env.store.setValue(kUsers, Settings_UserKey(i, QStringLiteral("Assist_AlarmSound")),
                               QStringLiteral("alarm %1.wav").arg(i));
            QDir(trainer.app.DataRoot).mkdir(QStringLiteral("user%1").arg(i));
        }
        if (HasFailure())
            return;
        m_former3 = trainer.users[3];
        m_former3Keys = fieldsOf(3);
        env.store.clearOperations();
        trainer.session.CurrentUser = 2;
    }
    QMap<QString, QString> fieldsOf(int slot) const {
        const QString prefix = Settings_UserKey(slot, QString());
        QMap<QString, QString> fields;
        for (const QString &key : env.store.keys(kUsers))
            if (key.startsWith(prefix))
                fields.insert(key.mid(prefix.size()), env.store.value(kUsers, key));
        return fields;
    }
    UserSettings m_former3;
    QMap<QString, QString> m_former3Keys;
};

TEST_F(UserDeletion, WrongOrCancelledPasswordDoesNothing) {
    const QList<UserSettings> before = trainer.users;
    EXPECT_FALSE(User_DeleteCurrent(trainer, QStringLiteral("pw3")));
    EXPECT_FALSE(User_DeleteCurrent(trainer, QString()));
    EXPECT_FALSE(User_DeleteCurrent(trainer, std::nullopt));
    EXPECT_EQ(trainer.users, before);
    EXPECT_EQ(trainer.session.CurrentUser, 2);
    EXPECT_EQ(trainer.app.LastUser, 2);
    EXPECT_TRUE(env.store.operations().isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(UserDeletion, LaterUsersMoveDownWithAllTheirSettings) {
    ASSERT_TRUE(User_DeleteCurrent(trainer, QStringLiteral("pw2")));
    EXPECT_EQ(messages.texts(), QStringList{T(275)});
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);

    ASSERT_EQ(trainer.userCount(), 2);
    EXPECT_EQ(trainer.users[1].Name, QStringLiteral("user1"));
    EXPECT_EQ(trainer.users[2], m_former3);
    EXPECT_EQ(trainer.session.CurrentUser, 0);
    EXPECT_EQ(trainer.app.LastUser, 0);

    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("Count")), QStringLiteral("2"));
    EXPECT_EQ(env.store.value(QStringLiteral("Settings"), QStringLiteral("LastUser")), QStringLiteral("0"));
    EXPECT_EQ(fieldsOf(2), m_former3Keys); // the Assistant's keys included
    EXPECT_EQ(fieldsOf(2).value(QStringLiteral("Assist_AlarmSound")), QStringLiteral("alarm 3.wav"));
    EXPECT_TRUE(fieldsOf(3).isEmpty());

    // Read back, the store gives the same two users; the folder of the deleted user stays.
    AppSettings app = trainer.app;
    app.InstalledFonts = {QStringLiteral("Font 3"), QStringLiteral("Arial")};
    QList<UserSettings> reloaded;
    ASSERT_TRUE(Settings_Load(env.store, app, reloaded));
    ASSERT_EQ(reloaded.size(), 3);
    EXPECT_EQ(reloaded[2], m_former3);
    EXPECT_EQ(app.LastUser, 0);
    EXPECT_TRUE(QFileInfo(env.userDir(QStringLiteral("user2"))).isDir());
}

TEST_F(UserDeletion, SettingsThatCannotBeSavedKeepTheUser) {
    const QList<UserSettings> before = trainer.users;
    env.store.setSyncFails(true);
    EXPECT_FALSE(User_DeleteCurrent(trainer, QStringLiteral("pw2")));
    env.store.setSyncFails(false);
    EXPECT_EQ(messages.texts(), QStringList{T(2024)});
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(trainer.users, before);
    EXPECT_EQ(trainer.session.CurrentUser, 2);
    EXPECT_EQ(trainer.app.LastUser, 2);
    EXPECT_EQ(env.store.value(kUsers, QStringLiteral("Count")), QStringLiteral("3"));
    EXPECT_EQ(env.store.value(QStringLiteral("Settings"), QStringLiteral("LastUser")), QStringLiteral("2"));
    EXPECT_EQ(fieldsOf(3), m_former3Keys);
    EXPECT_EQ(fieldsOf(2).value(QStringLiteral("Assist_AlarmSound")), QStringLiteral("alarm 2.wav"));
    EXPECT_EQ(fieldsOf(2).value(QStringLiteral("Name")), QStringLiteral("user2"));
}

TEST(LoginNameFilter, RefusedCharactersAreRemovedAndTheCursorFollows) {
    struct Case {
        QString text;
        int cursor;
        QString expected;
        int expectedCursor;
    };
    const Case cases[] = {
        {QStringLiteral("ab"), 2, QStringLiteral("ab"), 2},
        {QStringLiteral("a*b"), 2, QStringLiteral("ab"), 1},
        {QStringLiteral("\"*/:<>?\\|"), 9, QString(), 0},
        {QStringLiteral("x<y>z"), 1, QStringLiteral("xyz"), 1},
        {QString::fromUtf16(u"J\u00FCrgen \u20AC"), 8, QString::fromUtf16(u"J\u00FCrgen \u20AC"), 8},
        {QString::fromUtf16(u"a\u0100b"), 3, QStringLiteral("ab"), 2},
        {QString::fromUtf16(u"a\U0001F600b"), 4, QStringLiteral("ab"), 2},
        {QString::fromUtf16(u"a\tb\u007F"), 4, QStringLiteral("ab"), 2},
        {QStringLiteral("a. b-c_d"), 0, QStringLiteral("a. b-c_d"), 0},
    };
    for (const Case &c : cases) {
        QString text = c.text;
        int cursor = c.cursor;
        EXPECT_EQ(Login_RemoveRefusedNameChars(text, cursor), c.text != c.expected) << c.text.toStdString();
        EXPECT_EQ(text, c.expected) << c.text.toStdString();
        EXPECT_EQ(cursor, c.expectedCursor) << c.text.toStdString();
    }
}

TEST(LoginPlaceholder, EditsReplaceItByWhatWasTyped) {
    const QString p = Login_SavedPasswordPlaceholder();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(Login_ReplacePlaceholder(p + u'x'), QStringLiteral("x"));
    EXPECT_EQ(Login_ReplacePlaceholder(u'x' + p), QStringLiteral("x"));
    EXPECT_EQ(Login_ReplacePlaceholder(p.left(3) + QStringLiteral("ab") + p.mid(3)), QStringLiteral("ab"));
    EXPECT_EQ(Login_ReplacePlaceholder(p.chopped(1)), QString());
    EXPECT_EQ(Login_ReplacePlaceholder(QStringLiteral("typed")), QStringLiteral("typed"));
}

TEST(LoginPicture, GermanOnlyForTheGermanPackOfTheProgramFolder) {
    AppSettings app;
    app.ProgramDir = QStringLiteral("/opt/Lexitor/");
    const std::pair<const char *, bool> cases[] = {
        {"/opt/Lexitor/german.lng", true},
        {"/OPT/lexitor/German.LNG", true},
        {"/opt/Lexitor/english.lng", false},
        {"/home/me/german.lng", false},
        {"/opt/Lexitor/german.lng.bak", false},
        {"none.lng", false},
    };
    for (const auto &[pack, german] : cases) {
        app.LangPack = QString::fromLatin1(pack);
        EXPECT_EQ(Login_UsesGermanPicture(app), german) << pack;
    }
}

} // namespace
