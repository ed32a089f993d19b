#include "trainer/ui/editor/RecentFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

RecentFileList listOf(std::initializer_list<const char *> paths) {
    RecentFileList list;
    int k = 0;
    for (const char *p : paths)
        list[k++] = QString::fromUtf8(p);
    return list;
}

TEST(RecentFiles, AddMovesToTheTop) {
    struct Case {
        const char *name;
        RecentFileList before;
        const char *path;
        bool changed;
        RecentFileList after;
    };
    const Case cases[] = {
        {"new path into an empty list", listOf({}), "bob\\a.lxu", true, listOf({"bob\\a.lxu"})},
        {"new path goes first", listOf({"bob\\a.lxu", "bob\\b.lxu"}), "bob\\c.lxu", true,
         listOf({"bob\\c.lxu", "bob\\a.lxu", "bob\\b.lxu"})},
        {"found at 3 moves up, the rest keep their order",
         listOf({"bob\\0.lxu", "bob\\1.lxu", "bob\\2.lxu", "bob\\3.lxu", "bob\\4.lxu"}), "bob\\3.lxu", true,
         listOf({"bob\\3.lxu", "bob\\0.lxu", "bob\\1.lxu", "bob\\2.lxu", "bob\\4.lxu"})},
        {"already first: nothing changes", listOf({"bob\\a.lxu", "bob\\b.lxu"}), "bob\\a.lxu", false,
         listOf({"bob\\a.lxu", "bob\\b.lxu"})},
        {"a case variant is another file", listOf({"bob\\a.lxu"}), "bob\\A.lxu", true,
         listOf({"bob\\A.lxu", "bob\\a.lxu"})},
        {"blank path is not added", listOf({"bob\\a.lxu"}), "  ", false, listOf({"bob\\a.lxu"})},
    };
    for (const Case &c : cases) {
        RecentFileList list = c.before;
        EXPECT_EQ(RecentFiles_Add(list, QString::fromUtf8(c.path)), c.changed) << c.name;
        EXPECT_EQ(list, c.after) << c.name;
    }
}

TEST(RecentFiles, TheEleventhPushesOutTheOldest) {
    RecentFileList list;
    for (int i = 1; i <= 11; ++i)
        RecentFiles_Add(list, QStringLiteral("bob\\unit%1.lxu").arg(i));
    EXPECT_EQ(list[0], QStringLiteral("bob\\unit11.lxu"));
    EXPECT_EQ(list[9], QStringLiteral("bob\\unit2.lxu"));
    for (const QString &entry : list)
        EXPECT_NE(entry, QStringLiteral("bob\\unit1.lxu"));
}

class RecentFilesMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.filePath(QStringLiteral("Lexitor"));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/bob/English")));
    }
    QString touch(const QString &stored) {
        const QString native = root + u'/' + QString(stored).replace(u'\\', u'/');
        QDir().mkpath(native.left(native.lastIndexOf(u'/')));
        QFile f(native);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return stored;
    }
    QTemporaryDir m_dir;
    QString root;
};

TEST_F(RecentFilesMenu, OnlyExistingDistinctEntriesWithShortenedLabels) {
    const QString a = touch(QStringLiteral("bob\\English\\a.lxu"));
    // 129 and 130 characters: the limit lies between them.
    const QString prefix = QStringLiteral("bob\\English\\");
    const QString short129 = touch(prefix + QString(129 - prefix.size() - 4, u's') + QStringLiteral(".lxu"));
    const QString long130 = touch(prefix + QString(130 - prefix.size() - 4, u'l') + QStringLiteral(".lxu"));
    ASSERT_EQ(short129.size(), 129);
    ASSERT_EQ(long130.size(), 130);

    RecentFileList list;
    list[0] = a;
    list[1] = QStringLiteral("bob\\English\\gone.lxu"); // moved or deleted
    list[2] = QStringLiteral("   ");
    list[3] = a; // a repetition
    list[4] = short129;
    list[5] = long130;
    list[6] = QStringLiteral("..\\outside.lxu");
    QFile outside(m_dir.filePath(QStringLiteral("outside.lxu")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));

    const QList<RecentFileItem> items = RecentFiles_MenuItems(list, root);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].key, a);
    EXPECT_EQ(items[0].label, QStringLiteral("bob/English/a.lxu"));
    EXPECT_EQ(items[1].key, short129);
    EXPECT_EQ(items[1].label.size(), 129);
    EXPECT_FALSE(items[1].label.startsWith(QStringLiteral("...")));
    EXPECT_EQ(items[2].key, long130);
    EXPECT_EQ(items[2].label, QStringLiteral("...") + QString(long130).replace(u'\\', u'/').right(127));

    EXPECT_TRUE(RecentFiles_ExistingPath(QStringLiteral("bob\\English\\gone.lxu"), root).isEmpty());
    EXPECT_TRUE(RecentFiles_ExistingPath(QStringLiteral("..\\outside.lxu"), root).isEmpty());
    EXPECT_EQ(RecentFiles_ExistingPath(a, root), root + QStringLiteral("/bob/English/a.lxu"));
}

} // namespace
