// The import of sheet rows into a unit's main entries: the boxes' checks, the mapping of
// columns and rows, the cell texts as an entry takes them, and the preview.
#include "trainer/exchange/SheetDelimited.h"
#include "trainer/exchange/SheetImport.h"
#include "trainer/exchange/SheetImportPreview.h"

#include <gtest/gtest.h>

namespace {

// Twelve rows: "f1", "n1", "p1", "a1" ... "f12", "n12", "p12", "a12".
SheetBookSource twelveRows() {
    QString text;
    for (int row = 1; row <= 12; ++row)
        text += QStringLiteral("f%1\tn%1\tp%1\ta%1\r\n").arg(row);
    return SheetBookSource(Clipboard_Read(text));
}

TEST(SheetImport, ChecksTheBoxesInTheWindowsOrder) {
    struct Case {
        const char *name;
        void (*change)(SheetImportBoxes &);
        SheetImportProblem problem;
    };
    const QList<Case> cases{
        {"the defaults", [](SheetImportBoxes &) {}, SheetImportProblem::None},
        {"a blank sheet", [](SheetImportBoxes &b) { b.sheet = "  "; }, SheetImportProblem::SheetMissing},
        {"the sheet before the columns", [](SheetImportBoxes &b) { b.sheet.clear(); b.columns[0].clear(); },
         SheetImportProblem::SheetMissing},
        {"an empty column", [](SheetImportBoxes &b) { b.columns[1].clear(); }, SheetImportProblem::ColumnMissing},
        {"column 0", [](SheetImportBoxes &b) { b.columns[0] = "0"; }, SheetImportProblem::ColumnMissing},
        {"an empty column marked not present",
         [](SheetImportBoxes &b) { b.columns[2].clear(); b.noPronunciation = true; }, SheetImportProblem::None},
        {"an empty annotation column", [](SheetImportBoxes &b) { b.columns[3].clear(); },
         SheetImportProblem::ColumnMissing},
        {"an empty first row", [](SheetImportBoxes &b) { b.firstRow.clear(); }, SheetImportProblem::RowsInvalid},
        {"row 0", [](SheetImportBoxes &b) { b.lastRow = "0"; }, SheetImportProblem::RowsInvalid},
        {"the last row before the first", [](SheetImportBoxes &b) { b.firstRow = "5"; b.lastRow = "4"; },
         SheetImportProblem::RowsInvalid},
        {"one row", [](SheetImportBoxes &b) { b.firstRow = "5"; b.lastRow = "5"; }, SheetImportProblem::None},
        {"the most rows at once", [](SheetImportBoxes &b) { b.firstRow = "1"; b.lastRow = "200000"; },
         SheetImportProblem::None},
        {"one row more", [](SheetImportBoxes &b) { b.firstRow = "2"; b.lastRow = "200002"; },
         SheetImportProblem::RowsTooMany},
    };
    for (const Case &c : cases) {
        SheetImportBoxes boxes;
        boxes.sheet = QStringLiteral("Vokabeln");
        c.change(boxes);
        SheetImportParameters parameters;
        EXPECT_EQ(SheetImport_Check(boxes, &parameters), c.problem) << c.name;
    }
    EXPECT_EQ(int(SheetImportProblem::SheetMissing), 677);
    EXPECT_EQ(int(SheetImportProblem::ColumnMissing), 678);
    EXPECT_EQ(int(SheetImportProblem::RowsInvalid), 679);
}

TEST(SheetImport, TenRowsWithoutPronunciationGiveTenEntriesWithAnEmptyThirdColumn) {
    SheetImportBoxes boxes;
    boxes.sheet = QStringLiteral("Vokabeln");
    boxes.noPronunciation = true;
    SheetImportParameters parameters;
    ASSERT_EQ(SheetImport_Check(boxes, &parameters), SheetImportProblem::None);

    const SheetImportResult result = SheetImport_Read(twelveRows(), parameters);
    ASSERT_EQ(result.rows, 10);
    ASSERT_EQ(result.table.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const MainVoc &entry = result.table[i];
        EXPECT_EQ(entry.Foreign, QStringLiteral("f%1").arg(i + 1));
        EXPECT_EQ(entry.Native, QStringLiteral("n%1").arg(i + 1));
        EXPECT_EQ(entry.Pronunciation, QString());
        EXPECT_EQ(entry.Annotation, QStringLiteral("a%1").arg(i + 1));
        EXPECT_TRUE(entry.Subs[0].isBlank() && entry.Subs[1].isBlank());
    }
}

TEST(SheetImport, MapsColumnsInAnyOrderAndRowsFromTheFirst) {
    SheetImportParameters parameters;
    parameters.columns = {2, 1, 0, 4};
    parameters.firstRow = 11;
    parameters.lastRow = 14; // beyond the sheet's last row: empty entries
    const SheetImportResult result = SheetImport_Read(twelveRows(), parameters);
    ASSERT_EQ(result.table.size(), 4);
    EXPECT_EQ(result.table[0].Foreign, QStringLiteral("n11"));
    EXPECT_EQ(result.table[0].Native, QStringLiteral("f11"));
    EXPECT_EQ(result.table[0].Pronunciation, QString());
    EXPECT_EQ(result.table[1].Annotation, QStringLiteral("a12"));
    EXPECT_TRUE(result.table[2].isEmptyRow());

    parameters.firstRow = parameters.lastRow = 3;
    const SheetImportResult one = SheetImport_Read(twelveRows(), parameters);
    EXPECT_EQ(one.rows, 1);
    EXPECT_EQ(one.table.size(), 2); // a table always has two slots
    EXPECT_EQ(one.table[0].Foreign, QStringLiteral("n3"));
}

TEST(SheetImport, CellTextsBecomeWhatAnEntryCanHold) {
    struct Case {
        QString cell;
        QString entry;
        bool cleaned;
    };
    const QList<Case> cases{
        {"<b>", "b", false},
        {"two\r\nlines\n", "twolines", false},
        {"say \"hi\"", "say 'hi'", false},
        {"a|b\tc", "a b c", false},
        {QString::fromUtf8("\xE2\x82\xAC 5 Stra\xC3\x9F" "e"), QString::fromUtf8("\xE2\x82\xAC 5 Stra\xC3\x9F" "e"), false},
        {QString::fromUtf8("\xCE\xA9mega \xF0\x9F\x98\x80"), "mega ", true},
    };
    for (const Case &c : cases) {
        bool cleaned = false;
        EXPECT_EQ(SheetImport_CellEntry(c.cell, &cleaned), c.entry) << c.cell.toStdString();
        EXPECT_EQ(cleaned, c.cleaned) << c.cell.toStdString();
    }

    SheetImportParameters parameters;
    parameters.firstRow = 1;
    parameters.lastRow = 3;
    const SheetImportResult result =
        SheetImport_Read(SheetBookSource(Clipboard_Read(QString::fromUtf8("a\tb\nc\t\xCE\xA9\n\xCE\xA9\t\xCE\xA9\n"))),
                         parameters);
    EXPECT_EQ(result.cleanedCells, 3);
    EXPECT_EQ(result.firstCleanedRow, 2);
}

TEST(SheetImport, TheWholeSheetRunsToItsLastRowThatHoldsText) {
    const SheetBookSource source = twelveRows();
    const SheetImportParameters parameters = SheetImport_WholeSheet(source, QStringLiteral("any"));
    EXPECT_EQ(parameters.firstRow, 1);
    EXPECT_EQ(parameters.lastRow, 12);
    EXPECT_EQ(SheetImport_Read(source, parameters).rows, 12);
}

TEST(SheetImport, TheStatusBoxStartsEmptyWhenItHasGrownTooLong) {
    EXPECT_EQ(Status_AddLine(QStringLiteral("first"), u"second"), QStringLiteral("first\nsecond"));
    const QString full(SheetImport_StatusLimit + 1, u'x');
    EXPECT_EQ(Status_AddLine(full, u"next"), QStringLiteral("\nnext"));
    const QString atLimit(SheetImport_StatusLimit, u'x');
    EXPECT_EQ(Status_AddLine(atLimit, u"next").size(), SheetImport_StatusLimit + 5);
}

TEST(SheetImportPreview, ShowsTheFirstRowsAsTheyWillBeImported) {
    const SheetBookSource source = twelveRows();
    SheetImportParameters parameters;
    parameters.columns = {1, 2, 0, 3};
    parameters.firstRow = 2;
    parameters.lastRow = 12;
    SheetImportPreview preview;
    preview.Preview_Show(&source, parameters, 5);
    ASSERT_EQ(preview.rowCount(), 5);
    ASSERT_EQ(preview.columnCount(), 4);
    EXPECT_EQ(preview.data(preview.index(0, 0)).toString(), QStringLiteral("f2"));
    EXPECT_EQ(preview.data(preview.index(0, 2)).toString(), QString());
    EXPECT_EQ(preview.data(preview.index(4, 3)).toString(), QStringLiteral("p6"));
    EXPECT_EQ(preview.headerData(0, Qt::Vertical).toString(), QStringLiteral("2"));

    SheetBook book;
    book.sheets.append(SheetGrid{QStringLiteral("Vokabeln"), {{"a", "b"}}});
    const SheetBookSource workbook(book);
    parameters.sheet = QStringLiteral("Other");
    preview.Preview_Show(&workbook, parameters);
    EXPECT_EQ(preview.rowCount(), 0);
}

} // namespace

