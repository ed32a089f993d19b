#include "shared/errors/ErrorReport.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/Passwords.h"
#include "shared/settings/UserSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QString kUsers = QStringLiteral("Users");

// Hashing takes a noticeable moment: one hash serves every test.
const QString &bobHash() {
    static const QString hash = Password_Hash(QStringLiteral("bob's secret"));
    return hash;
}

UserSettings sampleUser(int n) {
    UserSettings u;
    u.Name = n == 1 ? QStringLiteral("Bob") : QStringLiteral("user %1").arg(n);
    u.Password = bobHash();
    u.SavePassword = n % 2 == 1;
    u.HelpTextsActive = false;
    u.ButtonHelpActive = n == 2;
    u.WindowSizeControl = true;
    u.ShowTime = false;
    u.ShowStartDialogue = false;
    u.ShowVocHints = true;
    u.ShowTour = false;
    u.BiggerFont = qint16(2 * n);
    u.LastOptionFileLearning = QStringLiteral("learn %1").arg(n);
    u.LastOptionFileTest = QStringLiteral("test, %1").arg(n);
    for (int k = 0; k < 4; ++k)
        u.Fonts[k] = FontSetting{k % 2 ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Serif"),
                                 k == 1, k == 2, qint16(8 + k + n)};
    for (int k = 0; k < 10; ++k)
        u.RecentFiles[k] = k < 3 ? QStringLiteral("%1\\unit %2.lxu").arg(u.Name).arg(k) : QString();
    return u;
}

QMap<QString, QString> fieldsOf(const MemorySettingsStore &store, int slot) {
    const QString prefix = Settings_UserKey(slot, QString());
    QMap<QString, QString> fields;
    for (const QString &key : store.keys(kUsers))
        if (key.startsWith(prefix))
            fields.insert(key.mid(prefix.size()), store.value(kUsers, key));
    return fields;
}

class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_base.isValid());
        m_app = freshApp();
    }
    AppSettings freshApp() const {
        AppSettings app;
        app.ProgramVersion = QStringLiteral("2.05");
        app.ProgramDir = QStringLiteral("/opt/lexitor/");
        app.UserBaseDir = m_base.path() + u'/';
        app.InstalledFonts = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")};
        return app;
    }
    QList<UserSettings> load(AppSettings &app) {
        QList<UserSettings> users;
        EXPECT_TRUE(Settings_Load(m_store, app, users));
        return users;
    }

    QTemporaryDir m_base;
    MemorySettingsStore m_store;
    AppSettings m_app;
};

TEST_F(UserSettingsTest, SaveThenLoadGivesTheSameRecordsAndLeavesAssistantKeysAlone) {
    m_store.setValue(kUsers, QStringLiteral("User#1.Assist_x"), QStringLiteral("kept"));
    m_store.setValue(kUsers, QStringLiteral("User#2.Assist_AutoInsertSetWordCount "), QStringLiteral("0"));
    m_store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), QStringLiteral("/elsewhere/"));
    m_store.clearOperations();

    m_app.LastUser = 2;
    m_app.LangPack = QStringLiteral("/usr/share/lexitor/English.lng");
    m_app.TimeFormatID = 1;
    m_app.ExcelPath = QStringLiteral("/usr/bin/localc");
    QList<UserSettings> users{UserSettings{}, sampleUser(1), sampleUser(2)};
    const QList<UserSettings> saved = users;
    ASSERT_TRUE(Settings_Save(m_store, m_app, users));
    EXPECT_EQ(users, saved);
    EXPECT_EQ(m_store.syncCount(), 1);

    for (const QString &key : m_store.writtenKeys()) {
        EXPECT_FALSE(key.contains(QStringLiteral("Assist_"))) << qPrintable(key);
        EXPECT_NE(key, QStringLiteral("Settings/UserBaseDir"));
    }
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#1.Assist_x")), QStringLiteral("kept"));
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#2.Assist_AutoInsertSetWordCount ")), QStringLiteral("0"));
    EXPECT_EQ(m_store.value(QStringLiteral("Settings"), QStringLiteral("UserBaseDir")), QStringLiteral("/elsewhere/"));
    EXPECT_EQ(m_store.value(QStringLiteral("VersionInfo"), QStringLiteral("FileData")), QStringLiteral("1.00"));

    AppSettings app = freshApp();
    Settings_LoadLanguage(m_store, app);
    const QList<UserSettings> loaded = load(app);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(app.LastUser, 2);
    EXPECT_EQ(app.LangPack, m_app.LangPack);
    EXPECT_EQ(app.TimeFormatID, 1);
    EXPECT_EQ(app.ExcelPath, m_app.ExcelPath);
    EXPECT_EQ(app.ProgramTitle, QStringLiteral("Lexitor 2.05"));
}

