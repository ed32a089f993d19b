// The unit manager's file operations on disk: pasting a cut or copied unit, renaming and
// deleting units and folders, with the ".lx1" beside a unit and the learning records
// following the files; the same file through a linked folder; failures that leave
// everything as it was; and what follows a renamed or deleted unit outside the files.

#include "ManagerTestSupport.h"
#include "support/FileSizeLimit.h"

#include "trainer/manager/UnitFileOps.h"
#include "trainer/study/LearningRecords.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace managertest;

namespace {

enum class Op { CutPaste, CopyPaste, Rename, Delete };
enum class Dest { Free, UnitWithLx1, OrphanLx1 };

const char *opName(Op op) {
    switch (op) {
    case Op::CutPaste: return "CutPaste";
    case Op::CopyPaste: return "CopyPaste";
    case Op::Rename: return "Rename";
    case Op::Delete: return "Delete";
    }
    return "";
}
const char *destName(Dest d) {
    switch (d) {
    case Dest::Free: return "Free";
    case Dest::UnitWithLx1: return "UnitWithLx1";
    case Dest::OrphanLx1: return "OrphanLx1";
    }
    return "";
}

QList<RecordEntry> entries(int value) { return {RecordEntry{value, QStringLiteral("01.02.24 10:00")}}; }

// A user "bob" with his records loaded (and so written back by every change).
class FileOps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(records.load(env.userDir + QStringLiteral("/options"), env.dataRoot), RecordsLoadStatus::Ok);
        context = FileOpsContext{env.dataRoot, QStringLiteral("bob"), &records};
    }

    void addRecord(const QString &stored, int value) {
        records.records().addResult(stored, value, QStringLiteral("01.02.24 10:00"));
    }
    // The records as the file on disk holds them.
    LearningRecords onDisk() const {
        return LearningRecords::parse(readBytes(records.path()), [](const QString &) { return true; });
    }
    bool exists(const QString &relative) const { return QFileInfo::exists(env.path(relative)); }
    QByteArray bytes(const QString &relative) const { return readBytes(env.path(relative)); }

    ManagerEnv env;
    LearningRecordsStore records;
    FileOpsContext context;
    RecordedMessages messages;
    RecordedReports reports;
};

class FileOpsTable : public FileOps, public ::testing::WithParamInterface<std::tuple<Op, bool, Dest>> {};

