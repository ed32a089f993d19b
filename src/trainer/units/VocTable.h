#pragma once

#include "trainer/units/SlotList.h"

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

    // The value of a slot never written into, and whether a value is no more than that.
    static SubVoc blank() { return SubVoc(); }
    bool isBlank() const {
        return Foreign.isEmpty() && Native.isEmpty() && Pronunciation.isEmpty() && Annotation.isEmpty();
    }
};

struct MainVoc {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Annotation;
    SlotList<SubVoc> Subs; // always at least two slots

    // A main slot counts as empty when its word and its meaning are both empty.
    bool isEmpty() const { return Foreign.isEmpty() && Native.isEmpty(); }
    // An editor row counts as empty only when all four columns are empty.
    bool isEmptyRow() const {
        return Foreign.isEmpty() && Native.isEmpty() && Pronunciation.isEmpty() &&
               Annotation.isEmpty();
    }

    // The value of a slot never written into (an empty entry with two empty sub slots),
    // and whether a value is no more than that.
    static MainVoc blank();
    bool isBlank() const {
        return isEmptyRow() && Subs.size() == 2 && Subs[0].isBlank() && Subs[1].isBlank();
    }
};

// A sub entry holds only Qt's implicitly shared values, which may be moved in memory as
// bytes: a growing list of them is then reallocated in place instead of copying each.
Q_DECLARE_TYPEINFO(SubVoc, Q_RELOCATABLE_TYPE);

// The main slots of a unit, numbered from 0; always at least two slots. An empty slot
// costs a pointer (see SlotList), so a file of empty entry lines loads small.
using VocTable = SlotList<MainVoc>;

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
