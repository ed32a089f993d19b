#include "RecordsTestSupport.h"

#include "trainer/study/LearningRecords.h"

#include <gtest/gtest.h>

using namespace recordstest;

namespace {

const auto everyUnitExists = [](const QString &) { return true; };

QStringList pathsOf(const LearningRecords &r) {
    QStringList out;
    for (const UnitRecords &u : r.units())
        out.append(u.UnitPath);
    return out;
}

// Three units in two sibling folders whose names share a prefix, each with its file of
// unknown words.
LearningRecords fixture() {
    LearningRecords r;
    r.addResult(QStringLiteral("anna\\Eng\\a.lxu"), 10, QStringLiteral("01.01.03 10:00"));
    r.addResult(QStringLiteral("anna\\Eng\\a.lx1"), 11, QStringLiteral("01.01.03 10:01"));
    r.addResult(QStringLiteral("anna\\English\\b.lxu"), 20, QStringLiteral("02.01.03 10:00"));
    r.addResult(QStringLiteral("anna\\English\\b.lx1"), 21, QStringLiteral("02.01.03 10:01"));
    r.addResult(QStringLiteral("anna\\Eng\\Sub\\c.lxu"), 30, QStringLiteral("03.01.03 10:00"));
    return r;
}

} // namespace

TEST(LearningRecords, TheFileKeepsTheNewestTenWhileMemoryKeepsAll) {
    LearningRecords r;
    const QString unit = QStringLiteral("anna\\Englisch\\Verben.lxu");
    for (int i = 1; i <= 12; ++i)
        r.addResult(unit, i, QStringLiteral("%1.12.02 18:55").arg(i, 2, 10, QChar(u'0')));
    ASSERT_EQ(r.entriesOf(unit).size(), 12);
    EXPECT_EQ(r.entriesOf(unit).front().Value, 12) << "newest first";

    const QByteArray bytes = r.serialise();
    QByteArray expected = "v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n";
    for (int i = 12; i >= 3; --i)
        expected += "#" + QByteArray::number(i) + "," + QByteArray::number(i).rightJustified(2, '0') +
                    ".12.02 18:55\r\n";
    EXPECT_EQ(bytes, expected);

    const LearningRecords reread = LearningRecords::parse(bytes, everyUnitExists);
    ASSERT_EQ(reread.entriesOf(unit).size(), 10);
    EXPECT_EQ(reread.entriesOf(unit).front(), (RecordEntry{12, QStringLiteral("12.12.02 18:55")}));
    EXPECT_EQ(reread.entriesOf(unit).back().Value, 3);
}

TEST(LearningRecords, AValidFileReadsAndWritesByteForByte) {
    // Windows-1252 bytes in the paths ("Ü" and "é"), CR LF line ends.
    const QByteArray file = "v1.00\r\n"
                            "[Unit:anna\\\xDC" "bungen\\Verben.lxu]\r\n"
                            "#78,12.12.02 18:55\r\n"
                            "#65,10.12.02 09:12\r\n"
                            "[Unit:anna\\Caf\xE9.lx1]\r\n"
                            "#100,01.01.03 00:00\r\n";
    const LearningRecords r = LearningRecords::parse(file, everyUnitExists);
    ASSERT_EQ(pathsOf(r), (QStringList{QStringLiteral("anna\\Übungen\\Verben.lxu"), QStringLiteral("anna\\Café.lx1")}));
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\Übungen\\Verben.lxu")),
              (QList<RecordEntry>{{78, QStringLiteral("12.12.02 18:55")}, {65, QStringLiteral("10.12.02 09:12")}}));
    EXPECT_EQ(r.serialise(), file);

    // The same file with LF line ends reads the same (no CR left in paths or dates).
    QByteArray lf = file;
    lf.replace("\r\n", "\n");
    EXPECT_EQ(LearningRecords::parse(lf, everyUnitExists).units(), r.units());
}

