#pragma once

#include <QString>
#include <QStringView>

// Numbers of an xlsx workbook as the spreadsheet shows them: the file stores the value
// and the number of its format, built in (0 to 49) or written into the workbook as a
// format code. Read are the general format, fixed decimals, thousands separators, percent,
// scientific notation, and dates and times; the separators are those of the format codes
// (a point for decimals, a comma for thousands), month and day names English. The
// short date of the built-in formats 14 and 22 is shown as DD.MM.YYYY.

// The longest format code read, as spreadsheet programs allow. A longer one (a damaged or
// made-up file) is taken as the general format: the text a code makes of a number grows
// with the code, and every cell of its style would carry it.
inline constexpr qsizetype SheetNumber_MaxCodeLength = 255;

// The format code of a built-in format number; empty for one not known (shown as general).
QString SheetNumber_BuiltinCode(int formatId);

// True when the code shows a date or time.
bool SheetNumber_IsDateCode(QStringView code);

// The text of value in the format code; an empty code is the general format. Dates count
// days from 30 December 1899, or from 1 January 1904 for date1904 workbooks.
QString SheetNumber_Display(double value, QStringView code, bool date1904 = false);

// The general format: integers without decimals, other numbers with up to 15 significant digits.
QString SheetNumber_General(double value);
