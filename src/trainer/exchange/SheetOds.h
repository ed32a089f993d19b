#pragma once

#include "trainer/exchange/SheetBook.h"

#include <QByteArray>

class SheetParts;

// The cells of an ods workbook (OpenDocument): every table of content.xml with its name,
// each cell's text as the spreadsheet shows it (its paragraphs joined by line breaks,
// spaces, tabs and line breaks of the text kept, notes left out). Repeated rows and
// columns are expanded; empty ones only when a non-empty cell follows, so the trailing
// repeats a spreadsheet writes up to its last row and column cost nothing.
SheetBook Ods_Read(const QByteArray &bytes);

// The same reading of a workbook's parts (those of its archive, or parts held by name).
SheetBook Ods_ReadParts(SheetParts &parts);
