// The folder tree and the unit list: what is shown, in which order, what the headers give,
// and that one damaged file hides nothing else.

#include "ManagerTestSupport.h"

#include "trainer/manager/UnitList.h"
#include "trainer/manager/UnitTree.h"

#include <gtest/gtest.h>

using namespace managertest;

namespace {

QStringList shownPaths(const FolderTree &tree) {
    QStringList paths;
    for (int node : tree.displayOrder())
        paths.append(tree.Nodes[node].Path);
    return paths;
}

QStringList names(const QList<UnitListItem> &items) {
    QStringList result;
    for (const UnitListItem &item : items)
        result.append(item.Name);
    return result;
}

const UnitListItem *find(const UnitListing &listing, const QString &name) {
    for (const UnitListItem &item : listing.Items)
        if (item.Name == name)
            return &item;
    return nullptr;
}

} // namespace

TEST(ManagerTree, OptionsHiddenAtAnyDepthFoldersSortedIgnoringCaseLinksNotFollowed) {
    ManagerEnv env;
    // Created out of order; "options" at depth 1 (from the environment) and at depth 3.
    for (const char *dir : {"zeta", "Alpha/options", "Alpha/beta/options/deep", "Alpha/Beta2", "Options",
                            "bravo", ".hidden", "Alpha/beta/Gamma"})
        QDir().mkpath(env.path(QString::fromLatin1(dir)));
    QTemporaryDir outside;
    QDir().mkpath(outside.path() + QStringLiteral("/secret"));
    QFile::link(outside.path(), env.path(QStringLiteral("linkOut")));
    QFile::link(env.userDir, env.path(QStringLiteral("Alpha/loop"))); // would loop forever

    const FolderTree tree = Files_GetAll(env.dataRoot, QStringLiteral("bob"));

    EXPECT_EQ(shownPaths(tree),
              (QStringList{"bob", "bob\\.hidden", "bob\\Alpha", "bob\\Alpha\\beta", "bob\\Alpha\\beta\\Gamma",
                           "bob\\Alpha\\Beta2", "bob\\bravo", "bob\\Options", "bob\\zeta"}));
    EXPECT_TRUE(tree.Problems.isEmpty());
    EXPECT_EQ(tree.Nodes[0].Text, "bob");
    EXPECT_EQ(tree.key(0), "bob\\");
    const int gamma = tree.indexOf(QStringLiteral("bob\\Alpha\\beta\\Gamma"));
    ASSERT_GE(gamma, 0);
    EXPECT_EQ(tree.Nodes[gamma].Text, "Gamma");
    EXPECT_EQ(tree.key(gamma), "bob\\Alpha\\beta\\Gamma\\");
    EXPECT_EQ(tree.Nodes[tree.Nodes[gamma].Parent].Path, "bob\\Alpha\\beta");
}

TEST(ManagerTree, UserFolderWithoutSubFoldersIsTheRootAlone) {
    QTemporaryDir base;
    QDir().mkpath(base.path() + QStringLiteral("/Lexitor/ann"));
    const FolderTree tree = Files_GetAll(base.path() + QStringLiteral("/Lexitor"), QStringLiteral("ann"));
    ASSERT_EQ(tree.Nodes.size(), 1);
    EXPECT_TRUE(tree.Nodes[0].Children.isEmpty());
}

TEST(UnitHeader, ParsesHeaderZeroAndRefusesOtherShapes) {
    struct Case {
        const char *line;
        bool ok;
        const char *created;
        int count;
        const char *lastTest;
    } cases[] = {
        {"\"i0;16.11.2005;45;00.00.0000\"", true, "16.11.2005", 45, "00.00.0000"},
        {"\"i0;16.11.2005;100000;24.12.2007\"", true, "16.11.2005", 100000, "24.12.2007"},
        {"i0;16.11.2005;7;24.12.2007", true, "16.11.2005", 7, "24.12.2007"}, // another program's line
        {"\"i0;16.11.2005;;00.00.0000\"", false, "", -1, ""},                   // no count
        {"\"i0;16.11.2005;4x;00.00.0000\"", false, "", -1, ""},                 // not a number
        {"\"i0;16.11.05;4;00.00.0000\"", false, "", -1, ""},                    // short date
        {"\"i0;16.11.2005\"", false, "", -1, ""},                               // truncated
        {"\"i1;16.11.2005;45;00.00.0000\"", false, "", -1, ""},                 // another header
        {"", false, "", -1, ""},
    };
    for (const Case &c : cases) {
        QString created, lastTest;
        int count = -1;
        EXPECT_EQ(UnitHeader_Parse(QString::fromLatin1(c.line), created, count, lastTest), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(created, QString::fromLatin1(c.created)) << c.line;
            EXPECT_EQ(count, c.count) << c.line;
            EXPECT_EQ(lastTest, QString::fromLatin1(c.lastTest)) << c.line;
        }
    }
    EXPECT_TRUE(UnitList_NeedsConversion(QStringLiteral("0.00")));
    EXPECT_TRUE(UnitList_NeedsConversion(QString()));
    EXPECT_TRUE(UnitList_NeedsConversion(QStringLiteral("0.50"))); // rounds half to even: 0
    EXPECT_FALSE(UnitList_NeedsConversion(QStringLiteral("1.00")));
    EXPECT_FALSE(UnitList_NeedsConversion(QStringLiteral("1.01")));
}

