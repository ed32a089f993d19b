// What the study window shows: the status of a question (remark or requirement hint) and
// the display of a judged answer.

#include "trainer/study/AnswerDisplay.h"

#include "JudgeTestPrint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(QuestionStatus, RemarkFromTheAnnotationReplacesTheHint) {
    struct Case {
        const char *annotation;
        std::optional<QString> remark;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"plural: dogs", std::nullopt},
        {"#irregular", QStringLiteral("irregular")},
        {"plural: dogs#   irregular  ", QStringLiteral("irregular  ")}, // leading blanks only
        {"a # b # c", QStringLiteral("b # c")},                          // after the first "#"
        {"note#", QStringLiteral("")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Study_RemarkFromAnnotation(QString::fromUtf8(c.annotation)), c.remark) << c.annotation;
        const QuestionStatus status = Study_QuestionStatus(QString::fromUtf8(c.annotation), 3, MeaningsRequirement::all());
        EXPECT_EQ(status.isRemark, c.remark.has_value()) << c.annotation;
        if (c.remark) {
            EXPECT_EQ(status.text, StudyText{StudyTextPart::plain(*c.remark)}) << "no requirement hint beside a remark";
            EXPECT_EQ(status.font, StudyFont::Annotation);
            EXPECT_FALSE(status.severalMeaningsPicture);
        }
        EXPECT_EQ(status.colour, StudyColour::Teal);
    }
}

TEST(QuestionStatus, RequirementHintTextsNumbersAndPicture) {
    struct Case {
        int meanings;
        MeaningsRequirement requirement;
        QString text; // with the text numbers in brackets
        bool picture;
    };
    const Case cases[] = {
        {1, MeaningsRequirement::all(), "[344]", false},
        {3, MeaningsRequirement::all(), "[345] 3 [346]", true},
        {3, MeaningsRequirement::one(), "[347]", false},
        {3, MeaningsRequirement::percentage(50), "[348] 2 [349]", true},
        {5, MeaningsRequirement::percentage(50), "[348] 2 [349]", true},
        {3, MeaningsRequirement::percentage(10), "[348] 1 [349]", false},
        {1, MeaningsRequirement::percentage(100), "[348] 1 [349]", false},
    };
    // The hint with its text numbers in brackets.
    const auto shown = [](const StudyText &text) {
        QString out;
        for (const StudyTextPart &part : text)
            out += part.textNo >= 0 ? QStringLiteral("[") + QString::number(part.textNo) + u']' : part.literal;
        return out;
    };
    for (const Case &c : cases) {
        const QuestionStatus status = Study_QuestionStatus(u"plural: dogs", c.meanings, c.requirement);
        EXPECT_FALSE(status.isRemark);
        EXPECT_EQ(shown(status.text), c.text) << c.meanings << " meanings";
        EXPECT_EQ(status.severalMeaningsPicture, c.picture) << qPrintable(c.text);
        EXPECT_EQ(status.font, StudyFont::Native);
    }
}

