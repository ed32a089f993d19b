#include "trainer/startup/StartupChecks.h"
#include "trainer/startup/StartFile.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/settings/MemorySettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct RecordingMessages : MessagePresenter {
    QStringList texts;
    MessageAnswer show(MessageIcon, const QString &text, const QString &, MessageButtons) override {
        texts.append(text);
        return MessageAnswer::Ok;
    }
};

struct RecordingErrors : ErrorPresenter {
    QStringList records;
    ErrorChoice presentError(const QString &record, bool) override {
        records.append(record);
        return ErrorChoice::Continue;
    }
};

class StartupChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Message_SetPresenter(&messages);
        ErrorReport_SetPresenter(&errors);
    }
    void TearDown() override {
        Message_SetPresenter(nullptr);
        ErrorReport_SetPresenter(nullptr);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    static void writeFile(const QString &file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    QTemporaryDir dir;
    RecordingMessages messages;
    RecordingErrors errors;
    MemorySettingsStore store;
    AppSettings app;
};

} // namespace

TEST(FileFormatCheck, DecidesByNumberAndUsers) {
    struct Case {
        const char *fileData;
        int users;
        FileFormatAction expected;
    };
    const Case cases[] = {
        {"0.00", 0, FileFormatAction::Nothing},          // fresh system: nobody to convert for
        {"0.00", 2, FileFormatAction::OfferConversion},  // old units of existing users
        {"1.00", 3, FileFormatAction::Nothing},
        {"1.0", 3, FileFormatAction::Nothing},           // the same number written otherwise
        {"1.01", 0, FileFormatAction::Fatal},            // newer files, with or without users
        {"1.01", 1, FileFormatAction::Fatal},
        {"2", 1, FileFormatAction::Fatal},
        {"", 1, FileFormatAction::OfferConversion},      // unreadable counts as 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileFormat_Check(QString::fromLatin1(c.fileData), QStringLiteral("1.00"), c.users),
                  c.expected)
            << c.fileData << " users " << c.users;
}

TEST(FileFormatCheck, MissingKeyIsVersionZero) {
    MemorySettingsStore store;
    EXPECT_EQ(FileFormat_StoredVersion(store), QStringLiteral("0.00"));
    store.setValue(QStringLiteral("VersionInfo"), QStringLiteral("FileData"), QStringLiteral("1.01"));
    EXPECT_EQ(FileFormat_StoredVersion(store), QStringLiteral("1.01"));
}

TEST(FileFormatCheck, FatalReportTexts) {
    EXPECT_EQ(FileFormat_FatalMessage(),
              QStringLiteral("Your existing Lexitor files use a file format that is not yet supported by Lexitor."));
    EXPECT_EQ(FileFormat_FatalProcedure(), QStringLiteral("FRMIntro_Form_Load()"));
    EXPECT_EQ(FileFormat_FatalDetail(QStringLiteral("1.01"), QStringLiteral("1.00")),
              QStringLiteral("Your Lexitor version is too old and does not support the latest file format of your "
                             "files. Please try to update your software!\n\nFile version: 1.01\nSupported file "
                             "version by this software version: 1.00\n\nPlease consult the software author for "
                             "further assistance"));
}

TEST(Versions, BuildsTheProgramVersion) {
    AppSettings app;
    app.UnitFileVersion = QStringLiteral("0.00");
    AppSettings_SetVersions(app);
    EXPECT_EQ(app.ProgramVersion, ProgramVersion_Current());
    EXPECT_EQ(app.ProgramVersion, QStringLiteral("2.05"));
    EXPECT_EQ(app.UnitFileVersion, QStringLiteral("1.00"));
    EXPECT_EQ(app.TendFileVersion, QStringLiteral("1.00"));
}

TEST_F(StartupChecksTest, StoredBaseWithDataRootIsKept) {
    const QString base = path(QStringLiteral("base"));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/Lexitor")));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base); // no trailing "/"
    int asked = 0;
    EXPECT_TRUE(UserBaseDir_Check(store, app, [&](const QString &) { ++asked; return QString(); }));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(app.UserBaseDir, base + u'/');
    EXPECT_EQ(app.DataRoot, base + QStringLiteral("/Lexitor"));
    EXPECT_EQ(app.ParamsFile, base + QStringLiteral("/Lexitor/params.txt"));
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("UserBaseDir")), base + u'/');
}

