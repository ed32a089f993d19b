#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The unit list of one folder: name, creation date, date of the last test and entry count
// of every unit, read from the first two lines of each file (the version line and header
// 0), never by loading a whole unit.
//
// Only files whose name ends in ".lxu" exactly are listed (a unit is addressed as folder +
// name + ".lxu"); hidden files and symbolic links are not. A unit still in the oldest file
// format (its version read as a number rounds to 0) is converted in place before its
// header is read, when the listing is allowed to convert. A file whose header cannot be
// read keeps its item with empty columns and does not hide the units after it.

struct UnitListItem {
    QString Name;     // the file name without ".lxu"
    QString Path;     // full path of the file
    QString Created;  // stored form DD.MM.YYYY; empty when the header could not be read
    QString LastTest; // the same
    int Count = -1;   // entries according to the header; -1 when it could not be read
    bool Converted = false; // converted from the oldest format by this listing
    QString Problem;  // English: why the header could not be read; empty when it was

    bool headerRead() const { return Problem.isEmpty(); }
};

struct UnitListing {
    QList<UnitListItem> Items;
    int ConvertedCount = 0;
    QStringList Problems; // one English line per file whose header could not be read
};

// What a listing tells its window.
struct UnitListCallbacks {
    std::function<void(int textNo)> status; // status line: text 586 before a conversion
    std::function<void()> keepResponsive;   // runs before each file
};

// The header of one unit file as the list shows it.
struct UnitHeader {
    bool Readable = false; // the file could be opened and its first lines decoded
    QString Version;       // as the version check reads it: empty for an empty file
    QString Created, LastTest;
    int Count = -1;
    QString Problem;       // English; empty when header 0 was read
};

// Reads the first two lines of a unit file.
UnitHeader UnitHeader_Read(const QString &path);

// Header 0 as it stands in the second line: a double quote, "i0;", Created, ";", the
// count, ";", LastTest and a double quote. False for a line of any other shape.
bool UnitHeader_Parse(const QString &line, QString &created, int &count, QString &lastTest);

// True when the listing converts a file of this version: the version text read as a
// number, rounded half to even, is 0 (version 0.00, or a version that cannot be read).
bool UnitList_NeedsConversion(const QString &version);

// Lists the units of a folder in the order of their names (ignoring letter case). When
// convert is false no file is written. When reportProblems is set and some headers could
// not be read, one report names them all.
UnitListing Files_UnitsGetAll(const QString &folder, bool convert,
                              const UnitListCallbacks &callbacks = {}, bool reportProblems = true);

// The text of a list column (1 name, 2 created, 3 last test, 4 count); dates in the
// chosen time format, a date never set as the pack's "never" (Date_Show).
QString UnitListItem_Text(const UnitListItem &item, int column, int timeFormatId);

// Sorts by a column, ascending, as text (so "10" comes before "9", and dates by their
// shown text), ignoring letter case; equal texts keep their order. In the date columns
// the dates never set come together after all the others.
void Files_SortUnitList(QList<UnitListItem> &items, int column, int timeFormatId);
