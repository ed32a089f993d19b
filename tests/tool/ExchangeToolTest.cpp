// lexitor-tool's exchange commands run as a script would: a unit as a web page, a
// spreadsheet as a unit, and a unit printed into a PDF file, checked on the PDF's text.
#include "ToolRun.h"

#include "exchangeexport/ExchangeTestUnits.h"
#include "support/SheetFiles.h"
#include "support/TestFiles.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString poppler(const QString &program, const QStringList &args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000))
        return QStringLiteral("<%1 did not run>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(poppler(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The text of one page as laid out, each line with its blanks at the ends trimmed.
QStringList pdfPageLines(const QString &pdf, int page) {
    const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                               QString::number(page), QStringLiteral("-l"),
                                                               QString::number(page), pdf, QStringLiteral("-")});
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed().replace(QRegularExpression(QStringLiteral("\\s{2,}")), QStringLiteral("  ")));
    return lines;
}

class ExchangeTool : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    QString unit(const QString &name, const VocTable &table, const UnitInfo &info = {}) {
        UnitInfo written = info;
        written.Created = QStringLiteral("01.02.2026");
        const QString file = path(name);
        EXPECT_TRUE(UnitStore_Save(file, table, written).ok);
        return file;
    }
};

TEST_F(ExchangeTool, ExportWritesTheWebPageWithItsTextsEscaped) {
    const QString source = unit(QStringLiteral("haus.lxu"),
                                {testMain(QStringLiteral("house"), QStringLiteral("Haus"), {}, QStringLiteral("a < b & c")),
                                 testMain(QStringLiteral("tree"), QStringLiteral("Baum"))},
                                UnitInfo{QStringLiteral("Zuhause"), QStringLiteral("Erste Wörter"), {}, {}});
    const ToolRun run = runTool({"export", "html", source, path("liste.htm"), "--lang", "de", "--user", "Anna",
                                 "--font", "Times New Roman", "--size", "12", "--color", "#00008B"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_EQ(run.out, QStringLiteral("written: ") + path("liste.htm") + u'\n');
    EXPECT_FALSE(QFileInfo::exists(path("liste.htm.htm")));
    const QString page = QString::fromUtf8(readBytes(path("liste.htm")));
    for (const char *part : {"<html lang=\"de\">", "<meta charset=\"utf-8\">", "a &lt; b &amp; c", "Zuhause",
                             "Erste Wörter", "Anna", "'Times New Roman'", "12pt", "#00008B", ">tree<"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;

    // Without fonts of its own the page has the program's; the title may be given.
    const ToolRun plain = runTool({"export", "html", source, path("plain"), "--title", "Für <Ben>"});
    ASSERT_EQ(plain.exitCode, 0) << qPrintable(plain.err);
    const QString english = QString::fromUtf8(readBytes(path("plain.htm")));
    EXPECT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">")));
    EXPECT_TRUE(english.contains(QStringLiteral("Für &lt;Ben&gt;")));
    EXPECT_TRUE(english.contains(QStringLiteral("font-family:Arial")));
}

TEST_F(ExchangeTool, ExportRefusesWhatTheDialogRefuses) {
    const QString source = unit(QStringLiteral("haus.lxu"), {testMain(QStringLiteral("house"), QStringLiteral("Haus"))});
    struct Case {
        QStringList args;
        int status;
    };
    const QList<Case> cases{
        {{"--color", "red;}</style>", "--font", "Arial", "--size", "10"}, 2},
        {{"--font", "Arial"}, 2},
        {{"--lang", "fr"}, 2},
    };
    for (const Case &c : cases) {
        const ToolRun run = runTool(QStringList{"export", "html", source, path("page.htm")} + c.args);
        EXPECT_EQ(run.exitCode, c.status) << qPrintable(c.args.join(' '));
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path("page.htm"))) << qPrintable(c.args.join(' '));
    }
    EXPECT_EQ(runTool({"export", "html", path("missing.lxu"), path("page.htm")}).exitCode, 1);
}

const SheetRows Words{
    {"English", "Deutsch", "Aussprache", "Notiz"},
    {"house", "das Haus", "haus", "\"old\" <b>"},
    {"tree", "der Baum", "", ""},
};