// A unit A/Verbs (with or without its ".lx1") goes to B/Verbs (paste), to A/Nouns
// (rename), or away (delete), while the destination is free, holds a unit with its
// ".lx1", or only a left-over ".lx1". Each existing file has its own records.
TEST_P(FileOpsTable, FilesAndRecordsFollowTheUnit) {
    const auto [op, withLx1, dest] = GetParam();
    const QString source = QStringLiteral("A/Verbs");
    const QString target = op == Op::Rename ? QStringLiteral("A/Nouns") : QStringLiteral("B/Verbs");
    env.unit(source + ".lxu", "SOURCE");
    addRecord("bob\\A\\Verbs.lxu", 70);
    if (withLx1) {
        env.unit(source + ".lx1", "SOURCE-LX1");
        addRecord("bob\\A\\Verbs.lx1", 40);
    }
    QDir().mkpath(env.path("B"));
    if (dest == Dest::UnitWithLx1) {
        env.unit(target + ".lxu", "OLD");
        addRecord("bob\\" + QString(target).replace(u'/', u'\\') + ".lxu", 10);
    }
    if (dest != Dest::Free) {
        env.unit(target + ".lx1", "OLD-LX1");
        addRecord("bob\\" + QString(target).replace(u'/', u'\\') + ".lx1", 5);
    }
    const QString targetStored = "bob\\" + QString(target).replace(u'/', u'\\');
    const QList<UnitRecords> before = records.records().units();

    FileOpsOutcome outcome = FileOpsOutcome::Failed;
    switch (op) {
    case Op::CutPaste:
        outcome = FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("B"), PasteMode::Cut, context);
        break;
    case Op::CopyPaste:
        outcome = FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("B"), PasteMode::Copy, context);
        break;
    case Op::Rename:
        outcome = FileOps_RenameUnit(env.path("A/Verbs.lxu"), QStringLiteral("Nouns"), context);
        break;
    case Op::Delete:
        outcome = FileOps_DeleteUnit(env.path("A/Verbs.lxu"), context);
        break;
    }

    if (op == Op::Rename && dest == Dest::UnitWithLx1) {
        // An existing unit is never renamed over: refused, everything as it was.
        EXPECT_EQ(outcome, FileOpsOutcome::Refused);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("T580")});
        EXPECT_EQ(bytes("A/Verbs.lxu"), "SOURCE");
        EXPECT_EQ(bytes("A/Nouns.lxu"), "OLD");
        EXPECT_EQ(bytes("A/Nouns.lx1"), "OLD-LX1");
        EXPECT_EQ(records.records().units(), before);
        return;
    }
    ASSERT_EQ(outcome, FileOpsOutcome::Done);
    EXPECT_TRUE(reports.records.isEmpty()) << reports.records.join(u'\n').toStdString();

    if (op == Op::Delete) {
        EXPECT_FALSE(exists("A/Verbs.lxu"));
        EXPECT_FALSE(exists("A/Verbs.lx1"));
        EXPECT_TRUE(records.records().entriesOf("bob\\A\\Verbs.lxu").isEmpty());
        EXPECT_TRUE(records.records().entriesOf("bob\\A\\Verbs.lx1").isEmpty());
        // What lies elsewhere stays.
        EXPECT_EQ(exists(target + ".lxu"), dest == Dest::UnitWithLx1);
        EXPECT_EQ(exists(target + ".lx1"), dest != Dest::Free);
        EXPECT_EQ(records.records().entriesOf(targetStored + ".lx1").isEmpty(), dest == Dest::Free);
        EXPECT_EQ(onDisk().units(), records.records().units());
        return;
    }

    // Replacing an existing file was asked, with No as the default.
    const bool asked = op != Op::Rename && dest == Dest::UnitWithLx1;
    ASSERT_EQ(messages.messages.size(), asked ? 1 : 0);
    if (asked) {
        EXPECT_EQ(messages.messages[0].buttons, MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(messages.messages[0].text, QStringLiteral("T583 \"Verbs\" T584"));
    }

    EXPECT_EQ(bytes(target + ".lxu"), "SOURCE");
    EXPECT_EQ(exists(target + ".lx1"), withLx1);
    if (withLx1) {
        EXPECT_EQ(bytes(target + ".lx1"), "SOURCE-LX1");
    }
    const bool sourceStays = op == Op::CopyPaste;
    EXPECT_EQ(exists("A/Verbs.lxu"), sourceStays);
    EXPECT_EQ(exists("A/Verbs.lx1"), sourceStays && withLx1);

    EXPECT_EQ(records.records().entriesOf(targetStored + ".lxu"), entries(70));
    EXPECT_EQ(records.records().entriesOf(targetStored + ".lx1"), withLx1 ? entries(40) : QList<RecordEntry>());
    EXPECT_EQ(records.records().entriesOf("bob\\A\\Verbs.lxu").isEmpty(), !sourceStays);
    EXPECT_EQ(onDisk().units(), records.records().units());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(QFileInfo(env.path(target)).path()).entryList(QDir::Files).size(), withLx1 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileOpsTable,
    ::testing::Combine(::testing::Values(Op::CutPaste, Op::CopyPaste, Op::Rename, Op::Delete), ::testing::Bool(),
                       ::testing::Values(Dest::Free, Dest::UnitWithLx1, Dest::OrphanLx1)),
    [](const auto &info) {
        return std::string(opName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "_WithLx1_" : "_NoLx1_") +
               destName(std::get<2>(info.param));
    });

