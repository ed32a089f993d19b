#include "trainer/units/UnitConversion.h"

#include "trainer/units/UnitVersions.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray kOld = "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n";
const QByteArray kCurrent = "\"v1.00\"\r\n\"i0;16.11.2005;1;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n"
                            "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n";

QStringList relative(const QStringList &paths, const QString &root) {
    QStringList out;
    for (const QString &p : paths)
        out << QDir(root).relativeFilePath(p);
    return out;
}

int modeOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 07777);
}

} // namespace

TEST(FileSearch, DepthFirstByNameIgnoringCaseBelowTheRootOnly) {
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Lexitor");
    for (const char *file : {"root.lxu", "Bob/z.lxu", "Bob/A.LXU", "Bob/notes.txt", "Bob/sub/x.lxu",
                             "Bob/.hidden/h.lxu", "Bob/m.lxu.bak", "alice/b.lxu", "alice/B2.Lxu",
                             ".trash/t.lxu", "zeta/o.lxu"})
        writeBytes(root + "/" + file, kOld);
    QDir().mkpath(root + "/Bob/dir.lxu"); // a folder named like a unit is no unit
    // Links are not followed: neither a linked folder nor a linked unit is collected.
    ASSERT_TRUE(QFile::link(root + "/alice", root + "/Bob/link-to-alice"));
    ASSERT_TRUE(QFile::link(root + "/alice/b.lxu", root + "/Bob/linked.lxu"));

    int folders = 0;
    const QStringList found = FileSearch_Start(root, [&] { ++folders; });
    EXPECT_EQ(relative(found, root),
              (QStringList{".trash/t.lxu", "alice/b.lxu", "alice/B2.Lxu", "Bob/A.LXU", "Bob/z.lxu",
                           "Bob/.hidden/h.lxu", "Bob/sub/x.lxu", "zeta/o.lxu"}));
    EXPECT_EQ(folders, 8) << "root, .trash, alice, Bob, .hidden, dir.lxu, sub, zeta";

    EXPECT_EQ(FileSearch_Start(tmp.filePath("missing")), QStringList());
}

TEST(FileSearch, EmptyDataRootFindsNothing) {
    QTemporaryDir tmp;
    writeBytes(tmp.filePath("only-in-root.lxu"), kOld);
    EXPECT_EQ(FileSearch_Start(tmp.path()), QStringList());
}

TEST(Backup, CopiesTheFoldersOfTheDataRootBesideIt) {
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Lexitor");
    writeBytes(root + "/params.txt", "task");
    writeBytes(root + "/bob.lxp", "reminders");
    writeBytes(root + "/bob/English.lxu", kCurrent);
    writeBytes(root + "/bob/old/Old.lxu", kOld);
    writeBytes(root + "/bob/options/DataTends.dat", "records");
    writeBytes(root + "/.hidden/x.lxu", kOld);
    QDir().mkpath(root + "/empty");
    ASSERT_TRUE(QFile::link("English.lxu", root + "/bob/link.lxu"));

    const QDateTime when(QDate(2007, 12, 24), QTime(9, 5, 3));
    const BackupResult backup = File_CreateBackup(root + "/", when);
    ASSERT_TRUE(backup.ok) << qPrintable(backup.error);
    EXPECT_EQ(backup.path, tmp.filePath("Backup [24.12.2007 - 09.05.03]"));
    EXPECT_EQ(modeOf(backup.path), 0700);

    const QDir b(backup.path);
    EXPECT_EQ(b.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{".hidden", "bob", "empty"}))
        << "folders only, no files of the data root";
    EXPECT_EQ(readBytes(b.filePath("bob/English.lxu")), kCurrent);
    EXPECT_EQ(readBytes(b.filePath("bob/old/Old.lxu")), kOld);
    EXPECT_EQ(readBytes(b.filePath("bob/options/DataTends.dat")), QByteArray("records"));
    EXPECT_EQ(readBytes(b.filePath(".hidden/x.lxu")), kOld);
    EXPECT_EQ(QFileInfo(b.filePath("bob/link.lxu")).symLinkTarget(), b.filePath("bob/English.lxu"))
        << "a link stays a link";
    EXPECT_EQ(readBytes(root + "/bob/English.lxu"), kCurrent) << "the data stay as they were";

    // A second backup of the same moment does not mix into the first.
    const BackupResult again = File_CreateBackup(root, when);
    EXPECT_FALSE(again.ok);
    EXPECT_FALSE(again.error.isEmpty());

    EXPECT_FALSE(File_CreateBackup(tmp.filePath("missing"), when).ok);
}

