// xlsx and ods workbooks made here as a spreadsheet program stores them: sheets and their
// names, shared and inline strings, numbers and dates, missing cells, repeated rows and
// columns, and damaged archives.
#include "trainer/exchange/SheetOds.h"
#include "trainer/exchange/SheetXlsx.h"
#include "trainer/exchange/SpreadsheetSource.h"
#include "trainer/exchange/SheetZip.h"

#include "shared/lang/LanguagePack.h"

#include "support/ZipFiles.h"

#include <gtest/gtest.h>

namespace {

const QByteArray XlsxWorkbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
  xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
  <workbookPr/>
  <sheets>
    <sheet name="Vokabeln" sheetId="1" r:id="rId2"/>
    <sheet name="Zweites Blatt" sheetId="2" r:id="rId1"/>
  </sheets>
</workbook>)";

const QByteArray XlsxRelations = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>
  <Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet1.xml"/>
  <Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
  <Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";

const QByteArray XlsxStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
  <si><t>house</t></si>
  <si><r><rPr><b/></rPr><t>das </t></r><r><t xml:space="preserve">Haus</t></r></si>
  <si><t>tree</t><rPh sb="0" eb="1"><t>ignored</t></rPh></si>
  <si><t>one_x000D_
two _x005F_x0041_ _x12</t></si>
</sst>)";

const QByteArray XlsxStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
  <numFmts count="1"><numFmt numFmtId="164" formatCode="0.0"/></numFmts>
  <cellStyleXfs count="1"><xf numFmtId="0"/></cellStyleXfs>
  <cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/><xf numFmtId="164"/></cellXfs>
</styleSheet>)";

QByteArray xlsxSheet(const QByteArray &rows) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

const QByteArray XlsxFirstSheet = xlsxSheet(R"(
  <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="D1" t="inlineStr"><is><t>inline</t></is></c></row>
  <row r="3"><c r="A3"><v>42</v></c><c r="B3"><v>3.5</v></c><c r="C3" s="1"><v>46015</v></c><c r="D3" s="2"><v>2.26</v></c></row>
  <row><c t="s"><v>2</v></c><c t="b"><v>1</v></c><c t="str"><f>A1</f><v>formula</v></c><c t="s"><v>3</v></c></row>)");

QByteArray xlsx(const QByteArray &firstSheet = XlsxFirstSheet) {
    return makeZip({{"[Content_Types].xml", "<Types/>"},
                    {"xl/workbook.xml", XlsxWorkbook},
                    {"xl/_rels/workbook.xml.rels", XlsxRelations},
                    {"xl/sharedStrings.xml", XlsxStrings},
                    {"xl/styles.xml", XlsxStyles},
                    {"xl/worksheets/sheet1.xml", firstSheet},
                    {"xl/worksheets/sheet2.xml", xlsxSheet(R"(<row r="2"><c r="B2" t="inlineStr"><is><t>second</t></is></c></row>)")}});
}

QByteArray odsContent(const QByteArray &firstTableRows) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3">
<office:body><office:spreadsheet>
<table:table table:name="Vokabeln"><table:table-column table:number-columns-repeated="4"/>)" +
           firstTableRows + R"(</table:table>
<table:table table:name="Zweites Blatt"><table:table-row><table:table-cell/><table:table-cell><text:p>second</text:p></table:table-cell></table:table-row></table:table>
</office:spreadsheet></office:body></office:document-content>)";
}

const QByteArray OdsFirstTable = R"(
<table:table-row>
  <table:table-cell office:value-type="string"><text:p>house</text:p></table:table-cell>
  <table:table-cell table:number-columns-repeated="2"><text:p>x</text:p></table:table-cell>
  <table:covered-table-cell/>
  <table:table-cell><text:p>a<text:s text:c="3"/>b<text:tab/>c</text:p></table:table-cell>
  <table:table-cell table:number-columns-repeated="16378"/>
</table:table-row>
<table:table-row table:number-rows-repeated="2">
  <table:table-cell><office:annotation><text:p>a note</text:p></office:annotation><text:p>line 1</text:p><text:p>line <text:span>2</text:span></text:p></table:table-cell>
