#include "RecordsTestSupport.h"

#include "trainer/study/OptionSets.h"

#include <gtest/gtest.h>

using namespace recordstest;

namespace {
const QString kStandardTest = QStringLiteral(
    "#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,0,0,1,1,1,80,20,1,1,0,3,#TRUE#");
const QString kStandardLearn = QStringLiteral(
    "#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,0,20,\"#Empty#\",\"#Empty#\",\"#Empty#\","
    "\"#Empty#\",\"#Empty#\",\"#Empty#\",1,\"#Empty#\",0,1");

// A test line with one field replaced.
QString testLineWith(int field, const QString &value) {
    QStringList fields = kStandardTest.split(u',');
    fields[field] = value;
    return fields.join(u',');
}
} // namespace

TEST(OptionSetLines, TheStandardSetsWriteTheirStandardLines) {
    EXPECT_EQ(OptionSet_SerialiseTest(TestPageState{}), kStandardTest);
    EXPECT_EQ(OptionSet_SerialiseLearn(LearnPageState{}), kStandardLearn);
    EXPECT_EQ(OptionSet_ParseTest(kStandardTest), TestPageState{});
    EXPECT_EQ(OptionSet_ParseLearn(kStandardLearn), LearnPageState{});
}

TEST(OptionSetLines, EveryValueSurvivesWritingAndReading) {
    TestPageState t;
    t.direction = Direction_ForeignToNative;
    t.meaningDisplay = MeaningDisplay_Random;
    t.vocOrder = VocOrder_Fixed;
    t.subVocsFollow = true;
    t.required = RequiredChoice::Tolerance;
    t.tolerance = 10;
    t.timeLimitOn = true;
    t.timeLimit = 120;
    t.showTimeBar = true;
    t.repeatOn = false;
    t.repeatTimes = 10;
    t.toOptional = false;
    t.bracketsOptional = false;
    t.showUserHints = false;
    t.acousticSignal = false;
    t.grading = Grading_Manual;
    EXPECT_EQ(OptionSet_SerialiseTest(t),
              QStringLiteral("#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,"
                             "1,1,0,0,0,10,120,0,0,1,10,#FALSE#"));
    EXPECT_EQ(OptionSet_ParseTest(OptionSet_SerialiseTest(t)), t);
    t.required = RequiredChoice::One;
    t.meaningDisplay = MeaningDisplay_First;
    EXPECT_EQ(OptionSet_ParseTest(OptionSet_SerialiseTest(t)), t);

    LearnPageState l;
    l.direction = Direction_NativeToForeign;
    l.meaningDisplay = MeaningDisplay_First;
    l.vocOrder = VocOrder_Fixed;
    l.subVocsFollow = true;
    l.timed = true;
    l.timeLimit = 2;
    l.showTimeBar = true;
    l.showInputField = false; // a set saved with the input field off applies it off
    l.showUserHints = false;
    EXPECT_EQ(OptionSet_ParseLearn(OptionSet_SerialiseLearn(l)), l);
}

TEST(OptionSetLines, AShortLineTakesTheStandardForTheRest) {
    // Only the first ten values: repetition on with 3 times, tolerance 80, 20 seconds.
    const TestPageState t = OptionSet_ParseTest(
        QStringLiteral("#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#"));
    EXPECT_EQ(t.direction, Direction_ForeignToNative);
    EXPECT_EQ(t.meaningDisplay, MeaningDisplay_First);
    EXPECT_EQ(t.required, RequiredChoice::One);
    EXPECT_TRUE(t.repeatOn);
    EXPECT_EQ(t.repeatTimes, 3);
    EXPECT_EQ(t.tolerance, 80);
    EXPECT_EQ(t.timeLimit, 20);
    EXPECT_EQ(t.grading, Grading_Automatic);

    // A short learning line keeps the learning page's own standard (foreign to native,
    // random order, 20 seconds, the input field shown).
    const LearnPageState l = OptionSet_ParseLearn(QStringLiteral("#FALSE#,#TRUE#,#FALSE#,#TRUE#"));
    LearnPageState expected;
    expected.meaningDisplay = MeaningDisplay_First;
    EXPECT_EQ(l, expected);
    EXPECT_EQ(OptionSet_ParseTest(QString()), TestPageState{});
    EXPECT_EQ(OptionSet_ParseLearn(QString()), LearnPageState{});
}

