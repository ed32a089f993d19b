#include "shared/errors/ErrorReport.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct LineCase {
    const char *line;
    PackLineKind kind;
    int number;
    const char *value; // UTF-8
};

TEST(LanguagePackLine, RulesApplyInOrder) {
    const LineCase cases[] = {
        {"0012 Hello$br;world", PackLineKind::Text, 12, "Hello\nworld"},
        {"12   padded number", PackLineKind::Text, 12, "padded number"},
        {" 3 4 blanks in the number", PackLineKind::Text, 34, "blanks in the number"},
        {"0007   leading kept, trailing dropped   ", PackLineKind::Text, 7, "  leading kept, trailing dropped"},
        {"0007", PackLineKind::Text, 7, ""},
        {"7", PackLineKind::Text, 7, ""},
        {"0009xtext after any separator", PackLineKind::Text, 9, "text after any separator"},
        {"0001 a$br;$br;b$br", PackLineKind::Text, 1, "a\n\nb$br"},
        {"0001 %1 stays as it is", PackLineKind::Text, 1, "%1 stays as it is"},
        {"1a23 number ends at a letter", PackLineKind::Text, 1, "number ends at a letter"},
        {"abcd no digits", PackLineKind::Text, 0, "no digits"},
        {"id=lower case is no header", PackLineKind::Text, 0, "wer case is no header"},
        {"-001 negative", PackLineKind::Text, -1, "negative"},
        {"// ID=not a header", PackLineKind::Comment, 0, ""},
        {"ID=Deutsch   ", PackLineKind::Id, 0, "Deutsch"},
        {"ID=  Indented", PackLineKind::Id, 0, "  Indented"},
        {"ID=", PackLineKind::Id, 0, ""},
        {"COMPATIBILITY=2.05  ", PackLineKind::Compatibility, 0, "2.05"},
        {"COPYRIGHT=(c) Somebody ", PackLineKind::Copyright, 0, "(c) Somebody"},
        {"REGION=1", PackLineKind::Region, 1, ""},
        {"REGION= 12   ", PackLineKind::Region, 2, ""},
        {"REGION=", PackLineKind::Region, 0, ""},
        {"REGION=x", PackLineKind::Region, 0, ""},
        {"", PackLineKind::Blank, 0, ""},
        {"      ", PackLineKind::Blank, 0, ""},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.line);
        const PackLine read = LanguagePack_ReadLine(QString::fromUtf8(c.line));
        EXPECT_EQ(read.kind, c.kind);
        if (c.kind == PackLineKind::Text || c.kind == PackLineKind::Region) {
            EXPECT_EQ(read.number, c.number);
        }
        EXPECT_EQ(read.value, QString::fromUtf8(c.value));
    }
}

TEST(LanguagePackParse, LowerNumberShrinksTableAndGapsAreEmpty) {
    const LanguagePackParseResult result = LanguagePack_Parse(
        {"ID=Test", "0001 one", "0002 two", "0500 five hundred", "0003 three", "", "0006 six",
         "0006 six again"});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.texts.ID, "Test");
    ASSERT_EQ(result.texts.Texts.size(), 7); // upper bound 6
    EXPECT_EQ(result.texts.Texts[0], "");
    EXPECT_EQ(result.texts.Texts[1], "one");
    EXPECT_EQ(result.texts.Texts[2], "two");
    EXPECT_EQ(result.texts.Texts[3], "three");
    EXPECT_EQ(result.texts.Texts[4], "");
    EXPECT_EQ(result.texts.Texts[6], "six again");

    const LanguagePackParseResult shrunk =
        LanguagePack_Parse({"0001 one", "0002 two", "0500 five hundred", "0003 three"});
    EXPECT_EQ(shrunk.texts.Texts.size(), 4); // 500 is gone
}

TEST(LanguagePackParse, StrayLineWithoutNumberTruncatesToEntryZero) {
    const LanguagePackParseResult result =
        LanguagePack_Parse({"0000 zero", "0005 five", "stray line"});
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.texts.Texts.size(), 1);
    EXPECT_EQ(result.texts.Texts[0], " line"); // characters 6 on of "stray line"
}

