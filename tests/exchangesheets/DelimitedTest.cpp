// CSV and TSV files and the clipboard's copied cells: separators, quotes, line breaks in
// cells, the text's encoding.
#include "trainer/exchange/SheetDelimited.h"
#include "trainer/exchange/SpreadsheetSource.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

Rows rowsOf(const SheetBook &book) {
    return book.sheets.isEmpty() ? Rows() : book.sheets.first().rows;
}

std::string show(const Rows &rows) {
    std::string text;
    for (const QStringList &row : rows)
        text += "[" + row.join(u'|').toStdString() + "]";
    return text;
}

struct Dialect {
    const char *name;
    QByteArray bytes;
    Rows rows;
};

TEST(DelimitedFile, ReadsTheDialectsOfSpreadsheetPrograms) {
    const QList<Dialect> dialects{
        {"semicolon, CR LF", "house;Haus\r\ntree;Baum\r\n", {{"house", "Haus"}, {"tree", "Baum"}}},
        {"semicolon beside commas in the text", "house;Haus, Geb\xC3\xA4ude\ntree;Baum, Strauch, Busch\nsun;Sonne\n",
         {{"house", QString::fromUtf8("Haus, Geb\xC3\xA4ude")}, {"tree", "Baum, Strauch, Busch"}, {"sun", "Sonne"}}},
        {"comma with quoted separators and doubled quotes", "\"a, b\",c\n\"say \"\"hi\"\"\",d\n",
         {{"a, b", "c"}, {"say \"hi\"", "d"}}},
        {"tab", "a\tb, c\nd;e\tf\n", {{"a", "b, c"}, {"d;e", "f"}}},
        {"line breaks inside quotes", "\"two\r\nlines\";x\r\ny;\"z\nz\"", {{"two\r\nlines", "x"}, {"y", "z\nz"}}},
        {"empty lines keep their rows", "a;b\n\nc;d\n", {{"a", "b"}, {}, {"c", "d"}}},
        {"empty cells in between, empty rows at the end left out", "a;;c\n;;\n", {{"a", "", "c"}}},
        {"UTF-8 with byte order mark", "\xEF\xBB\xBFStra\xC3\x9F" "e;street\n", {{QString::fromUtf8("Stra\xC3\x9F" "e"), "street"}}},
        {"UTF-8 without byte order mark", "Stra\xC3\x9F" "e;street", {{QString::fromUtf8("Stra\xC3\x9F" "e"), "street"}}},
        {"Windows-1252", "Stra\xDF" "e;\x80 5\n", {{QString::fromUtf8("Stra\xC3\x9F" "e"), QString::fromUtf8("\xE2\x82\xAC 5")}}},
        {"UTF-16 with byte order mark", QByteArray("\xFF\xFE" "a\0\t\0b\0", 8), {{"a", "b"}}},
        {"one column", "house\ntree\n", {{"house"}, {"tree"}}},
    };
    for (const Dialect &dialect : dialects) {
        const SheetBook book = DelimitedFile_Read(dialect.bytes, QStringLiteral("list"));
        ASSERT_TRUE(book.ok()) << dialect.name;
        EXPECT_EQ(show(rowsOf(book)), show(dialect.rows)) << dialect.name;
        EXPECT_EQ(book.sheets.first().name, QStringLiteral("list"));
    }
}

TEST(DelimitedFile, FailsWithTheRowOfWhatCannotBeRead) {
    struct Case {
        const char *name;
        QByteArray bytes;
        SheetReadStatus status;
        int row;
    };
    const QList<Case> cases{
        {"a quote never closed", "a;b\n\"c;d\ne;f\n", SheetReadStatus::UnclosedQuote, 2},
        {"a byte neither UTF-8 nor Windows-1252", "a;b\nc;d\ne\x81;f\n", SheetReadStatus::BadText, 3},
    };
    for (const Case &c : cases) {
        const SheetBook book = DelimitedFile_Read(c.bytes, QStringLiteral("list"));
        EXPECT_EQ(book.status, c.status) << c.name;
        EXPECT_EQ(book.row, c.row) << c.name;
        EXPECT_TRUE(book.sheets.isEmpty()) << c.name;
    }
}

TEST(Clipboard, ReadsCellsCopiedFromASpreadsheet) {
    // What spreadsheet programs copy: tabs between cells, CR LF after each row, cells that
    // hold a tab, a quote or a line break in quotes.
    const SheetBook book = Clipboard_Read(u"word\tWort\r\n\"a\tb\"\t\"line1\nline2\"\r\n\"\"\"quoted\"\"\"\t\r\n");
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(show(rowsOf(book)), show(Rows{{"word", "Wort"}, {"a\tb", "line1\nline2"}, {"\"quoted\""}}));

    const SheetBookSource source(book);
    EXPECT_EQ(source.cellText(QStringLiteral("any name"), 2, 2), QStringLiteral("line1\nline2"));
    EXPECT_EQ(source.sheetNames().size(), 1);

    EXPECT_EQ(Clipboard_Read(u"").status, SheetReadStatus::EmptyClipboard);
    EXPECT_EQ(Clipboard_Read(u"a\t\"b\n").status, SheetReadStatus::UnclosedQuote);
}

TEST(SheetFile, TellsTextFilesFromWorkbooksByTheirBytes) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("Animals.csv"));
    writeBytes(csv, "dog;Hund\n");
    const SheetBook book = SheetFile_Read(csv);
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(book.sheets.first().name, QStringLiteral("Animals"));
    EXPECT_EQ(book.file, QStringLiteral("Animals.csv"));

    EXPECT_EQ(SheetFile_Read(dir.filePath(QStringLiteral("missing.csv"))).status, SheetReadStatus::CannotOpen);
    EXPECT_EQ(SheetFile_Read(dir.path()).status, SheetReadStatus::CannotOpen);
    EXPECT_EQ(SheetFile_ReadBytes(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10), "old.xls").status,
              SheetReadStatus::OldExcelFormat);
    EXPECT_EQ(SheetFile_ReadBytes(QByteArray("\x89PNG\0\0\0", 7), "picture.png").status,
              SheetReadStatus::NotSpreadsheet);
}

} // namespace
