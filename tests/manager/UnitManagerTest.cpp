// The unit manager as a decision object: its controls in every mode, the action button
// of every mode, saving under a name, the only-unknown-words choice and the too-new unit.

#include "ManagerTestSupport.h"
#include "support/FileSizeLimit.h"

#include "shared/files/Paths.h"
#include "trainer/manager/ManagerPaths.h"
#include "trainer/units/UnitStore.h"

#include <gtest/gtest.h>


using namespace managertest;

namespace {

int itemIndex(const UnitManager &m, const QString &name) {
    for (int i = 0; i < m.items().size(); ++i)
        if (m.items()[i].Name == name)
            return i;
    return -1;
}

// A user tree: two units in the user's folder (one with a file of unknown words), a
// sub-folder with one unit, and a unit saved by a newer version.
class Manager : public ::testing::Test {
protected:
    void SetUp() override {
        env.unit("Verbs.lxu", unitBytes("16.11.2005", 1, "24.12.2007", "Irregular verbs", "Learn them#all"));
        env.unit("Verbs.lx1", unitBytes("24.12.2007", 1, "00.00.0000", "unknown"));
        env.unit("Nouns.lxu", unitBytes("01.02.2003", 1, "00.00.0000"));
        env.unit("English/Travel.lxu", unitBytes("03.04.2005", 1, "00.00.0000", "On the road"));
        env.unit("Future.lxu", unitBytes("03.04.2030", 1, "00.00.0000", "", "", "1.01"));
    }

    UnitManager make(int mode) { return UnitManager(env.context(mode), port); }

    ManagerEnv env;
    RecordingPort port;
    RecordedMessages messages;
    RecordedReports reports;
};

} // namespace

TEST_F(Manager, ControlsOfEachModeAfterOpening) {
    struct Case {
        int mode;
        int actionText;
        bool nameEditable, propertiesReadOnly, tendencyVisible, onlyUnknownVisible;
    } cases[] = {
        {LoadModeSave, 560, true, false, true, false},
        {LoadModeEditor, 552, false, true, false, false},
        {LoadModeTestList, 552, false, true, false, true},
        {LoadModeLearning, 552, false, true, false, true},
    };
    env.editor.Info.Description = QStringLiteral("my description");
    env.editor.Info.Intro = QStringLiteral("line 1\nline 2");
    for (const Case &c : cases) {
        UnitManager m = make(c.mode);
        m.open();
        const ManagerControls &k = m.controls();
        EXPECT_EQ(k.ActionTextNo, c.actionText) << c.mode;
        EXPECT_EQ(k.FileNameEditable, c.nameEditable) << c.mode;
        EXPECT_EQ(k.PropertiesReadOnly, c.propertiesReadOnly) << c.mode;
        EXPECT_EQ(k.TendencyVisible, c.tendencyVisible) << c.mode;
        EXPECT_EQ(k.OnlyUnknownVisible, c.onlyUnknownVisible) << c.mode;
        EXPECT_FALSE(k.ActionEnabled) << c.mode;
        EXPECT_FALSE(k.OnlyUnknownEnabled) << c.mode;
        EXPECT_EQ(k.FileName, "") << c.mode;
        EXPECT_EQ(m.selectedNode(), 0) << c.mode;
        EXPECT_EQ(m.items().size(), 3) << c.mode; // Future, Nouns, Verbs of the user's folder
        if (c.mode == LoadModeSave) {
            EXPECT_EQ(k.Description, "my description");
            EXPECT_EQ(k.Intro, "line 1\nline 2");
            EXPECT_TRUE(k.TendencyChecked);
            EXPECT_FALSE(k.TendencyEnabled);
        } else {
            EXPECT_EQ(k.Description, "") << c.mode;
        }
    }
    // The tree is built and listed with the status texts shown meanwhile.
    EXPECT_TRUE(port.statuses.contains(571));
}

