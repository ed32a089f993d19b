#pragma once

#include "FuzzSupport.h"
#include "FuzzTexts.h"

#include "trainer/exchange/SheetBook.h"
#include "trainer/exchange/SheetImport.h"
#include "trainer/exchange/SpreadsheetSource.h"
#include "trainer/units/UnitStore.h"

#include <QBuffer>
#include <QtGlobal>
#include <QList>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <utility>

// What the spreadsheet targets share: the checks every book read must pass, the comparison
// of two books, and a zip archive made from parts (so that a target can give the same
// parts to the readers with and without their archive).

// Called first by each target: the messages of the readers, and Qt's warnings left out
// (QuaZip tells of a damaged archive there too; the book's status says it).
inline void FuzzSheets_Start() {
    Fuzz_LoadEnglishTexts();
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", qPrintable(message));
                std::abort();
            }
        });
    Q_UNUSED(previous);
}

inline bool FuzzSheets_Same(const SheetBook &a, const SheetBook &b) {
    if (a.status != b.status || a.row != b.row || a.sheets.size() != b.sheets.size())
        return false;
    for (qsizetype i = 0; i < a.sheets.size(); ++i)
        if (a.sheets[i].name != b.sheets[i].name || a.sheets[i].rows != b.sheets[i].rows)
            return false;
    return true;
}

// The shape a book keeps (SheetBook.h): a failed one holds no sheets and has a message; a
// sheet holds no empty cells at the end of a row and no empty rows at its end, and stays
// within SheetLimits. Every sheet imports into a unit that saves and loads back.
inline void FuzzSheets_Check(const SheetBook &book) {
    if (!book.ok()) {
        FUZZ_CHECK(book.sheets.isEmpty());
        FUZZ_CHECK(!SheetBook_StatusMessage(book).isEmpty());
        return;
    }
    FUZZ_CHECK(SheetBook_StatusMessage(book).isEmpty());
    qsizetype cells = 0;
    for (const SheetGrid &grid : book.sheets) {
        FUZZ_CHECK(grid.rows.size() <= SheetLimits::maxRows);
        FUZZ_CHECK(grid.rows.isEmpty() || !grid.rows.last().isEmpty());
        for (const QStringList &row : grid.rows) {
            FUZZ_CHECK(row.size() <= SheetLimits::maxColumns);
            FUZZ_CHECK(row.isEmpty() || !row.last().isEmpty());
            cells += row.size();
        }
        const SheetRange range = SheetGrid_UsedRange(grid);
        FUZZ_CHECK(range.lastRow == grid.rows.size());
    }
    FUZZ_CHECK(cells <= SheetLimits::maxCells);

    const SheetBookSource source(book);
    for (const QString &sheet : source.sheetNames()) {
        FUZZ_CHECK(source.hasSheet(sheet));
        // The first rows only: a few bytes of repeats may fill a million rows, and
        // importing those all is a matter of time, not of the reader.
        SheetImportParameters rows = SheetImport_WholeSheet(source, sheet);
        rows.lastRow = qMin(rows.lastRow, 1000);
        const SheetImportResult imported = SheetImport_Read(source, rows);
        QByteArray saved;
        const UnitSaveResult save = UnitStore_Encode(imported.table, UnitInfo(), saved);
        FUZZ_CHECK(save.ok);
        const UnitLoadResult loaded = UnitStore_LoadBytes(saved);
        FUZZ_CHECK(loaded.status == UnitLoadStatus::Ok);
        FUZZ_CHECK(UnitStore_CountEntries(loaded.table) == save.entryCount);
    }
}

// A zip archive of the parts, stored as spreadsheet programs store them.
inline QByteArray FuzzSheets_Zip(const QList<std::pair<QString, QByteArray>> &parts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    FUZZ_CHECK(zip.open(QuaZip::mdCreate));
    for (const auto &[name, content] : parts) {
        QuaZipFile file(&zip);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        FUZZ_CHECK(file.write(content) == content.size());
        file.close();
    }
    zip.close();
    FUZZ_CHECK(zip.getZipError() == UNZ_OK);
    return bytes;
}
