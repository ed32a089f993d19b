#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A unit in memory: main entries, each with its sub entries (related forms, phrases),
// and the unit's header.

struct SubVoc {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Annotation;

    // A sub slot counts as empty when its word and its meaning are both empty.
    bool isEmpty() const { return Foreign.isEmpty() && Native.isEmpty(); }
};

struct MainVoc {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Annotation;
    QList<SubVoc> Subs; // always at least two slots

    // A main slot counts as empty when its word and its meaning are both empty.
    bool isEmpty() const { return Foreign.isEmpty() && Native.isEmpty(); }
    // An editor row counts as empty only when all four columns are empty.
    bool isEmptyRow() const {
        return Foreign.isEmpty() && Native.isEmpty() && Pronunciation.isEmpty() &&
               Annotation.isEmpty();
    }
};

// Both hold only Qt's implicitly shared values, which may be moved in memory as bytes: a
// growing table is then reallocated in place instead of copying every slot.
Q_DECLARE_TYPEINFO(SubVoc, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(MainVoc, Q_RELOCATABLE_TYPE);

// The main slots of a unit, numbered from 0; always at least two slots.
using VocTable = QList<MainVoc>;

struct UnitInfo {
    QString Description; // one line
    QString Intro;       // may hold line breaks ("\n")
    QString Created;     // DD.MM.YYYY
    QString LastTest;    // DD.MM.YYYY, "00.00.0000" when never tested
};

// An empty main slot with its two empty sub slots.
MainVoc MainVoc_Empty();

// A fresh table: two empty main slots, each with two empty sub slots.
VocTable DataBase_New();

// Line breaks of the intro as the file stores them: every CR LF, CR or LF becomes "#".
QString Text_EncodeLineBreaks(QStringView text);
// And back: every "#" becomes a line break ("\n").
QString Text_DecodeLineBreaks(QStringView text);
