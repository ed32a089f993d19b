#pragma once

#include "trainer/study/AnswerCheck.h"

#include <QString>

#include <functional>
#include <optional>

// What the study window shows around a question and after a judged answer, as data: text
// numbers of the language pack, values to put beside them, colours, and the decisions
// (count the answer, queue the entry for repetition, beep). The window only draws it.

struct AnswerColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const AnswerColour &) const = default;
};

inline constexpr AnswerColour kColourRight{0, 128, 0};
inline constexpr AnswerColour kColourWrong{188, 0, 0};
inline constexpr AnswerColour kColourHint{58, 131, 120};

// The user's font slot a status text is written in.
enum class AnswerFontSlot { Native = 1, Annotation = 3 };

// The status line while a question is asked: the remark of the entry, or the hint how
// many meanings must be given.
struct QuestionStatus {
    bool isRemark = false;
    QString remark; // isRemark: the text after the first "#" of the annotation, leading blanks removed

    // Otherwise the hint: firstText, and when hasNumber a blank, number, a blank, secondText.
    int firstText = 0;
    bool hasNumber = false;
    int number = 0;
    int secondText = 0;
    bool severalMeaningsPicture = false; // show the picture for answers of several meanings

    AnswerFontSlot font = AnswerFontSlot::Native;
    AnswerColour colour = kColourHint;

    bool operator==(const QuestionStatus &) const = default;
};

// The remark of an entry: the text after the first "#" of its annotation with leading
// blanks removed; none when the annotation has no "#". A "#" at the end gives an empty remark.
std::optional<QString> Study_RemarkFromAnnotation(QStringView annotation);

// The status of a question in a test (learning sessions show none) with answerCount
// meanings: the remark when the annotation has one, else the requirement hint (texts 344
// to 349), whose number of required meanings is the one the judge applies.
QuestionStatus Study_QuestionStatus(QStringView annotation, int answerCount, const MeaningsRequirement &requirement);

// The status text of a question hint joined for the status line; texts are looked up by
// the caller's function (the window passes LangText).
QString QuestionStatus_HintText(const QuestionStatus &status, const std::function<QString(int)> &text);

// The circumstances of the judged question the outcome display depends on.
struct AnswerContext {
    bool hintTaken = false;       // the learner took a hint for this question
    bool repetitionPhase = false; // the words not known are being repeated
    bool timedOut = false;        // the question's time ran out
    bool acousticSignal = false;  // beep on a wrong or incomplete answer
};

// What the outcome shows. In every case the input box is disabled, the special-character
// pad hidden, the solution line written, and the status line holds statusText, a line
// break and text 358 (statusSecondText).
struct OutcomeDisplay {
    AnswerOutcome outcome = AnswerOutcome::Wrong;
    QString inputText;    // what the disabled input box shows
    QString solutionLine; // every meaning, joined by ", " (the second card line)
    bool rightPicture = false;
    bool queueForRepeat = false; // add the entry to the repetition queue
    bool countRight = false;     // the right-answer count rises by one
    bool beep = false;
    int statusText = 0;
    int statusSecondText = 358;
    AnswerColour colour = kColourWrong;

    bool operator==(const OutcomeDisplay &) const = default;
};

// The display of a judged answer. typed is the text of the input box as it was typed.
OutcomeDisplay Study_OutcomeDisplay(const AnswerJudgement &judgement, const QList<AnswerForm> &forms,
                                    const QString &typed, const AnswerContext &context);
