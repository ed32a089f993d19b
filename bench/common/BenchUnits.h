#pragma once

#include "trainer/units/VocTable.h"

// Units for benchmarks, with fields of realistic lengths: a word of about 12 characters, a
// meaning of about 18, a pronunciation on most and an annotation on some main entries; two
// sub entries (short phrases) per main entry. The same count always gives the same unit; a
// unit of 100,000 main entries is about 18 MB on disk.
VocTable BenchUnits_MakeTable(int mains);

// A header for such a unit.
UnitInfo BenchUnits_MakeInfo();