TEST_F(Manager, ToolbarFollowsTheFocusedPaneAndTheRootIsNoTarget) {
    UnitManager m = make(LoadModeEditor);
    m.open();

    m.treeFocused(); // the root is selected
    const auto &b = m.controls().Button;
    EXPECT_FALSE(b[ButtonUpperDir]);
    EXPECT_FALSE(b[ButtonDelete]);
    EXPECT_FALSE(b[ButtonRename]);
    EXPECT_TRUE(b[ButtonNewFolder]);
    EXPECT_FALSE(b[ButtonCut]);
    EXPECT_FALSE(b[ButtonCopy]);
    EXPECT_FALSE(b[ButtonPaste]);
    EXPECT_FALSE(b[ButtonRecords]);
    EXPECT_EQ(m.target().kind, ManagerTarget::Kind::None);

    m.listFocused();
    EXPECT_TRUE(m.controls().Button[ButtonCut]);
    EXPECT_TRUE(m.controls().Button[ButtonCopy]);
    EXPECT_TRUE(m.controls().Button[ButtonDelete]);
    EXPECT_TRUE(m.controls().Button[ButtonRecords]);
    EXPECT_TRUE(m.controls().ActionEnabled);
    EXPECT_EQ(m.target().kind, ManagerTarget::Kind::Unit);
    EXPECT_EQ(m.target().unitPath, m.items()[m.selectedItem()].Path);

    const int english = m.tree().indexOf(QStringLiteral("bob\\English"));
    m.nodeClicked(english);
    EXPECT_EQ(m.controls().FileName, "");
    EXPECT_FALSE(m.controls().ActionEnabled);
    EXPECT_TRUE(m.controls().Button[ButtonUpperDir]);
    EXPECT_TRUE(m.controls().Button[ButtonDelete]);
    EXPECT_FALSE(m.controls().Button[ButtonCut]);
    EXPECT_EQ(m.target().kind, ManagerTarget::Kind::Folder);
    EXPECT_EQ(m.target().nodePath, "bob\\English");
    ASSERT_EQ(m.items().size(), 1);
    EXPECT_EQ(m.itemText(0, 1), "Travel");

    m.setFileClipboard(QStringLiteral("bob\\Verbs.lxu"), 1);
    m.treeFocused();
    EXPECT_TRUE(m.controls().Button[ButtonPaste]);

    m.gotoUpperDir();
    EXPECT_EQ(m.selectedNode(), 0);
    EXPECT_EQ(m.items().size(), 3);
}

TEST_F(Manager, PropertiesOfTheClickedUnit) {
    UnitManager m = make(LoadModeEditor);
    m.open();
    m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
    EXPECT_EQ(m.controls().FileName, "Verbs");
    EXPECT_EQ(m.controls().Description, "Irregular verbs");
    EXPECT_EQ(m.controls().Intro, "Learn them\nall"); // "#" shown as a line break
    m.itemClicked(itemIndex(m, QStringLiteral("Nouns")));
    EXPECT_EQ(m.controls().Description, T(572));
    EXPECT_EQ(m.controls().Intro, T(573));
    m.treeFocused();
    EXPECT_EQ(m.controls().Description, "");
    EXPECT_EQ(m.controls().Intro, "");
    // The list taking the focus names its selected unit, and that unit's properties show.
    m.listFocused();
    EXPECT_EQ(m.controls().FileName, m.items()[m.selectedItem()].Name);
    EXPECT_FALSE(m.controls().Description.isEmpty());
}

TEST_F(Manager, EditorModeLoadsTheChosenUnitIntoTheEditor) {
    UnitManager m = make(LoadModeEditor);
    m.open();
    m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
    EXPECT_TRUE(m.action());
    m.close();
    EXPECT_EQ(env.editor.FileName, "bob\\Verbs.lxu");
    EXPECT_EQ(env.editor.Info.Description, "Irregular verbs");
    EXPECT_EQ(env.editor.Info.Intro, "Learn them\nall");
    EXPECT_EQ(env.editor.Info.Created, "16.11.2005");
    EXPECT_FALSE(env.editor.Modified);
    EXPECT_EQ(port.calls, (QStringList{"editor_New", "editor_ShowUnit", "editor_ShowFileName"}));
    EXPECT_EQ(port.shown[0].Foreign, "house");
    EXPECT_EQ(port.recent, QStringList{"bob\\Verbs.lxu"});
    EXPECT_TRUE(port.statuses.contains(564));
}

