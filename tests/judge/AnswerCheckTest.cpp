// Accepted forms of the answer's meanings, the required number of meanings, and judging.

#include "trainer/study/AnswerCheck.h"

#include "JudgeTestPrint.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

void PrintTo(const AnswerForm &form, std::ostream *os) {
    *os << "{" << qPrintable(form.Meaning) << " | to: " << qPrintable(form.WithoutTo)
        << " | brackets: " << qPrintable(form.WithoutBrackets.join(QStringLiteral(" / "))) << "}";
}

namespace {

constexpr AnswerOptions kNone{false, false};
constexpr AnswerOptions kTo{true, false};
constexpr AnswerOptions kBrackets{false, true};
constexpr AnswerOptions kBoth{true, true};

QString u8(const char *text) { return QString::fromUtf8(text); }

// ---------------------------------------------------------------------------------------
// The forms of one meaning.

struct FormCase {
    const char *meaning;
    AnswerOptions options;
    AnswerForm expected;
};

TEST(AnswerForms, ShortFormsOfOneMeaning) {
    const FormCase cases[] = {
        // options off: the meaning alone
        {"to (sb) give", kNone, {"to (sb) give", "", {}}},
        // "to " with a lower-case t and o and a blank
        {"to go", kTo, {"to go", "go", {}}},
        {"To go", kTo, {"To go", "", {}}},
        {"tomorrow", kTo, {"tomorrow", "", {}}},
        // blanks after the "to " go with it
        {"to  go", kTo, {"to  go", "go", {}}},
        // the first bracketed part, wherever it stands; blanks trimmed at the ends only
        {"(sich) erinnern", kBrackets, {"(sich) erinnern", "", {"erinnern"}}},
        {"erinnern (an)", kBrackets, {"erinnern (an)", "", {"erinnern"}}},
        {"a (b) c", kBrackets, {"a (b) c", "", {"a  c"}}},
        {"a (b) c (d)", kBrackets, {"a (b) c (d)", "", {"a  c (d)"}}},
        {"(x)", kBrackets, {"(x)", "", {""}}},
        {"house", kBrackets, {"house", "", {""}}},
        // a bracket never closed: the text before it
        {"a (b", kBrackets, {"a (b", "", {"a"}}},
        // a ")" before the "(" closes nothing: the first ")" behind the "(" counts
        {"a) b (c", kBrackets, {"a) b (c", "", {"a) b"}}},
        {"a) b (c) d", kBrackets, {"a) b (c) d", "", {"a) b  d"}}},
        // both options: the meaning and its "to"-less form, each without brackets
        {"to (sb) give", kBoth, {"to (sb) give", "(sb) give", {"to  give", "give"}}},
        {"to go (away)", kBoth, {"to go (away)", "go (away)", {"to go", "go"}}},
        {"to go", kBoth, {"to go", "go", {""}}},
        {"To (sb) give", kBoth, {"To (sb) give", "", {"To  give"}}},
    };
    for (const FormCase &c : cases) {
        const QList<AnswerForm> forms = Study_AnwserFormsGetAll(u8(c.meaning), c.options);
        ASSERT_EQ(forms.size(), 1) << c.meaning;
        EXPECT_EQ(forms.first(), c.expected) << c.meaning;
    }
}

TEST(AnswerForms, OneRecordPerMeaningAndNoneForAnEmptyAnswer) {
    const QList<AnswerForm> forms = Study_AnwserFormsGetAll(u"to take (sth, sb) away, to remove", kBoth);
    ASSERT_EQ(forms.size(), 2);
    EXPECT_EQ(forms[0], (AnswerForm{"to take (sth, sb) away", "take (sth, sb) away", {"to take  away", "take  away"}}));
    EXPECT_EQ(forms[1], (AnswerForm{"to remove", "remove", {""}}));

    // an answer without a meaning cannot be asked: the question list leaves it out
    for (const char *empty : {"", "   ", " , ,", ","})
        EXPECT_TRUE(Study_AnwserFormsGetAll(u8(empty), kBoth).isEmpty()) << '"' << empty << '"';
}

// ---------------------------------------------------------------------------------------
// Which inputs each answer accepts (all meanings of a one-meaning answer).

struct AcceptCase {
    const char *answer;
    AnswerOptions options;
    QStringList accepted;
    QStringList refused;
};

TEST(AnswerForms, AcceptedAndRefusedInputs) {
    const AcceptCase cases[] = {
        {"(sich) erinnern", kBrackets, {"(sich) erinnern", "erinnern"}, {"sich erinnern", "(sich)erinnern", " "}},
        {"(sich) erinnern", kNone, {"(sich) erinnern"}, {"erinnern"}},
        {"erinnern (an)", kBrackets, {"erinnern (an)", "erinnern"}, {"erinnern an", "erinnern ()"}},
        {"a (b) c", kBrackets, {"a (b) c", "a  c"}, {"a c", "ac", "a"}},
        {"to (sb) give", kBoth, {"to (sb) give", "(sb) give", "to  give", "give"}, {"to give", "sb give", "to"}},
        {"to (sb) give", kTo, {"to (sb) give", "(sb) give"}, {"give", "to  give"}},
        {"To go", kBoth, {"To go"}, {"go", "Go", "to go"}},
        {"go", kBoth, {"go"}, {"Go", "GO", "go.", "\tgo"}},
        {"to go", kNone, {"to go"}, {"go"}},
    };
    for (const AcceptCase &c : cases) {
        const QList<AnswerForm> forms = Study_AnwserFormsGetAll(u8(c.answer), c.options);
        for (const QString &input : c.accepted)
            EXPECT_EQ(Study_CheckInput(input, forms, MeaningsRequirement::all()).outcome, AnswerOutcome::Right)
                << c.answer << " should accept '" << qPrintable(input) << "'";
        for (const QString &input : c.refused)
            EXPECT_EQ(Study_CheckInput(input, forms, MeaningsRequirement::all()).outcome, AnswerOutcome::Wrong)
                << c.answer << " should refuse '" << qPrintable(input) << "'";
    }
}

// ---------------------------------------------------------------------------------------
// The required number of meanings.

TEST(MeaningsRequired, AllOneOrAPercentageRoundedHalvesToEven) {
    struct Case {
        int n;
        MeaningsRequirement requirement;
        int required;
    };
    const auto pct = MeaningsRequirement::percentage;
    const Case cases[] = {
        {4, MeaningsRequirement::all(), 4}, {1, MeaningsRequirement::all(), 1},
        {4, MeaningsRequirement::one(), 1},
        {3, pct(50), 2},   // 1.5 goes up to the even 2
        {5, pct(50), 2},   // 2.5 goes down to the even 2
        {7, pct(50), 4},   // 3.5 goes up to 4
        {1, pct(10), 1},   // 0.1 would be 0: at least 1
        {4, pct(100), 4}, {3, pct(0), 1},
        {25, pct(10), 2},  // 2.5
        {35, pct(10), 4},  // 3.5
        {3, pct(83), 2},   // 2.49
        {3, pct(84), 3},   // 2.52
        {6, pct(80), 5},   // 4.8
    };
    for (const Case &c : cases)
        EXPECT_EQ(Meanings_RequiredCount(c.n, c.requirement), c.required)
            << c.n << " meanings at " << c.requirement.percent << " %";
}

TEST(MeaningsRequired, StoredOptionValues) {
    EXPECT_EQ(MeaningsRequirement_FromSetting(0).kind, MeaningsRequirement::Kind::All);
    EXPECT_EQ(MeaningsRequirement_FromSetting(1).kind, MeaningsRequirement::Kind::One);
    // the tolerance slider's lowest value is 10 %, never "one meaning"
    const MeaningsRequirement ten = MeaningsRequirement_FromSetting(10);
    EXPECT_EQ(ten.kind, MeaningsRequirement::Kind::Percent);
    EXPECT_EQ(ten.percent, 10);
    EXPECT_EQ(MeaningsRequirement_FromSetting(80).percent, 80);
    // values beyond the range stay within it
    EXPECT_EQ(MeaningsRequirement_FromSetting(250).percent, 100);
    EXPECT_EQ(Meanings_RequiredCount(3, MeaningsRequirement_FromSetting(250)), 3);
    EXPECT_EQ(Meanings_RequiredCount(3, MeaningsRequirement_FromSetting(-40)), 1);
}

// ---------------------------------------------------------------------------------------
// Judging whole inputs.

struct JudgeCase {
    const char *answer;
    AnswerOptions options;
    MeaningsRequirement requirement;
    const char *input;
    AnswerOutcome outcome;
    QStringList missing;
    QStringList wrong;
};

class Judge : public testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, OutcomeMissingMeaningsAndWrongPieces) {
    const JudgeCase &c = GetParam();
    const QList<AnswerForm> forms = Study_AnwserFormsGetAll(u8(c.answer), c.options);
    const AnswerJudgement judgement = Study_CheckInput(u8(c.input), forms, c.requirement);
    EXPECT_EQ(judgement.outcome, c.outcome) << c.answer << " <- " << c.input;
    EXPECT_EQ(judgement.missing, c.missing) << c.answer << " <- " << c.input;
    EXPECT_EQ(judgement.wrong, c.wrong) << c.answer << " <- " << c.input;
}

