#include "RecordsTestSupport.h"

#include "trainer/study/Results.h"

#include <gtest/gtest.h>

using namespace recordstest;

TEST(Results, PercentAndGrade) {
    struct Case {
        int right, total, percent, grade;
    };
    const Case cases[] = {
        {7, 9, 78, 769},  // 77.78
        {1, 8, 12, 759},  // 12.5: halves to even
        {0, 1, 0, 758},
        {15, 24, 62, 766}, // 62.5, which a floating-point port turns into 63
        {11, 88, 12, 759}, // 12.5
        {3, 8, 38, 762},   // 37.5 rounds up to the even 38
        {24, 24, 100, 775},
        {0, 0, 0, 758},    // no questions
        {5, 4, 100, 775},  // never above 100
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " of " << c.total);
        EXPECT_EQ(Results_Percent(c.right, c.total), c.percent);
        EXPECT_EQ(Results_GradeText(Results_Percent(c.right, c.total)), c.grade);
    }

    // Every band from its first to its last percentage.
    const int bands[][3] = {{0, 10, 758},  {11, 20, 759}, {21, 28, 760}, {29, 36, 761}, {37, 44, 762},
                            {45, 49, 763}, {50, 55, 764}, {56, 60, 765}, {61, 65, 766}, {66, 70, 767},
                            {71, 75, 768}, {76, 79, 769}, {80, 83, 770}, {84, 87, 771}, {88, 91, 772},
                            {92, 94, 773}, {95, 98, 774}, {99, 100, 775}};
    for (const auto &band : bands)
        for (int p = band[0]; p <= band[1]; ++p)
            EXPECT_EQ(Results_GradeText(p), band[2]) << p << " %";
}

TEST(Results, UnitNameAndDates) {
    EXPECT_EQ(Results_UnitName(QStringLiteral("anna\\Englisch\\Verben.lxu")), QStringLiteral("anna\\Englisch\\Verben"));
    EXPECT_EQ(Results_UnitName(QStringLiteral("anna\\Englisch\\Verben.lx1")), QStringLiteral("anna\\Englisch\\Verben*"));
    const QString forty = QStringLiteral("anna\\") + QString(31, u'x') + QStringLiteral(".lxu");
    ASSERT_EQ(forty.size(), 40);
    EXPECT_EQ(Results_UnitName(forty), forty.left(36));
    const QString fortyOne = QStringLiteral("anna\\A") + QString(31, u'x') + QStringLiteral(".lx1");
    EXPECT_EQ(Results_UnitName(fortyOne), QStringLiteral("...") + fortyOne.right(37).chopped(4) + u'*');

    const QDateTime moment(QDate(2002, 12, 12), QTime(18, 55, 31));
    EXPECT_EQ(Results_DateNow(moment), QStringLiteral("12.12.02 18:55"));
    EXPECT_EQ(Results_Today(QDate(2003, 1, 5)), QStringLiteral("05.01.2003"));
}

namespace {
QList<RecordEntry> entries(std::initializer_list<int> newestFirst) {
    QList<RecordEntry> out;
    int day = int(newestFirst.size());
    for (int v : newestFirst)
        out.append(RecordEntry{v, QStringLiteral("%1.12.02 10:00").arg(day--, 2, 10, QChar(u'0'))});
    return out;
}
} // namespace

TEST(Trend, AFirstResultIsOneLevelLineAcrossThePicture) {
    const TrendGeometry g = Trend_Compute(entries({75}));
    EXPECT_EQ(g.count, 1);
    EXPECT_EQ(g.step, 5150);
    ASSERT_EQ(g.lines.size(), 1);
    EXPECT_EQ(g.lines.front(), (TrendLine{400, 600, 5550, 600}));
    EXPECT_EQ(g.dates, (QList<TrendText>{{400, 1800, QStringLiteral("01.12.")}}));
    EXPECT_TRUE(g.averageVisible);
    EXPECT_EQ(g.averageLine, (TrendLine{400, 600, 5550, 600}));
    EXPECT_EQ(g.averageText, (TrendText{50, 500, QStringLiteral("75%")}));
    EXPECT_EQ(g.zeroText, (TrendText{50, 1700, QStringLiteral("0%")}));
    EXPECT_EQ(g.hundredText, (TrendText{50, 100, QStringLiteral("100%")}));
}