TEST_F(UserSettingsTest, MissingKeysGiveTheirDefaults) {
    AppSettings app = freshApp();
    app.LangPack = QStringLiteral("stale");
    app.TimeFormatID = 2;
    Settings_LoadLanguage(m_store, app);
    EXPECT_EQ(app.LangPack, QStringLiteral("none.lng"));
    EXPECT_EQ(app.TimeFormatID, -1);
    EXPECT_EQ(load(app).size(), 1); // no users: only the unused slot 0
    EXPECT_EQ(app.LastUser, 0);
    EXPECT_EQ(app.ExcelPath, QString());

    m_store.setValue(kUsers, QStringLiteral("Count"), QStringLiteral("1"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Name"), QStringLiteral("bob"));
    const QList<UserSettings> users = load(app);
    ASSERT_EQ(users.size(), 2);
    const UserSettings &u = users[1];
    EXPECT_EQ(u.Name, QStringLiteral("bob"));
    EXPECT_EQ(u.Password, QString());
    EXPECT_FALSE(u.SavePassword);
    EXPECT_TRUE(u.HelpTextsActive);
    EXPECT_TRUE(u.ButtonHelpActive);
    EXPECT_FALSE(u.WindowSizeControl);
    EXPECT_TRUE(u.ShowTime);
    EXPECT_TRUE(u.ShowStartDialogue);
    EXPECT_FALSE(u.ShowVocHints);
    EXPECT_TRUE(u.ShowTour);
    EXPECT_EQ(u.BiggerFont, 4);
    EXPECT_EQ(u.LastOptionFileLearning, QString());
    EXPECT_EQ(u.LastOptionFileTest, QString());
    for (const FontSetting &f : u.Fonts) {
        // "Arial" stays the name even where it is not installed.
        EXPECT_EQ(f.Name, QStringLiteral("Arial"));
        EXPECT_FALSE(f.Bold);
        EXPECT_FALSE(f.Italic);
        EXPECT_EQ(f.Size, 10);
    }
    for (const QString &recent : u.RecentFiles)
        EXPECT_EQ(recent, QString());
}

TEST_F(UserSettingsTest, StoredValueThatIsNoNumberGivesTheKeysDefault) {
    struct Case {
        const char *section;
        const char *key;
        const char *stored;
    };
    const Case cases[] = {
        {"Users", "User#1.BiggerFont", "big"},        {"Users", "User#1.ShowTime", "yes"},
        {"Users", "User#1.WindowSizeControl", ""},    {"Users", "User#1.Fonts1.Size", "12pt"},
        {"Users", "User#1.Fonts2.Size", "70000"},     {"Users", "User#1.Fonts3.Bold", "True"},
        {"Settings", "LastUser", "abc"},              {"Settings", "TimeFormatID", "x"},
    };
    m_store.setValue(kUsers, QStringLiteral("Count"), QStringLiteral("1"));
    for (const Case &c : cases)
        m_store.setValue(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
    AppSettings app = freshApp();
    Settings_LoadLanguage(m_store, app);
    const QList<UserSettings> users = load(app);
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[1].BiggerFont, 4);
    EXPECT_TRUE(users[1].ShowTime);
    EXPECT_FALSE(users[1].WindowSizeControl);
    EXPECT_EQ(users[1].Fonts[1].Size, 10);
    EXPECT_EQ(users[1].Fonts[2].Size, 10);
    EXPECT_FALSE(users[1].Fonts[3].Bold);
    EXPECT_EQ(app.LastUser, 0);
    EXPECT_EQ(app.TimeFormatID, -1);

    // Numbers with blanks around them are numbers; a format that does not exist is none.
    m_store.setValue(kUsers, QStringLiteral("User#1.BiggerFont"), QStringLiteral(" 14 "));
    m_store.setValue(QStringLiteral("Settings"), QStringLiteral("TimeFormatID"), QStringLiteral("7"));
    m_store.setValue(kUsers, QStringLiteral("Count"), QStringLiteral("none"));
    Settings_LoadLanguage(m_store, app);
    EXPECT_EQ(app.TimeFormatID, -1);
    EXPECT_EQ(load(app).size(), 1);
    m_store.setValue(kUsers, QStringLiteral("Count"), QStringLiteral("1"));
    EXPECT_EQ(load(app)[1].BiggerFont, 14);
}

TEST_F(UserSettingsTest, WritesFollowTheFixedOrder) {
    QList<UserSettings> users{UserSettings{}, sampleUser(1), sampleUser(2)};
    ASSERT_TRUE(Settings_Save(m_store, m_app, users));

    QStringList expected{"Settings/LastUser", "VersionInfo/FileData", "Settings/LangPack",
                         "Settings/TimeFormatID", "System/appExcel.Path", "Users/Count"};
    for (int i = 1; i <= 2; ++i) {
        const QString u = QStringLiteral("Users/User#%1.").arg(i);
        for (const char *field : {"Name", "Password", "SavePassword", "HelpTextsActive", "ButtonHelpActive",
                                  "WindowSizeControl", "ShowTime", "ShowStartDialogue", "ShowVocHints",
                                  "ShowTour", "BiggerFont", "LastOptionFileLearning", "LastOptionFileTest"})
            expected.append(u + QLatin1String(field));
        for (int k = 0; k < 4; ++k)
            for (const char *part : {"Bold", "Italic", "Name", "Size"})
                expected.append(u + QStringLiteral("Fonts%1.").arg(k) + QLatin1String(part));
        for (int k = 0; k < 10; ++k)
            expected.append(u + QStringLiteral("RecentFiles(%1)").arg(k));
    }
    EXPECT_EQ(m_store.writtenKeys(), expected);
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("Count")), QStringLiteral("2"));
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#1.SavePassword")), QStringLiteral("1"));
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#1.HelpTextsActive")), QStringLiteral("0"));
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#2.BiggerFont")), QStringLiteral("4"));
    EXPECT_EQ(m_store.value(QStringLiteral("Settings"), QStringLiteral("TimeFormatID")), QStringLiteral("-1"));
}

