// The export of a word list as a unit, read back through the trainer's unit store, and the
// units it never replaces.

#include "assistant/collector/WordListExport.h"
#include "support/TestFiles.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDate Today(2026, 12, 24);

WordList threeWords() {
    return WordList(QList<WordEntry>{
        WordEntry{QStringLiteral("un"), QStringLiteral("eins"), QString(), QString()},
        WordEntry{QString(), QStringLiteral("ohne Wort"), QString(), QString()},
        WordEntry{QStringLiteral("deux"), QStringLiteral("zwei"), QString(), QStringLiteral("Zahl")},
        WordEntry{QStringLiteral("trois"), QStringLiteral("drei"), QString(), QString()},
    });
}

WordListExportResult exportTo(const QString &folder, const QString &name, const QString &userDir,
                              bool overwrite = false) {
    return File_ExportLXAToLXU(folder, name, threeWords(), QStringLiteral("Zahlen"), QStringLiteral("a\r\nb\nc"),
                               Today, userDir, overwrite);
}

} // namespace

TEST(WordListExport, WritesAUnitTheTrainerReads) {
    QTemporaryDir dir;
    const WordListExportResult exported = exportTo(dir.path(), QStringLiteral("Zahlen"), QString());
    ASSERT_EQ(exported.status, WordListExportStatus::Ok) << qPrintable(exported.message);
    EXPECT_EQ(exported.path, dir.filePath(QStringLiteral("Zahlen.lxu")));
    EXPECT_EQ(readBytes(exported.path), QByteArray("\"v1.00\"\r\n"
                                                   "\"i0;24.12.2026;3;00.00.0000\"\r\n"
                                                   "\"i1;Zahlen\"\r\n"
                                                   "\"i2;a#b#c\"\r\n"
                                                   "\"1<;>M<;>un<;>eins<;><;>\"\r\n"
                                                   "\"3<;>M<;>deux<;>zwei<;><;>Zahl\"\r\n"
                                                   "\"4<;>M<;>trois<;>drei<;><;>\"\r\n"));

    const UnitLoadResult unit = UnitStore_Load(exported.path);
    ASSERT_EQ(unit.status, UnitLoadStatus::Ok);
    EXPECT_EQ(unit.info.Created, QStringLiteral("24.12.2026"));
    EXPECT_EQ(unit.info.LastTest, QStringLiteral("00.00.0000"));
    EXPECT_EQ(unit.info.Description, QStringLiteral("Zahlen"));
    EXPECT_EQ(unit.info.Intro, QStringLiteral("a\nb\nc"));
    // The trainer takes the entries in the order of their lines.
    EXPECT_EQ(unit.table[0].Foreign, QStringLiteral("un"));
    EXPECT_EQ(unit.table[1].Annotation, QStringLiteral("Zahl"));
    EXPECT_EQ(unit.table[2].Native, QStringLiteral("drei"));
}

TEST(WordListExport, NamesAreCheckedAndGetTheirExtension) {
    QTemporaryDir dir;
    EXPECT_EQ(exportTo(dir.path(), QStringLiteral("../escape"), QString()).status, WordListExportStatus::InvalidName);
    EXPECT_EQ(exportTo(dir.path(), QStringLiteral(".."), QString()).status, WordListExportStatus::InvalidName);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../escape.lxu"))));
    EXPECT_EQ(exportTo(dir.path(), QStringLiteral("Units.LXU"), QString()).path, dir.filePath(QStringLiteral("Units.LXU")));
}

TEST(WordListExport, NeverReplacesAUnitInsideTheLearnersFolder) {
    QTemporaryDir dir;
    const QString bob = dir.filePath(QStringLiteral("Bob"));
    const QString other = dir.filePath(QStringLiteral("bob")); // another learner: names differ in case
    const QString outside = dir.filePath(QStringLiteral("outside"));
    for (const QString &folder : {bob, other, outside})
        writeBytes(folder + QStringLiteral("/old.lxu"), "old");
    ASSERT_TRUE(QFile::link(bob + QStringLiteral("/old.lxu"), outside + QStringLiteral("/into-bob.lxu")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/old.lxu"), bob + QStringLiteral("/to-outside.lxu")));
    ASSERT_TRUE(QFile::link(bob, dir.filePath(QStringLiteral("alias"))));

    const struct {
        const char *name;
        QString folder;
        QString file;
        WordListExportStatus status;
    } cases[] = {
        {"an existing unit in the learner's folder", bob, "old", WordListExportStatus::Refused},
        {"the same unit through a folder link", dir.filePath(QStringLiteral("alias")), "old", WordListExportStatus::Refused},
        {"a link elsewhere that leads into the folder", outside, "into-bob", WordListExportStatus::Refused},
        {"a link in the folder that leads elsewhere", bob, "to-outside", WordListExportStatus::Refused},
        {"a unit of the learner whose name differs in case", other, "old", WordListExportStatus::Exists},
        {"an existing unit elsewhere", outside, "old", WordListExportStatus::Exists},
    };
    for (const auto &c : cases)
        EXPECT_EQ(exportTo(c.folder, c.file, bob).status, c.status) << c.name;
    EXPECT_EQ(exportTo(bob, QStringLiteral("old"), bob, true).status, WordListExportStatus::Refused);
    for (const QString &folder : {bob, other, outside})
        EXPECT_EQ(readBytes(folder + QStringLiteral("/old.lxu")), QByteArray("old")) << qPrintable(folder);

    EXPECT_EQ(exportTo(bob, QStringLiteral("new"), bob).status, WordListExportStatus::Ok);
    EXPECT_EQ(exportTo(outside, QStringLiteral("old"), bob, true).status, WordListExportStatus::Ok);
    EXPECT_EQ(UnitStore_Load(outside + QStringLiteral("/old.lxu")).status, UnitLoadStatus::Ok);
}
