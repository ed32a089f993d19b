// The copy of an unsaved unit kept at the end of a desktop session: written and read back
// with its file name, kept out of every listing of units, refused through links.

#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include "trainer/manager/UnitList.h"
#include "trainer/ui/UnitRecovery.h"
#include "trainer/units/UnitConversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

MainVoc entry(const QString &foreign, const QString &native) {
    MainVoc m = MainVoc_Empty();
    m.Foreign = foreign;
    m.Native = native;
    return m;
}

// A data root with the learner "bob" and his options folder.
class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(userDir + QStringLiteral("/options")));
        copy.Table = {entry(QStringLiteral("Haus"), QStringLiteral("house")), MainVoc_Empty(),
                      entry(QStringLiteral("Baum"), QStringLiteral("tree"))};
        copy.Table[0].Subs[1] = SubVoc{QStringLiteral("Häuser"), QStringLiteral("houses"), QString(), QString()};
        copy.Info = UnitInfo{QStringLiteral("Wohnen"), QStringLiteral("Zeile 1\nZeile 2"),
                             QStringLiteral("05.03.2026"), QStringLiteral("00.00.0000")};
        copy.FileName = QStringLiteral("bob\\Deutsch\\Wohnen.lxu");
    }

    QTemporaryDir base;
    QString dataRoot = base.path();
    QString userDir = base.filePath(QStringLiteral("bob"));
    UnitRecoveryCopy copy;
};

} // namespace

TEST_F(Recovery, WrittenCopyComesBackWithItsFileName) {
    EXPECT_FALSE(UnitRecovery_Exists(userDir));
    EXPECT_EQ(UnitRecovery_Read(userDir).result.status, RecoveryStatus::NotFound);
    ASSERT_EQ(UnitRecovery_Write(userDir, copy).status, RecoveryStatus::Ok);
    EXPECT_TRUE(UnitRecovery_Exists(userDir));

    const UnitRecoveryRead read = UnitRecovery_Read(userDir);
    ASSERT_EQ(read.result.status, RecoveryStatus::Ok);
    EXPECT_EQ(read.copy.FileName, copy.FileName);
    EXPECT_EQ(read.copy.Info.Description, copy.Info.Description);
    EXPECT_EQ(read.copy.Info.Intro, copy.Info.Intro);
    EXPECT_EQ(read.copy.Info.Created, copy.Info.Created);
    // Every word is there, as a save and a load of the unit would give them back.
    ASSERT_EQ(read.copy.Table.size(), 2);
    EXPECT_EQ(read.copy.Table[0].Foreign, QStringLiteral("Haus"));
    EXPECT_EQ(read.copy.Table[0].Subs[0].Foreign, QStringLiteral("Häuser"));
    EXPECT_EQ(read.copy.Table[1].Native, QStringLiteral("tree"));

    ASSERT_EQ(UnitRecovery_Delete(userDir).status, RecoveryStatus::Ok);
    EXPECT_FALSE(UnitRecovery_Exists(userDir));
    EXPECT_FALSE(QFile::exists(UnitRecovery_NamePath(userDir)));
}

