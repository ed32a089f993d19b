#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantSettingsStore.h"
#include "shared/settings/IniSettingsStore.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kUsers = QStringLiteral("Users");

void addLearner(SettingsStore &store, int slot, const QString &name) {
    store.setValue(kUsers, Settings_UserKey(slot, QStringLiteral("Name")), name);
    store.setValue(kUsers, QStringLiteral("Count"), QString::number(slot));
}

QString stored(const SettingsStore &store, int slot, const QString &field) {
    return store.value(kUsers, Settings_UserKey(slot, field), QStringLiteral("<missing>"));
}

class AssistantSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base.path() + u'/');
        assistant.app.InstalledFonts = {QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    }
    QString userDir(const QString &name) const { return base.path() + QStringLiteral("/Lexitor/") + name + u'/'; }

    QTemporaryDir base;
    MemorySettingsStore store;
    Assistant assistant{store};
};

TEST_F(AssistantSettingsTest, MissingKeysGiveTheDefaults) {
    addLearner(store, 1, QStringLiteral("bob"));
    Settings_Load(assistant);
    ASSERT_EQ(assistant.userCount(), 1);
    const AssistantUserSettings &bob = assistant.users[1];
    const AssistantUserSettings defaults;
    EXPECT_TRUE(bob.UseTrainerFonts);
    EXPECT_EQ(bob.MaxWordLength, 15);
    EXPECT_EQ(bob.MinWordLength, 3);
    EXPECT_EQ(bob.MaxWordCount, 10);
    EXPECT_EQ(bob.ReminderColumnWidths, defaults.ReminderColumnWidths);
    EXPECT_TRUE(bob.ReminderListSorted);
    EXPECT_EQ(bob.ReminderSortKey, 2);
    EXPECT_EQ(bob.AssistantFonts[3], AssistantFont_Default());
    EXPECT_EQ(bob.TrainerFonts[0], FontSetting{});
    EXPECT_EQ(bob.LastFilePath, userDir(QStringLiteral("bob")));
    EXPECT_TRUE(bob.LastWordListFile.isEmpty());
    EXPECT_TRUE(bob.AlarmSoundFile.isEmpty());
    EXPECT_EQ(assistant.app.LangPackPath, QStringLiteral("none.lng"));
    EXPECT_EQ(assistant.app.TimeFormatID, 1);
    EXPECT_EQ(assistant.app.DataRoot, base.path() + QStringLiteral("/Lexitor"));
}

TEST_F(AssistantSettingsTest, GarbageReadsAsZeroAndUnknownFontsAsArial) {
    addLearner(store, 1, QStringLiteral("bob"));
    store.setValue(kUsers, Settings_UserKey(1, QStringLiteral("Assist_AutoInsertMaxWordLength")), QStringLiteral("x7"));
    store.setValue(kUsers, Settings_UserKey(1, QStringLiteral("Assist_AutoInsertMaxWordCount ")), QStringLiteral(""));
    store.setValue(kUsers, Settings_UserKey(1, QStringLiteral("Assist_UseLXFonts")), QStringLiteral("False"));
    store.setValue(kUsers, Settings_UserKey(1, QStringLiteral("Assist_LVAppsSorted")), QStringLiteral("maybe"));
    store.setValue(kUsers, Settings_UserKey(1, QStringLiteral("Assist_Fonts2.Name")), QStringLiteral("No Such Font"));
    store.setValue(kUsers, Settings_UserKey(1, QStringLiteral("Fonts1.Name")), QStringLiteral("Gone Too"));
    Settings_Load(assistant);
    const AssistantUserSettings &bob = assistant.users[1];
    EXPECT_EQ(bob.MaxWordLength, 0);
    EXPECT_EQ(bob.MaxWordCount, 0);
    EXPECT_FALSE(bob.UseTrainerFonts);
    EXPECT_FALSE(bob.ReminderListSorted);
    EXPECT_EQ(bob.AssistantFonts[2].Name, QStringLiteral("Arial"));
    EXPECT_EQ(bob.TrainerFonts[1].Name, QStringLiteral("Arial"));
}

