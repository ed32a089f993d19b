// Unit files to and from folders outside the learners' data: the import of a unit from
// anywhere into the editor, and the export that is refused inside the data root.
#include "ExchangeTestUnits.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"

#include "trainer/exchange/UnitFileExchange.h"
#include "trainer/manager/ManagerPaths.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EditorPort : public UnitOpeningPort {
public:
    void editor_New() override { ++news; }
    void editor_ShowUnit(const VocTable &table) override { shown = table; }
    void recentFiles_Add(const QString &storedPath) override { recent.append(storedPath); }
    int news = 0;
    VocTable shown;
    QStringList recent;
};

class UnitFileExchange : public ::testing::Test {
protected:
    void SetUp() override {
        dataRoot = base.filePath(QStringLiteral("Lexitor"));
        outside = base.filePath(QStringLiteral("handouts"));
        ASSERT_TRUE(QDir().mkpath(Manager_UserDir(dataRoot, QStringLiteral("anna")) + QStringLiteral("/English")));
        ASSERT_TRUE(QDir().mkpath(outside));
        editor.FileName = QStringLiteral("anna\\mine.lxu");
        editor.Info.Description = QStringLiteral("mine");
        editor.Modified = true;
        context.DataRoot = dataRoot;
        context.UserName = QStringLiteral("anna");
        context.Editor = &editor;
        context.Today = [] { return QDate(2026, 12, 24); };
        info.Description = QStringLiteral("For the class");
        info.Intro = QStringLiteral("line 1\nline 2");
        info.Created = QStringLiteral("01.02.2020");
        info.LastTest = QStringLiteral("03.04.2021");
    }
    ExchangeResult exportTo(const QString &folder, const QString &name = QStringLiteral("words")) {
        return Export_BeginProcess(folder, name, testUnitWithGap(), info, dataRoot, [&](const QString &path) {
            asked.append(path);
            return replace;
        });
    }
    QTemporaryDir base;
    QString dataRoot;
    QString outside;
    EditorState editor;
    UnitOpeningContext context;
    UnitInfo info;
    EditorPort port;
    QStringList asked;
    bool replace = true;
    RecordedMessages messages;
    RecordedReports reports;
};

