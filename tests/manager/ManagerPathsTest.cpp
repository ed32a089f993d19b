// The path procedures of the unit manager and the containment of every write in the
// logged-in user's folder.

#include "ManagerTestSupport.h"

#include "trainer/manager/ManagerPaths.h"

#include <gtest/gtest.h>

using namespace managertest;

TEST(ManagerPaths, RelativeDirNodeFoldersAndUnitPaths) {
    const QString root = QStringLiteral("/d/Lexitor");
    const QString bob = QStringLiteral("bob");
    struct Case {
        const char *path;
        const char *relative;
    } cases[] = {
        {"bob\\English\\", "bob\\English\\"},           // already relative: unchanged
        {"/d/Lexitor/bob/English/", "bob\\English\\"},  // trailing separator kept
        {"/d/Lexitor/bob/a.lxu", "bob\\a.lxu"},
        {"/d/Lexitor2/bob/a.lxu", ""},                  // a sibling of the data root is outside
        {"/elsewhere/bob/a.lxu", ""},
        {"bobby\\x", ""},                               // not the user's name and a backslash
    };
    for (const Case &c : cases)
        EXPECT_EQ(Files_GetRelativeDir(QString::fromLatin1(c.path), root, bob), QString::fromLatin1(c.relative))
            << c.path;

    EXPECT_EQ(Files_NodeFolder(QStringLiteral("bob\\English\\Verbs"), root), "/d/Lexitor/bob/English/Verbs");
    EXPECT_EQ(Files_NodeParent(QStringLiteral("bob\\English\\Verbs")), "bob\\English");
    EXPECT_EQ(Files_NodeParent(QStringLiteral("bob")), "");
    EXPECT_EQ(Files_NodeText(QStringLiteral("bob\\English")), "English");

    struct NameCase {
        const char *typed;
        const char *path;
    } names[] = {
        {"Verbs", "/d/Lexitor/bob/E/Verbs.lxu"},
        {"Verbs.lxu", "/d/Lexitor/bob/E/Verbs.lxu"}, // never a doubled extension
        {"Verbs.LXU", "/d/Lexitor/bob/E/Verbs.lxu"},
        {"Verbs.lx1", "/d/Lexitor/bob/E/Verbs.lx1.lxu"},
    };
    for (const NameCase &c : names)
        EXPECT_EQ(Files_UnitPath(QStringLiteral("bob\\E"), QString::fromLatin1(c.typed), root),
                  QString::fromLatin1(c.path))
            << c.typed;
}

TEST(ManagerPaths, UnitNamesRefusedWhereTheyWouldLeaveTheFolderOrCannotBeStored) {
    for (const char *name : {"Verbs", "Verbs.lxu", "a..b", "Caf\xc3\xa9"})
        EXPECT_TRUE(Files_UnitNameIsValid(QString::fromUtf8(name))) << name;
    for (const char *name : {"", ".lxu", "..", ".", "a:b", "why?", "a/b", "a\\b", "  ", "\"q\"", "x*"})
        EXPECT_FALSE(Files_UnitNameIsValid(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(Files_UnitNameIsValid(QString(252, u'a'))); // 256 bytes with ".lxu"
    EXPECT_TRUE(Files_UnitNameIsValid(QString(251, u'a')));
    EXPECT_FALSE(Files_UnitNameIsValid(QString::fromUtf8("\xe6\x97\xa5"))); // not in Windows-1252
}

TEST(ManagerPaths, WritesStayInsideTheUsersFolder) {
    ManagerEnv env;
    QDir().mkpath(env.path(QStringLiteral("English")));
    QDir().mkpath(env.dataRoot + QStringLiteral("/eve"));
    QTemporaryDir outside;
    QFile::link(outside.path(), env.path(QStringLiteral("linkOut")));
    QFile::link(env.dataRoot + QStringLiteral("/eve"), env.path(QStringLiteral("toEve")));

    const QString root = env.dataRoot;
    EXPECT_TRUE(Manager_WriteAllowed(env.path(QStringLiteral("English/new.lxu")), root, "bob"));
    EXPECT_TRUE(Manager_WriteAllowed(env.path(QStringLiteral("a.lxu")), root, "bob"));
    for (const QString &path : {env.path(QStringLiteral("../eve/a.lxu")), env.path(QStringLiteral("English/../../a.lxu")),
                                env.path(QStringLiteral("linkOut/a.lxu")), env.path(QStringLiteral("toEve/a.lxu")),
                                env.userDir, root + QStringLiteral("/a.lxu"),
                                root + QStringLiteral("/bobby/a.lxu")})
        EXPECT_FALSE(Manager_WriteAllowed(path, root, "bob")) << qPrintable(path);
    // A user name that would make the data root itself the user's folder.
    EXPECT_FALSE(Manager_WriteAllowed(root + QStringLiteral("/a.lxu"), root, ".."));
    EXPECT_FALSE(Manager_WriteAllowed(root + QStringLiteral("/a.lxu"), root, ""));
}