TEST(Trend, LinesRunFromTheOldestToTheNewestRecord) {
    EXPECT_EQ(Trend_Y(0), 1800);
    EXPECT_EQ(Trend_Y(100), 200);
    // Newest first: 80, then 40, then 60 (the oldest).
    const TrendGeometry g = Trend_Compute(entries({80, 40, 60}));
    EXPECT_EQ(g.step, 1717); // 5150 / 3 = 1716.67
    EXPECT_EQ(g.lines, (QList<TrendLine>{{400, 840, 2117, 840},       // 60 % level
                                         {2117, 840, 3834, 1160},     // to 40 %
                                         {3834, 1160, 5551, 520}}));  // to 80 %
    ASSERT_EQ(g.dates.size(), 3);
    EXPECT_EQ(g.dates[0], (TrendText{400, 1800, QStringLiteral("01.12.")}));
    EXPECT_EQ(g.dates[2], (TrendText{3834, 1800, QStringLiteral("03.12.")}));
    EXPECT_EQ(g.average, 60);
}

TEST(Trend, AverageLineOnlyStrictlyBetweenTenAndNinety) {
    struct Case {
        std::initializer_list<int> values;
        int average;
        bool visible;
    };
    const Case cases[] = {
        {{10}, 10, false}, {{11}, 11, true},     {{89}, 89, true}, {{90}, 90, false},
        {{0, 100}, 50, true}, {{50, 51}, 50, true}, // 50.5 rounds to the even 50
        {{51, 52}, 52, true},                      // 51.5 rounds to the even 52
        {{95, 100, 90}, 95, false},
    };
    for (const Case &c : cases) {
        const TrendGeometry g = Trend_Compute(entries(c.values));
        EXPECT_EQ(g.average, c.average);
        EXPECT_EQ(g.averageVisible, c.visible) << c.average;
    }
}

