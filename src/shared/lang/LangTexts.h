#pragma once

#include <QString>
#include <QStringList>

// The interface texts of the loaded language pack. Every caption, message and hint is
// an entry of this table, referred to by its number: LangText(565) is text 565.
struct LangTexts {
    QString ID;            // display name of the pack (its "ID=" line)
    QString Copyright;     // its "COPYRIGHT=" line
    QString Compatibility; // its "COMPATIBILITY=" line: the program version it was written for
    QStringList Texts;     // index = text number; numbers without a line hold empty texts
};

// The table of the pack loaded last (empty before the first load). It is replaced as a
// whole by each successful load and read-only in between.
const LangTexts &LangTexts_Current();

// Replaces the program-wide table.
void LangTexts_Set(LangTexts texts);

// Text n of the loaded pack; empty text for a number the pack does not reach (or a
// negative one), so that a pack missing a text never makes the program fail.
QString LangText(int n);