TEST(LearningRecords, ReadingSkipsWhatItCannotUse) {
    const QByteArray file = "V1.00\r\n"                       // capital V: not a version line, ignored
                            "[Unit:anna\\gone.lxu]\r\n"       // unit deleted outside the program
                            "#50,01.01.03 10:00\r\n"
                            "[Unit:anna\\empty.lxu]\r\n"      // header without a valid record
                            "#999,01.01.03 10:00\r\n"
                            "#abc,01.01.03 10:00\r\n"
                            "#55\r\n"
                            "[]\r\n"                          // too short for a path
                            "#60,01.01.03 10:00\r\n"
                            "some other line\r\n"
                            "[Unit:anna\\kept.lxu]\r\n"
                            "#-1,01.01.03 10:00\r\n"
                            "# 70 ,02.01.03 11:00\r\n"
                            "\r\n";
    RecordsParseWarning warning = RecordsParseWarning::BadVersion;
    const LearningRecords r = LearningRecords::parse(
        file, [](const QString &p) { return p != QStringLiteral("anna\\gone.lxu"); }, &warning);
    EXPECT_EQ(warning, RecordsParseWarning::None);
    EXPECT_EQ(pathsOf(r), QStringList{QStringLiteral("anna\\kept.lxu")});
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\kept.lxu")),
              (QList<RecordEntry>{{70, QStringLiteral("02.01.03 11:00")}}));
}

TEST(LearningRecords, AUnitListedTwiceKeepsOneElement) {
    const QByteArray file = "v1.00\r\n[Unit:anna\\a.lxu]\r\n#40,02.01.03 10:00\r\n"
                            "[Unit:anna\\b.lxu]\r\n#50,01.01.03 10:00\r\n"
                            "[Unit:anna\\a.lxu]\r\n#30,01.01.03 10:00\r\n";
    const LearningRecords r = LearningRecords::parse(file, everyUnitExists);
    EXPECT_EQ(pathsOf(r), (QStringList{QStringLiteral("anna\\a.lxu"), QStringLiteral("anna\\b.lxu")}));
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\a.lxu")),
              (QList<RecordEntry>{{40, QStringLiteral("02.01.03 10:00")}, {30, QStringLiteral("01.01.03 10:00")}}));
}

// The file never holds more than ten results of a unit: a file of endless record lines
// costs ten results a unit, whether they stand under one header or under repeated ones.
TEST(LearningRecords, AUnitReadsAtMostTheResultsTheFileKeeps) {
    const QByteArray line = "#40,02.01.03 10:00\r\n";
    const struct {
        const char *name;
        QByteArray file;
        qsizetype kept;
    } cases[] = {
        {"ten", "[Unit:anna\\a.lxu]\r\n" + line.repeated(10), 10},
        {"a hundred thousand", "[Unit:anna\\a.lxu]\r\n" + line.repeated(100000), 10},
        {"twice seven", ("[Unit:anna\\a.lxu]\r\n" + line.repeated(7)).repeated(2), 10},
        {"a header repeated", ("[Unit:anna\\a.lxu]\r\n" + line).repeated(50000), 10},
    };
    for (const auto &c : cases) {
        const LearningRecords r = LearningRecords::parse("v1.00\r\n" + c.file, everyUnitExists);
        ASSERT_EQ(r.size(), 1) << c.name;
        EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\a.lxu")).size(), c.kept) << c.name;
    }
}

TEST(LearningRecords, ADamagedLineEndsWhatItWouldHaveEnded) {
    // 0x81 has no character in Windows-1252. The records behind a damaged header belong to
    // no unit (not to the unit before it), and a damaged version line is no "v1.00".
    const QByteArray header = "v1.00\r\n[Unit:anna\\a.lxu]\r\n#40,02.01.03 10:00\r\n"
                              "[Unit:anna\\\x81.lxu]\r\n#10,01.01.03 10:00\r\n#20,01.01.03 09:00\r\n";
    const LearningRecords r = LearningRecords::parse(header, everyUnitExists);
    EXPECT_EQ(pathsOf(r), QStringList{QStringLiteral("anna\\a.lxu")});
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\a.lxu")),
              (QList<RecordEntry>{{40, QStringLiteral("02.01.03 10:00")}}));

    const QByteArray version = "[Unit:anna\\a.lxu]\r\n#40,01.01.03 10:00\r\n"
                               "v2.00\x81\r\n"
                               "[Unit:anna\\b.lxu]\r\n#50,01.01.03 10:00\r\n";
    RecordsParseWarning warning = RecordsParseWarning::None;
    const LearningRecords v = LearningRecords::parse(version, everyUnitExists, &warning);
    EXPECT_EQ(warning, RecordsParseWarning::BadVersion);
    EXPECT_EQ(pathsOf(v), QStringList{QStringLiteral("anna\\a.lxu")});
}

