#include "trainer/exchange/SheetBook.h"

#include "shared/lang/LangTexts.h"

#include <utility>

QString SheetGrid::cell(int row, int column) const {
    if (row < 1 || row > rows.size())
        return QString();
    const QStringList &cells = rows[row - 1];
    return column >= 1 && column <= cells.size() ? cells[column - 1] : QString();
}

SheetRange SheetGrid_UsedRange(const SheetGrid &grid) {
    SheetRange range;
    for (qsizetype r = 0; r < grid.rows.size(); ++r) {
        const QStringList &cells = grid.rows[r];
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (cells[c].isEmpty())
                continue;
            const int row = int(r + 1);
            const int column = int(c + 1);
            if (range.isEmpty()) {
                range = SheetRange{row, column, row, column};
                continue;
            }
            range.firstColumn = qMin(range.firstColumn, column);
            range.lastColumn = qMax(range.lastColumn, column);
            range.lastRow = row;
        }
    }
    return range;
}

SheetBook SheetBook_Failed(SheetReadStatus status, int row) {
    SheetBook book;
    book.status = status;
    book.row = row;
    return book;
}

QString SheetBook_StatusMessage(const SheetBook &book) {
    const bool clipboard = book.file.isEmpty();
    const QString row = QString::number(book.row);
    const QString rows = QString::number(SheetLimits::maxRows);
    const QString columns = QString::number(SheetLimits::maxColumns);
    const QString cells = QString::number(SheetLimits::maxCells);
    switch (book.status) {
    case SheetReadStatus::Ok:
        return QString();
    case SheetReadStatus::CannotOpen:
        return LangText(2520).arg(book.file);
    case SheetReadStatus::NotSpreadsheet:
        return LangText(2521).arg(book.file);
    case SheetReadStatus::OldExcelFormat:
        return LangText(2522).arg(book.file);
    case SheetReadStatus::Damaged:
        return book.row > 0 ? LangText(2524).arg(book.file, row) : LangText(2523).arg(book.file);
    case SheetReadStatus::TooLarge:
        return clipboard ? LangText(2534).arg(rows, columns, cells) : LangText(2525).arg(book.file, rows, columns, cells);
    case SheetReadStatus::BadText:
        return LangText(2526).arg(book.file, row);
    case SheetReadStatus::UnclosedQuote:
        return clipboard ? LangText(2533).arg(row) : LangText(2527).arg(book.file, row);
    case SheetReadStatus::EmptyClipboard:
        return LangText(2528);
    }
    return QString();
}

SheetGridBuilder::SheetGridBuilder(QString name, qsizetype *cellBudget) : m_budget(cellBudget) {
    m_grid.name = std::move(name);
}

bool SheetGridBuilder::charge(qint64 cells) {
    if (cells > *m_budget)
        return false;
    *m_budget -= cells;
    return true;
}

void SheetGridBuilder::beginRow(qint64 row) {
    m_row.clear();
    m_rowNumber = qMax<qint64>(row, m_grid.rows.size());
}

bool SheetGridBuilder::addCell(qint64 column, const QString &text, qint64 count) {
    if (text.isEmpty() || count < 1)
        return true;
    column = qMax<qint64>(column, m_row.size());
    if (column + count > SheetLimits::maxColumns || !charge(column + count - m_row.size()))
        return false;
    while (m_row.size() < column)
        m_row.append(QString());
    for (qint64 i = 0; i < count; ++i)
        m_row.append(text);
    return true;
}

bool SheetGridBuilder::endRow(qint64 count) {
    if (m_row.isEmpty() || count < 1)
        return true;
    if (m_rowNumber + count > SheetLimits::maxRows || !charge(m_rowNumber - m_grid.rows.size() + count))
        return false;
    while (m_grid.rows.size() < m_rowNumber)
        m_grid.rows.append(QStringList());
    for (qint64 i = 0; i < count; ++i)
        m_grid.rows.append(m_row); // repeats share the one row's cells
    m_row.clear();
    return true;
}

SheetGrid SheetGridBuilder::take() {
    return std::move(m_grid);
}
