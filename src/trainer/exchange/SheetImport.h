#pragma once

#include "trainer/exchange/SpreadsheetSource.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/units/TextFilter.h"
#include "trainer/units/VocTable.h"

#include <QString>
#include <QStringView>

#include <array>

// The import of a block of spreadsheet cells into the editor as a new unit: which sheet,
// which four columns hold the foreign word, the meaning, the pronunciation and the
// annotation, and which rows. Row r of the sheet becomes main entry r - first (the
// editor's row r - first + 1); only main entries are made.

// The import window's boxes as the user filled them in.
struct SheetImportBoxes {
    QString sheet;
    std::array<QString, 4> columns{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4")};
    QString firstRow = QStringLiteral("1");
    QString lastRow = QStringLiteral("10");
    bool noPronunciation = false; // the sheet has no pronunciation column
    bool noAnnotation = false;    // the sheet has no annotation column
};

// The digits the boxes take: column numbers (A is 1) and row numbers.
inline constexpr int SheetImport_ColumnDigits = 2;
// Rows take more digits than the two-digit columns: a sheet read from a file is read
// whole, so a list of thousands of rows comes in at once.
inline constexpr int SheetImport_RowDigits = 6;

// A digit box of the window (columns, rows): only the digits 0 to 9 are taken, and no
// more than maxDigits of them; anything else typed or pasted is refused.
TextFilterResult SheetImport_DigitsFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                          int maxDigits);

// What the import reads; a column number 0 means the column is not present.
struct SheetImportParameters {
    QString sheet;
    std::array<int, 4> columns{1, 2, 3, 4};
    int firstRow = 1;
    int lastRow = 10;
};

// Why the boxes cannot be imported. The values are the numbers of the window's messages.
enum class SheetImportProblem {
    None = 0,
    SheetMissing = 677,  // the sheet box is blank
    ColumnMissing = 678, // a column that is present has no number, or 0
    RowsInvalid = 679,   // a row box empty or 0, or the last row before the first
    RowsTooMany = 2743,  // more rows than SheetImport_MaxRows at once
};

// The most rows one import takes into a unit: far above any real vocabulary list, and a
// bound on what a few bytes of repeated rows can make the editor hold.
inline constexpr int SheetImport_MaxRows = 200000;

// Checks the boxes in the window's order (sheet, columns, rows) and gives the parameters
// of boxes that pass. A column ticked "not present" is not checked: it is read as empty.
SheetImportProblem SheetImport_Check(const SheetImportBoxes &boxes, SheetImportParameters *parameters);

// A cell's text as an entry takes it: every double quote becomes an apostrophe, every
// "<", ">", carriage return and line feed is removed.
QString ValidEntry_Get(QStringView text);

// A cell's text after ValidEntry_Get and the rule of text pasted into the editor's cells
// (TextFilter): characters Windows-1252 cannot hold are left out, a tab becomes a blank.
// cleaned tells whether the filter took anything out beyond ValidEntry_Get.
QString SheetImport_CellEntry(QStringView text, bool *cleaned);

struct SheetImportResult {
    VocTable table;         // one main entry per row, at least two slots
    int rows = 0;           // rows read
    int cleanedCells = 0;   // cells from which the filter took characters out
    int firstCleanedRow = 0; // the sheet row of the first of them, 0 for none
};

// Reads all the rows from the source into a table the editor can take as a whole. The
// caller has checked the parameters and that the source has the sheet.
SheetImportResult SheetImport_Read(const SpreadsheetSource &source, const SheetImportParameters &parameters);

// The entry of one sheet row as the import makes it (without sub entries).
// cleanedCells (when given) counts its cells from which the filter took characters out.
MainVoc SheetImport_Entry(const SpreadsheetSource &source, const SheetImportParameters &parameters, int row,
                          int *cleanedCells = nullptr);

// The message about cleaned cells for the status box; empty when none were cleaned.
QString SheetImport_CleanedMessage(const SheetImportResult &result);

// The message for a sheet that the source does not have.
QString SheetImport_UnknownSheetMessage(const QString &sheet);

// The import window's status box after a line is added: a box holding more than
// SheetImport_StatusLimit characters starts empty, then a line break and the line follow.
inline constexpr int SheetImport_StatusLimit = 25000;
QString Status_AddLine(const QString &status, QStringView line);

// The parameters for reading every row that holds something, in columns 1 to 4.
SheetImportParameters SheetImport_WholeSheet(const SpreadsheetSource &source, const QString &sheet);

// The sheet a source is shown with first: the one named wanted (any letter case) when the
// source has it, otherwise its first sheet; empty for a source without sheets.
QString SheetImport_DefaultSheet(const SpreadsheetSource &source, const QString &wanted);

// The row boxes for a sheet: from its first to its last row that holds text (1 to 1 for
// an empty sheet), the last row at most what the row boxes can hold.
struct SheetImportRows {
    int first = 1;
    int last = 1;
};
SheetImportRows SheetImport_UsedRows(const SpreadsheetSource &source, const QString &sheet);

// Puts the rows read into the editor as its new unit: it starts anew (a unit created
// today, without file name), shows the table and is marked as changed, so that leaving it
// asks first. Called only with a whole reading.
void SheetImport_ToEditor(const SheetImportResult &result, const UnitOpeningContext &context, UnitOpeningPort &port);

// The unit a reading gives outside the editor: the table with a header created on today
// and never tested.
UnitInfo SheetImport_UnitInfo(const QDate &today);