TEST(LearningRecords, AnotherVersionStopsReadingAndKeepsWhatWasRead) {
    const QByteArray file = "[Unit:anna\\a.lxu]\r\n#40,01.01.03 10:00\r\n"
                            "v2.00\r\n"
                            "[Unit:anna\\b.lxu]\r\n#50,01.01.03 10:00\r\n";
    RecordsParseWarning warning = RecordsParseWarning::None;
    const LearningRecords r = LearningRecords::parse(file, everyUnitExists, &warning);
    EXPECT_EQ(warning, RecordsParseWarning::BadVersion);
    EXPECT_EQ(pathsOf(r), QStringList{QStringLiteral("anna\\a.lxu")});
}

TEST(LearningRecords, LookupIsExactAndNeverFindsTheEmptyPath) {
    LearningRecords r;
    r.addResult(QStringLiteral("anna\\Verben.lxu"), 50, QStringLiteral("01.01.03 10:00"));
    EXPECT_EQ(r.find(QStringLiteral("anna\\Verben.lxu")), 0);
    EXPECT_EQ(r.find(QStringLiteral("anna\\verben.lxu")), -1);
    EXPECT_EQ(r.find(QString()), -1);
    EXPECT_EQ(r.addResult(QString(), 50, QStringLiteral("x")), -1) << "a unit outside the data root gets no record";

    // A path that differs only in letter case gets a record of its own.
    r.addResult(QStringLiteral("anna\\verben.lxu"), 60, QStringLiteral("02.01.03 10:00"));
    EXPECT_EQ(r.size(), 2);
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\Verben.lxu")).size(), 1);
}