TEST_F(Manager, TooNewUnitStaysOutOfEditorRecentFilesAndLearningChoice) {
    env.editor.FileName = QStringLiteral("bob\\Nouns.lxu");
    {
        UnitManager m = make(LoadModeEditor);
        m.open();
        m.itemClicked(itemIndex(m, QStringLiteral("Future")));
        EXPECT_TRUE(m.action());
    }
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, T(565));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(port.calls, QStringList{"editor_Close"});
    EXPECT_NE(env.editor.FileName, "bob\\Future.lxu");
    EXPECT_TRUE(port.recent.isEmpty());

    env.study.Learn = LearnUnit{env.path(QStringLiteral("Nouns.lxu")), false};
    UnitManager learn = make(LoadModeLearning);
    learn.open();
    learn.itemClicked(itemIndex(learn, QStringLiteral("Future")));
    EXPECT_TRUE(learn.action());
    EXPECT_EQ(env.study.Learn.Path, env.path(QStringLiteral("Nouns.lxu")));
    EXPECT_EQ(env.study.Unit.FileName, "");
    EXPECT_EQ(messages.messages.size(), 2);
}

TEST_F(Manager, MissingUnitLeavesTheEditorAsItWas) {
    env.editor.FileName = QStringLiteral("bob\\Nouns.lxu");
    EXPECT_FALSE(Files_LoadUnitForEditor(env.path(QStringLiteral("gone.lxu")), env.context(LoadModeEditor).Opening, port));
    EXPECT_EQ(env.editor.FileName, "bob\\Nouns.lxu");
    EXPECT_TRUE(port.calls.isEmpty());
    EXPECT_TRUE(port.recent.isEmpty());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(messages.messages[0].text.startsWith(QStringLiteral("The following file could not be found:\n")));
}

TEST_F(Manager, OnlyUnknownChoiceEnabledExactlyWhenTheLx1Exists) {
    for (int mode : {int(LoadModeTestList), int(LoadModeLearning)}) {
        UnitManager m = make(mode);
        m.open();
        m.onlyUnknownToggled(true); // nothing chosen yet: refused
        EXPECT_FALSE(m.controls().OnlyUnknownChecked);
        m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
        EXPECT_TRUE(m.controls().OnlyUnknownEnabled);
        m.onlyUnknownToggled(true);
        EXPECT_TRUE(m.controls().OnlyUnknownChecked);
        m.itemClicked(itemIndex(m, QStringLiteral("Verbs"))); // the check mark is kept
        EXPECT_TRUE(m.controls().OnlyUnknownChecked);
        m.itemClicked(itemIndex(m, QStringLiteral("Nouns")));
        EXPECT_FALSE(m.controls().OnlyUnknownEnabled);
        EXPECT_FALSE(m.controls().OnlyUnknownChecked);
        m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
        m.onlyUnknownToggled(true);
        m.treeFocused(); // choosing a folder disables it
        EXPECT_FALSE(m.controls().OnlyUnknownEnabled);
        EXPECT_FALSE(m.controls().OnlyUnknownChecked);
    }
    // The editor has no such choice.
    UnitManager editor = make(LoadModeEditor);
    editor.open();
    editor.itemClicked(itemIndex(editor, QStringLiteral("Verbs")));
    EXPECT_FALSE(editor.controls().OnlyUnknownEnabled);
}

TEST_F(Manager, TestListTakesEachAddedUnitAndTheLx1WhenChosen) {
    const QString verbs = env.path(QStringLiteral("Verbs.lxu"));
    for (bool onlyUnknown : {false, false, true}) {
        UnitManager m = make(LoadModeTestList);
        m.open();
        m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
        m.onlyUnknownToggled(onlyUnknown);
        EXPECT_TRUE(m.action());
    }
    ASSERT_EQ(env.study.TestUnits.size(), 3);
    EXPECT_EQ(env.study.TestUnits[0].Path, verbs);
    EXPECT_FALSE(env.study.TestUnits[0].OnlyUnknown);
    EXPECT_EQ(env.study.TestUnits[1].Path, verbs);
    EXPECT_EQ(env.study.TestUnits[2].Path, env.path(QStringLiteral("Verbs.lx1")));
    EXPECT_TRUE(env.study.TestUnits[2].OnlyUnknown);
    EXPECT_TRUE(port.calls.isEmpty()); // nothing is loaded for the list
}