const auto kAll = MeaningsRequirement::all();
const auto kOne = MeaningsRequirement::one();
using O = AnswerOutcome;

INSTANTIATE_TEST_SUITE_P(
    Table, Judge,
    testing::Values(
        // a meaning given twice counts once
        JudgeCase{"house", kNone, kAll, "house, house", O::Right, {}, {}},
        JudgeCase{"house, home", kNone, kAll, "house, house", O::Incomplete, {"home"}, {}},
        JudgeCase{"house, home", kNone, kAll, "home, house", O::Right, {}, {}},
        // a blank piece is dropped
        JudgeCase{"house, home", kNone, kAll, "house, , home", O::Right, {}, {}},
        // any wrong piece makes the whole answer wrong, listed in input order
        JudgeCase{"house, home", kNone, kAll, "hut, house, home, shed", O::Wrong, {}, {"hut", "shed"}},
        JudgeCase{"house, home", kNone, kOne, "house, hut", O::Wrong, {"home"}, {"hut"}},
        // an empty input is wrong with nothing listed
        JudgeCase{"house, home", kNone, kAll, "", O::Wrong, {"house", "home"}, {}},
        JudgeCase{"house, home", kNone, kOne, " ,  , ", O::Wrong, {"house", "home"}, {}},
        // missing meanings in the answer's order
        JudgeCase{"a, b, c, d", kNone, kAll, "c, a", O::Incomplete, {"b", "d"}, {}},
        JudgeCase{"a, b, c", kNone, kOne, "b", O::Right, {"a", "c"}, {}},
        JudgeCase{"a, b, c", kNone, MeaningsRequirement::percentage(50), "a", O::Incomplete, {"b", "c"}, {}},
        JudgeCase{"a, b, c", kNone, MeaningsRequirement::percentage(50), "c, a", O::Right, {"b"}, {}},
        JudgeCase{"a, b, c, d, e", kNone, MeaningsRequirement::percentage(50), "e, d", O::Right, {"a", "b", "c"}, {}},
        // an unclosed "(" in the input protects no comma
        JudgeCase{"a, b", kNone, kAll, "(a, b", O::Wrong, {"a"}, {"(a"}},
        JudgeCase{"(a, b)", kNone, kAll, "(a, b)", O::Right, {}, {}},
        // short forms, exact in case and blanks
        JudgeCase{"to take (sth, sb) away, to remove", kBoth, kAll, "take  away, remove", O::Right, {}, {}},
        JudgeCase{"to take (sth, sb) away, to remove", kBoth, kAll, "take away, remove", O::Wrong, {"to take (sth, sb) away"}, {"take away"}},
        JudgeCase{"to go", kTo, kAll, "Go", O::Wrong, {"to go"}, {"Go"}},
        // typing the solution as it stands is right, even where a short form of an earlier
        // meaning equals a later meaning
        JudgeCase{"to go, go", kTo, kAll, "to go, go", O::Right, {}, {}},
        JudgeCase{"to go, go", kTo, kAll, "go, to go", O::Right, {}, {}},
        JudgeCase{"(sich) waschen, waschen", kBrackets, kAll, "(sich) waschen, waschen", O::Right, {}, {}},
        JudgeCase{"to go, go", kTo, kAll, "go", O::Incomplete, {"to go"}, {}},
        // one piece gives one meaning: the same word twice is not two meanings
        JudgeCase{"to go, go", kTo, kAll, "go, go", O::Incomplete, {"to go"}, {}},
        JudgeCase{"go, to go", kTo, kAll, "go, go", O::Incomplete, {"to go"}, {}},
        // an answer repeating a meaning is right when it is given as often
        JudgeCase{"house, house", kNone, kAll, "house, house", O::Right, {}, {}},
        JudgeCase{"house, house", kNone, kAll, "house", O::Incomplete, {"house"}, {}},
        // a short form free for a later meaning is taken before one already used
        JudgeCase{"to run, to go (away)", kBoth, kAll, "go, run", O::Right, {}, {}},
        JudgeCase{"to go, to go (away)", kBoth, kAll, "go, go", O::Right, {}, {}}));