namespace {

TEST(SheetImport, DigitBoxesTakeDigitsUpToTheirLength) {
    struct Case {
        const char *text;
        int cursor;
        int anchor;
        const char *incoming;
        int digits;
        const char *result;
        bool refused;
    };
    const QList<Case> cases{
        {"1", 1, -1, "2", 2, "12", false},
        {"12", 2, -1, "3", 2, "12", true},   // the box is full
        {"12", 0, 2, "45", 2, "45", false},  // replacing the selection
        {"", 0, -1, "4x2", 6, "42", true},   // a pasted letter is left out
        {"", 0, -1, "1234567", 6, "123456", true},
        {"5", 1, -1, "-", 3, "5", true},
    };
    for (const Case &c : cases) {
        const TextFilterResult result = SheetImport_DigitsFilter(QString::fromLatin1(c.text), c.cursor,
                                                                 QString::fromLatin1(c.incoming), c.anchor, c.digits);
        EXPECT_EQ(result.text, QString::fromLatin1(c.result)) << c.text << " + " << c.incoming;
        EXPECT_EQ(result.refused, c.refused) << c.text << " + " << c.incoming;
    }
}

TEST(SheetImport, ASourceIsShownWithTheNamedSheetOrItsFirstAndTheRowsThatHoldText) {
    SheetBook book;
    book.sheets = {SheetGrid{QStringLiteral("Notes"), {{"x"}}},
                   SheetGrid{QStringLiteral("Tabelle1"), {{}, {}, {"a", "b"}, {}, {"c"}}}};
    const SheetBookSource source(book);
    EXPECT_EQ(SheetImport_DefaultSheet(source, QStringLiteral("tabelle1")), QStringLiteral("Tabelle1"));
    EXPECT_EQ(SheetImport_DefaultSheet(source, QStringLiteral("Sheet1")), QStringLiteral("Notes"));
    const SheetImportRows rows = SheetImport_UsedRows(source, QStringLiteral("Tabelle1"));
    EXPECT_EQ(rows.first, 3);
    EXPECT_EQ(rows.last, 5);
}

} // namespace