TEST(LearningRecords, UpkeepOperations) {
    struct Case {
        const char *name;
        std::function<bool(LearningRecords &)> op;
        QStringList expected;
    };
    const QString a = QStringLiteral("anna\\Eng\\a.lxu"), ax = QStringLiteral("anna\\Eng\\a.lx1");
    const QString b = QStringLiteral("anna\\English\\b.lxu"), bx = QStringLiteral("anna\\English\\b.lx1");
    const QString c = QStringLiteral("anna\\Eng\\Sub\\c.lxu");
    const QList<Case> cases = {
        {"remove takes the unknown words along", [&](LearningRecords &r) { return r.remove(a); },
         {b, bx, c}},
        {"remove of a file of unknown words", [&](LearningRecords &r) { return r.remove(bx); }, {a, ax, b, c}},
        {"removeDir leaves the sibling with the longer name",
         [](LearningRecords &r) { return r.removeDir(QStringLiteral("anna\\Eng")); }, {b, bx}},
        {"removeDir with a trailing backslash",
         [](LearningRecords &r) { return r.removeDir(QStringLiteral("anna\\Eng\\")); }, {b, bx}},
        {"removeDir compares letter case",
         [](LearningRecords &r) { return r.removeDir(QStringLiteral("anna\\eng")); }, {a, ax, b, bx, c}},
        {"moveDir renames the folder and its subfolders only",
         [](LearningRecords &r) { return r.moveDir(QStringLiteral("anna\\Eng"), QStringLiteral("anna\\Alt")); },
         {QStringLiteral("anna\\Alt\\a.lxu"), QStringLiteral("anna\\Alt\\a.lx1"), b, bx,
          QStringLiteral("anna\\Alt\\Sub\\c.lxu")}},
        {"rename carries the unknown words",
         [&](LearningRecords &r) { return r.rename(a, QStringLiteral("anna\\Eng\\z.lxu")); },
         {QStringLiteral("anna\\Eng\\z.lxu"), QStringLiteral("anna\\Eng\\z.lx1"), b, bx, c}},
        {"rename over a unit with records replaces them",
         [&](LearningRecords &r) { return r.rename(a, b); }, {b, bx, c}},
        {"copy appends the copies",
         [&](LearningRecords &r) { return r.copy(a, QStringLiteral("anna\\d.lxu")); },
         {a, ax, b, bx, c, QStringLiteral("anna\\d.lxu"), QStringLiteral("anna\\d.lx1")}},
        {"copy without unknown-word records copies the unit alone",
         [&](LearningRecords &r) { return r.copy(c, QStringLiteral("anna\\e.lxu")); },
         {a, ax, b, bx, c, QStringLiteral("anna\\e.lxu")}},
        {"copy over a unit with records replaces them", [&](LearningRecords &r) { return r.copy(c, a); },
         {ax, b, bx, c, a}},
        {"unknown paths change nothing",
         [](LearningRecords &r) {
             return r.remove(QStringLiteral("anna\\x.lxu")) || r.rename(QStringLiteral("anna\\x.lxu"), QStringLiteral("anna\\y.lxu")) ||
                    r.copy(QStringLiteral("anna\\x.lxu"), QStringLiteral("anna\\y.lxu")) ||
                    r.moveDir(QStringLiteral("anna\\X"), QStringLiteral("anna\\Y")) || r.removeDir(QString());
         },
         {a, ax, b, bx, c}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        LearningRecords r = fixture();
        const bool changed = test.op(r);
        EXPECT_EQ(pathsOf(r), test.expected);
        EXPECT_EQ(changed, test.expected != pathsOf(fixture()));
    }

    // The copies hold the source's results, independent of it.
    LearningRecords r = fixture();
    r.copy(a, QStringLiteral("anna\\d.lxu"));
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\d.lxu")), r.entriesOf(a));
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\d.lx1")), r.entriesOf(ax));
    // The renamed unit kept its results.
    r.rename(b, QStringLiteral("anna\\English\\n.lxu"));
    EXPECT_EQ(r.entriesOf(QStringLiteral("anna\\English\\n.lxu")).front().Value, 20);
}

// ---------------------------------------------------------------------------------------
// The records file of a user.

class RecordsStore : public ::testing::Test {
protected:
    void SetUp() override {
        installNumberedTexts(800);
        writeBytes(data.path(QStringLiteral("anna/Englisch/Verben.lxu")), unitBytes());
        writeBytes(data.path(QStringLiteral("anna/Englisch/Nomen.lxu")), unitBytes());
    }
    QString file() const { return LearningRecordsStore::filePath(data.annaOptions); }

    DataRoot data;
    RecordedMessages messages;
    RecordedErrors errors;
    LearningRecordsStore store;
};

TEST_F(RecordsStore, LoadsAtLoginAndSavesEveryChange) {
    EXPECT_EQ(file(), data.annaOptions + QStringLiteral("/DataTends.dat"));
    EXPECT_EQ(store.save(), RecordsSaveStatus::Blocked) << "nothing is written before a login";
    ASSERT_EQ(store.load(data.annaOptions, data.root), RecordsLoadStatus::Ok);
    EXPECT_TRUE(store.records().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file()));

    EXPECT_EQ(store.addResult(QStringLiteral("anna\\Englisch\\Verben.lxu"), 78, QStringLiteral("12.12.02 18:55")),
              RecordsSaveStatus::Ok);
    EXPECT_EQ(readBytes(file()), QByteArray("v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#78,12.12.02 18:55\r\n"));

    store.addResult(QStringLiteral("anna\\Englisch\\Nomen.lxu"), 50, QStringLiteral("13.12.02 08:00"));
    EXPECT_EQ(store.Tendencies_MoveDir(QStringLiteral("anna\\Englisch"), QStringLiteral("anna\\English")),
              RecordsSaveStatus::Ok);
    EXPECT_TRUE(readBytes(file()).contains("[Unit:anna\\English\\Nomen.lxu]"));
    EXPECT_EQ(store.Tendencies_Remove(QStringLiteral("anna\\English\\Nomen.lxu")), RecordsSaveStatus::Ok);
    EXPECT_FALSE(readBytes(file()).contains("Nomen"));

    // The next login reads the file: the records of units whose files are gone are dropped
    // (the moved folder was never moved on disk here, so both records are gone).
    LearningRecordsStore next;
    next.load(data.annaOptions, data.root);
    EXPECT_TRUE(next.records().isEmpty());
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(RecordsStore, UnitsDeletedOutsideTheProgramVanishAtTheNextSave) {
    writeBytes(file(), "v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#78,12.12.02 18:55\r\n"
                       "[Unit:anna\\Englisch\\Weg.lxu]\r\n#10,11.12.02 18:55\r\n");
    store.load(data.annaOptions, data.root);
    EXPECT_EQ(store.records().size(), 1);
    EXPECT_TRUE(readBytes(file()).contains("Weg.lxu")) << "loading writes nothing";
    store.addResult(QStringLiteral("anna\\Englisch\\Verben.lxu"), 90, QStringLiteral("13.12.02 10:00"));
    EXPECT_EQ(readBytes(file()), QByteArray("v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#90,13.12.02 10:00\r\n"
                                            "#78,12.12.02 18:55\r\n"));
}

// A link planted as the records file would make every result overwrite the file it points
// at: it is neither read nor replaced, and the learner is told at login. A link planted
// during the login is caught at the next save.
TEST_F(RecordsStore, ALinkLeadingOutOfTheFolderIsNeitherReadNorOverwritten) {
    installNumberedTexts(2019);
    const QString outside = data.temp.filePath(QStringLiteral("outside.txt"));
    const QByteArray theirs = "v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#12,01.01.01 10:00\r\n";
    writeBytes(outside, theirs);
    const QString verben = QStringLiteral("anna\\Englisch\\Verben.lxu");

    ASSERT_TRUE(QFile::link(outside, file()));
    EXPECT_EQ(store.load(data.annaOptions, data.root), RecordsLoadStatus::Failed);
    EXPECT_TRUE(store.records().isEmpty()) << "nothing was read through the link";
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.icons.front(), MessageIcon::Error);
    EXPECT_EQ(messages.texts.front(), T(2000) + u'\n' + file());
    EXPECT_EQ(store.addResult(verben, 50, QStringLiteral("13.12.02 10:00")), RecordsSaveStatus::Blocked);
    EXPECT_TRUE(store.records().isEmpty()) << "a result that cannot be kept is not taken";

    QFile::remove(file());
    LearningRecordsStore planted;
    ASSERT_EQ(planted.load(data.annaOptions, data.root), RecordsLoadStatus::Ok);
    ASSERT_TRUE(QFile::link(outside, file()));
    EXPECT_EQ(planted.addResult(verben, 60, QStringLiteral("14.12.02 10:00")), RecordsSaveStatus::Blocked);

    EXPECT_EQ(readBytes(outside), theirs);
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(RecordsStore, AFileOfANewerVersionIsNeverOverwritten) {
    const QByteArray newer = "v2.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#78,12.12.02 18:55;extra\r\n";
    writeBytes(file(), newer);
    EXPECT_EQ(store.load(data.annaOptions, data.root), RecordsLoadStatus::BadVersion);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.icons.front(), MessageIcon::Warning);
    EXPECT_TRUE(messages.texts.front().startsWith(QStringLiteral("Das Format der Tendenz-Datei ist ungültig!")));

    EXPECT_EQ(store.addResult(QStringLiteral("anna\\Englisch\\Verben.lxu"), 50, QStringLiteral("13.12.02 10:00")),
              RecordsSaveStatus::Blocked);
    EXPECT_TRUE(store.records().isEmpty()) << "a result that cannot be kept is not taken";
    EXPECT_EQ(store.save(), RecordsSaveStatus::Blocked);
    EXPECT_EQ(readBytes(file()), newer);
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(RecordsStore, AFailedSaveKeepsTheOldFileAndTheRecordsInMemory) {
    const QByteArray old = "v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#78,12.12.02 18:55\r\n";
    writeBytes(file(), old);
    store.load(data.annaOptions, data.root);
    RecordsSaveStatus status;
    {
        FileSizeLimit limit(16);
        status = store.addResult(QStringLiteral("anna\\Englisch\\Verben.lxu"), 50, QStringLiteral("13.12.02 10:00"));
    }
    EXPECT_EQ(status, RecordsSaveStatus::Failed);
    EXPECT_EQ(readBytes(file()), old);
    EXPECT_EQ(store.records().entriesOf(QStringLiteral("anna\\Englisch\\Verben.lxu")).size(), 2);
    ASSERT_EQ(errors.records.size(), 1);
    EXPECT_TRUE(errors.records.front().contains(QStringLiteral("Could not save user records!")));
    EXPECT_TRUE(errors.records.front().contains(QStringLiteral("Module1_Tendencies_Save()")));
    // The next save succeeds and writes both.
    EXPECT_EQ(store.save(), RecordsSaveStatus::Ok);
    EXPECT_TRUE(readBytes(file()).contains("#50,13.12.02 10:00\r\n#78,"));
}

TEST_F(RecordsStore, AWriteProtectedFileIsFreedAndReplaced) {
    writeBytes(file(), "v1.00\r\n");
    QFile::setPermissions(file(), QFileDevice::ReadOwner);
    store.load(data.annaOptions, data.root);
    EXPECT_EQ(store.addResult(QStringLiteral("anna\\Englisch\\Verben.lxu"), 50, QStringLiteral("13.12.02 10:00")),
              RecordsSaveStatus::Ok);
    EXPECT_TRUE(readBytes(file()).contains("#50,"));
}