TEST(Trend, OnlyTheNewestTenAreDrawnAndNoRecordsDrawNothing) {
    const TrendGeometry g = Trend_Compute(entries({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(g.count, 10);
    EXPECT_EQ(g.step, 515);
    ASSERT_EQ(g.lines.size(), 10);
    EXPECT_EQ(g.lines.front().y1, Trend_Y(10)) << "the oldest drawn is the tenth newest";
    EXPECT_EQ(g.lines.back(), (TrendLine{400 + 515 * 9, Trend_Y(2), 400 + 515 * 10, Trend_Y(1)}));

    const TrendGeometry none = Trend_Compute({});
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_FALSE(none.averageVisible);
}

// ---------------------------------------------------------------------------------------
// The results of a session with the files they write.

class ResultsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        installNumberedTexts(800);
        context.dataRoot = data.root;
        context.userDir = data.anna;
        context.now = QDateTime(QDate(2002, 12, 12), QTime(18, 55));
        unit.FileName = QStringLiteral("anna\\Englisch\\Verben.lxu");
        unit.Info.Description = QStringLiteral("Verben");
        unit.Info.Intro = QStringLiteral("Zeile eins\nZeile zwei");
        writeBytes(unitFile(), unitBytes());
        ASSERT_EQ(records.load(data.annaOptions, data.root), RecordsLoadStatus::Ok);
    }
    QString unitFile() const { return data.path(QStringLiteral("anna/Englisch/Verben.lxu")); }
    QString lx1File() const { return data.path(QStringLiteral("anna/Englisch/Verben.lx1")); }
    QString recordsFile() const { return LearningRecordsStore::filePath(data.annaOptions); }

    DataRoot data;
    RecordedMessages messages;
    RecordedErrors errors;
    ResultsContext context;
    StudyUnit unit;
    LearningRecordsStore records;
};

TEST_F(ResultsFiles, ResultsAddARecordAndWriteTheLastTestDate) {
    records.addResult(unit.FileName, 40, QStringLiteral("10.12.02 09:12"));
    ResultsWrites writes;
    const ResultsView view = Results_PrintResults(unit, 9, 7, context, records, &writes);
    EXPECT_EQ(view.caption, (StudyText{StudyTextPart::text(751), StudyTextPart::plain(QStringLiteral(" (anna\\Englisch\\Verben)"))}));
    EXPECT_EQ(view.percent, 78);
    EXPECT_EQ(view.percentText, QStringLiteral("78%"));
    EXPECT_EQ(view.gradeText, 769);
    EXPECT_EQ(view.date, QStringLiteral("12.12.02 18:55"));
    EXPECT_EQ(view.trend.count, 2);
    EXPECT_TRUE(writes.unitWritable && writes.recordAdded && writes.lastTestWritten);
    EXPECT_EQ(writes.records, RecordsSaveStatus::Ok);

    EXPECT_EQ(readBytes(recordsFile()), QByteArray("v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n"
                                                   "#78,12.12.02 18:55\r\n#40,10.12.02 09:12\r\n"));
    EXPECT_EQ(readBytes(unitFile()), unitBytes("12.12.2002"));
    EXPECT_TRUE(errors.records.isEmpty());
}

TEST_F(ResultsFiles, AResultNotKeptSaysWhyAndIsNotRecorded) {
    // A unit whose name Windows-1252 cannot hold (made outside the program).
    StudyUnit foreign = unit;
    foreign.FileName = QStringLiteral("anna\\Englisch\\\u65e5\u672c.lxu");
    writeBytes(data.path(QStringLiteral("anna/Englisch/\u65e5\u672c.lxu")), unitBytes());
    ResultsWrites writes;
    ResultsView view = Results_PrintResults(foreign, 2, 1, context, records, &writes);
    EXPECT_EQ(writes.records, RecordsSaveStatus::NotStorable);
    EXPECT_FALSE(writes.recordAdded);
    EXPECT_EQ(view.notKeptText, 2061);
    EXPECT_EQ(view.trend.count, 1) << "this result is shown all the same";
    EXPECT_TRUE(records.records().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(recordsFile()));

    // A records file of another version is blocked for the whole login.
    const QByteArray newer = "v2.00\r\n";
    writeBytes(recordsFile(), newer);
    ASSERT_EQ(records.load(data.annaOptions, data.root), RecordsLoadStatus::BadVersion);
    view = Results_PrintResults(unit, 2, 1, context, records, &writes);
    EXPECT_EQ(writes.records, RecordsSaveStatus::Blocked);
    EXPECT_EQ(view.notKeptText, 2062);
    EXPECT_EQ(view.trend.count, 1);
    EXPECT_TRUE(records.records().isEmpty());
    EXPECT_EQ(readBytes(recordsFile()), newer);
}

TEST(ResultsNotKept, TextForEachWayOfNotKeeping) {
    const struct {
        bool writable;
        RecordsSaveStatus status;
        int text;
    } cases[] = {
        {true, RecordsSaveStatus::Ok, 0},           {false, RecordsSaveStatus::Ok, 2064},
        {true, RecordsSaveStatus::NotStorable, 2061}, {true, RecordsSaveStatus::Blocked, 2062},
        {true, RecordsSaveStatus::Failed, 2063},      {true, RecordsSaveStatus::WriteProtected, 2063},
    };
    for (const auto &c : cases) {
        ResultsWrites w;
        w.unitWritable = c.writable;
        w.records = c.status;
        EXPECT_EQ(Results_NotKeptText(w), c.text) << int(c.status);
    }
}

TEST_F(ResultsFiles, NothingIsWrittenForUnitsOutsideTheUsersFolder) {
    const QString bobUnit = data.path(QStringLiteral("bob/Verben.lxu"));
    const QString outside = data.temp.filePath(QStringLiteral("x.lxu"));
    writeBytes(bobUnit, unitBytes());
    writeBytes(outside, unitBytes());
    const QString names[] = {QStringLiteral("bob\\Verben.lxu"), QStringLiteral("anna\\..\\..\\x.lxu"),
                             QStringLiteral("..\\x.lxu"), QString()};
    StudyUnknownList unknown;
    unknown.add(StudyVoc{QStringLiteral("house"), QStringLiteral("Haus"), {}, {}});
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        unit.FileName = name;
        ResultsWrites writes;
        const ResultsView view = Results_PrintResults(unit, 2, 1, context, records, &writes);
        EXPECT_FALSE(writes.unitWritable);
        EXPECT_FALSE(writes.recordAdded);
        EXPECT_EQ(view.notKeptText, 2064);
        EXPECT_EQ(view.percent, 50);
        EXPECT_EQ(view.trend.count, 1) << "the result is shown all the same";
        EXPECT_EQ(Results_SaveUnknownVocs(unit, unknown, context, records),
                  name.isEmpty() ? UnknownSaveStatus::NotNeeded : UnknownSaveStatus::Refused);
    }
    EXPECT_EQ(readBytes(bobUnit), unitBytes());
    EXPECT_EQ(readBytes(outside), unitBytes());
    EXPECT_FALSE(QFileInfo::exists(data.path(QStringLiteral("bob/Verben.lx1"))));
    EXPECT_FALSE(QFileInfo::exists(data.temp.filePath(QStringLiteral("x.lx1"))));
    EXPECT_FALSE(QFileInfo::exists(recordsFile()));
    EXPECT_TRUE(records.records().isEmpty());
}