TEST_F(UnitFileExchange, UnitFromAnyFolderBecomesTheEditorsNewUnsavedUnit) {
    ASSERT_EQ(exportTo(outside).Outcome, ExchangeOutcome::Written);
    ASSERT_TRUE(Import_BeginProcess(outside, QStringLiteral("words.lxu"), context, port));
    EXPECT_EQ(port.news, 1);
    ASSERT_GE(port.shown.size(), 1);
    EXPECT_EQ(port.shown[0].Foreign, QStringLiteral("house"));
    EXPECT_EQ(UnitStore_CountEntries(port.shown), 3);
    EXPECT_TRUE(editor.FileName.isEmpty());
    EXPECT_FALSE(editor.Modified);
    EXPECT_EQ(editor.Info.Description, QStringLiteral("For the class"));
    EXPECT_EQ(editor.Info.Intro, QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(editor.Info.Created, QStringLiteral("24.12.2026"));
    EXPECT_EQ(editor.Info.LastTest, QStringLiteral("00.00.0000"));
}

TEST_F(UnitFileExchange, UnitThatCannotBeReadLeavesTheEditorAsItWas) {
    writeBytes(outside + QStringLiteral("/newer.lxu"), "\"v9.00\"\r\n");
    EXPECT_FALSE(Import_BeginProcess(outside, QStringLiteral("newer"), context, port));
    EXPECT_FALSE(Import_BeginProcess(outside, QStringLiteral("missing"), context, port));
    EXPECT_EQ(port.news, 0);
    EXPECT_EQ(editor.FileName, QStringLiteral("anna\\mine.lxu"));
    EXPECT_TRUE(editor.Modified);
    EXPECT_EQ(messages.messages.size(), 2);
}

TEST_F(UnitFileExchange, UnitHandedInFromOutsideOpensAsTheLearnersOwnOnlyInsideHerFolder) {
    const QString userDir = Manager_UserDir(dataRoot, QStringLiteral("anna"));
    ASSERT_EQ(exportTo(outside).Outcome, ExchangeOutcome::Written);
    ASSERT_TRUE(QFile::copy(outside + QStringLiteral("/words.lxu"), userDir + QStringLiteral("/English/words.lxu")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/words.lxu"), userDir + QStringLiteral("/English/link.lxu")));
    struct Case {
        QString path;
        QString fileName; // the editor's file name afterwards: empty for an import
    };
    const Case cases[] = {
        {userDir + QStringLiteral("/English/words.lxu"), QStringLiteral("anna\\English\\words.lxu")},
        {outside + QStringLiteral("/words.lxu"), QString()},
        {userDir + QStringLiteral("/English/link.lxu"), QString()},
    };
    for (const Case &c : cases) {
        port.recent.clear();
        ASSERT_TRUE(Exchange_OpenUnitFile(c.path, context, port)) << c.path.toStdString();
        EXPECT_EQ(port.shown[0].Foreign, QStringLiteral("house"));
        EXPECT_EQ(editor.FileName, c.fileName) << c.path.toStdString();
        EXPECT_EQ(port.recent, c.fileName.isEmpty() ? QStringList() : QStringList{c.fileName});
        EXPECT_FALSE(editor.Modified);
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(UnitFileExchange, ExportIsRefusedInsideTheDataRootAlsoThroughLinks) {
    const QString userDir = Manager_UserDir(dataRoot, QStringLiteral("anna"));
    ASSERT_TRUE(QFile::link(dataRoot, base.filePath(QStringLiteral("root-link"))));
    ASSERT_TRUE(QFile::link(userDir + QStringLiteral("/English"), outside + QStringLiteral("/english-link")));
    const QString refused[] = {
        dataRoot,
        dataRoot + u'/',
        userDir,
        userDir + QStringLiteral("/English"),
        base.filePath(QStringLiteral("root-link")),
        outside + QStringLiteral("/english-link"),
        outside + QStringLiteral("/../Lexitor/anna"),
    };
    for (const QString &folder : refused) {
        EXPECT_FALSE(Export_FolderAllowed(folder, dataRoot)) << folder.toStdString();
        EXPECT_EQ(exportTo(folder).Outcome, ExchangeOutcome::Refused) << folder.toStdString();
    }
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(QFile::exists(userDir + QStringLiteral("/English/words.lxu")));
    // Beside the data root and above it is not inside it.
    EXPECT_TRUE(Export_FolderAllowed(base.path(), dataRoot));
    EXPECT_TRUE(Export_FolderAllowed(base.filePath(QStringLiteral("Lexitor2")), dataRoot));
}

TEST_F(UnitFileExchange, ExportedFileIsNeverALinkIntoTheDataRoot) {
    const QString inside = Manager_UserDir(dataRoot, QStringLiteral("anna")) + QStringLiteral("/target.lxu");
    writeBytes(inside, "keep");
    ASSERT_TRUE(QFile::link(inside, outside + QStringLiteral("/words.lxu")));
    EXPECT_EQ(exportTo(outside).Outcome, ExchangeOutcome::Refused);
    EXPECT_EQ(readBytes(inside), "keep");
}

TEST_F(UnitFileExchange, ExportWritesTheUnitWithTheDialogsHeaderAndLeavesTheEditorAlone) {
    const ExchangeResult result = exportTo(outside, QStringLiteral("words.LXU"));
    ASSERT_EQ(result.Outcome, ExchangeOutcome::Written);
    EXPECT_EQ(result.Path, outside + QStringLiteral("/words.lxu"));
    const UnitLoadResult loaded = UnitStore_Load(result.Path);
    ASSERT_EQ(loaded.status, UnitLoadStatus::Ok);
    EXPECT_EQ(loaded.info.Description, QStringLiteral("For the class"));
    EXPECT_EQ(loaded.info.Created, QStringLiteral("01.02.2020"));
    EXPECT_EQ(UnitStore_CountEntries(loaded.table), 3);
    EXPECT_EQ(editor.FileName, QStringLiteral("anna\\mine.lxu"));
    EXPECT_TRUE(editor.Modified);
}

TEST_F(UnitFileExchange, ExportAsksBeforeReplacingAndRefusesInvalidNames) {
    writeBytes(outside + QStringLiteral("/words.lxu"), "old");
    replace = false;
    EXPECT_EQ(exportTo(outside).Outcome, ExchangeOutcome::Declined);
    EXPECT_EQ(asked, QStringList{outside + QStringLiteral("/words.lxu")});
    EXPECT_EQ(readBytes(outside + QStringLiteral("/words.lxu")), "old");

    for (const char *name : {"", ".lxu", "a/b", "..", "what?"})
        EXPECT_EQ(exportTo(outside, QString::fromLatin1(name)).Outcome, ExchangeOutcome::InvalidName) << name;

    EXPECT_EQ(exportTo(outside + QStringLiteral("/missing")).Outcome, ExchangeOutcome::Failed);
    EXPECT_EQ(reports.records.size(), 1);
}

} // namespace
