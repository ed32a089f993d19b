#pragma once

#include "trainer/exchange/SheetBook.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Where the import takes its cells from: the text of a cell by sheet, row and column.
class SpreadsheetSource {
public:
    virtual ~SpreadsheetSource() = default;

    // The sheets in the workbook's order.
    virtual QStringList sheetNames() const = 0;
    // True when sheet names one of the sheets (any name for a source of one sheet only).
    virtual bool hasSheet(const QString &sheet) const = 0;
    // The text of a cell; row and column are 1-based (column A is 1). An empty text for a
    // cell that is empty or outside the sheet, or for a sheet the source does not have.
    virtual QString cellText(const QString &sheet, int row, int column) const = 0;
    // The rows and columns between the first and the last cells that hold text.
    virtual SheetRange usedRange(const QString &sheet) const = 0;
};

// A source over cells read as a whole (files and the clipboard).
class SheetBookSource : public SpreadsheetSource {
public:
    explicit SheetBookSource(SheetBook book);

    const SheetBook &book() const { return m_book; }

    QStringList sheetNames() const override;
    bool hasSheet(const QString &sheet) const override;
    QString cellText(const QString &sheet, int row, int column) const override;
    SheetRange usedRange(const QString &sheet) const override;

private:
    const SheetGrid *grid(const QString &sheet) const;

    SheetBook m_book;
};

// The cells of a spreadsheet file's bytes, by what the bytes are: an xlsx or ods workbook
// (a zip archive), the old binary Excel format (refused with its own status), or else CSV
// or TSV text. fileName names the single sheet of a text file (its name without suffix)
// and goes into the book's messages.
SheetBook SheetFile_ReadBytes(const QByteArray &bytes, const QString &fileName);

// The cells of the spreadsheet file at path; a file that cannot be read, or one larger
// than SheetLimits::maxFileBytes, gives its status. Only reads the file.
SheetBook SheetFile_Read(const QString &path);
