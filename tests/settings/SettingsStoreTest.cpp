#include "shared/settings/IniSettingsStore.h"
#include "shared/settings/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

int fileMode(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mode & 0777;
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeRaw(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class IniSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // In a folder that does not exist yet, as on a first start.
    QString iniPath() const { return m_dir.path() + QStringLiteral("/config/Lexitor/Lexitor 2.0.ini"); }

    QTemporaryDir m_dir;
};

struct Entry {
    const char *section;
    const char *key;
    const char *value;
};

// Keys as both programs write them, and values that INI files treat specially.
const Entry kEntries[] = {
    {"Users", "User#1.Assist_AutoInsertSetWordCount ", "1"},
    {"Users", "User#1.Assist_AutoInsertSetWordCount", "without blank"},
    {"Users", "User#1.RecentFiles(0)", "bob\\Englisch\\unit 1.lxu"},
    {"Users", "User#12.Fonts3.Name", "Liberation Sans"},
    {"Users", "User#1.Name", "Bob"},
    {"Users", "User#1.name", "bob"},
    {"Users", "User#2.Name", "Jürgen Müller"},
    {"Users", "User#2.Password", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaA"},
    {"Users", "User#2.LastOptionFileTest", "a, b; c = d"},
    {"Users", "User#2.LastOptionFileLearning", "  blanks around  "},
    {"Users", "User#3.Name", "@Variant(not really)"},
    {"Users", "User#3.Password", "\"quoted\""},
    {"System", "appExcel.Path", "/opt/office/program/scalc"},
    {"Settings", "LangPack", "/usr/share/lexitor/German.lng"},
    {"Settings", "Empty", ""},
};

TEST_F(IniSettingsStoreTest, ProjectKeysAndAwkwardValuesRoundTripThroughTheFile) {
    {
        IniSettingsStore store(iniPath());
        for (const Entry &e : kEntries)
            ASSERT_TRUE(store.setValue(QString::fromUtf8(e.section), QString::fromUtf8(e.key),
                                       QString::fromUtf8(e.value)));
        ASSERT_TRUE(store.sync());
    }
    IniSettingsStore reread(iniPath());
    for (const Entry &e : kEntries)
        EXPECT_EQ(reread.value(QString::fromUtf8(e.section), QString::fromUtf8(e.key), QStringLiteral("<absent>")),
                  QString::fromUtf8(e.value))
            << e.section << "/" << e.key;

    QStringList users = reread.keys(QStringLiteral("Users"));
    users.sort();
    QStringList expected;
    for (const Entry &e : kEntries)
        if (QByteArray(e.section) == "Users")
            expected.append(QString::fromUtf8(e.key));
    expected.sort();
    EXPECT_EQ(users, expected);

    // How the keys look in the file: percent-escaped, the trailing blank kept as %20.
    const QByteArray raw = readAll(iniPath());
    EXPECT_TRUE(raw.contains("User%231.Assist_AutoInsertSetWordCount%20=1")) << raw.constData();
    EXPECT_TRUE(raw.contains("User%231.RecentFiles%280%29=")) << raw.constData();
}

TEST_F(IniSettingsStoreTest, EmptyValueIsNotAnAbsentKeyAndRemovalMakesItAbsent) {
    IniSettingsStore store(iniPath());
    ASSERT_TRUE(store.setValue(QStringLiteral("Users"), QStringLiteral("User#1.ExcelPath"), QString()));
    ASSERT_TRUE(store.setValue(QStringLiteral("Users"), QStringLiteral("User#1.Name"), QStringLiteral("bob")));
    ASSERT_TRUE(store.sync());

    IniSettingsStore reread(iniPath());
    EXPECT_EQ(reread.value(QStringLiteral("Users"), QStringLiteral("User#1.ExcelPath"), QStringLiteral("dflt")), QString());
    EXPECT_EQ(reread.value(QStringLiteral("Users"), QStringLiteral("User#1.Missing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(reread.value(QStringLiteral("Other"), QStringLiteral("User#1.Name"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));

    EXPECT_TRUE(reread.remove(QStringLiteral("Users"), QStringLiteral("User#1.ExcelPath")));
    EXPECT_TRUE(reread.remove(QStringLiteral("Users"), QStringLiteral("never there")));
    // An empty key must not clear the whole section, as QSettings::remove("") would.
    EXPECT_FALSE(reread.remove(QStringLiteral("Users"), QString()));
    EXPECT_FALSE(reread.setValue(QStringLiteral("Users"), QStringLiteral("a/b"), QStringLiteral("x")));
    ASSERT_TRUE(reread.sync());

    IniSettingsStore third(iniPath());
    EXPECT_EQ(third.value(QStringLiteral("Users"), QStringLiteral("User#1.ExcelPath"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(third.value(QStringLiteral("Users"), QStringLiteral("User#1.Name")), QStringLiteral("bob"));
}

TEST_F(IniSettingsStoreTest, FileIsPrivateFromTheFirstWriteOn) {
    {
        IniSettingsStore store(iniPath());
        // Reading alone creates nothing.
        EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("LangPack"), QStringLiteral("none.lng")),
                  QStringLiteral("none.lng"));
        EXPECT_FALSE(QFile::exists(iniPath()));
        ASSERT_TRUE(store.setValue(QStringLiteral("Users"), QStringLiteral("User#1.Password"), QStringLiteral("h")));
        EXPECT_EQ(fileMode(iniPath()), 0600); // before anything is written into it
        ASSERT_TRUE(store.sync());
        EXPECT_EQ(fileMode(iniPath()), 0600);
        EXPECT_EQ(fileMode(QFileInfo(iniPath()).absolutePath()), 0700);

        // Someone widened the mode: the next sync narrows it again.
        ASSERT_TRUE(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        ASSERT_TRUE(store.setValue(QStringLiteral("Users"), QStringLiteral("User#1.Name"), QStringLiteral("bob")));
        ASSERT_TRUE(store.sync());
        EXPECT_EQ(fileMode(iniPath()), 0600);
    }
    // A file left readable by an older version is narrowed at the first write.
    const QString older = m_dir.path() + QStringLiteral("/older.ini");
    writeRaw(older, "[Users]\nCount=0\n");
    ASSERT_TRUE(QFile::setPermissions(older, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    IniSettingsStore store(older);
    ASSERT_TRUE(store.setValue(QStringLiteral("Users"), QStringLiteral("Count"), QStringLiteral("1")));
    EXPECT_EQ(fileMode(older), 0600);
    ASSERT_TRUE(store.sync());
    EXPECT_EQ(fileMode(older), 0600);
}

TEST_F(IniSettingsStoreTest, HandEditedFileIsReadAsText) {
    // Written by hand: an unquoted comma list, an unescaped key, a blank around "=".
    writeRaw(iniPath(), "[Users]\nCount = 1\nUser%231.Name=Bob,Alice\nUser%231.RecentFiles%280%29=a,b,c\n");
    IniSettingsStore store(iniPath());
    EXPECT_EQ(store.value(QStringLiteral("Users"), QStringLiteral("Count")), QStringLiteral("1"));
    EXPECT_EQ(store.value(QStringLiteral("Users"), QStringLiteral("User#1.Name")), QStringLiteral("Bob, Alice"));
    EXPECT_EQ(store.value(QStringLiteral("Users"), QStringLiteral("User#1.RecentFiles(0)")), QStringLiteral("a, b, c"));
}

TEST_F(IniSettingsStoreTest, TwoProgramsWritingTheirOwnKeysKeepEachOther) {
    IniSettingsStore trainer(iniPath());
    IniSettingsStore assistant(iniPath());
    ASSERT_TRUE(trainer.setValue(QStringLiteral("Users"), QStringLiteral("User#1.Name"), QStringLiteral("bob")));
    ASSERT_TRUE(assistant.setValue(QStringLiteral("Users"), QStringLiteral("User#1.Assist_WinPosX"), QStringLiteral("120")));
    ASSERT_TRUE(assistant.sync());
    ASSERT_TRUE(trainer.sync());

    IniSettingsStore reread(iniPath());
    EXPECT_EQ(reread.value(QStringLiteral("Users"), QStringLiteral("User#1.Name")), QStringLiteral("bob"));
    EXPECT_EQ(reread.value(QStringLiteral("Users"), QStringLiteral("User#1.Assist_WinPosX")), QStringLiteral("120"));
}

TEST_F(IniSettingsStoreTest, UnwritableLocationFailsTheWrite) {
    // A path through a regular file cannot be created, not even by root.
    writeRaw(m_dir.path() + QStringLiteral("/plain"), "x");
    IniSettingsStore store(m_dir.path() + QStringLiteral("/plain/Lexitor/Lexitor 2.0.ini"));
    EXPECT_FALSE(store.setValue(QStringLiteral("Settings"), QStringLiteral("LastUser"), QStringLiteral("1")));
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("LastUser"), QStringLiteral("0")),
              QStringLiteral("0"));
}

TEST(IniSettingsStorePath, EnvironmentVariableNamesTheFile) {
    const QByteArray saved = qgetenv("LEXITOR_SETTINGS_FILE");
    qputenv("LEXITOR_SETTINGS_FILE", "/tmp/elsewhere/test.ini");
    EXPECT_EQ(IniSettingsStore::DefaultPath(), QStringLiteral("/tmp/elsewhere/test.ini"));
    qunsetenv("LEXITOR_SETTINGS_FILE");
    EXPECT_TRUE(IniSettingsStore::DefaultPath().endsWith(QStringLiteral("/Lexitor/Lexitor 2.0.ini")));
    if (!saved.isNull())
        qputenv("LEXITOR_SETTINGS_FILE", saved);
}

TEST(MemorySettingsStore, FailingKeyKeepsItsValueAndIsNotRecorded) {
    MemorySettingsStore store;
    ASSERT_TRUE(store.setValue(QStringLiteral("Users"), QStringLiteral("Count"), QStringLiteral("2")));
    store.failWritesOf(QStringLiteral("Users"), QStringLiteral("Count"));
    EXPECT_FALSE(store.setValue(QStringLiteral("Users"), QStringLiteral("Count"), QStringLiteral("3")));
    EXPECT_FALSE(store.remove(QStringLiteral("Users"), QStringLiteral("Count")));
    EXPECT_TRUE(store.setValue(QStringLiteral("Users"), QStringLiteral("User#1.Name"), QStringLiteral("")));
    EXPECT_EQ(store.value(QStringLiteral("Users"), QStringLiteral("Count")), QStringLiteral("2"));
    EXPECT_EQ(store.value(QStringLiteral("Users"), QStringLiteral("User#1.Name"), QStringLiteral("dflt")), QString());
    EXPECT_EQ(store.writtenKeys(), (QStringList{QStringLiteral("Users/Count"), QStringLiteral("Users/User#1.Name")}));
}

} // namespace