TEST_F(ExchangeTool, ImportWritesTheRowsOfEachFileTypeAsAUnit) {
    struct Case {
        const char *file;
        QByteArray bytes;
        QStringList options;
        QList<QStringList> entries; // foreign, native, pronunciation, annotation
    };
    const SheetRows other{{"x", "y"}};
    const QList<Case> cases{
        {"words.csv", csvFile(Words), {"--rows", "2-3"},
         {{"house", "das Haus", "haus", "'old' b"}, {"tree", "der Baum", "", ""}}},
        {"words.xlsx", xlsxFile({{"Other", other}, {"Vokabeln", Words}}),
         {"--sheet", "vokabeln", "--columns", "2,1,0,0", "--rows", "3-3"}, {{"der Baum", "tree", "", ""}}},
        {"words.ods", odsFile({{"Vokabeln", Words}, {"Other", other}}), {},
         {{"English", "Deutsch", "Aussprache", "Notiz"}, {"house", "das Haus", "haus", "'old' b"},
          {"tree", "der Baum", "", ""}}},
    };
    for (const Case &c : cases) {
        const QString source = path(QString::fromLatin1(c.file));
        writeFile(source, c.bytes);
        const QString target = path(QStringLiteral("out.lxu"));
        QFile::remove(target);
        const ToolRun run = runTool(QStringList{"import", "sheet", source, target} + c.options);
        ASSERT_EQ(run.exitCode, 0) << c.file << qPrintable(run.err);
        const UnitLoadResult loaded = UnitStore_Load(target);
        ASSERT_EQ(loaded.status, UnitLoadStatus::Ok) << c.file;
        QList<QStringList> entries;
        for (const MainVoc &m : loaded.table)
            if (!m.Foreign.isEmpty())
                entries.append({m.Foreign, m.Native, m.Pronunciation, m.Annotation});
        EXPECT_EQ(entries, c.entries) << c.file;
        EXPECT_EQ(loaded.info.LastTest, QStringLiteral("00.00.0000"));
    }
}

TEST_F(ExchangeTool, ImportNamesTheProblemAndWritesNothing) {
    writeFile(path("words.csv"), csvFile(Words));
    writeFile(path("words.xlsx"), xlsxFile({{"Vokabeln", Words}}));
    writeFile(path("broken.xlsx"),
              makeZip({{"xl/workbook.xml", R"(<workbook><sheets><sheet name="S" sheetId="1"/></sheets></workbook>)"},
                       {"xl/worksheets/sheet1.xml",
                        R"(<worksheet><sheetData><row r="1"><c t="inlineStr"><is><t>a</t></is></c></row><row r="2"><c)"}}));
    struct Case {
        QStringList args;
        int status;
        const char *told; // part of the message
    };
    const QList<Case> cases{
        {{path("broken.xlsx")}, 1, "\"broken.xlsx\" is damaged and cannot be read from row 2"},
        {{path("missing.ods")}, 1, "\"missing.ods\" could not be opened"},
        {{path("words.xlsx"), "--sheet", "Nope"}, 1, "\"Nope\" does not exist"},
        {{path("words.csv"), "--rows", "3-2"}, 2, "last row cannot come before the first"},
        {{path("words.csv"), "--columns", "0,2,3,4"}, 2, "column number from 1 to 99"},
        {{path("words.csv"), "--columns", "1,2"}, 2, "four numbers"},
    };
    for (const Case &c : cases) {
        const ToolRun run = runTool(QStringList{"import", "sheet", c.args[0], path("out.lxu")} + c.args.mid(1));
        EXPECT_EQ(run.exitCode, c.status) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.told))) << qPrintable(run.err);
        EXPECT_FALSE(QFileInfo::exists(path("out.lxu")));
    }
}

// A unit of count numbered entries.
VocTable numbered(int count) {
    VocTable table;
    for (int i = 1; i <= count; ++i)
        table.append(testMain(QStringLiteral("word%1").arg(i), QStringLiteral("Wort%1").arg(i),
                           QStringLiteral("pron%1").arg(i), QStringLiteral("note%1").arg(i)));
    return table;
}

