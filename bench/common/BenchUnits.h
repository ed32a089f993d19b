#pragma once

#include "trainer/units/VocTable.h"

#include <QByteArray>
#include <QString>

// Units for benchmarks, with fields of realistic lengths: a word of about 12 characters, a
// meaning of about 18, a pronunciation on most and an annotation on some main entries; two
// sub entries (short phrases) per main entry. The same count always gives the same unit; a
// unit of 100,000 main entries is about 18 MB on disk.
VocTable BenchUnits_MakeTable(int mains);

// A header for such a unit.
UnitInfo BenchUnits_MakeInfo();

// The bytes of a small unit file as a folder listing sees it: version line, header 0 (its
// entry count varying with n), description, intro and twenty entries.
QByteArray BenchUnits_SmallUnitBytes(int n);

// Writes the bytes to a new file; a failure ends the benchmark program.
void BenchUnits_WriteFile(const QString &path, const QByteArray &bytes);

// Fills the folder (made when missing) with that many small units named "Unit 00000.lxu" on.
void BenchUnits_MakeUnitFolder(const QString &folder, int units);

// Makes that many folders below userFolder (which gets its "options" folder): topics with
// up to 24 lessons each, every third lesson with an extra folder, five small units in each.
void BenchUnits_MakeFolderTree(const QString &userFolder, int folders);
