#include "shared/files/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A link in the file's place would carry the write to wherever it points: refused unless
// the caller allows it, and then the file it points at is replaced.
TEST(AtomicFile, RefusesALinkAsItsTargetUnlessAllowed) {
    struct Case {
        const char *name;
        bool linkToExisting; // false: a link to nothing yet
        AtomicLinkTarget links;
        bool written;
    };
    const Case cases[] = {
        {"link to a file, refused", true, AtomicLinkTarget::Refuse, false},
        {"link to nothing, refused", false, AtomicLinkTarget::Refuse, false},
        {"link to a file, allowed", true, AtomicLinkTarget::Follow, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir inside;
        QTemporaryDir outside;
        const QString target = outside.filePath("target.dat");
        if (c.linkToExisting) {
            ASSERT_TRUE(AtomicFile_Replace(target, "theirs"));
            QFile::setPermissions(target, QFileDevice::ReadOwner);
        }
        const QString path = inside.filePath("DataTends.dat");
        ASSERT_TRUE(QFile::link(target, path));
        const QFileDevice::Permissions before = QFile::permissions(target);

        QString error;
        EXPECT_EQ(AtomicFile_Replace(path, "ours", &error, c.links), c.written);
        EXPECT_EQ(error.isEmpty(), c.written);
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link itself stays";
        if (c.written) {
            EXPECT_EQ(readAll(target), QByteArray("ours"));
        } else if (c.linkToExisting) {
            EXPECT_EQ(readAll(target), QByteArray("theirs"));
            EXPECT_EQ(QFile::permissions(target), before) << "its protection is not touched either";
        } else {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        EXPECT_EQ(QDir(inside.path()).entryList(QDir::Files | QDir::System), QStringList{"DataTends.dat"})
            << "no temporary left";
    }
}

// A save killed in the instant between naming its finished file and moving it into place
// leaves it as "<file>.<six letters>"; the next save of that file removes it, and nothing else.
TEST(AtomicFile, ASaveRemovesTheLeftoversOfKilledSavesOfItsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Verben.lxu");
    ASSERT_TRUE(AtomicFile_Replace(path, "old"));
    const struct {
        const char *name;
        bool removed;
    } cases[] = {
        {"Verben.lxu.aBcDeF", true},
        {"Verben.lxu.backup", true}, // six letters: what a save names its file
        {"Verben.lxu.bak", false},
        {"Verben.lxu.abc123", false},
        {"Verben.lxu.aBcDeFg", false},
        {"Nomen.lxu.aBcDeF", false},
        {".Verben.lxu.aBcDeF", false},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(AtomicFile_Replace(dir.filePath(c.name) + ".x", "")) << c.name; // made by another save
    for (const auto &c : cases)
        ASSERT_TRUE(QFile::rename(dir.filePath(c.name) + ".x", dir.filePath(c.name)));
    ASSERT_TRUE(QFile::link(dir.filePath("Nomen.lxu.aBcDeF"), dir.filePath("Verben.lxu.LiNkED")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Verben.lxu.FoLDeR"));

    ASSERT_TRUE(AtomicFile_Replace(path, "new"));
    for (const auto &c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath("Verben.lxu.LiNkED")).isSymLink()) << "a link is left alone";
    EXPECT_TRUE(QFileInfo(dir.filePath("Verben.lxu.FoLDeR")).isDir());
    EXPECT_EQ(readAll(path), QByteArray("new"));
}
