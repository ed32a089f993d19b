#pragma once

#include "trainer/exchange/SheetBook.h"

#include <QByteArray>

// The cells of an ods workbook (OpenDocument): every table of content.xml with its name,
// each cell's text as the spreadsheet shows it (its paragraphs joined by line breaks,
// spaces, tabs and line breaks of the text kept, notes left out). Repeated rows and
// columns are expanded; empty ones only when a non-empty cell follows, so the trailing
// repeats a spreadsheet writes up to its last row and column cost nothing.
SheetBook Ods_Read(const QByteArray &bytes);
