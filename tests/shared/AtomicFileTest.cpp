#include "shared/files/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {
QByteArray readAll(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(AtomicFile, ReplacesContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("u.lxu");
    ASSERT_TRUE(AtomicFile_Replace(path, "old"));
    ASSERT_TRUE(AtomicFile_Replace(path, "new content"));
    EXPECT_EQ(readAll(path), QByteArray("new content"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"u.lxu"}) << "no temporary left";
}

TEST(AtomicFile, AFailingWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("u.lxu");
    ASSERT_TRUE(AtomicFile_Replace(path, "the old unit"));
    // A large write, and a small one that a device buffer could hide until the commit.
    for (const qsizetype size : {qsizetype(3) << 20, qsizetype(1009)}) {
        QString error;
        {
            FileSizeLimit limit(100);
            EXPECT_FALSE(AtomicFile_Replace(path, QByteArray(size, 'x'), &error)) << size;
        }
        EXPECT_FALSE(error.isEmpty()) << size;
        EXPECT_EQ(readAll(path), QByteArray("the old unit")) << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"u.lxu"}) << "no temporary left";
    }
}

TEST(AtomicFile, ReplacesAWriteProtectedFileAndRefusesAFolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ro.lxu");
    ASSERT_TRUE(AtomicFile_Replace(path, "old"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(AtomicFile_Replace(path, "new"));
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);

    QString error;
    EXPECT_FALSE(AtomicFile_Replace(dir.path(), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(AtomicFile_Replace(path + "/inside", "x")); // a file is no folder
}