TEST(OptionSetLines, ValuesOutsideTheirRangesOrNotNumbersTakeTheStandard) {
    struct Case {
        int field;
        const char *value;
        std::function<int(const TestPageState &)> read;
        int expected;
    };
    const auto tolerance = [](const TestPageState &p) { return p.tolerance; };
    const auto seconds = [](const TestPageState &p) { return p.timeLimit; };
    const auto times = [](const TestPageState &p) { return p.repeatTimes; };
    const auto follow = [](const TestPageState &p) { return int(p.subVocsFollow); };
    const auto repeat = [](const TestPageState &p) { return int(p.repeatOn); };
    const Case cases[] = {
        {15, "0", tolerance, 80},   {15, "1", tolerance, 80},    {15, "9", tolerance, 80},
        {15, "10", tolerance, 10},  {15, "100", tolerance, 100}, {15, "101", tolerance, 80},
        {15, "8O", tolerance, 80},  {15, "", tolerance, 80},     {15, "55.5", tolerance, 80},
        {15, " 55 ", tolerance, 55},
        {16, "1", seconds, 20},     {16, "2", seconds, 2},       {16, "121", seconds, 20},
        {16, "-5", seconds, 20},    {16, "#TRUE#", seconds, 20},
        {20, "0", times, 3},        {20, "11", times, 3},        {20, "10", times, 10},
        {10, "1", follow, 1},       {10, "2", follow, 0},        {10, "#TRUE#", follow, 1},
        {10, "x", follow, 0},       {12, "0", repeat, 0},        {12, "yes", repeat, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " = '" << c.value << "'");
        EXPECT_EQ(c.read(OptionSet_ParseTest(testLineWith(c.field, QString::fromLatin1(c.value)))), c.expected);
    }

    // The learning slider likewise.
    QStringList learn = kStandardLearn.split(u',');
    learn[10] = QStringLiteral("500");
    EXPECT_EQ(OptionSet_ParseLearn(learn.join(u',')).timeLimit, 20);
    learn[10] = QStringLiteral("7");
    EXPECT_EQ(OptionSet_ParseLearn(learn.join(u',')).timeLimit, 7);
}

TEST(OptionSetLines, OptionGroupsTakeTheLastOneSet) {
    // Two directions set: the later field wins. None set: the standard choice stays.
    EXPECT_EQ(OptionSet_ParseTest(testLineWith(1, QStringLiteral("#TRUE#"))).direction, Direction_ForeignToNative);
    EXPECT_EQ(OptionSet_ParseTest(testLineWith(0, QStringLiteral("#FALSE#"))).direction, Direction_NativeToForeign);
    // Meanings required: fields 5 (one), 8 (all) and 9 (tolerance) in field order.
    QString line = testLineWith(5, QStringLiteral("#TRUE#")); // 5 and 8 set: all wins
    EXPECT_EQ(OptionSet_ParseTest(line).required, RequiredChoice::All);
    QStringList one = kStandardTest.split(u',');
    one[5] = QStringLiteral("#TRUE#");
    one[8] = QStringLiteral("#FALSE#");
    EXPECT_EQ(OptionSet_ParseTest(one.join(u',')).required, RequiredChoice::One);
    // A number counts as an option set unless it is 0.
    EXPECT_EQ(OptionSet_ParseTest(testLineWith(9, QStringLiteral("-1"))).required, RequiredChoice::Tolerance);
    EXPECT_EQ(OptionSet_ParseTest(testLineWith(21, QStringLiteral("0"))).grading, Grading_Manual);
    EXPECT_EQ(OptionSet_ParseTest(testLineWith(21, QStringLiteral("maybe"))).grading, Grading_Automatic);
    // Fixed order in field 6 with random order in 7 cleared.
    line = testLineWith(6, QStringLiteral("#TRUE#"));
    EXPECT_EQ(OptionSet_ParseTest(line).vocOrder, VocOrder_Random) << "random (field 7) comes later";
    QStringList f = line.split(u',');
    f[7] = QStringLiteral("#FALSE#");
    EXPECT_EQ(OptionSet_ParseTest(f.join(u',')).vocOrder, VocOrder_Fixed);
}

