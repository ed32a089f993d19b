#include "shared/files/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Paths, StoredAndNativeForms) {
    EXPECT_EQ(Path_ToStored(u"bob/French/a.lxu"), QStringLiteral("bob\\French\\a.lxu"));
    EXPECT_EQ(Path_ToNative(u"bob\\French\\a.lxu"), QStringLiteral("bob/French/a.lxu"));
    EXPECT_EQ(Path_FromDataRoot(u"bob\\a.lxu", QStringLiteral("/home/x/Lexitor")),
              QStringLiteral("/home/x/Lexitor/bob/a.lxu"));
}

TEST(Paths, RelativeToDataRoot) {
    const QString root = QStringLiteral("/home/x/Lexitor");
    EXPECT_EQ(Path_RelativeToDataRoot(root + "/bob/a.lxu", root), QStringLiteral("bob\\a.lxu"));
    EXPECT_EQ(Path_RelativeToDataRoot(root + "/bob/a.lxu", root + "/"), QStringLiteral("bob\\a.lxu"));
    EXPECT_EQ(Path_RelativeToDataRoot("/elsewhere/a.lxu", root), QString());
    // The root must end at a separator, and comparisons are exact on this file system.
    EXPECT_EQ(Path_RelativeToDataRoot("/home/x/LexitorOld/x.lxu", root), QString());
    EXPECT_EQ(Path_RelativeToDataRoot("/home/x/lexitor/bob/a.lxu", root), QString());
    EXPECT_EQ(Path_RelativeToDataRoot(root, root), QString());
}

TEST(Paths, GetFileName) {
    EXPECT_EQ(Path_GetFileName(u"bob\\French\\a.lxu"), QStringLiteral("a.lxu"));
    EXPECT_EQ(Path_GetFileName(u"/x/y/b.lxu"), QStringLiteral("b.lxu"));
    EXPECT_EQ(Path_GetFileName(u"c.lxu"), QStringLiteral("c.lxu"));
    EXPECT_EQ(Path_GetFileName(u"dir/"), QString());
}

TEST(Paths, JoinUsesOneSeparator) {
    EXPECT_EQ(Path_Join("/a/", "b"), QStringLiteral("/a/b"));
    EXPECT_EQ(Path_Join("/a", "/b"), QStringLiteral("/a/b"));
    EXPECT_EQ(Path_Join("/a", "b"), QStringLiteral("/a/b"));
}

TEST(Paths, IsInsideComparesCanonicalComponents) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + "/Lexitor";
    ASSERT_TRUE(QDir().mkpath(root + "/bob/units"));
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/Lexitor2"));
    ASSERT_TRUE(QFile::link(tmp.path(), root + "/bob/escape"));

    EXPECT_TRUE(Path_IsInside(root + "/bob/units", root + "/bob"));
    EXPECT_TRUE(Path_IsInside(root + "/bob/units/new.lxu", root + "/bob")); // not there yet
    EXPECT_FALSE(Path_IsInside(root + "/bob", root + "/bob"));
    EXPECT_FALSE(Path_IsInside(root + "/bob/../alice/x.lxu", root + "/bob"));
    EXPECT_FALSE(Path_IsInside(tmp.path() + "/Lexitor2/x", root));
    EXPECT_FALSE(Path_IsInside(root + "/bob/escape/Lexitor2/x.lxu", root + "/bob")); // a link out
}

TEST(Paths, IsInsideRefusesALinkThatPointsOutsideToNothingYet) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + "/Lexitor";
    ASSERT_TRUE(QDir().mkpath(root + "/bob"));
    // A link whose target does not exist yet: writing through it creates the target outside.
    ASSERT_TRUE(QFile::link(tmp.path() + "/outside.lxu", root + "/bob/planted.lxu"));
    ASSERT_TRUE(QFile::link(tmp.path() + "/outside-dir", root + "/bob/planted-dir"));

    EXPECT_FALSE(Path_IsInside(root + "/bob/planted.lxu", root + "/bob"));
    EXPECT_FALSE(Path_IsInside(root + "/bob/planted-dir/x.lxu", root + "/bob"));
    EXPECT_TRUE(Path_IsInside(root + "/bob/new.lxu", root + "/bob"));
}