TEST(LanguagePackParse, NegativeNumberFailsAtItsLine) {
    const LanguagePackParseResult result =
        LanguagePack_Parse({"ID=Test", "0001 one", "-001 minus", "0002 two"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedLine, 3);
}

TEST(LanguagePackParse, HeaderValuesAndRegionLineSkipped) {
    const LanguagePackParseResult result = LanguagePack_Parse(
        {"// comment", "ID=English  ", "COMPATIBILITY=2.05", "COPYRIGHT=(c) Maker", "REGION=1",
         "0000 &OK"});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.texts.ID, "English");
    EXPECT_EQ(result.texts.Compatibility, "2.05");
    EXPECT_EQ(result.texts.Copyright, "(c) Maker");
    EXPECT_EQ(result.texts.Texts, QStringList{"&OK"});
}

TEST(LanguagePackParse, ProgressCountsTextLinesAndRestartsAfterHundred) {
    QStringList lines{"// comment", "ID=Progress"};
    for (int i = 1; i <= 205; ++i)
        lines.append(QStringLiteral("%1 text").arg(i, 4, 10, QLatin1Char('0')));
    QList<int> counters;
    QStringList ids;
    LanguagePackProgress progress;
    progress.idRead = [&](const QString &id) {
        ids.append(id);
        EXPECT_TRUE(counters.isEmpty()); // shown before the first text
    };
    progress.textRead = [&](int counter) { counters.append(counter); };
    ASSERT_TRUE(LanguagePack_Parse(lines, progress).ok);

    EXPECT_EQ(ids, QStringList{"Progress"});
    ASSERT_EQ(counters.size(), 205);
    EXPECT_EQ(counters[0], 1);
    EXPECT_EQ(counters[99], 100);
    EXPECT_EQ(counters[100], 0);
    EXPECT_EQ(counters[101], 1);
    EXPECT_EQ(counters[201], 0);
    EXPECT_EQ(counters[204], 3);
}

TEST(LanguagePackParse, WithoutIdLineNoProgressWindowButTextsLoad) {
    bool idRead = false;
    LanguagePackProgress progress;
    progress.idRead = [&](const QString &) { idRead = true; };
    const LanguagePackParseResult result = LanguagePack_Parse({"0001 one"}, progress);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(idRead);
    EXPECT_EQ(result.texts.Texts.value(1), "one");
}

TEST(LangText, BeyondTheTableGivesEmptyText) {
    LangTexts texts;
    texts.Texts = {"zero", "one"};
    LangTexts_Set(texts);
    EXPECT_EQ(LangText(1), "one");
    EXPECT_EQ(LangText(2), "");
    EXPECT_EQ(LangText(9999), "");
    EXPECT_EQ(LangText(-1), "");
}

TEST(LanguagePackLoad, DecodesWindows1252AndSwapsTableIn) {
    LangTexts_Set({});
    QStringList ids;
    LanguagePackProgress progress;
    progress.idRead = [&](const QString &id) { ids.append(id); };
    const LanguagePackLoadResult result =
        LanguagePack_Load(QStringLiteral(LEXITOR_TEST_FIXTURES "/cp1252.lng"), progress);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(ids, QStringList{QStringLiteral("Fixture \u20AC")});
    const LangTexts &texts = LangTexts_Current();
    EXPECT_EQ(texts.ID, QStringLiteral("Fixture \u20AC"));
    EXPECT_EQ(texts.Compatibility, "2.05");
    EXPECT_EQ(LangText(1), QStringLiteral("Preis: 5 \u20AC"));
    EXPECT_EQ(LangText(2), QStringLiteral("f\u00E4llig\nzweite Zeile"));
}

// The pack's bytes in memory read as its file does, and leave the program's table alone.
TEST(LanguagePackLoad, BytesReadAsTheFileAndFailAtTheirLine) {
    LangTexts_Set({});
    const LanguagePackParseResult read = LanguagePack_ParseBytes("ID=B\n0003 three\r\n0004 f\xfcnf");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.texts.ID, "B");
    EXPECT_EQ(read.texts.Texts.value(4), QStringLiteral("f\u00FCnf"));
    EXPECT_EQ(LangText(3), "");
    EXPECT_EQ(LanguagePack_ParseBytes("ID=Bad\r\n0001 one\r\n-002 minus\r\n").failedLine, 3);
    EXPECT_EQ(LanguagePack_ParseBytes("ID=Bad\r\n0001 \x81\r\n").failedLine, 2);
}