TEST_F(Manager, LearningTakesTheUnitOrItsUnknownWords) {
    for (bool onlyUnknown : {false, true}) {
        UnitManager m = make(LoadModeLearning);
        m.open();
        m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
        m.onlyUnknownToggled(onlyUnknown);
        EXPECT_TRUE(m.action());
        const QString expected = env.path(onlyUnknown ? QStringLiteral("Verbs.lx1") : QStringLiteral("Verbs.lxu"));
        EXPECT_EQ(env.study.Learn.Path, expected);
        EXPECT_EQ(env.study.Learn.OnlyUnknown, onlyUnknown);
        EXPECT_EQ(env.study.Unit.FileName, Path_RelativeToDataRoot(expected, env.dataRoot));
        EXPECT_EQ(env.study.Unit.Info.Description, onlyUnknown ? "unknown" : "Irregular verbs");
    }
    EXPECT_EQ(port.calls, (QStringList{"study_TakeUnit", "study_TakeUnit"}));
    EXPECT_TRUE(env.editor.FileName.isEmpty());
}

TEST_F(Manager, SavingUnderANameWithThePropertiesOfTheBoxes) {
    port.editorTable = DataBase_New();
    port.editorTable[0].Foreign = QStringLiteral("tree");
    port.editorTable[0].Native = QStringLiteral("Baum");
    env.editor.Info = UnitInfo{QStringLiteral("old"), QString(), QStringLiteral("01.01.2020"), QStringLiteral("00.00.0000")};
    env.editor.Modified = true;

    UnitManager m = make(LoadModeSave);
    m.open();
    m.nodeClicked(m.tree().indexOf(QStringLiteral("bob\\English")));
    m.propertiesEdited(QStringLiteral("Trees"), QStringLiteral("two\nlines"));
    m.treeFocused(); // a folder click empties the name box, not the property boxes
    EXPECT_EQ(m.controls().Description, "Trees");
    m.fileNameEdited(QStringLiteral("Forest.lxu"));
    EXPECT_TRUE(m.controls().ActionEnabled);
    EXPECT_FALSE(m.controls().TendencyEnabled); // a new name
    EXPECT_TRUE(m.controls().TendencyChecked);
    EXPECT_TRUE(m.action());
    m.close();

    const QString path = env.path(QStringLiteral("English/Forest.lxu"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lxu")));
    const UnitLoadResult saved = UnitStore_Load(path);
    ASSERT_EQ(saved.status, UnitLoadStatus::Ok);
    EXPECT_EQ(saved.table[0].Foreign, "tree");
    EXPECT_EQ(saved.info.Description, "Trees");
    EXPECT_EQ(saved.info.Intro, "two\nlines");
    EXPECT_EQ(saved.info.Created, "01.01.2020");
    EXPECT_EQ(env.editor.FileName, "bob\\English\\Forest.lxu");
    EXPECT_EQ(env.editor.Info.Description, "Trees");
    EXPECT_FALSE(env.editor.Modified);
    EXPECT_EQ(port.recent, QStringList{"bob\\English\\Forest.lxu"});
    EXPECT_TRUE(port.renewed.isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty()); // nothing to replace, nothing asked
    EXPECT_TRUE(port.calls.contains(QStringLiteral("editor_ShowFileName")));
}

TEST_F(Manager, RefusedNamesKeepTheDialogOpenAndWriteNothing) {
    for (const char *name : {"a:b", "why?", ".lxu", "..", "  "}) {
        UnitManager m = make(LoadModeSave);
        m.open();
        m.fileNameEdited(QString::fromLatin1(name));
        EXPECT_FALSE(m.action()) << name;
    }
    EXPECT_EQ(messages.messages.size(), 5);
    for (const Message &msg : messages.messages) {
        EXPECT_EQ(msg.text, T(12));
        EXPECT_EQ(msg.icon, MessageIcon::Error);
    }
    EXPECT_EQ(port.calls.count(QStringLiteral("focus_FileName")), 5);
    EXPECT_EQ(QDir(env.userDir).entryList(QDir::Files).size(), 4); // the fixture's files alone
}

TEST_F(Manager, ReplacingAUnitWithTheRecordsCheckBox) {
    const QString verbs = env.path(QStringLiteral("Verbs.lxu"));
    const QString lx1 = env.path(QStringLiteral("Verbs.lx1"));
    struct Case {
        bool renew;
        MessageAnswer replace;
    } cases[] = {{true, MessageAnswer::Yes}, {false, MessageAnswer::Yes}, {true, MessageAnswer::No}};
    for (const Case &c : cases) {
        SetUp(); // the fixture's files again
        port = RecordingPort();
        messages.messages.clear();
        messages.answers = {c.replace};
        const QByteArray before = readBytes(verbs);
        env.editor = EditorState{};
        env.editor.Info = UnitInfo{QStringLiteral("d"), QString(), QStringLiteral("01.01.2020"), QStringLiteral("02.02.2022")};
        env.editor.Modified = true;

        UnitManager m = make(LoadModeSave);
        m.open();
        m.fileNameEdited(QStringLiteral("verbs")); // another file on this file system
        EXPECT_FALSE(m.controls().TendencyEnabled);
        m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
        EXPECT_EQ(m.controls().FileName, "Verbs");
        EXPECT_TRUE(m.controls().TendencyEnabled);
        EXPECT_TRUE(m.controls().TendencyChecked);
        m.tendencyToggled(c.renew);
        // Declining to replace the unit keeps the dialog open, back at the name.
        EXPECT_EQ(m.action(), c.replace == MessageAnswer::Yes);
        EXPECT_EQ(port.calls.contains(QStringLiteral("select_FileName")), c.replace == MessageAnswer::No);

        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].text, T(561) + QStringLiteral(" \"Verbs.lxu\" ") + T(562));
        EXPECT_EQ(messages.messages[0].buttons, MessageButtons::YesNoDefaultNo); // Enter keeps the file
        EXPECT_EQ(port.recent, QStringList{"bob\\Verbs.lxu"}); // also when declined
        if (c.replace == MessageAnswer::No) {
            EXPECT_EQ(readBytes(verbs), before);
            EXPECT_TRUE(QFile::exists(lx1));
            EXPECT_TRUE(env.editor.Modified);
            EXPECT_EQ(env.editor.FileName, "");
            EXPECT_TRUE(port.renewed.isEmpty());
            continue;
        }
        const UnitLoadResult saved = UnitStore_Load(verbs);
        ASSERT_EQ(saved.status, UnitLoadStatus::Ok);
        EXPECT_FALSE(env.editor.Modified);
        EXPECT_EQ(env.editor.FileName, "bob\\Verbs.lxu");
        if (c.renew) {
            EXPECT_EQ(saved.info.Created, "05.03.2024");
            EXPECT_EQ(saved.info.LastTest, "00.00.0000");
            EXPECT_EQ(port.renewed, (QStringList{"bob\\Verbs.lxu", "bob\\Verbs.lx1"}));
            EXPECT_FALSE(QFile::exists(lx1)); // it held the words of the replaced unit
        } else {
            EXPECT_EQ(saved.info.Created, "01.01.2020");
            EXPECT_EQ(saved.info.LastTest, "02.02.2022");
            EXPECT_TRUE(port.renewed.isEmpty());
            EXPECT_TRUE(QFile::exists(lx1));
        }
    }
}

