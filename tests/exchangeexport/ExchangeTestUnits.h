#pragma once

#include "trainer/units/VocTable.h"

#include <QString>

// Small units for the exchange tests.

inline MainVoc testMain(const QString &foreign, const QString &native, const QString &pronunciation = QString(),
                        const QString &annotation = QString()) {
    MainVoc m = MainVoc_Empty();
    m.Foreign = foreign;
    m.Native = native;
    m.Pronunciation = pronunciation;
    m.Annotation = annotation;
    return m;
}

inline SubVoc testSub(const QString &foreign, const QString &native, const QString &pronunciation = QString(),
                      const QString &annotation = QString()) {
    return SubVoc{foreign, native, pronunciation, annotation};
}

// Two main entries, the first with one sub entry, and between them an empty row that
// still holds a sub entry.
inline VocTable testUnitWithGap() {
    MainVoc first = testMain(QStringLiteral("house"), QStringLiteral("Haus"), QStringLiteral("haus"),
                             QStringLiteral("a < b & c"));
    first.Subs[1] = testSub(QStringLiteral("houses"), QStringLiteral("Häuser"));
    MainVoc gap = MainVoc_Empty();
    gap.Subs[0] = testSub(QStringLiteral("hidden"), QStringLiteral("versteckt"));
    return VocTable{first, gap, testMain(QStringLiteral("tree"), QStringLiteral("Baum"))};
}