TEST(LanguagePackLoad, AcceptsLineFeedOnlyFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("lf.lng");
    writeBytes(path, "ID=LF\n0003 three\n0004 four");
    ASSERT_TRUE(LanguagePack_Load(path).ok);
    EXPECT_EQ(LangText(3), "three");
    EXPECT_EQ(LangText(4), "four");
}

// Takes the place of the error dialog: records each report; the program is not ended.
class RecordingPresenter : public ErrorPresenter {
public:
    RecordingPresenter() : m_saved(ErrorReport_Config()) {
        ErrorReportConfig config = m_saved;
        config.errorDir.clear();
        config.endProgram = [] {};
        ErrorReport_Configure(config);
        ErrorReport_SetPresenter(this);
    }
    ~RecordingPresenter() override {
        ErrorReport_SetPresenter(nullptr);
        ErrorReport_Configure(m_saved);
    }
    ErrorChoice presentError(const QString &record, bool ending) override {
        records.append(record);
        endings.append(ending);
        return ErrorChoice::Quit;
    }
    QStringList records;
    QList<bool> endings;

private:
    ErrorReportConfig m_saved;
};

TEST(LanguagePackLoad, FailureIsReportedFatallyAndKeepsTable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString negative = dir.filePath("negative.lng");
    writeBytes(negative, "ID=Bad\r\n0001 one\r\n-002 minus\r\n");
    const QString undefinedByte = dir.filePath("undefined.lng");
    writeBytes(undefinedByte, "ID=Bad\r\n0001 \x81\r\n");
    const QString folder = dir.filePath("folder.lng");
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const QString &path : {dir.filePath("missing.lng"), negative, undefinedByte, folder}) {
        SCOPED_TRACE(path.toStdString());
        LangTexts kept;
        kept.ID = QStringLiteral("Kept");
        kept.Texts = {QStringLiteral("zero")};
        LangTexts_Set(kept);

        RecordingPresenter presenter;
        const LanguagePackLoadResult result = LanguagePack_Load(path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        ASSERT_EQ(presenter.records.size(), 1);
        EXPECT_TRUE(presenter.endings[0]);
        const QString &record = presenter.records[0];
        EXPECT_TRUE(record.contains(QStringLiteral(
            "An error occurred while loading a language pack. Please consult the author (")))
            << record.toStdString();
        EXPECT_TRUE(record.contains(QStringLiteral(")!"))) << record.toStdString();
        EXPECT_TRUE(record.contains(QStringLiteral(" Module1_LanguagePack_Load()")));
        EXPECT_TRUE(record.contains(QStringLiteral(" LangPack: ") + path));
        EXPECT_EQ(LangTexts_Current().ID, "Kept");
        EXPECT_EQ(LangText(0), "zero");
    }
}

TEST(LanguagePackHeader, StopsAtFirstLineThatIsNoHeaderBlankIncluded) {
    const LangPackInfo info = LanguagePack_ReadHeaderLines(
        {"// comment", "ID=First", "COMPATIBILITY=2.05 ", "COPYRIGHT=(c) x", "REGION=2", "",
         "ID=Second", "REGION=1"});
    EXPECT_EQ(info.ID, "First");
    EXPECT_EQ(info.Compatibility, "2.05");
    EXPECT_EQ(info.Copyright, "(c) x");
    EXPECT_EQ(info.Region, 2);

    const LangPackInfo stopsAtText =
        LanguagePack_ReadHeaderLines({"ID=A", "0001 text", "COPYRIGHT=late", "REGION=2"});
    EXPECT_EQ(stopsAtText.ID, "A");
    EXPECT_EQ(stopsAtText.Copyright, "");
    EXPECT_EQ(stopsAtText.Region, 0); // absent before the first text line
}

