#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Splitting a vocabulary text into its meanings. The same rule serves the question text,
// the answer text and what the learner types: meanings are separated by commas, a comma
// inside round brackets ("to take (sth, sb) away") does not separate, blanks (U+0020 only)
// are removed at both ends of every meaning and empty meanings are dropped.

// The meanings of a text in their order; a text without meanings gives an empty list.
// A comma lies inside round brackets, and does not cut, when the last "(" at or before it
// (in what is left after the previous cut) opens a bracket whose first ")" comes after it.
// A "(" that is never closed protects nothing; nesting is not recognised (the first ")"
// closes). Runs in time linear in the length of the text, however many commas and
// brackets it has.
QStringList Meanings_Split(QStringView text);

// True when the text has at least one meaning: some character other than a blank or a
// comma (that character lies in a piece which trimming cannot empty). The same answer as
// !Meanings_Split(text).isEmpty(), without building the list.
bool Meanings_Any(QStringView text);

// The meanings of a question text (the same split).
QStringList Study_QuestionFormsGetAll(QStringView question);

// Which meanings of the question are shown (the MeaningDisplay option).
enum class MeaningDisplayMode {
    All = 0,    // all meanings, joined by ", "
    First = 1,  // only the first
    Random = 2, // one drawn at random for each question
};

// The display mode of a stored option value; values out of range show all meanings.
MeaningDisplayMode MeaningDisplay_FromSetting(int value);

// Draws a position from 0 to count - 1 (count > 0). The study session passes its own
// generator; tests pass a scripted one.
using MeaningDraw = std::function<int(int count)>;

// The question line of the first card line. draw is called once, and only for the random
// mode with meanings to choose from; a draw outside the range is brought into it.
QString Study_QuestionLine(const QStringList &questionForms, MeaningDisplayMode mode, const MeaningDraw &draw);