TEST_F(ExchangeTool, PrintOf51EntriesAt50APageGivesTwoPagesCountedInTheHeader) {
    const QString source = unit(QStringLiteral("zahlen.lxu"), numbered(51));
    const ToolRun run = runTool({"print", source, path("zahlen.pdf")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_EQ(run.out, QStringLiteral("written: ") + path("zahlen.pdf") + QStringLiteral(" (2 pages)\n"));
    ASSERT_EQ(pdfPages(path("zahlen.pdf")), 2);
    const QStringList first = pdfPageLines(path("zahlen.pdf"), 1);
    const QStringList second = pdfPageLines(path("zahlen.pdf"), 2);
    ASSERT_GE(first.size(), 3);
    EXPECT_TRUE(first[0].endsWith(QStringLiteral("Page 1/2"))) << qPrintable(first[0]);
    EXPECT_EQ(first[1], QStringLiteral("word1  - Wort1"));
    EXPECT_EQ(first[50], QStringLiteral("word50  - Wort50"));
    EXPECT_TRUE(first.last().startsWith(QStringLiteral("Unit: zahlen.lxu"))) << qPrintable(first.last());
    // The second page: the header, its one line and the footer.
    ASSERT_EQ(second.size(), 3) << qPrintable(second.join('\n'));
    EXPECT_TRUE(second[0].endsWith(QStringLiteral("Page 2/2")));
    EXPECT_EQ(second[1], QStringLiteral("word51  - Wort51"));
}

TEST_F(ExchangeTool, PrintLinesFollowTheOptions) {
    MainVoc house = testMain(QStringLiteral("house"), QStringLiteral("Haus"), QStringLiteral("haus"), QStringLiteral("noun"));
    house.Subs = {testSub(QStringLiteral("houses"), QStringLiteral("Häuser")),
                  testSub(QString(), QString(), QStringLiteral("hauz"))};
    const QString source = unit(QStringLiteral("haus.lxu"),
                                {house, testMain(QStringLiteral("no meaning"), QString()),
                                 testMain(QStringLiteral("tree"), QStringLiteral("Baum"), QString(), QStringLiteral("plant"))});
    struct Case {
        const char *name;
        QStringList options;
        QStringList lines; // the entry lines of the page
    };
    const QList<Case> cases{
        {"portrait", {}, {"house  - Haus", "houses  - Häuser", "tree  - Baum"}},
        {"meaning first", {"--native-first"}, {"Haus  - house", "Häuser  - houses", "Baum  - tree"}},
        {"landscape with both", {"--landscape", "--pronunciation", "--annotation"},
         {"house  //haus  - Haus  noun", "houses  - Häuser", "tree  - Baum  plant"}},
        {"landscape, annotation only", {"--landscape", "--annotation"},
         {"house  - Haus  noun", "houses  - Häuser", "tree  - Baum  plant"}},
        {"test sheet", {"--test-sheet"}, {"house  -", "houses  -", "tree  -"}},
    };
    for (const Case &c : cases) {
        const QString pdf = path(QStringLiteral("haus.pdf"));
        const ToolRun run = runTool(QStringList{"print", source, pdf} + c.options);
        ASSERT_EQ(run.exitCode, 0) << c.name << qPrintable(run.err);
        const QStringList lines = pdfPageLines(pdf, 1);
        ASSERT_EQ(lines.size(), 5) << c.name << qPrintable(lines.join('\n'));
        EXPECT_EQ(lines.mid(1, 3), c.lines) << c.name << qPrintable(lines.join('\n'));
    }
}

TEST_F(ExchangeTool, PrintRefusesWhatTheDialogDoesNotOffer) {
    const QString source = unit(QStringLiteral("zahlen.lxu"), numbered(3));
    const QList<QStringList> refused{{"--pronunciation"}, {"--per-page", "0"}, {"--per-page", "101"},
                                     {"--margin", "31"}, {"--landscape", "--landscape"}};
    for (const QStringList &options : refused) {
        const ToolRun run = runTool(QStringList{"print", source, path("out.pdf")} + options);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(options.join(' '));
        EXPECT_FALSE(QFileInfo::exists(path("out.pdf")));
    }
    const QString empty = unit(QStringLiteral("leer.lxu"), {testMain(QStringLiteral("word"), QString())});
    const ToolRun nothing = runTool({"print", empty, path("out.pdf")});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(path("out.pdf")));
}

} // namespace