TEST_F(UserSettingsTest, FailingWriteIsSkippedAndTheRestAreWritten) {
    QList<UserSettings> users{UserSettings{}, sampleUser(1)};
    ASSERT_TRUE(Settings_Save(m_store, m_app, users));
    const QStringList all = m_store.writtenKeys();
    m_store.clearOperations();

    m_store.failWritesOf(QStringLiteral("Settings"), QStringLiteral("LastUser"));
    m_store.failWritesOf(kUsers, QStringLiteral("User#1.ShowTime"));
    m_store.failWritesOf(kUsers, QStringLiteral("User#1.RecentFiles(9)"));
    m_app.LastUser = 1;
    m_app.LangPack = QStringLiteral("/packs/English.lng");
    users[1].ShowTime = true;
    users[1].ShowTour = true;
    EXPECT_FALSE(Settings_Save(m_store, m_app, users));

    QStringList expected = all;
    expected.removeOne(QStringLiteral("Settings/LastUser"));
    expected.removeOne(QStringLiteral("Users/User#1.ShowTime"));
    expected.removeOne(QStringLiteral("Users/User#1.RecentFiles(9)"));
    EXPECT_EQ(m_store.writtenKeys(), expected);
    EXPECT_EQ(m_store.value(QStringLiteral("Settings"), QStringLiteral("LastUser")), QStringLiteral("0"));
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#1.ShowTime")), QStringLiteral("0"));
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#1.ShowTour")), QStringLiteral("1"));
    EXPECT_EQ(m_store.value(QStringLiteral("Settings"), QStringLiteral("LangPack")), m_app.LangPack);

    // A failing sync is reported too.
    MemorySettingsStore other;
    other.setSyncFails(true);
    EXPECT_FALSE(Settings_Save(other, m_app, users));
}

TEST_F(UserSettingsTest, OldPlainPasswordIsAcceptedOnceAndStoredAsHashAtTheNextSave) {
    m_store.setValue(kUsers, QStringLiteral("Count"), QStringLiteral("2"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Name"), QStringLiteral("bob"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Password"), QStringLiteral("open sesame"));
    m_store.setValue(kUsers, QStringLiteral("User#2.Name"), QStringLiteral("ann"));
    m_store.setValue(kUsers, QStringLiteral("User#2.Password"), bobHash());

    AppSettings app = freshApp();
    QList<UserSettings> users = load(app);
    ASSERT_EQ(users.size(), 3);
    EXPECT_TRUE(Password_Verify(users[1].Password, QStringLiteral("open sesame")));
    EXPECT_FALSE(Password_Verify(users[1].Password, QStringLiteral("Open sesame")));

    m_store.clearOperations();
    ASSERT_TRUE(Settings_Save(m_store, app, users));
    const QString stored = m_store.value(kUsers, QStringLiteral("User#1.Password"));
    EXPECT_TRUE(Password_IsHash(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("open sesame")));
    EXPECT_EQ(users[1].Password, stored);
    EXPECT_TRUE(Password_Verify(stored, QStringLiteral("open sesame")));
    for (const MemorySettingsStore::Operation &op : m_store.operations())
        EXPECT_FALSE(op.value.contains(QStringLiteral("open sesame"))) << qPrintable(op.key);
    // An existing hash is written as it was, not hashed again.
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#2.Password")), bobHash());

    ASSERT_TRUE(Settings_Save(m_store, app, users));
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("User#1.Password")), stored);
}