TEST_F(ResultsFiles, AFileOfUnknownWordsThatLinksOutsideIsNotWritten) {
    const QString outside = data.temp.filePath(QStringLiteral("elsewhere.txt"));
    writeBytes(outside, "keep");
    const QString lx1 = unitFile().left(unitFile().size() - 4) + QStringLiteral(".lx1");
    ASSERT_TRUE(QFile::link(outside, lx1));
    StudyUnknownList unknown;
    unknown.add(StudyVoc{QStringLiteral("house"), QStringLiteral("Haus"), {}, {}});
    EXPECT_EQ(Results_SaveUnknownVocs(unit, unknown, context, records), UnknownSaveStatus::Refused);
    EXPECT_EQ(readBytes(outside), QByteArray("keep"));
}

TEST_F(ResultsFiles, TheWordsNotKnownBecomeTheFileOfUnknownWords) {
    StudyUnknownList unknown;
    // The first one has no foreign text: it is a word like any other and must be written.
    unknown.add(StudyVoc{QString(), QStringLiteral("Straße"), QString(), QString()});
    unknown.add(StudyVoc{QStringLiteral("café"), QStringLiteral("Café, Kaffeehaus"), QStringLiteral("ka'fe"),
                         QStringLiteral("f.#Frankreich")});
    unknown.add(StudyVoc{QStringLiteral("euro"), QStringLiteral("€"), QString(), QString()});
    records.addResult(QStringLiteral("anna\\Englisch\\Verben.lx1"), 10, QStringLiteral("01.12.02 10:00"));

    EXPECT_EQ(Results_SaveUnknownVocs(unit, unknown, context, records), UnknownSaveStatus::Written);
    const QByteArray expected = "\"v1.00\"\r\n"
                                "\"i0;12.12.2002;3;12.12.2002\"\r\n"
                                "\"i1;Verben\"\r\n"
                                "\"i2;Zeile eins#Zeile zwei\"\r\n"
                                "\"1<;>M<;><;>Stra\xDF" "e<;><;>\"\r\n"
                                "\"2<;>M<;>caf\xE9<;>Caf\xE9, Kaffeehaus<;>ka'fe<;>f.#Frankreich\"\r\n"
                                "\"3<;>M<;>euro<;>\x80<;><;>\"\r\n";
    EXPECT_EQ(readBytes(lx1File()), expected);
    EXPECT_EQ(records.Tendencies_Find(QStringLiteral("anna\\Englisch\\Verben.lx1")), -1)
        << "the old results of the file of unknown words belonged to other words";
}