TEST_F(FileOps, DeclinedReplacementLeavesBothUnitsAndRecords) {
    env.unit("A/Verbs.lxu", "SOURCE");
    env.unit("B/Verbs.lxu", "OLD");
    addRecord("bob\\B\\Verbs.lxu", 10);
    messages.answers = {MessageAnswer::No};
    EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("B"), PasteMode::Cut, context),
              FileOpsOutcome::Nothing);
    EXPECT_EQ(bytes("A/Verbs.lxu"), "SOURCE");
    EXPECT_EQ(bytes("B/Verbs.lxu"), "OLD");
    EXPECT_EQ(records.records().entriesOf("bob\\B\\Verbs.lxu"), entries(10));
}

// The folder L is a link to A: a unit of A pasted into L is the same file.
TEST_F(FileOps, TheSameFileThroughALinkedFolderIsLeftAlone) {
    env.unit("A/Verbs.lxu", "SOURCE");
    env.unit("A/Verbs.lx1", "SOURCE-LX1");
    addRecord("bob\\A\\Verbs.lxu", 70);
    ASSERT_TRUE(QFile::link(env.path("A"), env.path("L")));
    const QList<UnitRecords> before = records.records().units();
    for (PasteMode mode : {PasteMode::Cut, PasteMode::Copy}) {
        EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("L"), mode, context), FileOpsOutcome::Nothing);
        EXPECT_EQ(FileOps_PasteUnit(env.path("L/Verbs.lxu"), env.path("A"), mode, context), FileOpsOutcome::Nothing);
    }
    // Into its own folder, the same file again.
    EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("A"), PasteMode::Cut, context),
              FileOpsOutcome::Nothing);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(bytes("A/Verbs.lxu"), "SOURCE");
    EXPECT_EQ(bytes("A/Verbs.lx1"), "SOURCE-LX1");
    EXPECT_EQ(records.records().units(), before);
    // The link itself is neither deleted nor renamed as a folder.
    EXPECT_EQ(FileOps_DeleteFolder(env.path("L"), context), FileOpsOutcome::Refused);
    EXPECT_EQ(FileOps_RenameFolder(env.path("L"), QStringLiteral("M"), context), FileOpsOutcome::Refused);
    EXPECT_TRUE(exists("A/Verbs.lxu"));
    EXPECT_TRUE(QFileInfo(env.path("L")).isSymLink());
}

TEST_F(FileOps, NothingLeavesTheUsersFolderOrTouchesOptions) {
    env.unit("A/Verbs.lxu", "SOURCE");
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), env.path("Out")));
    EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("Out"), PasteMode::Copy, context),
              FileOpsOutcome::Refused);
    EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("options"), PasteMode::Copy, context),
              FileOpsOutcome::Refused);
    EXPECT_EQ(FileOps_DeleteFolder(env.path("options"), context), FileOpsOutcome::Refused);
    EXPECT_EQ(FileOps_DeleteFolder(env.userDir, context), FileOpsOutcome::Refused);
    EXPECT_EQ(FileOps_RenameFolder(env.userDir, QStringLiteral("alice"), context), FileOpsOutcome::Refused);
    EXPECT_EQ(FileOps_CreateFolder(env.path("Out"), QStringLiteral("X"), context), FileOpsOutcome::Refused);
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_TRUE(QFileInfo(env.path("options")).isDir());
    EXPECT_TRUE(exists("A/Verbs.lxu"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("T2281")));
}

TEST_F(FileOps, RefusedNamesChangeNothing) {
    env.unit("A/Verbs.lxu", "SOURCE");
    for (const QString &name : {QString(), QStringLiteral("   "), QStringLiteral("."), QStringLiteral(".."),
                                QStringLiteral("options"), QStringLiteral("Options"), QStringLiteral("a/b"),
                                QStringLiteral("a\\b"), QStringLiteral("a:b"), QStringLiteral("a*b")}) {
        SCOPED_TRACE(name.toStdString());
        messages.messages.clear();
        EXPECT_EQ(FileOps_CreateFolder(env.path("A"), name, context), FileOpsOutcome::Refused);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("T569")});
        EXPECT_EQ(FileOps_RenameFolder(env.path("A"), name, context), FileOpsOutcome::Refused);
        EXPECT_EQ(FileOps_RenameUnit(env.path("A/Verbs.lxu"), name, context), FileOpsOutcome::Refused);
        EXPECT_EQ(messages.texts().mid(1), (QStringList{QStringLiteral("T12"), QStringLiteral("T12")}));
    }
    EXPECT_EQ(QDir(env.path("A")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Verbs.lxu"});
    EXPECT_EQ(QDir(env.userDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"A", "options"}));
}

