#pragma once

#include "trainer/study/AnswerCheck.h"
#include "trainer/study/ColourContrast.h"
#include "trainer/study/StudyOptions.h"

#include <QString>

#include <optional>

// What the study window shows around a question and after a judged answer, as data: text
// numbers of the language pack, values to put beside them, colours, and the decisions
// (count the answer, queue the entry for repetition, beep). The study session applies it
// to its screen; the window only draws it.

// Fonts of the status line: 0 the default font at 12 pt, 1 to 4 the user's foreign,
// native, pronunciation and annotation fonts.
enum class StudyFont { Default = 0, Foreign = 1, Native = 2, Pronunciation = 3, Annotation = 4 };

// Colours of the status line. They are drawn on the dark status panel of the study window
// and are light enough to be read there (a contrast of at least 4.5 to 1).
enum class StudyColour {
    White,
    Red,     // wrong, incomplete
    Green,   // right
    Teal,    // hints and remarks
    Blink,   // the blinking remark
};

// The colour of the status panel behind the status line.
inline constexpr Rgb kStudyStatusPanel{16, 24, 40};

// The red, green and blue values of a status colour.
Rgb StudyColour_Rgb(StudyColour colour);

// The remark of an entry: the text after the first "#" of its annotation with leading
// blanks removed; none when the annotation has no "#". A "#" at the end gives an empty remark.
std::optional<QString> Study_RemarkFromAnnotation(QStringView annotation);

// The status line while a question of a test is asked: the remark of the entry (which
// blinks), or the hint how many meanings must be given.
struct QuestionStatus {
    bool isRemark = false;
    StudyText text; // the remark, or the hint: firstText, and where a number belongs " n " and secondText
    bool severalMeaningsPicture = false; // show the picture for answers of several meanings
    StudyFont font = StudyFont::Native;
    StudyColour colour = StudyColour::Teal;

    bool operator==(const QuestionStatus &) const = default;
};

// The status of a question in a test (learning sessions show none) with answerCount
// meanings: the remark when the annotation has one, else the requirement hint (texts 344
// to 349), whose number of required meanings is the one the judge applies.
QuestionStatus Study_QuestionStatus(QStringView annotation, int answerCount, const MeaningsRequirement &requirement);

// The solution line (the second card line): every meaning of the answer, joined by ", ".
QString Study_SolutionLine(const QList<AnswerForm> &forms);

// The circumstances of the judged question the outcome display depends on.
struct AnswerContext {
    bool hintTaken = false;       // the learner took a hint for this question
    bool repetitionPhase = false; // the words not known are being repeated
    bool timedOut = false;        // the question's time ran out
    bool acousticSignal = false;  // beep on a wrong or incomplete answer
    bool rightIgnoringCase = false; // the answer would be right if letter case did not count
};

// What the outcome shows. In every case the input box is disabled, the special-character
// pad hidden, the solution line written, and the status line holds statusText, a line
// break and text 358 (statusSecondText). An answer that is not right but differs from a
// right one only in its capitals says so below the outcome text (caseHintText).
struct OutcomeDisplay {
    AnswerOutcome outcome = AnswerOutcome::Wrong;
    QString inputText;    // what the disabled input box shows
    QString solutionLine; // Study_SolutionLine
    bool rightPicture = false;
    bool queueForRepeat = false; // add the entry to the repetition queue
    bool countRight = false;     // the right-answer count rises by one
    bool beep = false;
    int statusText = 0;
    int statusSecondText = 358;
    StudyColour colour = StudyColour::Red;
    int caseHintText = 0; // 2120 when the answer differs from a right one only in its capitals

    bool operator==(const OutcomeDisplay &) const = default;
};

// The display of a judged answer. typed is the text of the input box as it was typed.
OutcomeDisplay Study_OutcomeDisplay(const AnswerJudgement &judgement, const QList<AnswerForm> &forms,
                                    const QString &typed, const AnswerContext &context);
