#include "trainer/exchange/SpreadsheetSource.h"

#include "trainer/exchange/SheetDelimited.h"
#include "trainer/exchange/SheetOds.h"
#include "trainer/exchange/SheetXlsx.h"
#include "trainer/exchange/SheetZip.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

SheetBookSource::SheetBookSource(SheetBook book) : m_book(std::move(book)) {}

const SheetGrid *SheetBookSource::grid(const QString &sheet) const {
    if (m_book.singleSheet)
        return m_book.sheets.isEmpty() ? nullptr : &m_book.sheets.first();
    for (const SheetGrid &grid : m_book.sheets)
        if (grid.name == sheet)
            return &grid;
    // Spreadsheet programs do not tell sheet names apart by letter case.
    for (const SheetGrid &grid : m_book.sheets)
        if (grid.name.compare(sheet, Qt::CaseInsensitive) == 0)
            return &grid;
    return nullptr;
}

QStringList SheetBookSource::sheetNames() const {
    QStringList names;
    for (const SheetGrid &grid : m_book.sheets)
        names.append(grid.name);
    return names;
}

bool SheetBookSource::hasSheet(const QString &sheet) const {
    return grid(sheet) != nullptr;
}

QString SheetBookSource::cellText(const QString &sheet, int row, int column) const {
    const SheetGrid *found = grid(sheet);
    return found ? found->cell(row, column) : QString();
}

SheetRange SheetBookSource::usedRange(const QString &sheet) const {
    const SheetGrid *found = grid(sheet);
    return found ? SheetGrid_UsedRange(*found) : SheetRange();
}

SheetBook SheetFile_ReadBytes(const QByteArray &bytes, const QString &fileName) {
    SheetBook book;
    if (SheetZip_LooksLikeZip(bytes)) {
        const SheetZip zip(bytes);
        if (zip.isOpen() && zip.contains(QStringLiteral("xl/workbook.xml")))
            book = Xlsx_Read(bytes);
        else if (zip.isOpen() && zip.contains(QStringLiteral("content.xml")))
            book = Ods_Read(bytes);
        else
            book = SheetBook_Failed(zip.isOpen() ? SheetReadStatus::NotSpreadsheet : SheetReadStatus::Damaged);
    } else if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        book = SheetBook_Failed(SheetReadStatus::OldExcelFormat);
    } else if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        book = SheetBook_Failed(SheetReadStatus::NotSpreadsheet);
    } else {
        book = DelimitedFile_Read(bytes, QFileInfo(fileName).completeBaseName());
    }
    book.file = fileName;
    return book;
}

SheetBook SheetFile_Read(const QString &path) {
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    SheetBook failed;
    failed.file = fileName;
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        failed.status = SheetReadStatus::CannotOpen;
        return failed;
    }
    if (file.size() > SheetLimits::maxFileBytes) {
        failed.status = SheetReadStatus::TooLarge;
        return failed;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failed.status = SheetReadStatus::CannotOpen;
        return failed;
    }
    return SheetFile_ReadBytes(bytes, fileName);
}