TEST_F(Manager, FailedSaveKeepsOldFileRecordsAndModified) {
    const QString verbs = env.path(QStringLiteral("Verbs.lxu"));
    const QByteArray before = readBytes(verbs);
    // Larger than the file buffer, so that the short write shows at once.
    port.editorTable = VocTable(100, MainVoc_Empty());
    for (MainVoc &row : port.editorTable)
        row.Foreign = QString(400, u'x');
    env.editor.Modified = true;
    env.editor.FileName = QStringLiteral("bob\\Nouns.lxu");

    UnitManager m = make(LoadModeSave);
    m.open();
    m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
    bool closes = true;
    {
        FileSizeLimit limit(100);
        closes = m.action();
    }
    EXPECT_FALSE(closes);
    EXPECT_EQ(readBytes(verbs), before);
    EXPECT_TRUE(QFile::exists(env.path(QStringLiteral("Verbs.lx1"))));
    EXPECT_TRUE(port.renewed.isEmpty());
    EXPECT_TRUE(port.recent.isEmpty());
    EXPECT_TRUE(env.editor.Modified);
    EXPECT_EQ(env.editor.FileName, "bob\\Nouns.lxu");
    ASSERT_EQ(reports.records.size(), 1);
    EXPECT_TRUE(reports.records[0].contains(QStringLiteral("frmFileHandler.Files_SaveUnit()")));
}