TEST(OptionSetNames, NamesFromPathsAndExtensions) {
    EXPECT_EQ(OptionSet_NormaliseName(QStringLiteral("Vokabeltest.lxo1"), OptionSetKind::Test), QStringLiteral("Vokabeltest"));
    EXPECT_EQ(OptionSet_NormaliseName(QStringLiteral("Vokabeltest.lxo1"), OptionSetKind::Learning),
              QStringLiteral("Vokabeltest.lxo1"));
    EXPECT_EQ(OptionSet_NormaliseName(QStringLiteral("C:\\x\\anna\\options\\Schnell.lxo2"), OptionSetKind::Learning),
              QStringLiteral("Schnell"));
    EXPECT_EQ(OptionSet_NormaliseName(QStringLiteral("/data/anna/options/Schnell.lxo2"), OptionSetKind::Learning),
              QStringLiteral("Schnell"));
    EXPECT_EQ(OptionSet_NormaliseName(QStringLiteral("Schnell.LXO2"), OptionSetKind::Learning), QStringLiteral("Schnell.LXO2"));
}

// ---------------------------------------------------------------------------------------

class OptionSetFiles : public ::testing::Test {
protected:
    void SetUp() override { installNumberedTexts(800); }
    QString dir() const { return data.annaOptions; }
    QString file(const QString &name) const { return dir() + u'/' + name; }

    DataRoot data;
    RecordedMessages messages;
    RecordedErrors errors;
};

