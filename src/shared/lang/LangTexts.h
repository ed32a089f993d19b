#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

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

// A text number that reaches LangText by another way than written into the call itself
// (in an array, a field, a helper's argument, a returned value) is written TextNo(n) where
// it stands. The pack completeness test finds every text number the code uses by
// LangText(n), TextNo(n) and TextNoRun(first, count), so no number may go without them.
constexpr int TextNo(int n) { return n; }

// Consecutive text numbers used by position (a row of buttons or labels):
// TextNoRun(first, count)[i] is text first + i, for i from 0 to count - 1.
struct TextNoRun {
    int first;
    int count;
    constexpr TextNoRun(int firstText, int texts) : first(firstText), count(texts) {}
    constexpr int operator[](int i) const {
        Q_ASSERT(i >= 0 && i < count);
        return first + i;
    }
};