// The same judging for answers long enough to be matched through hash tables instead of by
// scanning: both must agree with the rule as stated, on many random answers and inputs.
int referenceMatch(const QList<AnswerForm> &forms, const QList<bool> &taken, const QString &piece) {
    auto full = [&](int i) { return forms[i].Meaning == piece; };
    auto shortForm = [&](int i) {
        for (const QString &s : forms[i].WithoutBrackets)
            if (!s.isEmpty() && s == piece)
                return true;
        return !forms[i].WithoutTo.isEmpty() && forms[i].WithoutTo == piece;
    };
    for (const auto &accepts : {std::function<bool(int)>(full), std::function<bool(int)>(shortForm)}) {
        for (int i = 0; i < forms.size(); ++i)
            if (!taken[i] && accepts(i))
                return i;
        for (int i = 0; i < forms.size(); ++i)
            if (accepts(i))
                return i;
    }
    return -1;
}

TEST(JudgeLargeAnswers, AgreeWithTheRuleAsStated) {
    std::mt19937 random(11);
    const QStringList words{"go", "to go", "(x) go", "to (x) go", "go (x)", "run", "to run", "(y) run"};
    auto pick = [&](const QStringList &from) {
        return from[std::uniform_int_distribution<int>(0, int(from.size()) - 1)(random)];
    };
    for (int round = 0; round < 400; ++round) {
        const int meanings = std::uniform_int_distribution<int>(1, round % 2 ? 40 : 6)(random);
        const int pieces = std::uniform_int_distribution<int>(1, round % 2 ? 40 : 6)(random);
        QStringList answer, input;
        for (int i = 0; i < meanings; ++i)
            answer.append(pick(words));
        for (int i = 0; i < pieces; ++i)
            input.append(pick(words + QStringList{"x", "(x)", "walk"}));
        const AnswerOptions options{bool(round & 2), bool(round & 4)};
        const QList<AnswerForm> forms = Study_AnwserFormsGetAll(answer.join(", "), options);
        const AnswerJudgement judgement = Study_CheckInput(input.join(", "), forms, MeaningsRequirement::all());

        QList<bool> taken(forms.size(), false);
        QStringList wrong;
        ASSERT_EQ(judgement.given.size(), input.size());
        for (int i = 0; i < input.size(); ++i) {
            const int expected = referenceMatch(forms, taken, input[i]);
            ASSERT_EQ(judgement.given[i], (GivenForm{input[i], expected}))
                << "piece " << i << " of " << qPrintable(input.join(", ")) << " against "
                << qPrintable(answer.join(", "));
            if (expected < 0)
                wrong.append(input[i]);
            else
                taken[expected] = true;
        }
        EXPECT_EQ(judgement.wrong, wrong);
        EXPECT_EQ(judgement.matchedCount, int(taken.count(true)));
    }
}

