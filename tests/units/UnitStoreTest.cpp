#include "trainer/units/UnitStore.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString fixture(const char *name) { return QStringLiteral(LEXITOR_TEST_FIXTURES "/") + name; }

QByteArray readBytes(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The lines as a unit file writes them: enclosed in quotes, CR LF after each, Windows-1252.
QByteArray unitBytes(std::initializer_list<const char *> lines) {
    QByteArray out;
    for (const char *line : lines)
        out += '"' + QByteArray(line) + "\"\r\n";
    return out;
}

MainVoc mainEntry(const QString &foreign, const QString &native, const QString &pron = {},
                  const QString &annotation = {}) {
    MainVoc m = MainVoc_Empty();
    m.Foreign = foreign;
    m.Native = native;
    m.Pronunciation = pron;
    m.Annotation = annotation;
    return m;
}

SubVoc subEntry(const QString &foreign, const QString &native, const QString &pron = {},
                const QString &annotation = {}) {
    return SubVoc{foreign, native, pron, annotation};
}

QStringList fieldsOf(const MainVoc &m) { return {m.Foreign, m.Native, m.Pronunciation, m.Annotation}; }
QStringList fieldsOf(const SubVoc &s) { return {s.Foreign, s.Native, s.Pronunciation, s.Annotation}; }

QStringList dirEntries(const QTemporaryDir &dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Golden files: what the writer produces, byte for byte, and how it reads back.

// Rows 1 and 3 with a gap in the sub slots of row 1 and an empty row 2, a sub slot with
// only a pronunciation, a main row with only a pronunciation, a two-line intro and
// Windows-1252 characters ("ö", "é", "€").
VocTable goldenTable() {
    VocTable table = DataBase_New();
    table[0] = mainEntry(QStringLiteral("café"), QStringLiteral("Kaffee"));
    table[0].Subs = {subEntry(QStringLiteral("un café"), QStringLiteral("ein Kaffee")), SubVoc{},
                     subEntry(QStringLiteral("les cafés"), QStringLiteral("die Kaffees")),
                     subEntry({}, {}, QStringLiteral("ka'fe"))};
    table[1] = MainVoc_Empty();
    table[1].Subs[0] = subEntry(QStringLiteral("lost"), QStringLiteral("with its empty row"));
    table.append(mainEntry({}, {}, QStringLiteral("pron"), QStringLiteral("5 €")));
    return table;
}

UnitInfo goldenInfo() {
    return UnitInfo{QStringLiteral("Französisch: Grundwortschatz"),
                    QStringLiteral("Erste Zeile\nZweite Zeile"), QStringLiteral("16.11.2005"),
                    QStringLiteral("00.00.0000")};
}

TEST(UnitStoreGolden, SavesRowsByPositionAndSkipsEmptySlots) {
    QTemporaryDir dir;
    const QString path = dir.filePath("golden.lxu");
    EXPECT_EQ(UnitStore_CountEntries(goldenTable()), 4);
    const UnitSaveResult saved = UnitStore_Save(path, goldenTable(), goldenInfo());
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(saved.entryCount, 4);
    EXPECT_EQ(readBytes(path), readBytes(fixture("golden.lxu")));
    EXPECT_EQ(dirEntries(dir), QStringList{"golden.lxu"}) << "no temporary file left";
}

TEST(UnitStoreGolden, LoadsTheSavedRowsIntoAdjacentSlots) {
    const UnitLoadResult loaded = UnitStore_Load(fixture("golden.lxu"), true);
    ASSERT_EQ(loaded.status, UnitLoadStatus::Ok) << loaded.message.toStdString();
    EXPECT_TRUE(loaded.notes.isEmpty());
    EXPECT_EQ(loaded.info.Description, goldenInfo().Description);
    EXPECT_EQ(loaded.info.Intro, goldenInfo().Intro);
    EXPECT_EQ(loaded.info.Created, QStringLiteral("16.11.2005"));
    EXPECT_EQ(loaded.info.LastTest, QStringLiteral("00.00.0000"));

    const VocTable &t = loaded.table;
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(fieldsOf(t[0]), (QStringList{"café", "Kaffee", "", ""}));
    ASSERT_EQ(t[0].Subs.size(), 2);
    EXPECT_EQ(t[0].Subs[0].Foreign, QStringLiteral("un café"));
    EXPECT_EQ(t[0].Subs[1].Foreign, QStringLiteral("les cafés")) << "the gap closes";
    EXPECT_EQ(fieldsOf(t[1]), (QStringList{"", "", "pron", "5 €"}));
    EXPECT_EQ(t[1].Subs.size(), 2);
    EXPECT_TRUE(t[1].Subs[0].isEmpty() && t[1].Subs[1].isEmpty());
    EXPECT_TRUE(t[0].Pronunciation.isNull()) << "empty fields stay null";
}

// Files whose content survives load and save unchanged: one main entry (two slots, the
// second empty, count 1) and a main entry with four sub entries (n.0 to n.3).
TEST(UnitStoreGolden, RoundTripsByteForByte) {
    for (const char *name : {"one-entry.lxu", "four-subs.lxu"}) {
        SCOPED_TRACE(name);
        const UnitLoadResult loaded = UnitStore_Load(fixture(name));
        ASSERT_EQ(loaded.status, UnitLoadStatus::Ok);
        ASSERT_EQ(loaded.table.size(), 2);
        EXPECT_TRUE(loaded.table[1].isEmptyRow());
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const UnitSaveResult saved = UnitStore_Save(path, loaded.table, loaded.info);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        EXPECT_EQ(readBytes(path), readBytes(fixture(name)));
        QByteArray encoded;
        EXPECT_TRUE(UnitStore_Encode(loaded.table, loaded.info, encoded).ok);
        EXPECT_EQ(encoded, readBytes(fixture(name)));
    }
    const UnitLoadResult four = UnitStore_Load(fixture("four-subs.lxu"));
    ASSERT_EQ(four.table[0].Subs.size(), 4);
    EXPECT_EQ(fieldsOf(four.table[0].Subs[3]), (QStringList{"we are", "wir sind", "", "informal: we're"}));
    EXPECT_EQ(UnitStore_CountEntries(four.table), 5);
    EXPECT_EQ(UnitStore_CountEntries(UnitStore_Load(fixture("one-entry.lxu")).table), 1);
}

// A table large enough to grow well past the two initial slots, with ragged sub lists.
TEST(UnitStoreGolden, SaveAndLoadKeepEveryNonEmptyEntryInOrder) {
    VocTable table = DataBase_New();
    table.clear();
    for (int r = 0; r < 300; ++r) {
        MainVoc m = mainEntry(QStringLiteral("w%1").arg(r), QStringLiteral("m%1").arg(r));
        if (r % 7 == 3)
            m = MainVoc_Empty(); // an empty row
        m.Subs.clear();
        for (int k = 0; k < r % 5; ++k)
            m.Subs.append(k == 1 ? SubVoc{} : subEntry(QStringLiteral("s%1.%2").arg(r).arg(k), {}));
        if (m.Subs.size() < 2)
            m.Subs.resize(2);
        table.append(m);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("big.lxu");
    ASSERT_TRUE(UnitStore_Save(path, table, UnitInfo{}).ok);
    const UnitLoadResult loaded = UnitStore_Load(path);
    ASSERT_EQ(loaded.status, UnitLoadStatus::Ok);

    qsizetype slot = 0;
    for (const MainVoc &m : table) {
        if (m.isEmptyRow())
            continue;
        ASSERT_LT(slot, loaded.table.size());
        const MainVoc &got = loaded.table[slot++];
        EXPECT_EQ(got.Foreign, m.Foreign);
        QStringList want, have;
        for (const SubVoc &s : m.Subs)
            if (!s.isEmpty())
                want << s.Foreign;
        for (const SubVoc &s : got.Subs)
            if (!s.isEmpty())
                have << s.Foreign;
        EXPECT_EQ(have, want) << m.Foreign.toStdString();
        EXPECT_GE(got.Subs.size(), 2);
    }
    EXPECT_EQ(slot, loaded.table.size());
}

// ---------------------------------------------------------------------------------------
// Splitting a line.

TEST(UnitStoreParse, SplitsLikeTheFormatSays) {
    struct Case {
        const char *line;
        std::array<const char *, 6> fields;
    };
    const Case cases[] = {
        {"\"1<;>M<;>a<;>b<;>c<;>d\"", {"1", "M", "a", "b", "c", "d"}},
        {"1<;>M<;>a<;>b<;>c<;>d", {"1", "M", "a", "b", "c", "d"}},       // no quotes
        {"\"1<;>M<;>a<;>b<;><;>\"", {"1", "M", "a", "b", "", ""}},       // empty trailing fields
        {"\"1<;>M<;>a\"", {"1", "M", "a", "", "", ""}},                   // fields not produced
        {"\"1<;>M<;>f<;>n<;>p<;>a<;>lost\"", {"1", "M", "f", "n", "p", "a"}}, // a sixth separator
        {"\"1<;>M<;>a<;>b<;>c<;>d<;>e<;>f<;>g\"", {"1", "M", "a", "b", "c", "d"}},
        {"\"no separator\"", {"", "", "", "", "", ""}},
        {"\"\"", {"", "", "", "", "", ""}},
        {"\"", {"", "", "", "", "", ""}},                                 // one quote is no pair
        {"\"1<;>M<;>x", {"\"1", "M", "x", "", "", ""}},                   // cut off: quote stays
        {"\"a\"<;>b", {"\"a\"", "b", "", "", "", ""}},
        {"\"1<;>M<;>say \"hi\"<;>n<;><;>\"", {"1", "M", "say \"hi\"", "n", "", ""}},
        {"\"1<;>M<;>a<<;>b<;;>c<;>\"", {"1", "M", "a<", "b<;;>c", "", ""}},
        {"\"<;><;><;>\"", {"", "", "", "", "", ""}},
        {"<;>", {"", "", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        std::array<QString, 6> fields;
        fields.fill(QStringLiteral("stale"));
        Files_ParseLineContent(QString::fromLatin1(c.line), fields);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(fields[k], QString::fromLatin1(c.fields[k])) << "field " << k + 1;

        // The loader splits its bytes the same way.
        if (fields[1] != u"M")
            continue;
        QTemporaryDir dir;
        const QString path = dir.filePath("u.lxu");
        writeBytes(path, QByteArray(c.line) + "\r\n");
        const UnitLoadResult loaded = UnitStore_Load(path);
        ASSERT_EQ(loaded.status, UnitLoadStatus::Ok);
        EXPECT_EQ(fieldsOf(loaded.table[0]),
                  (QStringList{fields[2], fields[3], fields[4], fields[5]}));
    }
}

// ---------------------------------------------------------------------------------------
// Loading.

struct LoadCase {
    const char *name;
    QByteArray bytes;
    UnitLoadStatus status;
    std::function<void(const UnitLoadResult &)> check;
};

class UnitStoreLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(UnitStoreLoad, ReadsTheFile) {
    const LoadCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("u.lxu");
    writeBytes(path, c.bytes);
    const UnitLoadResult r = UnitStore_Load(path, true);
    EXPECT_EQ(r.status, c.status) << r.message.toStdString();
    const UnitLoadResult fromBytes = UnitStore_LoadBytes(c.bytes, true);
    EXPECT_EQ(fromBytes.status, r.status);
    EXPECT_EQ(fromBytes.failedLine, r.failedLine);
    EXPECT_EQ(fromBytes.notes.size(), r.notes.size());
    EXPECT_EQ(fromBytes.table.size(), r.table.size());
    EXPECT_GE(r.table.size(), 2);
    for (const MainVoc &m : r.table)
        EXPECT_GE(m.Subs.size(), 2);
    if (c.status != UnitLoadStatus::Ok) {
        EXPECT_FALSE(r.message.isEmpty());
        ASSERT_FALSE(r.notes.isEmpty());
        EXPECT_EQ(r.notes.last().kind, UnitLineNote::Kind::Failed);
        EXPECT_EQ(r.notes.last().line, r.failedLine);
    }
    c.check(r);
}

const QByteArray kOneMain = unitBytes({"1<;>M<;>first<;>erste<;><;>"});

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitStoreLoad,
    ::testing::Values(
        LoadCase{"HeaderZeroIgnoresTheCount", unitBytes({"i0;16.11.2005;45;00.00.0000"}), UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.info.Created, QStringLiteral("16.11.2005"));
                     EXPECT_EQ(r.info.LastTest, QStringLiteral("00.00.0000"));
                     EXPECT_TRUE(r.info.Description.isNull());
                 }},
        LoadCase{"HeaderLinesAnywhereLaterWins",
                 unitBytes({"1<;>M<;>a<;>b<;><;>", "i1;first", "i2;one#two", "i1;second", "i9;x"}),
                 UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.info.Description, QStringLiteral("second"));
                     EXPECT_EQ(r.info.Intro, QStringLiteral("one\ntwo"));
                     ASSERT_EQ(r.notes.size(), 1);
                     EXPECT_EQ(r.notes[0].line, 5);
                     EXPECT_EQ(r.notes[0].kind, UnitLineNote::Kind::Ignored);
                 }},
        LoadCase{"NewerVersionStopsKeepingWhatCameBefore",
                 kOneMain + unitBytes({"i1;before", "v1.01", "2<;>M<;>after<;>danach<;><;>", "i1;after"}),
                 UnitLoadStatus::TooNew,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.failedLine, 3);
                     EXPECT_EQ(r.table[0].Foreign, QStringLiteral("first"));
                     EXPECT_TRUE(r.table[1].isEmptyRow());
                     EXPECT_EQ(r.info.Description, QStringLiteral("before"));
                 }},
        LoadCase{"NewerVersionFirstReadsNothing", unitBytes({"v1.01"}) + kOneMain, UnitLoadStatus::TooNew,
                 [](const UnitLoadResult &r) { EXPECT_TRUE(r.table[0].isEmptyRow()); }},
        // A byte order mark in front of the first line does not hide the version it names.
        LoadCase{"NewerVersionBehindAByteOrderMark", "\xEF\xBB\xBF" + unitBytes({"v1.01"}) + kOneMain,
                 UnitLoadStatus::TooNew,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.failedLine, 1);
                     EXPECT_TRUE(r.table[0].isEmptyRow());
                 }},
        LoadCase{"CurrentVersionBehindAByteOrderMark",
                 "\xEF\xBB\xBF" + unitBytes({"v1.00", "i0;16.11.2005;1;00.00.0000"}) + kOneMain,
                 UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_TRUE(r.notes.isEmpty());
                     EXPECT_EQ(r.info.Created, QStringLiteral("16.11.2005"));
                     EXPECT_EQ(r.table[0].Foreign, QStringLiteral("first"));
                 }},
        LoadCase{"OlderAndCurrentVersionsLoad", unitBytes({"v0.50"}) + kOneMain + unitBytes({"v1.00"}),
                 UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) { EXPECT_EQ(r.table[0].Foreign, QStringLiteral("first")); }},
        LoadCase{"UnquotedLines",
                 QByteArray("1<;>M<;>a<;>b<;>c<;>d\r\n\"i1;Description\r\n\"i2;Intro#x\r\n"),
                 UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(fieldsOf(r.table[0]), (QStringList{"a", "b", "c", "d"}));
                     EXPECT_EQ(r.info.Description, QStringLiteral("Descriptio")) << "loses its last character";
                     EXPECT_EQ(r.info.Intro, QStringLiteral("Intro\n"));
                     ASSERT_EQ(r.notes.size(), 3);
                     for (int k = 0; k < 3; ++k) {
                         EXPECT_EQ(r.notes[k].line, k + 1);
                         EXPECT_EQ(r.notes[k].kind, UnitLineNote::Kind::Unquoted);
                     }
                 }},
        // A file of endless lines to note gives a bounded list of notes, and still names the
        // line reading failed on.
        LoadCase{"NotesStopAtTheirLimit", QByteArray("x\r\n").repeated(UnitStore_MaxNotes + 5000), UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     ASSERT_EQ(r.notes.size(), UnitStore_MaxNotes + 1);
                     EXPECT_EQ(r.notes.last().line, UnitStore_MaxNotes + 1);
                 }},
        LoadCase{"TheFailedLineIsNotedBehindTheLimit",
                 QByteArray("x\r\n").repeated(UnitStore_MaxNotes + 5000) + unitBytes({"1.0<;>S<;>orphan<;>Waise<;><;>"}),
                 UnitLoadStatus::Failed,
                 [](const UnitLoadResult &r) { EXPECT_EQ(r.notes.size(), UnitStore_MaxNotes + 2); }},
        LoadCase{"SeparatorInsideAFieldShiftsTheFields",
                 unitBytes({"1<;>M<;>a<;>b<;>meaning<;><;>", "1.0<;>S<;>f<;>n<;>p<;>a<;>lost<;>"}),
                 UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(fieldsOf(r.table[0]), (QStringList{"a", "b", "meaning", ""}));
                     EXPECT_EQ(fieldsOf(r.table[0].Subs[0]), (QStringList{"f", "n", "p", "a"}));
                 }},
        LoadCase{"SubEntryBeforeAnyMainEntryFails",
                 unitBytes({"v1.00", "i1;kept", "1.0<;>S<;>orphan<;>Waise<;><;>", "1<;>M<;>a<;>b<;><;>"}),
                 UnitLoadStatus::Failed,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.failedLine, 3);
                     EXPECT_EQ(r.info.Description, QStringLiteral("kept"));
                     EXPECT_TRUE(r.table[0].isEmptyRow());
                     EXPECT_TRUE(r.table[0].Subs[0].isEmpty());
                 }},
        LoadCase{"UndefinedByteFailsKeepingWhatCameBefore",
                 kOneMain + unitBytes({"2<;>M<;>ok<;>gut<;><;>", "3<;>M<;>bad\x81<;>x<;><;>", "4<;>M<;>c<;>d<;><;>"}),
                 UnitLoadStatus::Failed,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.failedLine, 3);
                     EXPECT_TRUE(r.message.contains(QStringLiteral("0x81"))) << r.message.toStdString();
                     ASSERT_EQ(r.table.size(), 2);
                     EXPECT_EQ(r.table[1].Foreign, QStringLiteral("ok"));
                 }},
        LoadCase{"UndefinedByteInAnIgnoredLineFailsToo", kOneMain + unitBytes({"x<;>Q<;>\x9D"}),
                 UnitLoadStatus::Failed, [](const UnitLoadResult &r) { EXPECT_EQ(r.failedLine, 2); }},
        LoadCase{"UndefinedByteInTheNumberFails", kOneMain + unitBytes({"2\x8F<;>M<;>a<;>b<;><;>"}),
                 UnitLoadStatus::Failed,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.failedLine, 2);
                     EXPECT_TRUE(r.table[1].isEmptyRow());
                 }},
        LoadCase{"UndefinedByteBehindTheSixthFieldFails",
                 kOneMain + unitBytes({"1.0<;>S<;>a<;>b<;>c<;>d<;>dropped\x90"}), UnitLoadStatus::Failed,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.failedLine, 2);
                     EXPECT_TRUE(r.table[0].Subs[0].isEmpty());
                 }},
        LoadCase{"UndefinedByteInAHeaderLineFails", unitBytes({"i1;ok", "i1;bad\x8D"}), UnitLoadStatus::Failed,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.failedLine, 2);
                     EXPECT_EQ(r.info.Description, QStringLiteral("ok"));
                 }},
        LoadCase{"TruncatedLastLine", kOneMain + QByteArray("\"2<;>M<;>abc<;>de"), UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(fieldsOf(r.table[1]), (QStringList{"abc", "de", "", ""}));
                     ASSERT_EQ(r.notes.size(), 1);
                     EXPECT_EQ(r.notes[0].kind, UnitLineNote::Kind::Unquoted);
                 }},
        LoadCase{"LineFeedsAloneAndEmptyLines",
                 QByteArray("\"v1.00\"\n\n\"1<;>M<;>a<;>b<;><;>\"\n\r\n\"1.0<;>S<;>c<;>d<;><;>\"\n"),
                 UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(fieldsOf(r.table[0]), (QStringList{"a", "b", "", ""}));
                     EXPECT_EQ(r.table[0].Subs[0].Foreign, QStringLiteral("c"));
                     EXPECT_TRUE(r.notes.isEmpty());
                 }},
        LoadCase{"IgnoredLinesAreNoted",
                 unitBytes({"1<;>X<;>a<;>b<;><;>", "no separator", "<;><;>a", "i7;what", "1<;>m<;>a<;><;><;>"}),
                 UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_TRUE(r.table[0].isEmptyRow());
                     ASSERT_EQ(r.notes.size(), 5);
                     for (int k = 0; k < 5; ++k) {
                         EXPECT_EQ(r.notes[k].line, k + 1);
                         EXPECT_EQ(r.notes[k].kind, UnitLineNote::Kind::Ignored);
                     }
                 }},
        LoadCase{"ShortHeaderLinesAreClamped",
                 QByteArray("\"i0\r\n\"i1\r\n\"i2;\"\r\n\"v\r\n\"i\r\n\"\r\n\"i0;1\"\r\n"), UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.info.Created, QStringLiteral("1\""));
                     EXPECT_EQ(r.info.LastTest, QStringLiteral("\"i0;1"));
                     EXPECT_TRUE(r.info.Description.isEmpty());
                     EXPECT_TRUE(r.info.Intro.isEmpty());
                 }},
        LoadCase{"EmptyFile", QByteArray(), UnitLoadStatus::Ok,
                 [](const UnitLoadResult &r) {
                     EXPECT_EQ(r.table.size(), 2);
                     EXPECT_TRUE(r.table[0].isEmptyRow() && r.table[1].isEmptyRow());
                     ASSERT_EQ(r.notes.size(), 1);
                     EXPECT_TRUE(r.notes[0].reason.contains(QStringLiteral("empty")));
                 }}),
    [](const ::testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

TEST(UnitStoreLoadFiles, MissingFileAndFolder) {
    QTemporaryDir dir;
    const UnitLoadResult missing = UnitStore_Load(dir.filePath("none.lxu"));
    EXPECT_EQ(missing.status, UnitLoadStatus::NotFound);
    EXPECT_TRUE(missing.message.contains(dir.filePath("none.lxu")));
    EXPECT_EQ(missing.table.size(), 2);

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.lxu"));
    const UnitLoadResult folder = UnitStore_Load(dir.filePath("folder.lxu"), true);
    EXPECT_EQ(folder.status, UnitLoadStatus::Failed);
    EXPECT_FALSE(folder.message.isEmpty());
    EXPECT_EQ(folder.table.size(), 2);
}

// Empty entry lines keep their positions but hold no entry of their own, so that a file
// of them loads small; a line with any text holds its slot.
TEST(UnitStoreLoadFiles, EmptyEntryLinesLeaveTheirSlotsEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.lxu");
    writeBytes(path, QByteArray("<;>M\r\n").repeated(1000) + "<;>M<;><;><;>p<;>\r\n" +
                         QByteArray("\"<;>S<;><;><;><;>\"\r\n").repeated(500) + "<;>M\r\n");
    const UnitLoadResult r = UnitStore_Load(path);
    ASSERT_EQ(r.status, UnitLoadStatus::Ok);
    ASSERT_EQ(r.table.size(), 1002);
    for (qsizetype i = 0; i < 1000; ++i) {
        ASSERT_FALSE(r.table.holdsValue(i)) << "slot " << i;
        ASSERT_EQ(r.table[i].Subs.size(), 2) << "slot " << i;
    }
    EXPECT_FALSE(r.table.holdsValue(1001));
    ASSERT_TRUE(r.table.holdsValue(1000));
    const MainVoc &withSubs = r.table[1000];
    EXPECT_EQ(withSubs.Pronunciation, QStringLiteral("p"));
    ASSERT_EQ(withSubs.Subs.size(), 500);
    for (qsizetype k = 0; k < 500; ++k)
        ASSERT_FALSE(withSubs.Subs.holdsValue(k)) << "sub slot " << k;
}

TEST(UnitStoreLoadFiles, NotesOnlyWhenAsked) {
    const QByteArray bytes = unitBytes({"junk", "1<;>Q<;>x"});
    QTemporaryDir dir;
    writeBytes(dir.filePath("u.lxu"), bytes);
    EXPECT_TRUE(UnitStore_Load(dir.filePath("u.lxu"), false).notes.isEmpty());
    EXPECT_EQ(UnitStore_Load(dir.filePath("u.lxu"), true).notes.size(), 2);
}

// ---------------------------------------------------------------------------------------
// Saving.

TEST(UnitStoreSave, LineBreaksInFieldsBecomeBlanksAndTheIntroKeepsThemAsHash) {
    VocTable table = DataBase_New();
    table[0] = mainEntry(QStringLiteral("a\r\nb"), QStringLiteral("c\nd\re"));
    table[0].Subs[0] = subEntry(QStringLiteral("x\n"), QStringLiteral("y"));
    UnitInfo info{QStringLiteral("one\r\ntwo"), QStringLiteral("l1\r\nl2\nl3#l4"), QStringLiteral("01.01.2020"),
                  QStringLiteral("00.00.0000")};
    QTemporaryDir dir;
    const QString path = dir.filePath("u.lxu");
    ASSERT_TRUE(UnitStore_Save(path, table, info).ok);
    EXPECT_EQ(readBytes(path), unitBytes({"v1.00", "i0;01.01.2020;2;00.00.0000", "i1;one two",
                                          "i2;l1#l2#l3#l4", "1<;>M<;>a b<;>c d e<;><;>",
                                          "1.0<;>S<;>x <;>y<;><;>"}));
    const UnitLoadResult back = UnitStore_Load(path);
    EXPECT_EQ(back.info.Intro, QStringLiteral("l1\nl2\nl3\nl4")) << "a \"#\" comes back as a line break";
}

TEST(UnitStoreSave, ReplacesAWriteProtectedFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("u.lxu");
    writeBytes(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const UnitSaveResult r = UnitStore_Save(path, goldenTable(), goldenInfo());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(readBytes(path), readBytes(fixture("golden.lxu")));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST(UnitStoreSave, AFailingWriteLeavesTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("u.lxu");
    const QByteArray old = readBytes(fixture("golden.lxu"));
    writeBytes(path, old);

    VocTable big = DataBase_New();
    for (int r = 0; r < 40000; ++r)
        big.append(mainEntry(QStringLiteral("word number %1").arg(r), QStringLiteral("meaning")));
    {
        FileSizeLimit limit(4096);
        const UnitSaveResult r = UnitStore_Save(path, big, goldenInfo());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(path)) << r.message.toStdString();
    }
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(dirEntries(dir), QStringList{"u.lxu"}) << "no temporary file left";

    // A target whose folder is a regular file.
    const UnitSaveResult r = UnitStore_Save(path + "/inside.lxu", goldenTable(), goldenInfo());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(readBytes(path), old);
}

TEST(UnitStoreSave, AnUnencodableCharacterWritesNothingAndNamesTheEntry) {
    struct Case {
        qsizetype row, sub;
        int field;
        const char *where;
    };
    const Case cases[] = {{2, 1, 1, "Entry 3.1 (native meaning)"},
                          {0, -1, 0, "Entry 1 (foreign word)"},
                          {1, -1, 3, "Entry 2 (annotation)"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        VocTable table = DataBase_New();
        table.append(MainVoc_Empty());
        for (MainVoc &m : table) {
            m = mainEntry(QStringLiteral("w"), QStringLiteral("m"));
            m.Subs[1] = subEntry(QStringLiteral("s"), QStringLiteral("t"));
        }
        QString *fields[4];
        if (c.sub < 0) {
            MainVoc &m = table[c.row];
            fields[0] = &m.Foreign, fields[1] = &m.Native, fields[2] = &m.Pronunciation, fields[3] = &m.Annotation;
        } else {
            SubVoc &s = table[c.row].Subs[c.sub];
            fields[0] = &s.Foreign, fields[1] = &s.Native, fields[2] = &s.Pronunciation, fields[3] = &s.Annotation;
        }
        *fields[c.field] = QStringLiteral("Жук");

        QTemporaryDir dir;
        const QString path = dir.filePath("u.lxu");
        UnitSaveResult r = UnitStore_Save(path, table, UnitInfo{});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(QLatin1StringView(c.where))) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("U+0416"))) << r.message.toStdString();
        EXPECT_EQ(r.failedMain, c.row);
        EXPECT_EQ(r.failedSub, c.sub);
        EXPECT_TRUE(dirEntries(dir).isEmpty()) << "nothing written";

        writeBytes(path, "old");
        r = UnitStore_Save(path, table, UnitInfo{});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(readBytes(path), QByteArray("old"));
        EXPECT_EQ(dirEntries(dir), QStringList{"u.lxu"});
    }

    UnitInfo info;
    info.Intro = QStringLiteral("\u0101");
    QTemporaryDir dir;
    const UnitSaveResult r = UnitStore_Save(dir.filePath("u.lxu"), DataBase_New(), info);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("introduction"))) << r.message.toStdString();
    EXPECT_EQ(r.failedMain, -1);
    EXPECT_TRUE(dirEntries(dir).isEmpty());
}