TEST(Backup, FolderNameHasTwoDigitFields) {
    EXPECT_EQ(File_BackupFolderName(QDateTime(QDate(2024, 1, 2), QTime(23, 0, 59))),
              "Backup [02.01.2024 - 23.00.59]");
}

TEST(Convert, ConvertsTheOldFilesAndReportsEachStep) {
    FileLXU_SetDateSource([] { return QDate(2009, 2, 3); });
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Lexitor");
    writeBytes(root + "/bob/a.lxu", kOld);
    writeBytes(root + "/bob/b.lxu", kCurrent);
    writeBytes(root + "/bob/c.lxu", "");

    struct Seen {
        int position, total;
        bool converted;
        QString path;
        int count;
    };
    QList<Seen> steps;
    const QStringList files = FileSearch_Start(root);
    ASSERT_EQ(files.size(), 3);
    const int converted = LXUFiles_Convert(files, [&](const ConvertStep &s) {
        steps.append({s.position, s.total, s.converted, s.path, s.convertedCount});
        EXPECT_EQ(s.problem, QString());
    });
    EXPECT_EQ(converted, 2);
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].position, 1);
    EXPECT_EQ(steps[2].position, 3);
    EXPECT_EQ(steps[0].total, 3);
    EXPECT_TRUE(steps[0].converted);
    EXPECT_FALSE(steps[1].converted);
    EXPECT_TRUE(steps[2].converted);
    EXPECT_EQ(steps[1].path, root + "/bob/b.lxu");
    EXPECT_EQ(steps[0].count, 1);
    EXPECT_EQ(steps[1].count, 1);
    EXPECT_EQ(steps[2].count, 2);

    EXPECT_EQ(FileLXU_GetFormatVersion(root + "/bob/a.lxu"), "1.00");
    EXPECT_EQ(readBytes(root + "/bob/b.lxu"), kCurrent);
    EXPECT_EQ(LXUFiles_Convert({}), 0);
    FileLXU_SetDateSource({});
}

TEST(Convert, AnOldFileThatCannotBeConvertedIsToldAsFailed) {
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Lexitor");
    const QByteArray undecodable = "\"1<;>M<;>caf\x81<;>Cafe<;><;>\"\r\n";
    writeBytes(root + "/bob/bad.lxu", undecodable);
    writeBytes(root + "/bob/current.lxu", kCurrent);

    QList<ConvertStep> steps;
    EXPECT_EQ(LXUFiles_Convert(FileSearch_Start(root), [&](const ConvertStep &s) { steps.append(s); }), 0);
    ASSERT_EQ(steps.size(), 2);
    EXPECT_FALSE(steps[0].converted);
    EXPECT_TRUE(steps[0].failed) << "the old file stayed unconverted";
    EXPECT_FALSE(steps[1].failed) << "a current file needs nothing";
    EXPECT_EQ(readBytes(root + "/bob/bad.lxu"), undecodable);

    EXPECT_EQ(FileLXU_Convert(root + "/bob/bad.lxu"), UnitConvertOutcome::Failed);
    EXPECT_EQ(FileLXU_Convert(root + "/bob/current.lxu"), UnitConvertOutcome::Unchanged);
}
