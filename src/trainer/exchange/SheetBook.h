#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The cells of a spreadsheet as the readers give them: the sheets of a workbook, each a
// table of cell texts, and how the reading ended.

// The size a reader refuses to go beyond. Real vocabulary sheets stay far below it; a file
// that claims more (a repeat count in the millions, a cell in the last column of the last
// row) is refused with SheetReadStatus::TooLarge instead of being expanded in memory.
struct SheetLimits {
    static constexpr int maxRows = 1048576;            // the row count of current spreadsheets
    static constexpr int maxColumns = 16384;           // their column count
    static constexpr qsizetype maxCells = 5000000;     // cells held for one workbook
    static constexpr qsizetype maxPartBytes = 256 << 20; // one unpacked part of a zip file
    static constexpr qsizetype maxFileBytes = 128 << 20; // a file read as a whole
};

enum class SheetReadStatus {
    Ok,
    CannotOpen,     // the file could not be opened or read
    NotSpreadsheet, // neither text nor a workbook this program reads
    OldExcelFormat, // the binary format of older Excel versions (xls)
    Damaged,        // a broken zip archive or XML part
    TooLarge,       // beyond SheetLimits
    BadText,        // a text file neither UTF-8 nor Windows-1252
    UnclosedQuote,  // a quoted cell of a text file that never ends
    EmptyClipboard, // the clipboard holds no text
};

// One sheet: rows[r][c] is the cell of row r + 1 and column c + 1. A row holds no cells
// behind its last non-empty one, and the list no rows behind the last non-empty row.
struct SheetGrid {
    QString name;
    QList<QStringList> rows;

    // 1-based; an empty text for a cell outside the table.
    QString cell(int row, int column) const;
};

// 1-based; all 0 for a sheet without any text.
struct SheetRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
    bool isEmpty() const { return lastRow == 0; }
};

SheetRange SheetGrid_UsedRange(const SheetGrid &grid);

struct SheetBook {
    QList<SheetGrid> sheets;
    SheetReadStatus status = SheetReadStatus::Ok;
    QString file;  // the file's name as shown to the user (empty for the clipboard)
    int row = 0;   // where the reading stopped (1-based), 0 when no row is known
    // Text files and the clipboard hold one sheet that answers to any sheet name.
    bool singleSheet = false;

    bool ok() const { return status == SheetReadStatus::Ok; }
};

// A book that failed with status (no sheets).
SheetBook SheetBook_Failed(SheetReadStatus status, int row = 0);

// The message that tells the user why the book could not be read; empty when it was.
QString SheetBook_StatusMessage(const SheetBook &book);

// Builds one sheet from cells given in reading order (rows top down, cells left to
// right), with gaps and repeats, and keeps it within SheetLimits. Empty cells and empty
// rows are only counted until a non-empty one follows, so a trailing run of empty rows or
// columns costs nothing however long it claims to be. Row and column numbers are 0-based.
class SheetGridBuilder {
public:
    explicit SheetGridBuilder(QString name, qsizetype *cellBudget);

    // Starts row number row (at or behind the rows added so far).
    void beginRow(qint64 row);
    // Sets the cell at column of the current row (at or behind its cells so far), repeated
    // count times to the right. False when the limits are reached.
    bool addCell(qint64 column, const QString &text, qint64 count = 1);
    // Ends the current row and repeats it count - 1 times below.
    bool endRow(qint64 count = 1);

    SheetGrid take();

private:
    bool charge(qint64 cells);

    SheetGrid m_grid;
    qsizetype *m_budget;
    qint64 m_rowNumber = 0;
    QStringList m_row;
};