TEST_F(FileOps, RenamingToTheSameNameDoesNothingAndCapitalExtensionIsDropped) {
    env.unit("A/Verbs.lxu", "SOURCE");
    addRecord("bob\\A\\Verbs.lxu", 70);
    EXPECT_EQ(FileOps_RenameUnit(env.path("A/Verbs.lxu"), QStringLiteral(" Verbs "), context), FileOpsOutcome::Nothing);
    EXPECT_EQ(FileOps_RenameUnit(env.path("A/Verbs.lxu"), QStringLiteral("Verbs.LXU"), context),
              FileOpsOutcome::Nothing);
    EXPECT_EQ(FileOps_RenameFolder(env.path("A"), QStringLiteral("A"), context), FileOpsOutcome::Nothing);
    QString renamed;
    EXPECT_EQ(FileOps_RenameUnit(env.path("A/Verbs.lxu"), QStringLiteral("Irregular.LXU"), context, &renamed),
              FileOpsOutcome::Done);
    EXPECT_EQ(renamed, env.path("A/Irregular.lxu"));
    EXPECT_EQ(bytes("A/Irregular.lxu"), "SOURCE");
    EXPECT_EQ(records.records().entriesOf("bob\\A\\Irregular.lxu"), entries(70));
}

// Renaming a unit to a name that has stale records (of a unit deleted outside the
// program) does not give it that unit's results.
TEST_F(FileOps, RenameNeverAdoptsStaleRecords) {
    env.unit("A/Verbs.lxu", "SOURCE");
    addRecord("bob\\A\\Nouns.lxu", 10);
    addRecord("bob\\A\\Nouns.lx1", 5);
    ASSERT_EQ(FileOps_RenameUnit(env.path("A/Verbs.lxu"), QStringLiteral("Nouns"), context), FileOpsOutcome::Done);
    EXPECT_TRUE(records.records().entriesOf("bob\\A\\Nouns.lxu").isEmpty());
    EXPECT_TRUE(records.records().entriesOf("bob\\A\\Nouns.lx1").isEmpty());
}