TEST(UnitListing, HeadersGiveColumnsOldUnitsConvertedDamagedOnesHideNothing) {
    ManagerEnv env;
    RecordedReports reports;
    const QByteArray current = unitBytes("16.11.2005", 45, "24.12.2007");
    env.unit("Verbs.lxu", current);
    env.unit("old.lxu", "\"1<;>M<;>a<;>b<;><;>\"\r\n\"2<;>M<;>c<;>d<;><;>\"\r\n\r\n");
    env.unit("empty.lxu", "");
    env.unit("broken.lxu", "\"v1.00\"\r\n\"i0;16.11\"\r\n"); // damaged header line
    env.unit("undefined.lxu", "\"v1.00\"\r\n\"i0;16.11.2005;\x81;00.00.0000\"\r\n");
    env.unit("bom.lxu", "\xEF\xBB\xBF\"v1.00\"\r\n\"i0;16.11.2005;1;00.00.0000\"\r\n");
    env.unit("zz.lxu", unitBytes("01.02.2003", 9, "00.00.0000"));
    env.unit("Upper.LXU", current);        // addressed as ".lxu", so not listed
    env.unit("Verbs.lx1", current);        // unknown words are never listed
    env.unit(".hidden.lxu", current);
    QDir().mkpath(env.path(QStringLiteral("folder.lxu")));
    QTemporaryDir outside;
    writeBytes(outside.path() + QStringLiteral("/far.lxu"), "\"1<;>M<;>a<;>b<;><;>\"\r\n");
    QFile::link(outside.path() + QStringLiteral("/far.lxu"), env.path(QStringLiteral("far.lxu")));

    QList<int> statuses;
    UnitListCallbacks callbacks;
    callbacks.status = [&statuses](int n) { statuses.append(n); };
    const UnitListing listing = Files_UnitsGetAll(env.userDir, true, callbacks);

    EXPECT_EQ(names(listing.Items),
              (QStringList{"bom", "broken", "empty", "old", "undefined", "Verbs", "zz"}));
    const UnitListItem *verbs = find(listing, QStringLiteral("Verbs"));
    ASSERT_TRUE(verbs);
    EXPECT_EQ(verbs->Created, "16.11.2005");
    EXPECT_EQ(verbs->LastTest, "24.12.2007");
    EXPECT_EQ(verbs->Count, 45);
    EXPECT_FALSE(verbs->Converted);
    EXPECT_EQ(readBytes(env.path(QStringLiteral("Verbs.lxu"))), current);

    // The old unit and the empty file are converted, then show their header.
    const UnitListItem *old = find(listing, QStringLiteral("old"));
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->Converted);
    EXPECT_EQ(old->Created, "05.03.2024");
    EXPECT_EQ(old->LastTest, "00.00.0000");
    EXPECT_EQ(old->Count, 3);
    EXPECT_TRUE(readBytes(env.path(QStringLiteral("old.lxu"))).startsWith("\"v1.00\"\r\n"));
    const UnitListItem *empty = find(listing, QStringLiteral("empty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Converted);
    EXPECT_EQ(empty->Count, 0);
    EXPECT_EQ(listing.ConvertedCount, 2);
    EXPECT_EQ(statuses, (QList<int>{586, 586}));

    // Damaged headers keep their item with blank columns; the file is left as it was.
    for (const char *name : {"broken", "undefined"}) {
        const UnitListItem *item = find(listing, QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        EXPECT_FALSE(item->headerRead()) << name;
        EXPECT_FALSE(item->Converted) << name;
        EXPECT_EQ(item->Count, -1) << name;
        EXPECT_EQ(UnitListItem_Text(*item, 2, 0), "") << name;
        EXPECT_EQ(UnitListItem_Text(*item, 4, 0), "") << name;
    }
    // A current unit behind a byte order mark is listed as its version, and left as it is.
    const UnitListItem *bom = find(listing, QStringLiteral("bom"));
    ASSERT_TRUE(bom);
    EXPECT_FALSE(bom->Converted);
    EXPECT_EQ(bom->Created, "16.11.2005");
    EXPECT_EQ(bom->Count, 1);
    EXPECT_EQ(readBytes(env.path(QStringLiteral("bom.lxu"))),
              "\xEF\xBB\xBF\"v1.00\"\r\n\"i0;16.11.2005;1;00.00.0000\"\r\n");
    EXPECT_EQ(find(listing, QStringLiteral("zz"))->Count, 9);

    // One report for the whole listing names every damaged file.
    ASSERT_EQ(reports.records.size(), 1);
    EXPECT_TRUE(reports.records[0].contains(QStringLiteral("An error occurred while converting a file!")));
    for (const char *name : {"broken.lxu", "undefined.lxu"})
        EXPECT_TRUE(reports.records[0].contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(reports.records[0].contains(QStringLiteral("bom.lxu")));
    // The linked file outside the user's folder was neither listed nor converted.
    EXPECT_EQ(readBytes(outside.path() + QStringLiteral("/far.lxu")), "\"1<;>M<;>a<;>b<;><;>\"\r\n");
}

TEST(UnitListing, WithoutConversionNothingIsWritten) {
    ManagerEnv env;
    RecordedReports reports;
    const QByteArray old = "\"1<;>M<;>a<;>b<;><;>\"\r\n";
    env.unit("old.lxu", old);
    const UnitListing listing = Files_UnitsGetAll(env.userDir, false);
    ASSERT_EQ(listing.Items.size(), 1);
    EXPECT_FALSE(listing.Items[0].Converted);
    EXPECT_EQ(readBytes(env.path(QStringLiteral("old.lxu"))), old);
}

TEST(UnitListing, ColumnsSortAsShownText) {
    ManagerEnv env;
    RecordedReports reports;
    env.unit("a.lxu", unitBytes("02.01.2010", 10, "00.00.0000"));
    env.unit("B.lxu", unitBytes("01.12.2009", 9, "00.00.0000"));
    env.unit("c.lxu", unitBytes("03.06.2001", 100, "00.00.0000"));
    QList<UnitListItem> items = Files_UnitsGetAll(env.userDir, false).Items;
    EXPECT_EQ(names(items), (QStringList{"a", "B", "c"})); // by name, ignoring case

    Files_SortUnitList(items, 4, 0);
    EXPECT_EQ(names(items), (QStringList{"a", "c", "B"})); // "10" < "100" < "9"
    Files_SortUnitList(items, 2, 0);
    EXPECT_EQ(names(items), (QStringList{"B", "a", "c"})); // the day first
    Files_SortUnitList(items, 2, 2);                        // American: month first
    EXPECT_EQ(names(items), (QStringList{"a", "B", "c"})); // "1/2/2010" < "12/1/2009" < "6/3/2001"
    EXPECT_EQ(UnitListItem_Text(items[0], 2, 2), "1/2/2010");
}

// A unit never tested reads "never" (text 2140) in its last-test column, in every time
// format, and the units never tested stay together after the dated ones in either
// direction of the alphabet of the pack's word; a damaged header keeps its blank first.
TEST(UnitListing, NeverTestedUnitsReadNeverAndSortAfterTheDates) {
    ManagerEnv env;
    RecordedReports reports;
    env.unit("a.lxu", unitBytes("02.01.2010", 1, "00.00.0000"));
    env.unit("b.lxu", unitBytes("01.12.2009", 1, "24.12.2007"));
    env.unit("c.lxu", unitBytes("03.06.2001", 1, "00.00.0000"));
    env.unit("d.lxu", unitBytes("00.00.0000", 1, "16.11.2005"));
    env.unit("e.lxu", "\"v1.00\"\r\n\"i0;16.11\"\r\n");
    QList<UnitListItem> items = Files_UnitsGetAll(env.userDir, false, {}, false).Items;
    ASSERT_EQ(names(items), (QStringList{"a", "b", "c", "d", "e"}));
    for (int format : {0, 1, 2}) {
        EXPECT_EQ(UnitListItem_Text(items[0], 3, format), T(2140)) << format;
        EXPECT_EQ(UnitListItem_Text(items[3], 2, format), T(2140)) << format;
        EXPECT_EQ(UnitListItem_Text(items[4], 3, format), "") << format;
    }
    EXPECT_EQ(UnitListItem_Text(items[1], 3, 1), "24/12/2007");

    for (const QString &never : {QStringLiteral("0 never"), QStringLiteral("zz never")}) {
        LangTexts texts = LangTexts_Current();
        texts.Texts[2140] = never;
        LangTexts_Set(texts);
        Files_SortUnitList(items, 3, 0);
        EXPECT_EQ(names(items), (QStringList{"e", "d", "b", "a", "c"})) << qPrintable(never);
        Files_SortUnitList(items, 2, 0);
        EXPECT_EQ(names(items), (QStringList{"e", "b", "a", "c", "d"})) << qPrintable(never);
        Files_SortUnitList(items, 1, 0);
    }
}