TEST_F(UserSettingsTest, FontThatIsNotInstalledBecomesArial) {
    m_store.setValue(kUsers, QStringLiteral("Count"), QStringLiteral("1"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Fonts0.Name"), QStringLiteral("DejaVu Sans"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Fonts1.Name"), QStringLiteral("Comic Sans MS"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Fonts1.Bold"), QStringLiteral("1"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Fonts1.Size"), QStringLiteral("14"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Fonts2.Name"), QStringLiteral("dejavu sans"));
    m_store.setValue(kUsers, QStringLiteral("User#1.Fonts3.Name"), QString());
    AppSettings app = freshApp();
    const QList<UserSettings> users = load(app);
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[1].Fonts[0].Name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(users[1].Fonts[1].Name, QStringLiteral("Arial"));
    // Only the name is replaced.
    EXPECT_TRUE(users[1].Fonts[1].Bold);
    EXPECT_EQ(users[1].Fonts[1].Size, 14);
    EXPECT_EQ(users[1].Fonts[2].Name, QStringLiteral("Arial"));
    EXPECT_EQ(users[1].Fonts[3].Name, QStringLiteral("Arial"));
}

class RemoveUserSlotTest : public UserSettingsTest {
protected:
    void SetUp() override {
        UserSettingsTest::SetUp();
        m_users = {UserSettings{}, sampleUser(1), sampleUser(2), sampleUser(3)};
        ASSERT_TRUE(Settings_Save(m_store, m_app, m_users));
        m_store.setValue(kUsers, QStringLiteral("User#1.Assist_WinPosX"), QStringLiteral("100"));
        m_store.setValue(kUsers, QStringLiteral("User#2.Assist_WinPosX"), QStringLiteral("200"));
        m_store.setValue(kUsers, QStringLiteral("User#2.Assist_LastLXAFile"), QStringLiteral("user 2 list"));
        m_store.setValue(kUsers, QStringLiteral("User#3.Assist_WinPosX"), QStringLiteral("300"));
        m_store.setValue(kUsers, QStringLiteral("User#3.Assist_AlarmSoundFile"), QStringLiteral("ring.wav"));
        m_store.setValue(kUsers, QStringLiteral("User#3.Assist_AutoInsertSetWordCount "), QStringLiteral("0"));
        m_slot1 = fieldsOf(m_store, 1);
        m_slot3 = fieldsOf(m_store, 3);
    }

    QList<UserSettings> m_users;
    QMap<QString, QString> m_slot1, m_slot3;
};

TEST_F(RemoveUserSlotTest, LaterSlotsMoveDownWithAllTheirKeys) {
    const UserSettings third = m_users[3];
    ASSERT_TRUE(Settings_RemoveUserSlot(m_store, m_users, 2));

    ASSERT_EQ(m_users.size(), 3);
    EXPECT_EQ(m_users[2], third);
    EXPECT_EQ(fieldsOf(m_store, 1), m_slot1);
    EXPECT_EQ(fieldsOf(m_store, 2), m_slot3); // the deleted user's Assist_LastLXAFile is gone too
    EXPECT_TRUE(fieldsOf(m_store, 3).isEmpty());
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("Count")), QStringLiteral("2"));

    AppSettings app = freshApp();
    EXPECT_EQ(load(app), m_users);
}

TEST_F(RemoveUserSlotTest, RemovingTheLastSlotOnlyDeletesItsKeys) {
    ASSERT_TRUE(Settings_RemoveUserSlot(m_store, m_users, 3));
    EXPECT_EQ(m_users.size(), 3);
    EXPECT_EQ(fieldsOf(m_store, 1), m_slot1);
    EXPECT_TRUE(fieldsOf(m_store, 3).isEmpty());
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("Count")), QStringLiteral("2"));
}

TEST_F(RemoveUserSlotTest, SlotOutOfRangeChangesNothing) {
    m_store.clearOperations();
    for (int slot : {0, 4, -1})
        EXPECT_FALSE(Settings_RemoveUserSlot(m_store, m_users, slot));
    EXPECT_EQ(m_users.size(), 4);
    EXPECT_TRUE(m_store.operations().isEmpty());
}

