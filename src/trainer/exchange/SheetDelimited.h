#pragma once

#include "trainer/exchange/SheetBook.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

// Cells in text: CSV and TSV files and what spreadsheet programs put on the clipboard
// when cells are copied. Records end at CR LF, LF or CR; a cell that begins with a double
// quote runs to the next lone double quote, holding separators and line breaks, and a
// doubled quote inside it stands for one. Empty lines stay rows of their own, so row
// numbers are those of the sheet.

// The cells of text with the given separator. A quoted cell that never ends gives
// SheetReadStatus::UnclosedQuote with the row it begins in.
SheetBook Delimited_Parse(QStringView text, QChar separator, const QString &sheetName);

// The separator of a file among tab, semicolon and comma: the one that splits most of
// the first records into the same number of cells, more than one; on a tie the earlier
// of that order. A text without any of them gives the tab.
QChar Delimited_DetectSeparator(QStringView text);

// The text of a file: UTF-8 after a byte order mark, UTF-16 after its byte order marks,
// otherwise UTF-8 when the bytes are valid UTF-8, else Windows-1252. False when none
// fits; row then holds the row of the first byte that cannot be read.
bool Delimited_DecodeText(QByteArrayView bytes, QString *text, int *row);

// A CSV or TSV file's bytes as one sheet named sheetName.
SheetBook DelimitedFile_Read(QByteArrayView bytes, const QString &sheetName);

// Cells copied from a spreadsheet program: tab-separated text, one sheet (named
// "Clipboard" in the user's language).
SheetBook Clipboard_Read(QStringView text);