TEST(LanguagePackHeader, ReadsFileHeader) {
    const QString path = QStringLiteral(LEXITOR_TEST_FIXTURES "/cp1252.lng");
    const std::optional<LangPackInfo> info = LanguagePack_ReadHeader(path);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Path, path);
    EXPECT_EQ(info->ID, QStringLiteral("Fixture \u20AC"));
    EXPECT_EQ(info->Region, 2);
    EXPECT_FALSE(LanguagePack_ReadHeader(QStringLiteral(LEXITOR_TEST_FIXTURES "/none.lng")));
}

TEST(LanguagePacksFind, ListsPacksOfAnyExtensionCaseSortedIgnoringCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeBytes(dir.filePath("b.lng"), "ID=Bee\r\n");
    writeBytes(dir.filePath("A.LNG"), "ID=Ay\r\nREGION=1\r\n");
    writeBytes(dir.filePath("c.Lng"), "ID=Cee\r\n");
    writeBytes(dir.filePath("notes.txt"), "ID=Text\r\n");
    writeBytes(dir.filePath("d.lng.txt"), "ID=Source\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("e.lng"));

    const QList<LangPackInfo> packs = LanguagePacks_Find(dir.path());
    ASSERT_EQ(packs.size(), 3);
    EXPECT_EQ(packs[0].ID, "Ay");
    EXPECT_EQ(packs[0].Region, 1);
    EXPECT_EQ(packs[0].Path, dir.path() + "/A.LNG");
    EXPECT_EQ(packs[1].ID, "Bee");
    EXPECT_EQ(packs[2].ID, "Cee");

    QTemporaryDir empty;
    EXPECT_TRUE(LanguagePacks_Find(empty.path()).isEmpty());
}

TEST(LanguagePackCompatibility, ExactTextComparison) {
    LangPackInfo info;
    const struct {
        const char *compatibility;
        bool compatible;
    } cases[] = {{"2.05", true}, {"2.5", false}, {"2.050", false}, {" 2.05", false}, {"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.compatibility);
        info.Compatibility = QString::fromLatin1(c.compatibility);
        EXPECT_EQ(LanguagePack_IsCompatible(info, QStringLiteral("2.05")), c.compatible);
    }
}

TEST(Language, GermanTestsOnThePackPath) {
    const struct {
        const char *path;
        bool german;
        bool germanPack;
    } cases[] = {
        {"/opt/lexitor/German.lng", true, false},
        {"/opt/lexitor/german.lng", true, true},
        {"/opt/lexitor/deutsch.lng", false, true},
        {"/opt/lexitor/Deutsch.lng", false, false},
        {"/opt/lexitor/english.lng", false, false},
        {"/home/germany/English.lng", true, true}, // any part of the path counts
        {"/GERMAN/english.lng", true, false},
        {"none.lng", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Language_IsGerman(QString::fromLatin1(c.path)), c.german);
        EXPECT_EQ(Language_IsGermanPack(QString::fromLatin1(c.path)), c.germanPack);
    }
}

// Every time format has a German and an English preview: time line, then date line.
TEST(TimeFormatPreview, WordedInTheChosenLanguage) {
    for (int id = 0; id < TimeFormat_Count; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(TimeFormat_Preview(id, true).startsWith(QStringLiteral("Zeit: ")));
        EXPECT_TRUE(TimeFormat_Preview(id, true).contains(QStringLiteral("\nDatum: ")));
        EXPECT_TRUE(TimeFormat_Preview(id, false).startsWith(QStringLiteral("Time: ")));
        EXPECT_TRUE(TimeFormat_Preview(id, false).contains(QStringLiteral("\nDate: ")));
    }
    EXPECT_EQ(TimeFormat_Preview(0, true),
              QStringLiteral("Zeit: HH:MM:SS (Beispiel: 15:48:32)\nDatum: TT.MM.JJJJ (Beispiel: 16.05.2001)"));
    EXPECT_EQ(TimeFormat_Preview(2, false),
              QStringLiteral("Time: H:MM:SS xx (Example: 3:48:32 PM)\nDate: M/D/YYYY (Example: 05/16/2001)"));
    EXPECT_TRUE(TimeFormat_Preview(3, true).isEmpty());
}

} // namespace
