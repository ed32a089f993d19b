// Splitting texts into meanings, checked against the rule cut by cut, and the question line.

#include "shared/text/Blanks.h"
#include "trainer/study/MeaningSplit.h"

#include "JudgeTestPrint.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct SplitCase {
    const char *text;
    QStringList meanings;
};

class MeaningSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(MeaningSplit, GivesTheMeaningsInOrder) {
    const SplitCase &c = GetParam();
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Meanings_Split(QString::fromUtf8(c.text)), c.meanings) << c.text;
    EXPECT_EQ(Meanings_Any(QString::fromUtf8(c.text)), !c.meanings.isEmpty()) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeaningSplit,
    testing::Values(
        // a comma inside brackets does not split
        SplitCase{"to take (sth, sb) away, to remove", {"to take (sth, sb) away", "to remove"}},
        // empty and blank meanings are dropped, blanks trimmed at both ends
        SplitCase{"house, , home", {"house", "home"}}, SplitCase{"  house  ,home   ", {"house", "home"}},
        SplitCase{"", {}}, SplitCase{"   ", {}}, SplitCase{" , ,, ", {}},
        // blanks inside stay as they are
        SplitCase{"a  c, b", {"a  c", "b"}},
        // only U+0020 is trimmed: tabs and no-break spaces stay
        SplitCase{"\tgo ,\u00a0gehen", {"\tgo", "\u00a0gehen"}},
        // a bracket never closed protects nothing
        SplitCase{"a (b, c, d", {"a (b", "c", "d"}},
        // a ")" before the "(" closes nothing; the comma after a closed bracket splits
        SplitCase{"a) b, c (d, e)", {"a) b", "c (d, e)"}},
        SplitCase{"(a) b, c)", {"(a) b", "c)"}},
        // nesting is not recognised: the first ")" closes the last "("
        SplitCase{"x (a (b) c, d) y", {"x (a (b) c", "d) y"}},
        SplitCase{"x (a, (b, c) d", {"x (a, (b, c) d"}},
        // square and curly brackets protect nothing
        SplitCase{"a [b, c], {d, e}", {"a [b", "c]", "{d", "e}"}},
        // characters beyond ASCII
        SplitCase{"Hundeh\u00fctte (f\u00fcr, den) Hund, \u20ac", {"Hundeh\u00fctte (f\u00fcr, den) Hund", "\u20ac"}}));

// The bracket test of the rule as it reads, for the cut-by-cut reference below: the
// character at the 1-based position lies inside round brackets when the last "(" at or
// before it opens a bracket whose first ")" comes after it.
bool insideBrackets(QStringView text, qsizetype position) {
    if (position < 1 || position > text.size())
        return false;
    const qsizetype p = position - 1; // 0-based from here on
    const qsizetype open = text.first(p + 1).lastIndexOf(u'(');
    if (open < 0)
        return false;
    const qsizetype close = text.indexOf(u')', open + 1);
    return close > p && open < p;
}

struct BracketCase {
    const char *text;
    int position; // 1-based
    bool inside;
};

TEST(ReferenceBracketTest, LastOpeningBeforeAndItsFirstClosingAfter) {
    const BracketCase cases[] = {
        {"a (b, c) d", 5, true},   // the comma
        {"a (b, c) d", 3, false},  // the "(" itself
        {"a (b, c) d", 8, false},  // the ")" itself
        {"a (b, c) d", 10, false}, // behind the bracket
        {"a (b, c", 5, false},     // never closed
        {"a) (b", 2, false},       // a ")" before any "("
        {"(a (b) c)", 8, false},   // the first ")" closed the inner "("
        {"(a (b) c)", 5, true},
        {"abc", 0, false},         // out of range either side
        {"(a)", 4, false},
    };
    for (const BracketCase &c : cases)
        EXPECT_EQ(insideBrackets(QString::fromUtf8(c.text), c.position), c.inside)
            << c.text << " at " << c.position;
}

// The split as the rule reads, cutting the text piece by piece and asking the bracket test
// at every comma: the one-pass split must agree with it on every text.
QStringList literalSplit(QString text) {
    QStringList out;
    qsizetype search = 1;
    for (;;) {
        const qsizetype comma = text.indexOf(u',', search - 1);
        if (comma < 0)
            break;
        if (insideBrackets(text, comma + 1)) {
            search = comma + 2;
            continue;
        }
        const QString piece = Text_TrimBlanks(text.left(comma));
        if (!piece.isEmpty())
            out.append(piece);
        text = text.mid(comma + 1);
        search = 1;
    }
    const QString rest = Text_TrimBlanks(text);
    if (!rest.isEmpty())
        out.append(rest);
    return out;
}

TEST(MeaningSplitAgainstTheCutByCutRule, AgreesOnRandomTextsOfCommasAndBrackets) {
    std::mt19937 random(7);
    const char16_t alphabet[] = u"a ,(),";
    for (int round = 0; round < 5000; ++round) {
        QString text;
        const int length = std::uniform_int_distribution<int>(0, 24)(random);
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[std::uniform_int_distribution<int>(0, 5)(random)]);
        ASSERT_EQ(Meanings_Split(text), literalSplit(text)) << qPrintable(text);
    }
}

TEST(QuestionLine, ShowsAllTheFirstOrADrawnMeaning) {
    const QStringList forms{"Haus", "Heim", "Zuhause"};
    int draws = 0;
    int drawnOver = 0;
    const MeaningDraw draw = [&](int count) {
        ++draws;
        drawnOver = count;
        return 2;
    };
    EXPECT_EQ(Study_QuestionLine(forms, MeaningDisplayMode::All, draw), QStringLiteral("Haus, Heim, Zuhause"));
    EXPECT_EQ(Study_QuestionLine(forms, MeaningDisplayMode::First, draw), QStringLiteral("Haus"));
    EXPECT_EQ(draws, 0) << "only the random mode draws";
    EXPECT_EQ(Study_QuestionLine(forms, MeaningDisplayMode::Random, draw), QStringLiteral("Zuhause"));
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(drawnOver, 3);

    // a generator giving a position out of range cannot read beyond the list
    EXPECT_EQ(Study_QuestionLine(forms, MeaningDisplayMode::Random, [](int) { return 7; }), QStringLiteral("Zuhause"));
    EXPECT_EQ(Study_QuestionLine(forms, MeaningDisplayMode::Random, [](int) { return -1; }), QStringLiteral("Haus"));
    // no meanings: nothing to show, nothing drawn
    EXPECT_EQ(Study_QuestionLine({}, MeaningDisplayMode::Random, draw), QString());
    EXPECT_EQ(draws, 1);
}

TEST(QuestionLine, StoredDisplayValues) {
    EXPECT_EQ(MeaningDisplay_FromSetting(0), MeaningDisplayMode::All);
    EXPECT_EQ(MeaningDisplay_FromSetting(1), MeaningDisplayMode::First);
    EXPECT_EQ(MeaningDisplay_FromSetting(2), MeaningDisplayMode::Random);
    EXPECT_EQ(MeaningDisplay_FromSetting(3), MeaningDisplayMode::All);
    EXPECT_EQ(MeaningDisplay_FromSetting(-1), MeaningDisplayMode::All);
}

} // namespace