// A name is given back only with the copy it was written with, and only inside the
// learner's own folder; otherwise the words come back as a unit without a name.
TEST_F(Recovery, NameThatDoesNotBelongIsDropped) {
    struct Case {
        const char *what;
        std::function<void()> spoil;
    } cases[] = {
        {"the copy was replaced, the name file not",
         [&] { writeBytes(UnitRecovery_NamePath(userDir), "bob\\Other.lxu\n0123\n"); }},
        {"no name file", [&] { QFile::remove(UnitRecovery_NamePath(userDir)); }},
        {"another learner's unit", [&] {
             UnitRecoveryCopy foreign = copy;
             foreign.FileName = QStringLiteral("eve\\Secret.lxu");
             ASSERT_EQ(UnitRecovery_Write(userDir, foreign).status, RecoveryStatus::Ok);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(UnitRecovery_Write(userDir, copy).status, RecoveryStatus::Ok);
        c.spoil();
        const UnitRecoveryRead read = UnitRecovery_Read(userDir);
        ASSERT_EQ(read.result.status, RecoveryStatus::Ok);
        EXPECT_EQ(read.copy.FileName, QString());
        EXPECT_EQ(read.copy.Table[0].Foreign, QStringLiteral("Haus"));
    }
}

// Neither the unit manager's list of the options folder nor the search for units of the
// batch conversion takes the copy for a unit.
TEST_F(Recovery, CopyIsNoUnitOfAnyListing) {
    ASSERT_EQ(UnitRecovery_Write(userDir, copy).status, RecoveryStatus::Ok);
    EXPECT_TRUE(Files_UnitsGetAll(userDir + QStringLiteral("/options"), false).Items.isEmpty());
    EXPECT_TRUE(FileSearch_Start(dataRoot).isEmpty());
}

TEST_F(Recovery, LinksAreRefusedAndWhatTheyLeadToStaysUntouched) {
    const QString outside = base.filePath(QStringLiteral("outside.txt"));
    writeBytes(outside, "precious");
    for (const QString &planted : {UnitRecovery_UnitPath(userDir), UnitRecovery_NamePath(userDir)}) {
        SCOPED_TRACE(qPrintable(planted));
        ASSERT_TRUE(QFile::link(outside, planted));
        EXPECT_EQ(UnitRecovery_Write(userDir, copy).status, RecoveryStatus::Refused);
        EXPECT_EQ(readBytes(outside), QByteArray("precious"));
        QFile::remove(planted);
    }
    ASSERT_TRUE(QFile::link(outside, UnitRecovery_UnitPath(userDir)));
    EXPECT_FALSE(UnitRecovery_Exists(userDir));
    EXPECT_EQ(UnitRecovery_Read(userDir).result.status, RecoveryStatus::Refused);
    QFile::remove(UnitRecovery_UnitPath(userDir));

    // An options folder that leads to another learner's folder.
    const QString eve = base.filePath(QStringLiteral("eve"));
    ASSERT_TRUE(QDir().mkpath(eve + QStringLiteral("/options")));
    ASSERT_TRUE(QDir(userDir).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(userDir));
    ASSERT_TRUE(QFile::link(eve + QStringLiteral("/options"), userDir + QStringLiteral("/options")));
    EXPECT_EQ(UnitRecovery_Write(userDir, copy).status, RecoveryStatus::Refused);
    EXPECT_EQ(UnitRecovery_Delete(userDir).status, RecoveryStatus::Refused);
    EXPECT_TRUE(QDir(eve + QStringLiteral("/options")).isEmpty());
}

// A write that fails is reported and leaves the older copy and its name as they were.
TEST_F(Recovery, FailedWriteKeepsTheOlderCopy) {
    ASSERT_EQ(UnitRecovery_Write(userDir, copy).status, RecoveryStatus::Ok);
    const QByteArray before = readBytes(UnitRecovery_UnitPath(userDir));
    UnitRecoveryCopy bigger = copy;
    bigger.FileName = QStringLiteral("bob\\Big.lxu");
    for (int i = 0; i < 2000; ++i)
        bigger.Table.append(entry(QStringLiteral("Wort %1").arg(i), QStringLiteral("word")));
    {
        FileSizeLimit limit(before.size() + 100);
        const RecoveryResult result = UnitRecovery_Write(userDir, bigger);
        EXPECT_EQ(result.status, RecoveryStatus::Failed);
        EXPECT_FALSE(result.message.isEmpty());
    }
    EXPECT_EQ(readBytes(UnitRecovery_UnitPath(userDir)), before);
    EXPECT_EQ(UnitRecovery_Read(userDir).copy.FileName, copy.FileName);
}