TEST_F(FileOps, FolderRenameAndDeleteCarryTheRecordsOfTheirUnitsOnly) {
    env.unit("Eng/Verbs.lxu", "V");
    env.unit("Eng/Sub/Travel.lxu", "T");
    env.unit("English/Nouns.lxu", "N");
    addRecord("bob\\Eng\\Verbs.lxu", 70);
    addRecord("bob\\Eng\\Sub\\Travel.lxu", 60);
    addRecord("bob\\English\\Nouns.lxu", 50);
    QString renamed;
    ASSERT_EQ(FileOps_RenameFolder(env.path("Eng"), QStringLiteral("Old"), context, &renamed), FileOpsOutcome::Done);
    EXPECT_EQ(renamed, env.path("Old"));
    EXPECT_EQ(bytes("Old/Sub/Travel.lxu"), "T");
    EXPECT_EQ(records.records().entriesOf("bob\\Old\\Sub\\Travel.lxu"), entries(60));
    EXPECT_EQ(records.records().entriesOf("bob\\English\\Nouns.lxu"), entries(50));
    EXPECT_EQ(onDisk().units(), records.records().units());

    ASSERT_EQ(FileOps_DeleteFolder(env.path("Old"), context), FileOpsOutcome::Done);
    EXPECT_EQ(messages.messages.last().buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_FALSE(exists("Old"));
    EXPECT_TRUE(records.records().entriesOf("bob\\Old\\Verbs.lxu").isEmpty());
    EXPECT_EQ(records.records().entriesOf("bob\\English\\Nouns.lxu"), entries(50));
    EXPECT_EQ(onDisk().units(), records.records().units());
}

TEST_F(FileOps, DeclinedDeleteKeepsEverything) {
    env.unit("A/Verbs.lxu", "SOURCE");
    messages.answers = {MessageAnswer::No, MessageAnswer::No};
    EXPECT_EQ(FileOps_DeleteUnit(env.path("A/Verbs.lxu"), context), FileOpsOutcome::Nothing);
    EXPECT_EQ(FileOps_DeleteFolder(env.path("A"), context), FileOpsOutcome::Nothing);
    EXPECT_TRUE(exists("A/Verbs.lxu"));
}

// The source vanished after it was cut or chosen: told, nothing changes.
TEST_F(FileOps, SourceRemovedBehindTheProgramsBack) {
    env.unit("B/Verbs.lxu", "OLD");
    env.unit("B/Verbs.lx1", "OLD-LX1");
    addRecord("bob\\A\\Verbs.lxu", 70);
    addRecord("bob\\B\\Verbs.lxu", 10);
    QDir().mkpath(env.path("A"));
    const QList<UnitRecords> before = records.records().units();
    EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("B"), PasteMode::Cut, context),
              FileOpsOutcome::Failed);
    EXPECT_EQ(FileOps_RenameUnit(env.path("A/Verbs.lxu"), QStringLiteral("Nouns"), context), FileOpsOutcome::Failed);
    EXPECT_EQ(FileOps_DeleteUnit(env.path("A/Verbs.lxu"), context), FileOpsOutcome::Failed);
    EXPECT_EQ(FileOps_DeleteFolder(env.path("Gone"), context), FileOpsOutcome::Failed);
    for (const Message &m : messages.messages)
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("T2280"))) << m.text.toStdString();
    EXPECT_EQ(messages.messages.size(), 4);
    EXPECT_EQ(bytes("B/Verbs.lxu"), "OLD");
    EXPECT_EQ(bytes("B/Verbs.lx1"), "OLD-LX1");
    EXPECT_EQ(records.records().units(), before);
}

// A destination that cannot be written (the file size limit holds for root too): the
// failure is reported, the old unit, its ".lx1", the source and the records stay.
TEST_F(FileOps, UnwritableDestinationLeavesEverythingAsItWas) {
    const QByteArray big(4096, 'S');
    env.unit("A/Verbs.lxu", big);
    env.unit("A/Verbs.lx1", "SOURCE-LX1");
    env.unit("B/Verbs.lxu", "OLD");
    env.unit("B/Verbs.lx1", "OLD-LX1");
    addRecord("bob\\A\\Verbs.lxu", 70);
    addRecord("bob\\B\\Verbs.lxu", 10);
    ASSERT_EQ(records.save(), RecordsSaveStatus::Ok);
    const QList<UnitRecords> before = records.records().units();
    for (PasteMode mode : {PasteMode::Cut, PasteMode::Copy}) {
        FileSizeLimit limit(1024);
        EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("B"), mode, context), FileOpsOutcome::Failed);
    }
    EXPECT_EQ(reports.records.size(), 2);
    EXPECT_EQ(bytes("A/Verbs.lxu"), big);
    EXPECT_EQ(bytes("A/Verbs.lx1"), "SOURCE-LX1");
    EXPECT_EQ(bytes("B/Verbs.lxu"), "OLD");
    EXPECT_EQ(bytes("B/Verbs.lx1"), "OLD-LX1");
    EXPECT_EQ(records.records().units(), before);
    EXPECT_EQ(onDisk().units(), before);
    EXPECT_EQ(QDir(env.path("B")).entryList(QDir::Files).size(), 2); // no temporary file left
}