TEST_F(ResultsFiles, NoUnknownWordsDeleteTheOldFileAndItsRecordsOnly) {
    writeBytes(lx1File(), "old");
    records.addResult(QStringLiteral("anna\\Englisch\\Verben.lx1"), 10, QStringLiteral("01.12.02 10:00"));
    Results_PrintResults(unit, 4, 4, context, records);
    EXPECT_EQ(Results_SaveUnknownVocs(unit, StudyUnknownList(), context, records), UnknownSaveStatus::Deleted);
    EXPECT_FALSE(QFileInfo::exists(lx1File()));
    EXPECT_EQ(records.Tendencies_Find(QStringLiteral("anna\\Englisch\\Verben.lx1")), -1);
    EXPECT_EQ(records.records().entriesOf(unit.FileName).size(), 1) << "the unit's own new record stays";
    EXPECT_FALSE(readBytes(recordsFile()).contains("Verben.lx1"));
}

TEST_F(ResultsFiles, ResultsOfAFileOfUnknownWordsNeverWriteOne) {
    unit.FileName = QStringLiteral("anna\\Englisch\\Verben.lx1");
    writeBytes(lx1File(), unitBytes());
    StudyUnknownList unknown;
    unknown.add(StudyVoc{QStringLiteral("house"), QStringLiteral("Haus"), {}, {}});
    const ResultsView view = Results_PrintResults(unit, 1, 0, context, records);
    EXPECT_EQ(view.caption.back().literal, QStringLiteral(" (anna\\Englisch\\Verben*)"));
    EXPECT_EQ(records.records().entriesOf(QStringLiteral("anna\\Englisch\\Verben.lx1")).size(), 1);
    EXPECT_EQ(Results_SaveUnknownVocs(unit, unknown, context, records), UnknownSaveStatus::NotNeeded);
    EXPECT_EQ(readBytes(lx1File()), unitBytes("12.12.2002"));
}

TEST_F(ResultsFiles, AFailedWriteKeepsTheOldFileAndItsRecords) {
    const QByteArray old = unitBytes();
    writeBytes(lx1File(), old);
    records.addResult(QStringLiteral("anna\\Englisch\\Verben.lx1"), 10, QStringLiteral("01.12.02 10:00"));
    StudyUnknownList unknown;
    unknown.add(StudyVoc{QStringLiteral("house"), QStringLiteral("Haus"), {}, {}});
    UnknownSaveStatus status;
    {
        FileSizeLimit limit(20);
        status = Results_SaveUnknownVocs(unit, unknown, context, records);
    }
    EXPECT_EQ(status, UnknownSaveStatus::Failed);
    EXPECT_EQ(readBytes(lx1File()), old);
    EXPECT_EQ(records.Tendencies_Find(QStringLiteral("anna\\Englisch\\Verben.lx1")), 0);
    ASSERT_EQ(errors.records.size(), 1);
    EXPECT_TRUE(errors.records.front().contains(QStringLiteral("An error occurred while creating a file (unknown words)")));
    EXPECT_TRUE(errors.records.front().contains(QStringLiteral("frmResult_Files_SaveUnknownVocs()")));
}