TEST_F(OptionSetFiles, SavingWritesOneLineUnderTheNameWithoutDoubleExtension) {
    const OptionSaveResult saved = OptionFile_Save(dir(), QStringLiteral("Vokabeltest.lxo1"), TestPageState{});
    EXPECT_EQ(saved.status, OptionSaveStatus::Saved);
    EXPECT_EQ(saved.savedName, QStringLiteral("Vokabeltest"));
    EXPECT_EQ(readBytes(file(QStringLiteral("Vokabeltest.lxo1"))), kStandardTest.toLatin1() + "\r\n");

    LearnPageState learn;
    learn.showInputField = false;
    EXPECT_EQ(OptionFile_Save(dir(), QStringLiteral("Vokabeltest.lxo1"), learn).status, OptionSaveStatus::Saved);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Vokabeltest.lxo1.lxo2"))));
    EXPECT_EQ(OptionSet_LoadLearn(dir(), QStringLiteral("Vokabeltest.lxo1")), learn);

    EXPECT_EQ(OptionSet_List(dir(), OptionSetKind::Test), QStringList{QStringLiteral("Vokabeltest")});
    EXPECT_EQ(OptionSet_List(dir(), OptionSetKind::Learning), QStringList{QStringLiteral("Vokabeltest.lxo1")});
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(OptionSetFiles, InvalidNamesAreRefused) {
    const char *names[] = {"a/b", "a\\b", "a*", "a\"b", "a?", "a<b", "a>b", "a:b", "a|b", "", ".", "..", " ",
                           ".lxo1", "../../x"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        messages.texts.clear();
        EXPECT_EQ(OptionFile_Save(dir(), QString::fromLatin1(name), TestPageState{}).status, OptionSaveStatus::InvalidName);
        EXPECT_EQ(messages.texts, QStringList{T(12)});
        EXPECT_EQ(messages.icons.back(), MessageIcon::Error);
    }
    EXPECT_TRUE(QDir(dir()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(data.root).entryList(QDir::Files).isEmpty());
    // Blanks and dots inside a name are allowed.
    EXPECT_EQ(OptionFile_Save(dir(), QStringLiteral("Test vom 1..3."), TestPageState{}).status, OptionSaveStatus::Saved);
}

TEST_F(OptionSetFiles, SavingOverASetAsksAndReplacesItAtomically) {
    writeBytes(file(QStringLiteral("Alt.lxo1")), "old\r\n");
    TestPageState page;
    page.tolerance = 50;

    messages.answers = {MessageAnswer::No};
    EXPECT_EQ(OptionFile_Save(dir(), QStringLiteral("Alt"), page).status, OptionSaveStatus::Declined);
    EXPECT_EQ(messages.texts, QStringList{T(715) + QStringLiteral("\n\"Alt\"\n") + T(716)});
    EXPECT_EQ(readBytes(file(QStringLiteral("Alt.lxo1"))), QByteArray("old\r\n"));

    // A failed write keeps the old set.
    OptionSaveStatus status;
    {
        FileSizeLimit limit(10);
        status = OptionFile_Save(dir(), QStringLiteral("Alt"), page).status;
    }
    EXPECT_EQ(status, OptionSaveStatus::Failed);
    EXPECT_EQ(readBytes(file(QStringLiteral("Alt.lxo1"))), QByteArray("old\r\n"));
    ASSERT_EQ(errors.records.size(), 1);

    QFile::setPermissions(file(QStringLiteral("Alt.lxo1")), QFileDevice::ReadOwner);
    EXPECT_EQ(OptionFile_Save(dir(), QStringLiteral("Alt"), page).status, OptionSaveStatus::Saved);
    EXPECT_EQ(OptionSet_LoadTest(dir(), QStringLiteral("Alt")), page);
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{QStringLiteral("Alt.lxo1")}) << "no temporary left";
}

// A set is its first line: whatever follows it (a million empty lines, bytes that are no
// text) is never read.
TEST_F(OptionSetFiles, OnlyTheFirstLineOfASetIsRead) {
    TestPageState page;
    page.tolerance = 50;
    ASSERT_EQ(OptionFile_Save(dir(), QStringLiteral("Lang"), page).status, OptionSaveStatus::Saved);
    const QByteArray line = readBytes(file(QStringLiteral("Lang.lxo1")));
    for (const QByteArray &rest : {QByteArray("\r\n").repeated(1000000), QByteArray("\x81\x8d\x8f\r\n")}) {
        writeBytes(file(QStringLiteral("Lang.lxo1")), line + rest);
        EXPECT_EQ(OptionSet_LoadTest(dir(), QStringLiteral("Lang")), page);
    }
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(OptionSetFiles, ALinkInTheOptionsFolderDoesNotCarryTheWriteElsewhere) {
    const QString elsewhere = data.temp.filePath(QStringLiteral("victim.txt"));
    writeBytes(elsewhere, "keep");
    ASSERT_TRUE(QFile::link(elsewhere, file(QStringLiteral("Link.lxo1"))));
    EXPECT_TRUE(OptionSet_List(dir(), OptionSetKind::Test).isEmpty()) << "links are not listed";
    EXPECT_EQ(OptionFile_Delete(dir(), OptionSetKind::Test, QStringLiteral("Link"), false), OptionDeleteStatus::Refused);
    EXPECT_EQ(OptionSet_LoadTest(dir(), QStringLiteral("Link")), std::nullopt) << "nothing is read through it";
    EXPECT_EQ(errors.records.size(), 1);
    EXPECT_EQ(OptionFile_Save(dir(), QStringLiteral("Link"), TestPageState{}).status, OptionSaveStatus::Saved);
    EXPECT_EQ(readBytes(elsewhere), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(file(QStringLiteral("Link.lxo1"))).isSymLink());
}

TEST_F(OptionSetFiles, DeletingOnlyListedSetsInsideTheOptionsFolder) {
    writeBytes(file(QStringLiteral("Schnell.lxo1")), kStandardTest.toLatin1() + "\r\n");
    writeBytes(file(QStringLiteral("Lernen.lxo2")), kStandardLearn.toLatin1() + "\r\n");
    writeBytes(data.anna + QStringLiteral("/Fremd.lxo1"), "x");
    writeBytes(data.bob + QStringLiteral("/options/Bob.lxo1"), "x");

    struct Case {
        const char *name;
        OptionSetKind kind;
    };
    const Case refused[] = {{"../Fremd", OptionSetKind::Test},
                            {"../../bob/options/Bob", OptionSetKind::Test},
                            {"Lernen", OptionSetKind::Test},  // a learning set on the test page
                            {"Fehlt", OptionSetKind::Test},   // not there
                            {"schnell", OptionSetKind::Test}, // letter case
                            {"", OptionSetKind::Test}};
    for (const Case &c : refused)
        EXPECT_EQ(OptionFile_Delete(dir(), c.kind, QString::fromLatin1(c.name), false), OptionDeleteStatus::Refused) << c.name;
    EXPECT_TRUE(QFileInfo::exists(data.anna + QStringLiteral("/Fremd.lxo1")));
    EXPECT_TRUE(QFileInfo::exists(data.bob + QStringLiteral("/options/Bob.lxo1")));
    EXPECT_TRUE(messages.texts.isEmpty()) << "nothing is asked for a set that is not listed";

    messages.answers = {MessageAnswer::No};
    EXPECT_EQ(OptionFile_Delete(dir(), OptionSetKind::Test, QStringLiteral("Schnell"), true), OptionDeleteStatus::Declined);
    EXPECT_EQ(messages.texts, QStringList{T(717) + QStringLiteral("\nSchnell")});
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Schnell.lxo1"))));

    EXPECT_EQ(OptionFile_Delete(dir(), OptionSetKind::Test, QStringLiteral("Schnell.lxo1"), true), OptionDeleteStatus::Deleted);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Schnell.lxo1"))));
    EXPECT_EQ(OptionFile_Delete(dir(), OptionSetKind::Learning, QStringLiteral("Lernen"), false), OptionDeleteStatus::Deleted);
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(OptionSetFiles, TheListHoldsOnlyTheSetsOfItsKindSorted) {
    for (const char *name : {"beta.lxo1", "Alpha.lxo1", "alpha.lxo1", "Gamma.lxo2", "Delta.LXO1", "Notiz.txt", "x.lxo1.bak"})
        writeBytes(file(QString::fromLatin1(name)), "x");
    QDir().mkpath(file(QStringLiteral("Ordner.lxo1")));
    EXPECT_EQ(OptionSet_List(dir(), OptionSetKind::Test),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(OptionSet_List(dir(), OptionSetKind::Learning), QStringList{QStringLiteral("Gamma")});
    EXPECT_TRUE(OptionSet_List(data.root + QStringLiteral("/nobody/options"), OptionSetKind::Test).isEmpty());
}

TEST_F(OptionSetFiles, TheBoxOfAPage) {
    TestPageState saved;
    saved.tolerance = 60;
    saved.required = RequiredChoice::Tolerance;
    OptionFile_Save(dir(), QStringLiteral("Sechzig"), saved);
    OptionFile_Save(dir(), QStringLiteral("Lernsatz"), LearnPageState{});

    OptionSheetBox box(OptionSetKind::Test);
    TestPageState page;
    page.direction = Direction_ForeignToNative;

    // Entering the page with the last set used: the set is selected and applied.
    EXPECT_EQ(box.loadList(dir(), QStringLiteral("Sechzig"), page), OptionSheetApply::File);
    EXPECT_EQ(box.entries(), (QStringList{T(140), T(141), QStringLiteral("Sechzig")})) << "no learning set on the test page";
    EXPECT_EQ(box.selected(), 2);
    EXPECT_EQ(page, saved);
    EXPECT_TRUE(box.saveEnabled());

    // Changing an option shows the custom entry; the file is not changed.
    const QByteArray before = readBytes(file(QStringLiteral("Sechzig.lxo1")));
    box.setApplying(true);
    box.optionChanged(); // the window putting the applied values into its controls
    EXPECT_EQ(box.selected(), 2);
    box.setApplying(false);
    page.tolerance = 70;
    box.optionChanged();
    EXPECT_EQ(box.selected(), 1);
    EXPECT_TRUE(box.saveEnabled());
    EXPECT_EQ(readBytes(file(QStringLiteral("Sechzig.lxo1"))), before);

    // The custom entry applies nothing; the standard entry applies the standard values
    // and disables saving.
    EXPECT_EQ(box.select(1, page), OptionSheetApply::Nothing);
    EXPECT_EQ(page.tolerance, 70);
    EXPECT_EQ(box.select(0, page), OptionSheetApply::Standard);
    EXPECT_EQ(page, TestPageState{});
    EXPECT_FALSE(box.saveEnabled());

    // A freshly saved set is selected by its file path.
    EXPECT_EQ(box.loadList(dir(), dir() + QStringLiteral("/Sechzig.lxo1"), page), OptionSheetApply::File);
    EXPECT_EQ(box.selectedSetName(), QStringLiteral("Sechzig"));

    // A set whose file vanished after the list was filled: reported, the custom entry is
    // shown and the page keeps its values.
    page.tolerance = 33;
    QFile::remove(file(QStringLiteral("Sechzig.lxo1")));
    EXPECT_EQ(box.select(2, page), OptionSheetApply::Nothing);
    EXPECT_EQ(box.selected(), 1);
    EXPECT_EQ(page.tolerance, 33);
    ASSERT_EQ(errors.records.size(), 1);
    EXPECT_TRUE(errors.records.front().contains(QStringLiteral("Configuration files could not be loaded!")));
    EXPECT_TRUE(errors.records.front().contains(QStringLiteral("FRMMain_General_OptionSheetsLoad()")));

    // A remembered set that is gone: the standard entry is selected and applied.
    EXPECT_EQ(box.loadList(dir(), QStringLiteral("Sechzig"), page), OptionSheetApply::Standard);
    EXPECT_EQ(box.selected(), 0);
    EXPECT_EQ(page, TestPageState{});
}

TEST_F(OptionSetFiles, TheLastSetUsedPerPage) {
    OptionFile_Save(dir(), QStringLiteral("Abend"), LearnPageState{});
    UserSettings user;
    EXPECT_EQ(LastOptionFile_NameOnEntering(user, OptionSetKind::Learning), T(140));

    OptionSheetBox learn(OptionSetKind::Learning);
    LearnPageState page;
    learn.loadList(dir(), LastOptionFile_NameOnEntering(user, OptionSetKind::Learning), page);
    EXPECT_EQ(learn.selected(), 0);
    learn.select(2, page);
    LastOptionFile_SaveToUserSettings(user, learn);
    EXPECT_EQ(user.LastOptionFileLearning, QStringLiteral("Abend"));
    EXPECT_TRUE(user.LastOptionFileTest.isEmpty());
    EXPECT_EQ(LastOptionFile_NameOnEntering(user, OptionSetKind::Learning), QStringLiteral("Abend"));

    learn.optionChanged(); // custom: no set is remembered
    LastOptionFile_SaveToUserSettings(user, learn);
    EXPECT_TRUE(user.LastOptionFileLearning.isEmpty());

    OptionSheetBox test(OptionSetKind::Test);
    TestPageState testPage;
    test.loadList(dir(), QStringLiteral("Abend"), testPage); // a learning set's name on the test page
    EXPECT_EQ(test.selected(), 0);
    LastOptionFile_SaveToUserSettings(user, test);
    EXPECT_TRUE(user.LastOptionFileTest.isEmpty());
}