TEST(OutcomeDisplay, WhatEachOutcomeShowsCountsAndQueues) {
    const QList<AnswerForm> forms = Study_AnwserFormsGetAll(u"house, home", {});
    const auto judge = [&](const char *input) { return Study_CheckInput(QString::fromUtf8(input), forms, {}); };
    struct Case {
        const char *what;
        const char *input;
        AnswerContext context;
        OutcomeDisplay expected;
    };
    const AnswerContext plain{};
    const AnswerContext hint{.hintTaken = true};
    const AnswerContext repeating{.repetitionPhase = true};
    const AnswerContext beeping{.acousticSignal = true};
    const AnswerContext timedOut{.timedOut = true, .acousticSignal = true};
    const QString solution = QStringLiteral("house, home");
    const Case cases[] = {
        {"right", "home, house", plain,
         {AnswerOutcome::Right, "home, house", solution, true, false, true, false, 359, 358, StudyColour::Green}},
        {"right after a hint", "home, house", hint,
         {AnswerOutcome::Right, "home, house", solution, true, true, false, false, 357, 358, StudyColour::Green}},
        {"right while repeating", "home, house", repeating,
         {AnswerOutcome::Right, "home, house", solution, true, false, false, false, 359, 358, StudyColour::Green}},
        {"incomplete", "house", plain,
         {AnswerOutcome::Incomplete, "house   + [home]", solution, false, true, false, false, 361, 358, StudyColour::Red}},
        {"incomplete with the signal", " house ", beeping,
         {AnswerOutcome::Incomplete, " house    + [home]", solution, false, true, false, true, 361, 358, StudyColour::Red}},
        {"incomplete at the time-out", "house", timedOut,
         {AnswerOutcome::Incomplete, "house   + [home]", solution, false, true, false, true, 360, 358, StudyColour::Red}},
        {"wrong", "hut, house, shed", beeping,
         {AnswerOutcome::Wrong, "hut, shed", solution, false, true, false, true, 362, 358, StudyColour::Red}},
        {"nothing typed at the time-out", "", timedOut,
         {AnswerOutcome::Wrong, "", solution, false, true, false, true, 362, 358, StudyColour::Red}},
    };
    for (const Case &c : cases) {
        const OutcomeDisplay display =
            Study_OutcomeDisplay(judge(c.input), forms, QString::fromUtf8(c.input), c.context);
        EXPECT_EQ(display.outcome, c.expected.outcome) << c.what;
        EXPECT_EQ(display.inputText, c.expected.inputText) << c.what;
        EXPECT_EQ(display, c.expected) << c.what;
    }
}

// An answer that is not right but would be right ignoring letter case gets text 2120 below
// the outcome; its outcome, counting and queueing stay those of the exact judging.
TEST(OutcomeDisplay, CapitalsOnlyHint) {
    const QList<AnswerForm> forms = Study_AnwserFormsGetAll(u"house, home", {});
    struct Case {
        const char *input;
        bool rightIgnoringCase;
        AnswerOutcome outcome;
        int caseHint;
    };
    const Case cases[] = {
        {"Home, House", true, AnswerOutcome::Wrong, 2120},
        {"Home, hut", false, AnswerOutcome::Wrong, 0},
        {"house", false, AnswerOutcome::Incomplete, 0},
        {"home, house", true, AnswerOutcome::Right, 0}, // right: nothing to tell
    };
    for (const Case &c : cases) {
        const AnswerJudgement judgement = Study_CheckInput(QString::fromUtf8(c.input), forms, {});
        AnswerContext context;
        context.rightIgnoringCase = c.rightIgnoringCase;
        const OutcomeDisplay display = Study_OutcomeDisplay(judgement, forms, QString::fromUtf8(c.input), context);
        EXPECT_EQ(display.outcome, c.outcome) << c.input;
        EXPECT_EQ(display.caseHintText, c.caseHint) << c.input;
        EXPECT_EQ(display.countRight, c.outcome == AnswerOutcome::Right) << c.input;
        EXPECT_EQ(display.statusText, c.outcome == AnswerOutcome::Right ? 359 : c.outcome == AnswerOutcome::Wrong ? 362 : 361);
    }
}

// Every status colour can be read on the status panel: a contrast of at least 4.5 to 1,
// with right green, wrong and incomplete red and hints teal-blue-green.
TEST(StatusColours, ReadableOnTheStatusPanel) {
    for (StudyColour colour : {StudyColour::White, StudyColour::Red, StudyColour::Green, StudyColour::Teal,
                               StudyColour::Blink})
        EXPECT_GE(Colour_ContrastRatio(StudyColour_Rgb(colour), kStudyStatusPanel), 4.5) << int(colour);
    const Rgb red = StudyColour_Rgb(StudyColour::Red);
    EXPECT_GT(red.r, 2 * std::max(red.g, red.b));
    const Rgb green = StudyColour_Rgb(StudyColour::Green);
    EXPECT_GT(green.g, 2 * std::max(green.r, green.b));
    const Rgb teal = StudyColour_Rgb(StudyColour::Teal);
    EXPECT_GT(std::min(teal.g, teal.b), teal.r);
}

} // namespace