TEST_F(ResultsFiles, ASeriesGoesOnWhileTheNextFileExists) {
    const QString a = unitFile();
    const QString b = data.path(QStringLiteral("anna/Englisch/Nomen.lxu"));
    const QString c = data.path(QStringLiteral("anna/Englisch/Adjektive.lxu"));
    writeBytes(c, unitBytes());
    const TestUnitList series = {{a, false}, {b, false}, {c, false}}; // b was deleted meanwhile
    StudyUnknownList unknown;
    unknown.add(StudyVoc{QStringLiteral("house"), QStringLiteral("Haus"), {}, {}});
    ResultsNext next = Results_Close(unit, unknown, series, context, records);
    EXPECT_EQ(next.unknown, UnknownSaveStatus::Written);
    EXPECT_FALSE(next.continueSeries) << "the series ends quietly at the first missing unit";
    EXPECT_EQ(unit.UnitIndex, 1);

    // A unit followed by its own words not known: all known deletes the file, so the
    // series ends; with words not known the next test takes the new file.
    const TestUnitList withUnknown = {{a, false}, {lx1File(), true}};
    unit.UnitIndex = 0;
    unit.FileName = QStringLiteral("anna\\Englisch\\Verben.lxu");
    next = Results_Close(unit, StudyUnknownList(), withUnknown, context, records);
    EXPECT_EQ(next.unknown, UnknownSaveStatus::Deleted);
    EXPECT_FALSE(next.continueSeries);

    unit.UnitIndex = 0;
    unit.FileName = QStringLiteral("anna\\Englisch\\Verben.lxu");
    next = Results_Close(unit, unknown, withUnknown, context, records);
    EXPECT_TRUE(next.continueSeries);
    EXPECT_EQ(next.nextPath, lx1File());
    EXPECT_EQ(unit.UnitIndex, 1);
    EXPECT_EQ(unit.FileName, QStringLiteral("anna\\Englisch\\Verben.lx1"));

    // The last unit of a series ends it.
    next = Results_Close(unit, unknown, withUnknown, context, records);
    EXPECT_EQ(next.unknown, UnknownSaveStatus::NotNeeded);
    EXPECT_FALSE(next.continueSeries);
    EXPECT_EQ(unit.UnitIndex, 1);
}

TEST_F(ResultsFiles, TheStoredTrendOfAUnitChosenInTheUnitManager) {
    EXPECT_FALSE(Results_PrintResultsWithoutSavingNew(QStringLiteral("anna\\Englisch"), QStringLiteral("Verben"),
                                                      records.records())
                     .found);
    // A header without valid record lines counts as no records, never as a graph of none.
    writeBytes(recordsFile(), "v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#x,1\r\n");
    records.load(data.annaOptions, data.root);
    EXPECT_FALSE(Results_PrintResultsWithoutSavingNew(QStringLiteral("anna\\Englisch"), QStringLiteral("Verben"),
                                                      records.records())
                     .found);

    writeBytes(recordsFile(), "v1.00\r\n[Unit:anna\\Englisch\\Verben.lxu]\r\n#65,10.12.02 09:12\r\n#78,09.12.02 18:55\r\n");
    records.load(data.annaOptions, data.root);
    const QByteArray before = readBytes(recordsFile());
    const StoredTrendView view = Results_PrintResultsWithoutSavingNew(QStringLiteral("anna\\Englisch"),
                                                                      QStringLiteral("Verben"), records.records());
    ASSERT_TRUE(view.found);
    EXPECT_EQ(view.caption, (StudyText{StudyTextPart::text(751), StudyTextPart::plain(QStringLiteral(" (anna\\Englisch\\Verben)"))}));
    EXPECT_EQ(view.percent, 65);
    EXPECT_EQ(view.percentText, QStringLiteral("65%"));
    EXPECT_EQ(view.date, QStringLiteral("10.12.02 09:12"));
    EXPECT_EQ(view.trend.count, 2);
    EXPECT_EQ(view.trend.average, 72); // 71.5 rounds to the even 72
    EXPECT_EQ(readBytes(recordsFile()), before) << "nothing is stored";
}
