#pragma once

#include "trainer/exchange/SheetBook.h"

#include <QByteArray>

class SheetParts;

// The cells of an xlsx workbook (Office Open XML): every sheet of the workbook in its
// order, with its name; shared and inline strings (rich text runs joined, phonetic hints
// left out), formula results, truth values, and numbers as the cell's number format shows
// them (SheetNumberFormat.h). Cells without a reference follow the cell before them.
SheetBook Xlsx_Read(const QByteArray &bytes);

// The same reading of a workbook's parts (those of its archive, or parts held by name).
SheetBook Xlsx_ReadParts(SheetParts &parts);

// The 0-based column and row of a cell reference such as "B5"; false for none.
bool Xlsx_ParseReference(QStringView reference, qint64 *row, qint64 *column);