TEST_F(Manager, SavesOutsideTheUsersFolderAreRefused) {
    QTemporaryDir outside;
    QFile::link(outside.path(), env.path(QStringLiteral("linkOut")));
    const UnitOpeningContext context = env.context(LoadModeSave).Opening;
    for (const QString &path : {env.path(QStringLiteral("linkOut/x.lxu")), env.path(QStringLiteral("../eve.lxu")),
                                env.dataRoot + QStringLiteral("/x.lxu"), outside.path() + QStringLiteral("/y.lxu")})
        EXPECT_EQ(Files_SaveUnit(path, true, 0, context, port), UnitSaveOutcome::Refused) << qPrintable(path);
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("../eve.lxu"))));
    EXPECT_FALSE(QFile::exists(env.dataRoot + QStringLiteral("/x.lxu")));
    EXPECT_EQ(reports.records.size(), 4);
}

TEST_F(Manager, SaveInPlaceAsksAboutTheRecordsWithMode2) {
    const QString nouns = env.path(QStringLiteral("Nouns.lxu"));
    env.editor.Info = UnitInfo{QStringLiteral("n"), QString(), QStringLiteral("01.02.2003"), QStringLiteral("04.04.2004")};
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        messages.messages.clear();
        messages.answers = {answer};
        port.renewed.clear();
        EXPECT_EQ(Files_SaveUnit(nouns, false, 2, env.context(LoadModeSave).Opening, port), UnitSaveOutcome::Saved);
        ASSERT_EQ(messages.messages.size(), 1); // no overwrite question, only the records
        EXPECT_EQ(messages.messages[0].text, T(563));
        EXPECT_EQ(messages.messages[0].buttons, MessageButtons::YesNoDefaultNo); // Enter keeps the records
        EXPECT_EQ(port.renewed.isEmpty(), answer == MessageAnswer::No);
    }
    EXPECT_EQ(env.editor.Info.Created, "05.03.2024");
}

// The list's sort column is the clicked one until the next folder is listed, which comes
// in the order of the names.
TEST_F(Manager, SortColumnIsTheNameAgainAfterAFolderChange) {
    env.unit("English/Idioms.lxu", unitBytes("01.01.2001", 3, "00.00.0000"));
    UnitManager m = make(LoadModeEditor);
    m.open();
    EXPECT_EQ(m.sortColumn(), 1);
    m.sortByColumn(2);
    EXPECT_EQ(m.sortColumn(), 2);
    EXPECT_EQ(m.items().first().Name, QStringLiteral("Nouns")); // created 2003
    m.nodeClicked(m.tree().Nodes[m.selectedNode()].Children.first());
    EXPECT_EQ(m.sortColumn(), 1);
    ASSERT_EQ(m.items().size(), 2);
    EXPECT_EQ(m.items()[0].Name, QStringLiteral("Idioms"));
    EXPECT_EQ(m.items()[1].Name, QStringLiteral("Travel"));
}

TEST_F(Manager, DetailsAreaRememberedForTheNextOpening) {
    {
        UnitManager m = make(LoadModeEditor);
        m.open();
        EXPECT_EQ(m.controls().HeightTwips, 4485);
        EXPECT_EQ(m.controls().DetailsTextNo, 554);
        m.toggleDetails();
        EXPECT_EQ(m.controls().HeightTwips, 6270);
        EXPECT_EQ(m.controls().DetailsTextNo, 555);
        m.close();
    }
    EXPECT_TRUE(env.details);
    UnitManager again = make(LoadModeTestList);
    again.open();
    EXPECT_TRUE(again.controls().DetailsShown);
    EXPECT_EQ(again.controls().HeightTwips, 6270);
}

TEST_F(Manager, RecordsButtonShowsTheSelectedUnitsRecords) {
    UnitManager m = make(LoadModeEditor);
    m.open();
    m.treeFocused();
    m.showRecords(); // unavailable while the tree has the focus
    EXPECT_TRUE(port.recordsShown.isEmpty());
    m.itemClicked(itemIndex(m, QStringLiteral("Verbs")));
    m.showRecords();
    EXPECT_EQ(port.recordsShown, QStringList{env.path(QStringLiteral("Verbs.lxu"))});
}