// The unit arrives but its ".lx1" cannot follow: the replaced unit's old ".lx1" goes (it
// held other words), and a cut keeps its source so that no unknown words are lost.
TEST_F(FileOps, CompanionThatCannotFollowLosesNoUnknownWords) {
    const QByteArray big(4096, 'L');
    env.unit("A/Verbs.lxu", "SOURCE");
    env.unit("A/Verbs.lx1", big);
    env.unit("B/Verbs.lxu", "OLD");
    env.unit("B/Verbs.lx1", "OLD-LX1");
    addRecord("bob\\A\\Verbs.lxu", 70);
    ASSERT_EQ(records.save(), RecordsSaveStatus::Ok);
    FileOpsOutcome outcome;
    {
        FileSizeLimit limit(1024);
        outcome = FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("B"), PasteMode::Cut, context);
    }
    EXPECT_EQ(outcome, FileOpsOutcome::Failed);
    EXPECT_EQ(reports.records.size(), 1);
    EXPECT_EQ(bytes("B/Verbs.lxu"), "SOURCE");
    EXPECT_FALSE(exists("B/Verbs.lx1"));
    EXPECT_EQ(bytes("A/Verbs.lxu"), "SOURCE");
    EXPECT_EQ(bytes("A/Verbs.lx1"), big);
    EXPECT_EQ(records.records().entriesOf("bob\\A\\Verbs.lxu"), entries(70));
    EXPECT_EQ(records.records().entriesOf("bob\\B\\Verbs.lxu"), entries(70));
}

// A destination folder path that runs through a file fails for root too.
TEST_F(FileOps, DestinationThroughAFileFails) {
    env.unit("A/Verbs.lxu", "SOURCE");
    env.unit("B", "A FILE");
    EXPECT_EQ(FileOps_PasteUnit(env.path("A/Verbs.lxu"), env.path("B"), PasteMode::Cut, context),
              FileOpsOutcome::Failed);
    EXPECT_EQ(reports.records.size(), 1);
    EXPECT_EQ(bytes("A/Verbs.lxu"), "SOURCE");
    EXPECT_EQ(bytes("B"), "A FILE");
}

TEST_F(FileOps, MovedPathsTakeTheNewBeginning) {
    EXPECT_EQ(FileOps_MovedPath("bob\\A\\Verbs.lxu", "bob\\A\\Verbs.lxu", "bob\\A\\Nouns.lxu"), "bob\\A\\Nouns.lxu");
    EXPECT_EQ(FileOps_MovedPath("bob\\A\\Verbs.lx1", "bob\\A\\Verbs.lxu", "bob\\A\\Nouns.lxu"), "bob\\A\\Nouns.lx1");
    EXPECT_EQ(FileOps_MovedPath("bob\\Eng\\Sub\\x.lxu", "bob\\Eng", "bob\\Old"), "bob\\Old\\Sub\\x.lxu");
    EXPECT_EQ(FileOps_MovedPath("bob\\English\\x.lxu", "bob\\Eng", "bob\\Old"), "bob\\English\\x.lxu");
    EXPECT_EQ(FileOps_MovedNativePath("/d/bob/Eng/x.lxu", "/d/bob/Eng", "/d/bob/Old"), "/d/bob/Old/x.lxu");
}

// What follows a rename or a delete in the unit manager: the clipboard, the editor's
// file name, the recent files and the chosen study units.
class ManagerFileOps : public FileOps {
protected:
    UnitManager make() {
        ManagerContext c = env.context(LoadModeEditor);
        c.Records = &records;
        return UnitManager(c, port);
    }
    static int itemIndex(const UnitManager &m, const QString &name) {
        for (int i = 0; i < m.items().size(); ++i)
            if (m.items()[i].Name == name)
                return i;
        return -1;
    }
    RecordingPort port;
};