TEST_F(StartupChecksTest, DataRootIsCreatedInAnExistingBase) {
    const QString base = path(QStringLiteral("docs/"));
    ASSERT_TRUE(QDir().mkpath(base));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base);
    const QString before = QDir::currentPath();
    const mode_t umaskBefore = ::umask(022);
    EXPECT_TRUE(UserBaseDir_Check(store, app, {}));
    ::umask(umaskBefore);
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("Lexitor")).isDir());
    // Open to its owner only.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(base + QStringLiteral("Lexitor")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(StartupChecksTest, UnusableBaseAsksUntilAFolderWorks) {
    // A base folder below a regular file cannot hold "Lexitor" (this fails for root too).
    writeFile(path(QStringLiteral("plain-file")));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), path(QStringLiteral("plain-file/sub/")));
    // A base holding a file named "Lexitor": no data root either.
    const QString withFile = path(QStringLiteral("withfile/"));
    ASSERT_TRUE(QDir().mkpath(withFile));
    writeFile(withFile + QStringLiteral("Lexitor"));
    const QString good = path(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(good));

    app.LangPack = QStringLiteral("/usr/share/lexitor/German.lng");
    QStringList answers{withFile, good};
    QStringList startFolders;
    EXPECT_TRUE(UserBaseDir_Check(store, app, [&](const QString &start) {
        startFolders.append(start);
        return answers.takeFirst();
    }));
    ASSERT_EQ(startFolders.size(), 2);
    EXPECT_EQ(startFolders[0], QDir::homePath() + u'/');
    EXPECT_EQ(startFolders[1], withFile); // the question starts at the folder chosen last
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[0], UserBaseDir_FailureMessage(true));
    EXPECT_TRUE(QFileInfo(withFile + QStringLiteral("Lexitor")).isFile()); // left as it was
    EXPECT_TRUE(QFileInfo(good + QStringLiteral("/Lexitor")).isDir());
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("UserBaseDir")), good + u'/');
    EXPECT_EQ(app.DataRoot, good + QStringLiteral("/Lexitor"));
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(StartupChecksTest, BaseWhereNothingCanBeMadeGivesOnlyTheMessageAndTheQuestion) {
    // An existing folder in which nobody, root included, can create a folder.
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), QStringLiteral("/proc/"));
    const QString good = path(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(good));
    int asked = 0;
    EXPECT_TRUE(UserBaseDir_Check(store, app, [&](const QString &) {
        ++asked;
        return good;
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(messages.texts, QStringList{UserBaseDir_FailureMessage(false)});
    EXPECT_TRUE(errors.records.isEmpty());
    EXPECT_EQ(app.DataRoot, good + QStringLiteral("/Lexitor"));
}

TEST(UserBaseDirMessages, BothLanguages) {
    EXPECT_EQ(UserBaseDir_FailureMessage(false),
              QStringLiteral("Cannot create user directory! Please select a directory with read and write access!"));
    EXPECT_EQ(UserBaseDir_FailureMessage(true),
              QString::fromUtf8("Kann Benutzerverzeichnis nicht erstellen! Bitte w\xc3\xa4hlen Sie ein "
                                "Verzeischnis aus, auf dem Sie Zugriffsrechte haben!"));
}

TEST(StartFile, OneArgumentIsTheUnitToOpenAsAnAbsolutePath) {
    const QString cwd = QStringLiteral("/home/anna/Downloads");
    struct Case {
        QStringList arguments;
        QString file;
    };
    const Case cases[] = {
        {{QStringLiteral("lexitor")}, QString()},
        {{QStringLiteral("lexitor"), QStringLiteral("words.lxu")}, QStringLiteral("/home/anna/Downloads/words.lxu")},
        {{QStringLiteral("lexitor"), QStringLiteral("../units/a b.lxu")}, QStringLiteral("/home/anna/units/a b.lxu")},
        {{QStringLiteral("lexitor"), QStringLiteral("/tmp/x.lxu")}, QStringLiteral("/tmp/x.lxu")},
        {{QStringLiteral("lexitor"), QStringLiteral("file:///tmp/a%20b.lxu")}, QStringLiteral("/tmp/a b.lxu")},
        {{QStringLiteral("lexitor"), QStringLiteral("a.lxu"), QStringLiteral("b.lxu")}, QString()},
        {{QStringLiteral("lexitor"), QString()}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StartFile_FromArguments(c.arguments, cwd), c.file) << c.arguments.join(u' ').toStdString();
}
