#pragma once

#include "shared/lang/LangTexts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Judging a typed answer against the meanings of the answer text and their accepted short
// forms. Pure functions: the study session splits, judges and then shows what the outcome
// display (AnswerDisplay.h) says.

// What the tolerance options allow besides the meaning as written.
struct AnswerOptions {
    bool ToOptional = false;       // "to go" is also accepted as "go"
    bool BracketsOptional = false; // "(sich) erinnern" is also accepted as "erinnern"
};

// One meaning of the answer and its accepted forms.
struct AnswerForm {
    QString Meaning;   // as written in the unit, blanks removed at both ends
    QString WithoutTo; // without its leading "to " (ToOptional on, meaning starts so); else empty
    // Without the first bracketed part: [0] of the meaning, [1] of WithoutTo; empty where
    // not applicable. Empty while BracketsOptional is off.
    QStringList WithoutBrackets;

    bool operator==(const AnswerForm &) const = default;
};

// The accepted forms of every meaning of the answer text, in their order. An empty list
// means the answer has no meaning at all: such an entry cannot be asked, and the question
// list leaves it out.
QList<AnswerForm> Study_AnwserFormsGetAll(QStringView answer, const AnswerOptions &options);

// The text of a meaning without its first bracketed part: the text before the first "("
// followed directly by the text after the first ")" behind it (the text before the "("
// alone when no ")" follows), blanks removed at both ends only. So "a (b) c" gives "a  c"
// with two blanks. A text without "(" gives itself.
QString Answer_WithoutFirstBrackets(QStringView text);

// How many meanings the learner must give (the MeaningsRequired option).
struct MeaningsRequirement {
    enum class Kind { All, One, Percent };
    Kind kind = Kind::All;
    int percent = 100; // Kind::Percent only, 0 to 100

    static MeaningsRequirement all() { return {Kind::All, 100}; }
    static MeaningsRequirement one() { return {Kind::One, 100}; }
    static MeaningsRequirement percentage(int p) { return {Kind::Percent, p}; }
};

// The requirement of a stored option value: 0 all, 1 one, any other value a percentage
// (brought into 0 to 100; the options offer 10 to 100).
MeaningsRequirement MeaningsRequirement_FromSetting(int value);

// The number of meanings of n that must be given: all n, 1, or n × percent / 100 rounded
// to the nearest whole number, halves to the even neighbour, and at least 1.
// 3 at 50 % gives 2, 5 at 50 % gives 2, 1 at 10 % gives 1.
int Meanings_RequiredCount(int n, const MeaningsRequirement &requirement);

enum class AnswerOutcome {
    Right,      // every piece matched and enough meanings were given
    Incomplete, // every piece matched but too few meanings were given
    Wrong,      // some piece matched no form, or nothing was typed
};

// One piece of the input and the position in the forms of the form it matched, or -1.
struct GivenForm {
    QString Text;
    int MatchedForm = -1;

    bool operator==(const GivenForm &) const = default;
};

struct AnswerJudgement {
    AnswerOutcome outcome = AnswerOutcome::Wrong;
    QList<GivenForm> given;    // the pieces of the input in input order (none for an empty input)
    QStringList wrong;         // the pieces that matched no form, in input order
    QStringList missing;       // the meanings of the forms no piece matched, in form order
    int matchedCount = 0;      // distinct forms matched (a meaning given twice counts once)
    int requiredCount = 0;     // Meanings_RequiredCount for these forms
};

// Judges the typed input. The input is split like a meaning list; each piece is matched to
// one form: first a form whose meaning it equals and that no earlier piece took, then any
// form whose meaning it equals, then a form not yet taken through one of its short forms
// (without brackets, without "to "), then any form through a short form. Comparisons are
// exact (characters, case and blanks). Any unmatched piece, or an empty input, makes the
// answer wrong; otherwise it is right when the distinct forms matched reach the required
// number, else incomplete. Linear in the lengths of input and forms.
AnswerJudgement Study_CheckInput(QStringView input, const QList<AnswerForm> &forms,
                                 const MeaningsRequirement &requirement);

// Whether the input would be judged right if letter case did not count: the same judging
// over the input and the forms with their letters case-folded. The judging itself stays
// exact; this only tells a learner whose answer is wrong in its capitals alone.
bool Study_RightIgnoringCase(QStringView input, const QList<AnswerForm> &forms,
                             const MeaningsRequirement &requirement);