</table:table-row>
<table:table-row table:number-rows-repeated="3"><table:table-cell table:number-columns-repeated="4"/></table:table-row>
<table:table-header-rows><table:table-row>
  <table:table-cell office:value-type="float" office:value="12.5"><text:p>12,50</text:p></table:table-cell>
  <table:table-cell office:value-type="date" office:date-value="2025-12-24"/>
</table:table-row></table:table-header-rows>
<table:table-row table:number-rows-repeated="1000000"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
<table:table-row table:number-rows-repeated="48570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
)";

QByteArray ods(const QByteArray &content) {
    return makeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

TEST(Xlsx, ReadsSheetsStringsNumbersAndMissingCells) {
    const SheetBook book = SheetFile_ReadBytes(xlsx(), QStringLiteral("list.xlsx"));
    ASSERT_TRUE(book.ok()) << int(book.status);
    const SheetBookSource source(book);
    EXPECT_EQ(source.sheetNames(), QStringList({"Vokabeln", "Zweites Blatt"}));

    struct Cell {
        int row;
        int column;
        const char *text;
    };
    const QList<Cell> cells{
        {1, 1, "house"},  {1, 2, "das Haus"}, {1, 3, ""},        {1, 4, "inline"}, {2, 1, ""},
        {3, 1, "42"},     {3, 2, "3.5"},      {3, 3, "24.12.2025"}, {3, 4, "2.3"},
        {4, 1, "tree"},   {4, 2, "TRUE"},     {4, 3, "formula"}, {4, 4, "one\r\ntwo _x0041_ _x12"},
        {9, 9, ""},
    };
    for (const Cell &cell : cells)
        EXPECT_EQ(source.cellText(QStringLiteral("Vokabeln"), cell.row, cell.column), QString::fromUtf8(cell.text))
            << cell.row << "," << cell.column;
    EXPECT_EQ(source.cellText(QStringLiteral("zweites blatt"), 2, 2), QStringLiteral("second"));
    EXPECT_FALSE(source.hasSheet(QStringLiteral("Drittes")));

    const SheetRange range = source.usedRange(QStringLiteral("Zweites Blatt"));
    EXPECT_EQ(range.firstRow, 2);
    EXPECT_EQ(range.firstColumn, 2);
    EXPECT_EQ(source.usedRange(QStringLiteral("Vokabeln")).lastRow, 4);
    EXPECT_EQ(source.usedRange(QStringLiteral("Vokabeln")).lastColumn, 4);
}

TEST(Xlsx, AWorkbookOfItsSheetsAloneIsRead) {
    // No relations, shared strings or styles: the sheets are found by their order.
    const SheetBook book = Xlsx_Read(makeZip(
        {{"xl/workbook.xml", R"(<workbook><sheets><sheet name="Only" sheetId="1"/></sheets></workbook>)"},
         {"xl/worksheets/sheet1.xml", xlsxSheet(R"(<row><c t="inlineStr"><is><t>word</t></is></c><c><v>1.25</v></c></row>)")}}));
    ASSERT_TRUE(book.ok()) << int(book.status);
    EXPECT_EQ(book.sheets.first().name, QStringLiteral("Only"));
    EXPECT_EQ(book.sheets.first().rows, QList<QStringList>({{"word", "1.25"}}));
}

TEST(Xlsx, RefusesACellBeyondTheLastColumnOrRow) {
    struct Case {
        const char *name;
        QByteArray rows;
        SheetReadStatus status;
        int row;
    };
    const QByteArray cell = R"(<c t="inlineStr"><is><t>far</t></is></c>)";
    const QList<Case> cases{
        {"last column", R"(<row r="5"><c r="ZZZZ5" t="inlineStr"><is><t>far</t></is></c></row>)",
         SheetReadStatus::TooLarge, 5},
        {"row number beyond 32 bits", R"(<row r="4294967297">)" + cell + "</row>", SheetReadStatus::TooLarge,
         SheetLimits::maxRows + 1},
        {"rows after the largest number", R"(<row r="9223372036854775807"/><row/><row>)" + cell + "</row>",
         SheetReadStatus::TooLarge, SheetLimits::maxRows + 1},
        {"empty rows there cost nothing", R"(<row r="1">)" + cell + R"(</row><row r="9223372036854775807"/><row/><row/>)",
         SheetReadStatus::Ok, 0},
    };
    for (const Case &c : cases) {
        const SheetBook book = Xlsx_Read(xlsx(xlsxSheet(c.rows)));
        EXPECT_EQ(book.status, c.status) << c.name;
        EXPECT_EQ(book.row, c.row) << c.name;
    }
}

TEST(Ods, ExpandsRepeatsButNeverTheTrailingEmptyOnes) {
    const SheetBook book = SheetFile_ReadBytes(ods(odsContent(OdsFirstTable)), QStringLiteral("list.ods"));
    ASSERT_TRUE(book.ok()) << int(book.status);
    const SheetBookSource source(book);
    EXPECT_EQ(source.sheetNames(), QStringList({"Vokabeln", "Zweites Blatt"}));

    const SheetGrid &grid = book.sheets.first();
    EXPECT_EQ(grid.rows.size(), 7); // the million empty rows at the end are not there
    EXPECT_EQ(grid.rows.first(), QStringList({"house", "x", "x", "", "a   b\tc"}));
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(grid.cell(3, 1), QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(grid.cell(4, 1), QString());
    EXPECT_EQ(grid.cell(7, 1), QStringLiteral("12,50"));      // as the spreadsheet shows it
    EXPECT_EQ(grid.cell(7, 2), QStringLiteral("2025-12-24")); // a cell with a value and no text
    EXPECT_EQ(source.cellText(QStringLiteral("Zweites Blatt"), 1, 2), QStringLiteral("second"));
}

TEST(Ods, RefusesRepeatsThatWouldFillMoreThanASheet) {
    const QList<QByteArray> bombs{
        R"(<table:table-row table:number-rows-repeated="2000000"><table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>)",
        R"(<table:table-row><table:table-cell table:number-columns-repeated="20000"><text:p>x</text:p></table:table-cell></table:table-row>)",
        R"(<table:table-row table:number-rows-repeated="1048575"/><table:table-row table:number-rows-repeated="5"><table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>)",
    };
    for (const QByteArray &bomb : bombs) {
        const SheetBook book = Ods_Read(ods(odsContent(bomb)));
        EXPECT_EQ(book.status, SheetReadStatus::TooLarge) << bomb.constData();
        EXPECT_TRUE(book.sheets.isEmpty());
    }
}

// "text:s" stands for a run of blanks in a few bytes: a part claiming more blanks than it
// could hold (a million at least) is refused as damaged instead of being expanded.
TEST(Ods, RefusesMoreBlanksThanThePartCouldHold) {
    const auto rows = [](int cells, int elements) {
        const QByteArray cell = "<table:table-cell><text:p>a" + QByteArray("<text:s text:c=\"1000\"/>").repeated(elements) +
                                "</text:p></table:table-cell>";
        return "<table:table-row><table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>"
               "<table:table-row>" + cell.repeated(cells) + "</table:table-row>";
    };
    const struct {
        const char *name;
        QByteArray rows;
        SheetReadStatus status;
        int row;
    } cases[] = {
        {"nine hundred thousand blanks in one cell", rows(1, 900), SheetReadStatus::Ok, 0},
        {"two million blanks in one cell", rows(1, 2000), SheetReadStatus::Damaged, 2},
        {"a million and a half in many cells", rows(1500, 1), SheetReadStatus::Damaged, 2},
    };
    for (const auto &c : cases) {
        const SheetBook book = Ods_Read(ods(odsContent(c.rows)));
        EXPECT_EQ(book.status, c.status) << c.name;
        EXPECT_EQ(book.row, c.row) << c.name;
        if (c.status == SheetReadStatus::Ok)
            EXPECT_EQ(book.sheets.first().cell(2, 1).size(), 1 + 900 * 1000) << c.name;
    }
}

// The readers take a workbook's parts with or without their archive and read them alike.
TEST(Workbook, PartsReadTheSameWithoutTheirArchive) {
    const auto rows = [](const SheetBook &book) {
        QList<QList<QStringList>> sheets;
        for (const SheetGrid &grid : book.sheets)
            sheets.append(grid.rows);
        return sheets;
    };
    const QList<QList<std::pair<QString, QByteArray>>> workbooks{
        {{"xl/workbook.xml", XlsxWorkbook},
         {"xl/_rels/workbook.xml.rels", XlsxRelations},
         {"xl/sharedStrings.xml", XlsxStrings},
         {"xl/styles.xml", XlsxStyles},
         {"xl/worksheets/sheet1.xml", XlsxFirstSheet},
         {"xl/worksheets/sheet2.xml", xlsxSheet("<row><c t=\"inlineStr\"><is><t>b</t></is></c></row>")}},
        {{"content.xml", odsContent(OdsFirstTable)}},
    };
    for (const auto &parts : workbooks) {
        SheetPartMap unpacked(QHash<QString, QByteArray>(parts.cbegin(), parts.cend()));
        const bool isXlsx = parts.size() > 1;
        const SheetBook fromParts = isXlsx ? Xlsx_ReadParts(unpacked) : Ods_ReadParts(unpacked);
        const SheetBook fromArchive = SheetFile_ReadBytes(makeZip(parts), QStringLiteral("list"));
        ASSERT_TRUE(fromParts.ok());
        EXPECT_EQ(rows(fromParts), rows(fromArchive));
        EXPECT_EQ(fromParts.sheets.size(), 2);
    }
}

TEST(Workbook, DamagedArchivesAndPartsFailClearly) {
    const QByteArray good = xlsx();
    struct Case {
        const char *name;
        QByteArray bytes;
        SheetReadStatus status;
        int row;
    };
    const QList<Case> cases{
        {"zip header only", QByteArray("PK\x03\x04 not really a zip archive"), SheetReadStatus::Damaged, 0},
        {"archive cut in half", good.left(good.size() / 2), SheetReadStatus::Damaged, 0},
        {"broken sheet XML", xlsx(xlsxSheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>a</t></is></c></row><row r="2"><c)")),
         SheetReadStatus::Damaged, 2},
        {"xlsx without its sheet part",
         makeZip({{"xl/workbook.xml", XlsxWorkbook}, {"xl/_rels/workbook.xml.rels", XlsxRelations}}),
         SheetReadStatus::Damaged, 0},
        {"broken ods content", ods("<office:document-content><table:table"), SheetReadStatus::Damaged, 0},
        {"zip of something else", makeZip({{"readme.txt", "hello"}}), SheetReadStatus::NotSpreadsheet, 0},
    };
    for (const Case &c : cases) {
        const SheetBook book = SheetFile_ReadBytes(c.bytes, QStringLiteral("broken.xlsx"));
        EXPECT_EQ(book.status, c.status) << c.name;
        EXPECT_EQ(book.row, c.row) << c.name;
        EXPECT_TRUE(book.sheets.isEmpty()) << c.name;
        EXPECT_EQ(book.file, QStringLiteral("broken.xlsx")) << c.name;
    }
}

TEST(Workbook, ACorruptedPartFailsItsCheckSum) {
    // The same length of stored text with one byte changed inside the archive.
    QByteArray bytes = makeZip({{"content.xml", odsContent(OdsFirstTable)}});
    const qsizetype at = bytes.indexOf("content.xml") + 40;
    bytes[at] = char(bytes[at] ^ 0x55);
    EXPECT_NE(Ods_Read(bytes).status, SheetReadStatus::Ok);
}

} // namespace

namespace {

TEST(Workbook, TheMessageOfAFailedReadNamesTheFileAndTheRow) {
    ASSERT_TRUE(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/english.lng")).ok);
    const SheetBook book = SheetFile_ReadBytes(
        xlsx(xlsxSheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>a</t></is></c></row><row r="2"><c)")),
        QStringLiteral("Vokabeln 100%.xlsx"));
    const QString message = SheetBook_StatusMessage(book);
    EXPECT_TRUE(message.contains(QStringLiteral("\"Vokabeln 100%.xlsx\""))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("row 2"))) << message.toStdString();
    EXPECT_EQ(SheetBook_StatusMessage(SheetFile_ReadBytes("a;b", QStringLiteral("ok.csv"))), QString());
}

} // namespace