TEST_F(Manager, ImportLoadTakesDescriptionAndIntroAsANewUnit) {
    env.editor.FileName = QStringLiteral("bob\\Nouns.lxu");
    VocTable table;
    EXPECT_EQ(Files_LoadUnitToArray(env.path(QStringLiteral("Verbs.lxu")), LoadModeImport,
                                    env.context(LoadModeImport).Opening, port, table),
              UnitLoadStatus::Ok);
    EXPECT_EQ(env.editor.FileName, "bob\\Nouns.lxu");
    EXPECT_EQ(env.editor.Info.Description, "Irregular verbs");
    EXPECT_EQ(env.editor.Info.Created, "05.03.2024");
    EXPECT_EQ(env.editor.Info.LastTest, "00.00.0000");
    EXPECT_EQ(table[0].Foreign, "house");
}

// The editor and the study read only the user's own units: a link in the user's folder
// that leads out of it, or another learner's unit, is refused and told; an import reads
// units from anywhere.
TEST_F(Manager, OnlyAnImportReadsAUnitOutsideTheUsersFolder) {
    installNumberedTexts(2019);
    const QString outside = env.base.filePath(QStringLiteral("outside.lxu"));
    writeBytes(outside, unitBytes("01.02.2003", 1, "00.00.0000", "not bob's"));
    const QString alice = env.dataRoot + QStringLiteral("/alice/Words.lxu");
    writeBytes(alice, unitBytes("01.02.2003", 1, "00.00.0000", "alice's"));
    const QString link = env.path(QStringLiteral("Link.lxu"));
    ASSERT_TRUE(QFile::link(outside, link));
    struct Case {
        QString path;
        int mode;
        bool read;
    };
    const Case cases[] = {
        {link, LoadModeEditor, false},   {link, LoadModeTestList, false}, {link, LoadModeLearning, false},
        {alice, LoadModeTestList, false}, {link, LoadModeImport, true},    {env.path("Verbs.lxu"), LoadModeTestList, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " mode " + std::to_string(c.mode));
        messages.messages.clear();
        VocTable table;
        const UnitLoadStatus status =
            Files_LoadUnitToArray(c.path, c.mode, env.context(c.mode).Opening, port, table);
        EXPECT_EQ(status == UnitLoadStatus::Ok, c.read);
        if (!c.read) {
            EXPECT_TRUE(table.isEmpty());
            ASSERT_EQ(messages.texts().size(), 1);
            EXPECT_EQ(messages.texts()[0], T(2001) + u'\n' + c.path);
        }
    }
    EXPECT_TRUE(reports.records.isEmpty());
    EXPECT_EQ(env.study.Unit.FileName, "bob\\Verbs.lxu");
}

// A listed unit whose name itself ends in ".lxu" (saved as "Notes.lxu.lxu") is the unit
// that opening, the test list and learning take, and the one whose properties show; the
// unit "Notes.lxu" beside it is a different one.
TEST_F(Manager, ListedUnitNamedWithTheExtensionIsTakenAsListed) {
    env.unit("Notes.lxu.lxu", unitBytes("01.01.2020", 1, "00.00.0000", "double"));
    env.unit("Notes.lxu", unitBytes("02.02.2020", 1, "00.00.0000", "single"));
    const QString doubled = env.path(QStringLiteral("Notes.lxu.lxu"));

    UnitManager editor = make(LoadModeEditor);
    editor.open();
    editor.itemClicked(itemIndex(editor, QStringLiteral("Notes.lxu")));
    EXPECT_EQ(editor.chosenPath(), doubled);
    EXPECT_EQ(editor.controls().Description, "double");
    EXPECT_TRUE(editor.action());
    EXPECT_EQ(env.editor.FileName, "bob\\Notes.lxu.lxu");
    EXPECT_EQ(env.editor.Info.Description, "double");

    UnitManager test = make(LoadModeTestList);
    test.open();
    test.itemClicked(itemIndex(test, QStringLiteral("Notes.lxu")));
    EXPECT_TRUE(test.action());
    EXPECT_EQ(env.study.TestUnits.last().Path, doubled);

    UnitManager learning = make(LoadModeLearning);
    learning.open();
    learning.itemClicked(itemIndex(learning, QStringLiteral("Notes.lxu")));
    EXPECT_TRUE(learning.action());
    EXPECT_EQ(env.study.Learn.Path, doubled);
}