TEST(JudgeLargeAnswers, ManyEqualMeaningsAreTakenOneByOne) {
    const QList<AnswerForm> forms = Study_AnwserFormsGetAll(QStringList(30, "to go").join(", "), kTo);
    const AnswerJudgement all = Study_CheckInput(QStringList(30, "go").join(", "), forms, kAll);
    EXPECT_EQ(all.outcome, AnswerOutcome::Right);
    EXPECT_EQ(all.matchedCount, 30);
    EXPECT_EQ(all.given.last().MatchedForm, 29);

    const AnswerJudgement fewer = Study_CheckInput(QStringList(29, "go").join(", ") + ", to go, to go", forms, kAll);
    EXPECT_EQ(fewer.outcome, AnswerOutcome::Right) << "the full meaning takes the one form still free";

    const AnswerJudgement short1 = Study_CheckInput(QStringList(40, "go").join(", "), forms, kAll);
    EXPECT_EQ(short1.outcome, AnswerOutcome::Right);
    EXPECT_EQ(short1.given.last().MatchedForm, 0) << "once every form is taken, the first accepting one";
}

TEST(JudgeLargeAnswers, LongPathologicalTextsAreJudged) {
    // thousands of commas inside one bracket closed only at the end, and brackets never closed
    QString answer = QStringLiteral("(");
    QString input;
    for (int i = 0; i < 5000; ++i) {
        answer += QStringLiteral("a, ");
        input += QStringLiteral("(b, ");
    }
    answer += u')';
    const QList<AnswerForm> forms = Study_AnwserFormsGetAll(answer, kBoth);
    ASSERT_EQ(forms.size(), 1);
    EXPECT_EQ(forms.first().WithoutBrackets, QStringList{""});
    const AnswerJudgement judgement = Study_CheckInput(input, forms, kAll);
    EXPECT_EQ(judgement.outcome, AnswerOutcome::Wrong);
    EXPECT_EQ(judgement.wrong.size(), 5000);
    EXPECT_EQ(judgement.wrong.first(), QStringLiteral("(b"));
}

} // namespace