TEST_F(AssistantSettingsTest, EveryKeyRoundTripsThroughTheIniFile) {
    const QString iniPath = base.filePath(QStringLiteral("settings.ini"));
    QStringList fields;
    {
        IniSettingsStore ini(iniPath);
        addLearner(ini, 1, QStringLiteral("bob"));
        Assistant first(ini);
        first.app.InstalledFonts = assistant.app.InstalledFonts;
        ini.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base.path());
        Settings_Load(first);
        AssistantUserSettings &bob = first.users[1];
        bob.UseTrainerFonts = false;
        bob.UseMaxWordCount = 0;
        bob.MaxWordCount = 7;
        bob.ReminderColumnWidths = {100, 200, 300};
        bob.ReminderListSorted = false;
        bob.AssistantFonts[1] = FontSetting{QStringLiteral("DejaVu Sans"), true, false, 14};
        bob.LastFilePath = userDir(QStringLiteral("bob")) + QStringLiteral("lists/");
        bob.WindowLeft = 1500;
        first.app.LastUser = 1;
        ASSERT_TRUE(Settings_Save(first));
        fields = AssistantKeys_Fields();
        for (const QString &field : fields)
            EXPECT_NE(stored(ini, 1, field), QStringLiteral("<missing>")) << field.toStdString();
        EXPECT_EQ(stored(ini, 1, QStringLiteral("Assist_UseLXFonts")), QStringLiteral("False"));
        EXPECT_EQ(stored(ini, 1, QStringLiteral("Assist_LVAppsSorted")), QStringLiteral("False"));
    }
    EXPECT_TRUE(fields.contains(QStringLiteral("Assist_AutoInsertSetWordCount ")));
    EXPECT_TRUE(fields.contains(QStringLiteral("Assist_AutoInsertMaxWordCount ")));

    IniSettingsStore reread(iniPath);
    Assistant second(reread);
    second.app.InstalledFonts = assistant.app.InstalledFonts;
    Settings_Load(second);
    const AssistantUserSettings &bob = second.users[1];
    EXPECT_FALSE(bob.UseTrainerFonts);
    EXPECT_EQ(bob.UseMaxWordCount, 0);
    EXPECT_EQ(bob.MaxWordCount, 7);
    EXPECT_EQ(bob.ReminderColumnWidths, (std::array<int, 3>{100, 200, 300}));
    EXPECT_FALSE(bob.ReminderListSorted);
    EXPECT_EQ(bob.AssistantFonts[1], (FontSetting{QStringLiteral("DejaVu Sans"), true, false, 14}));
    EXPECT_EQ(bob.LastFilePath, userDir(QStringLiteral("bob")) + QStringLiteral("lists/"));
    EXPECT_EQ(bob.WindowLeft, 1500);
    EXPECT_EQ(second.app.LastUser, 1);
}

TEST_F(AssistantSettingsTest, StoredPathsOutsideTheLearnersFolderAreNotUsed) {
    addLearner(store, 1, QStringLiteral("Bob"));
    addLearner(store, 2, QStringLiteral("bob"));
    QDir().mkpath(userDir(QStringLiteral("Bob")));
    QDir().mkpath(userDir(QStringLiteral("bob")));
    // A link inside the folder that leads out of it.
    QFile::link(base.path(), userDir(QStringLiteral("bob")) + QStringLiteral("out"));
    const auto set = [&](int slot, const char *field, const QString &value) {
        store.setValue(kUsers, Settings_UserKey(slot, QLatin1String(field)), value);
    };
    set(1, "Assist_LastFilePath", userDir(QStringLiteral("bob")));
    set(1, "Assist_LastLXAFile", QStringLiteral("Untitled"));
    set(1, "Assist_AlarmSoundFile", userDir(QStringLiteral("Bob")) + QStringLiteral("ring.wav"));
    set(2, "Assist_LastFilePath", userDir(QStringLiteral("bob")) + QStringLiteral("out/"));
    set(2, "Assist_LastLXAFile", userDir(QStringLiteral("bob")) + QStringLiteral("../Bob/list.lxa"));
    set(2, "Assist_AlarmSoundFile", QStringLiteral("/usr/share/sounds/ring.wav"));
    Settings_Load(assistant);
    EXPECT_EQ(assistant.users[1].LastFilePath, userDir(QStringLiteral("Bob")));
    EXPECT_TRUE(assistant.users[1].LastWordListFile.isEmpty());
    EXPECT_EQ(assistant.users[1].AlarmSoundFile, userDir(QStringLiteral("Bob")) + QStringLiteral("ring.wav"));
    EXPECT_EQ(assistant.users[2].LastFilePath, userDir(QStringLiteral("bob")));
    EXPECT_TRUE(assistant.users[2].LastWordListFile.isEmpty());
    EXPECT_TRUE(assistant.users[2].AlarmSoundFile.isEmpty());
}