TEST_F(RemoveUserSlotTest, KeyThatCannotBeMovedKeepsTheLastSlotsKeys) {
    m_store.failWritesOf(kUsers, QStringLiteral("User#2.Assist_AlarmSoundFile"));
    EXPECT_FALSE(Settings_RemoveUserSlot(m_store, m_users, 2));
    // Nothing of the moving user is lost: its old keys stay where they were.
    EXPECT_EQ(fieldsOf(m_store, 3), m_slot3);
    EXPECT_EQ(m_users.size(), 3);
    EXPECT_EQ(m_store.value(kUsers, QStringLiteral("Count")), QStringLiteral("2"));
}

// Records the error reports instead of showing them; a fatal one does not end the test.
class RecordedReports : public ErrorPresenter {
public:
    RecordedReports() : m_saved(ErrorReport_Config()) {
        ErrorReportConfig config;
        config.endProgram = [this] { ++endings; };
        ErrorReport_Configure(config);
        ErrorReport_SetPresenter(this);
    }
    ~RecordedReports() override {
        ErrorReport_SetPresenter(nullptr);
        ErrorReport_Configure(m_saved);
    }
    ErrorChoice presentError(const QString &record, bool ending) override {
        reports.append({record, ending});
        return ErrorChoice::Continue;
    }
    // The reports of this procedure (System_CreateDir reports its own failures too).
    QList<QPair<QString, bool>> of(const QString &procedure) const {
        QList<QPair<QString, bool>> result;
        for (const auto &report : reports)
            if (report.first.contains(procedure))
                result.append(report);
        return result;
    }

    QList<QPair<QString, bool>> reports;
    int endings = 0;

private:
    ErrorReportConfig m_saved;
};

const QString kCheckProcedure = QStringLiteral("Module1_Settings_CheckUserDirs");

TEST(CheckUserDirs, CreatesTheDataRootAndTheErrorFolder) {
    RecordedReports recorded;
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    AppSettings app;
    app.UserBaseDir = base.path(); // without the trailing "/"
    ASSERT_TRUE(Settings_CheckUserDirs(app));
    EXPECT_EQ(app.UserBaseDir, base.path() + u'/');
    EXPECT_EQ(app.DataRoot, base.path() + QStringLiteral("/Lexitor"));
    EXPECT_EQ(app.ErrorDir, base.path() + QStringLiteral("/Lexitor/error-files"));
    EXPECT_EQ(app.ParamsFile, base.path() + QStringLiteral("/Lexitor/params.txt"));
    EXPECT_TRUE(QFileInfo(app.DataRoot).isDir());
    EXPECT_TRUE(QFileInfo(app.ErrorDir).isDir());
    // Both are open to their owner only, whatever the umask lets through.
    for (const QString &folder : {app.DataRoot, app.ErrorDir}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
    }
    // Existing folders are fine.
    EXPECT_TRUE(Settings_CheckUserDirs(app));
    EXPECT_TRUE(recorded.reports.isEmpty());
}

TEST(CheckUserDirs, ErrorFolderThatCannotBeCreatedIsReportedAndStartUpGoesOn) {
    RecordedReports recorded;
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    ASSERT_TRUE(QDir(base.path()).mkdir(QStringLiteral("Lexitor")));
    QFile blocker(base.path() + QStringLiteral("/Lexitor/error-files"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppSettings app;
    app.UserBaseDir = base.path() + u'/';
    EXPECT_TRUE(Settings_CheckUserDirs(app));
    EXPECT_FALSE(QFileInfo(app.ErrorDir).isDir());
    const auto reports = recorded.of(kCheckProcedure);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].first.contains(QStringLiteral("Cannot create error-files sub-directory.")));
    EXPECT_FALSE(reports[0].second);
    EXPECT_EQ(recorded.endings, 0);
}

TEST(CheckUserDirs, DataRootThatCannotBeCreatedIsFatal) {
    RecordedReports recorded;
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // A base folder below a regular file cannot hold a folder, not even for root.
    QFile plain(base.path() + QStringLiteral("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    AppSettings app;
    app.UserBaseDir = base.path() + QStringLiteral("/plain/");
    EXPECT_FALSE(Settings_CheckUserDirs(app));
    const auto reports = recorded.of(kCheckProcedure);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].first.contains(QStringLiteral("Cannot create user directory.")));
    EXPECT_TRUE(reports[0].second);
    EXPECT_GE(recorded.endings, 1);
}

} // namespace