// ---------------------------------------------------------------------------------------
// Right but for letter case: only tells the learner; the judging stays exact.

TEST(RightIgnoringCase, AnswersWrongOnlyInTheirCapitals) {
    struct Case {
        const char *answer;
        AnswerOptions options;
        MeaningsRequirement requirement;
        const char *input;
        bool rightIgnoringCase;
    };
    const Case cases[] = {
        {"house", kNone, MeaningsRequirement::all(), "House", true},
        {"house", kNone, MeaningsRequirement::all(), "HOUSE", true},
        {"Straße", kNone, MeaningsRequirement::all(), "straße", true},
        {"house, home", kNone, MeaningsRequirement::all(), "home, House", true},
        {"house, home", kNone, MeaningsRequirement::all(), "House", false}, // incomplete all the same
        {"house, home", kNone, MeaningsRequirement::one(), "HOME", true},
        {"to go", kTo, MeaningsRequirement::all(), "Go", true},          // through a short form
        {"(sich) erinnern", kBrackets, MeaningsRequirement::all(), "Erinnern", true},
        {"house", kNone, MeaningsRequirement::all(), "Hause", false},    // another word
        {"house", kNone, MeaningsRequirement::all(), "House, hut", false},
        {"house", kNone, MeaningsRequirement::all(), "", false},
        {"house", kNone, MeaningsRequirement::all(), "house", true},      // right as it is
    };
    for (const Case &c : cases) {
        const QList<AnswerForm> forms = Study_AnwserFormsGetAll(u8(c.answer), c.options);
        EXPECT_EQ(Study_RightIgnoringCase(u8(c.input), forms, c.requirement), c.rightIgnoringCase)
            << c.answer << " / " << c.input;
        // The judging itself keeps letter case.
        if (QString::fromUtf8(c.input) != QString::fromUtf8(c.answer) && c.rightIgnoringCase) {
            EXPECT_NE(Study_CheckInput(u8(c.input), forms, c.requirement).outcome, AnswerOutcome::Right) << c.input;
        }
    }
}