TEST_F(AssistantSettingsTest, SaveWritesEachRecordIntoTheSlotOfItsNameNow) {
    for (const auto &[slot, name] : {std::pair{1, "ann"}, {2, "bob"}, {3, "cid"}})
        addLearner(store, slot, QLatin1String(name));
    Settings_Load(assistant);
    assistant.users[1].MaxWordLength = 11;
    assistant.users[2].MaxWordLength = 22;
    assistant.users[3].MaxWordLength = 33;
    assistant.state.UserNumber = 3;

    // The trainer deletes bob meanwhile: cid moves to slot 2.
    QList<UserSettings> trainerUsers(4);
    ASSERT_TRUE(Settings_RemoveUserSlot(store, trainerUsers, 2));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("LastUser"), QStringLiteral("0"));
    ASSERT_EQ(stored(store, 2, QStringLiteral("Name")), QStringLiteral("cid"));
    const QString cidPassword = stored(store, 2, QStringLiteral("Password"));

    ASSERT_TRUE(Settings_Save(assistant));
    EXPECT_EQ(stored(store, 1, QStringLiteral("Assist_AutoInsertMaxWordLength")), QStringLiteral("11"));
    EXPECT_EQ(stored(store, 2, QStringLiteral("Assist_AutoInsertMaxWordLength")), QStringLiteral("33"));
    EXPECT_EQ(stored(store, 3, QStringLiteral("Assist_AutoInsertMaxWordLength")), QStringLiteral("<missing>"));
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("LastUser")), QStringLiteral("2"));
    // The trainer's own keys are left alone.
    EXPECT_EQ(stored(store, 2, QStringLiteral("Password")), cidPassword);
    EXPECT_EQ(store.value(kUsers, QStringLiteral("Count")), QStringLiteral("2"));
    // A second save writes nothing but LastUser and the Assistant's keys.
    const qsizetype before = store.operations().size();
    ASSERT_TRUE(Settings_Save(assistant));
    for (qsizetype i = before; i < store.operations().size(); ++i) {
        const auto &op = store.operations()[i];
        EXPECT_TRUE(op.key == QStringLiteral("LastUser") || op.key.contains(QStringLiteral(".Assist_")))
            << op.key.toStdString();
    }
}

TEST_F(AssistantSettingsTest, EachLearnerKeepsTheFolderLastUsed) {
    addLearner(store, 1, QStringLiteral("ann"));
    addLearner(store, 2, QStringLiteral("bob"));
    Settings_Load(assistant);
    assistant.users[1].LastFilePath = userDir(QStringLiteral("ann")) + QStringLiteral("a/");
    assistant.users[2].LastFilePath = userDir(QStringLiteral("bob")) + QStringLiteral("b/");
    ASSERT_TRUE(Settings_Save(assistant));
    Assistant next(store);
    Settings_Load(next);
    EXPECT_EQ(next.users[1].LastFilePath, userDir(QStringLiteral("ann")) + QStringLiteral("a/"));
    EXPECT_EQ(next.users[2].LastFilePath, userDir(QStringLiteral("bob")) + QStringLiteral("b/"));
}

TEST_F(AssistantSettingsTest, AFailedWriteIsReported) {
    addLearner(store, 1, QStringLiteral("bob"));
    Settings_Load(assistant);
    store.failWritesOf(kUsers, Settings_UserKey(1, QStringLiteral("Assist_WinPosX")));
    EXPECT_FALSE(Settings_Save(assistant));
    store.setSyncFails(true);
    EXPECT_FALSE(Settings_Save(assistant));
}

} // namespace