TEST_F(ManagerFileOps, RenamedUnitIsFollowedEverywhere) {
    env.unit("Verbs.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.unit("Nouns.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.editor.FileName = QStringLiteral("bob\\Verbs.lxu");
    env.study.Learn.Path = env.path("Verbs.lxu");
    env.study.TestUnits = {StudyListEntry{env.path("Verbs.lx1"), true}, StudyListEntry{env.path("Nouns.lxu"), false}};
    UnitManager m = make();
    m.open();
    m.listFocused();
    m.itemClicked(itemIndex(m, "Verbs"));
    m.copyUnit();
    port.textAnswers = {QStringLiteral("Irregular")};
    m.renameSelected();

    EXPECT_EQ(port.defaults, QStringList{QStringLiteral("Verbs")});
    EXPECT_TRUE(QFileInfo::exists(env.path("Irregular.lxu")));
    EXPECT_EQ(m.fileClipboard(), QStringLiteral("bob\\Irregular.lxu"));
    EXPECT_EQ(env.editor.FileName, QStringLiteral("bob\\Irregular.lxu"));
    EXPECT_EQ(env.study.Learn.Path, env.path("Irregular.lxu"));
    EXPECT_EQ(env.study.TestUnits[0].Path, env.path("Irregular.lx1"));
    EXPECT_EQ(env.study.TestUnits[1].Path, env.path("Nouns.lxu"));
    EXPECT_EQ(port.moved, QStringList{QStringLiteral("bob\\Verbs.lxu -> bob\\Irregular.lxu")});
    // The list shows the new name, selected.
    ASSERT_GE(m.selectedItem(), 0);
    EXPECT_EQ(m.items()[m.selectedItem()].Name, QStringLiteral("Irregular"));
}

TEST_F(ManagerFileOps, DeletedEditorUnitKeepsItsWordsButLosesItsName) {
    env.unit("Verbs.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.editor.FileName = QStringLiteral("bob\\Verbs.lxu");
    env.editor.Modified = false;
    UnitManager m = make();
    m.open();
    m.listFocused();
    m.copyUnit();
    m.deleteSelected();
    EXPECT_FALSE(QFileInfo::exists(env.path("Verbs.lxu")));
    EXPECT_TRUE(env.editor.FileName.isEmpty());
    EXPECT_TRUE(env.editor.Modified);
    EXPECT_TRUE(m.fileClipboard().isEmpty());
    EXPECT_TRUE(m.items().isEmpty());
}

// A deleted unit, or the units of a deleted folder, are no longer the studied unit, in the
// test series or the unit chosen for learning; the others stay as they were.
TEST_F(ManagerFileOps, DeletedUnitsLeaveTheStudyChoice) {
    env.unit("Verbs.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.unit("Verbs.lx1", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.unit("Nouns.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.unit("Eng/Travel.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.unit("English/Food.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    const StudyListEntry nouns{env.path("Nouns.lxu"), false};
    const StudyListEntry food{env.path("English/Food.lxu"), true};
    env.study.Unit.FileName = QStringLiteral("bob\\Verbs.lxu");
    env.study.Learn.Path = env.path("Verbs.lxu");
    env.study.TestUnits = {StudyListEntry{env.path("Verbs.lx1"), true}, nouns,
                           StudyListEntry{env.path("Eng/Travel.lxu"), false}, StudyListEntry{env.path("Verbs.lxu"), false},
                           food};
    UnitManager m = make();
    m.open();
    m.listFocused();
    m.itemClicked(itemIndex(m, "Verbs"));
    m.deleteSelected();
    ASSERT_FALSE(QFileInfo::exists(env.path("Verbs.lxu")));
    EXPECT_TRUE(env.study.Unit.FileName.isEmpty());
    EXPECT_TRUE(env.study.Learn.Path.isEmpty());
    EXPECT_EQ(env.study.TestUnits, (TestUnitList{nouns, StudyListEntry{env.path("Eng/Travel.lxu"), false}, food}));

    env.study.Unit.FileName = QStringLiteral("bob\\Eng\\Travel.lxu");
    env.study.Learn = food;
    m.nodeClicked(m.tree().indexOf(QStringLiteral("bob\\Eng")));
    m.treeFocused();
    m.deleteSelected();
    ASSERT_FALSE(QFileInfo::exists(env.path("Eng")));
    EXPECT_TRUE(env.study.Unit.FileName.isEmpty());
    EXPECT_EQ(env.study.Learn, food);
    EXPECT_EQ(env.study.TestUnits, (TestUnitList{nouns, food}));
}

TEST_F(ManagerFileOps, CutUnitLeavesTheListUntilPastedElsewhere) {
    env.unit("Verbs.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    QDir().mkpath(env.path("English"));
    addRecord("bob\\Verbs.lxu", 70);
    UnitManager m = make();
    m.open();
    m.listFocused();
    m.cutUnit();
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(env.path("Verbs.lxu")));
    // The list keeps the focus: the toolbar does not turn to the folder.
    EXPECT_EQ(m.activePane(), 1);
    EXPECT_EQ(m.target().kind, ManagerTarget::Kind::None);
    m.nodeClicked(m.tree().indexOf(QStringLiteral("bob\\English")));
    m.pasteUnit();
    EXPECT_TRUE(QFileInfo::exists(env.path("English/Verbs.lxu")));
    EXPECT_FALSE(QFileInfo::exists(env.path("Verbs.lxu")));
    EXPECT_TRUE(m.fileClipboard().isEmpty());
    EXPECT_EQ(records.records().entriesOf("bob\\English\\Verbs.lxu"), entries(70));
    ASSERT_EQ(m.items().size(), 1);
    EXPECT_EQ(m.items()[0].Name, QStringLiteral("Verbs"));
}

// The folder holding the cut unit is renamed before the paste: the paste takes the unit
// from where it is now.
TEST_F(ManagerFileOps, CutUnitIsPastedFromItsRenamedFolder) {
    env.unit("Eng/Verbs.lxu", unitBytes("16.11.2005", 1, "00.00.0000"));
    env.unit("Eng/Verbs.lx1", unitBytes("16.11.2005", 1, "00.00.0000"));
    addRecord("bob\\Eng\\Verbs.lxu", 70);
    UnitManager m = make();
    m.open();
    m.nodeClicked(m.tree().indexOf(QStringLiteral("bob\\Eng")));
    m.listFocused();
    m.cutUnit();
    m.treeFocused();
    port.textAnswers = {QStringLiteral("Old")};
    m.renameSelected();
    EXPECT_EQ(m.fileClipboard(), QStringLiteral("bob\\Old\\Verbs.lxu"));
    m.nodeClicked(0);
    m.pasteUnit();
    EXPECT_TRUE(QFileInfo::exists(env.path("Verbs.lxu")));
    EXPECT_TRUE(QFileInfo::exists(env.path("Verbs.lx1")));
    EXPECT_FALSE(QFileInfo::exists(env.path("Old/Verbs.lxu")));
    EXPECT_EQ(records.records().entriesOf("bob\\Verbs.lxu"), entries(70));
    EXPECT_TRUE(reports.records.isEmpty());
}

TEST_F(ManagerFileOps, NewFolderIsSelectedAndRenamedFolderKeepsItsPlace) {
    UnitManager m = make();
    m.open();
    m.treeFocused();
    port.textAnswers = {QStringLiteral(" Verbs ")};
    m.createFolder();
    EXPECT_TRUE(QFileInfo(env.path("Verbs")).isDir());
    EXPECT_EQ(m.tree().Nodes[m.selectedNode()].Path, QStringLiteral("bob\\Verbs"));
    m.treeFocused();
    port.textAnswers = {QStringLiteral("Irregular")};
    m.renameSelected();
    EXPECT_EQ(m.tree().Nodes[m.selectedNode()].Path, QStringLiteral("bob\\Irregular"));
    port.textAnswers = {QStringLiteral("Sub")};
    m.createFolder();
    EXPECT_TRUE(QFileInfo(env.path("Irregular/Sub")).isDir());
}

} // namespace
