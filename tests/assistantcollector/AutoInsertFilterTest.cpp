// What auto-insert takes from the clipboard, and what the foreign-word field receives.

#include "assistant/collector/AutoInsertFilter.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A learner's filters as they are at first: terms and phrases of at most 10 words, single
// terms of 3 to 15 characters, line breaks, figures and web addresses ignored.
AutoInsertFilter phrases() { return AutoInsertFilter{1, 1, 15, 1, 3, 1, 10, 1, 1, 1}; }

AutoInsertFilter singleTerms() {
    AutoInsertFilter filter = phrases();
    filter.AutoInsertType = 0;
    return filter;
}

AutoInsertFilter with(AutoInsertFilter filter, int AutoInsertFilter::*field, int value) {
    filter.*field = value;
    return filter;
}

QString words(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("mot"));
    return list.join(u' ');
}

struct FilterCase {
    const char *name;
    AutoInsertFilter filter;
    QString text;
    bool taken;
};

} // namespace

TEST(AutoInsertFilter, TakesWhatTheLearnersFiltersLetThrough) {
    const QString e = QStringLiteral("e");
    const QString combining = QStringLiteral("cafe\u0301");   // five code points, four letters
    const FilterCase cases[] = {
        {"four letters", singleTerms(), QStringLiteral("four"), true},
        {"blanks around", singleTerms(), QStringLiteral("  four  "), true},
        {"two letters", singleTerms(), QStringLiteral("ab"), false},
        {"three letters: the lower bound", singleTerms(), QStringLiteral("abc"), true},
        {"fifteen letters: the upper bound", singleTerms(), e.repeated(15), true},
        {"sixteen letters", singleTerms(), e.repeated(16), false},
        {"21 letters", singleTerms(), e.repeated(21), false},
        {"21 letters, no maximum", with(singleTerms(), &AutoInsertFilter::UseMaxWordLength, 0), e.repeated(21), true},
        {"two letters, no minimum", with(singleTerms(), &AutoInsertFilter::UseMinWordLength, 0), QStringLiteral("ab"), true},
        {"two words as a single term", singleTerms(), QStringLiteral("two words"), false},
        {"a word and its line end", with(singleTerms(), &AutoInsertFilter::IgnoreNewLines, 0), QStringLiteral("word\n"), false},
        {"a combining accent is part of its letter", with(singleTerms(), &AutoInsertFilter::MaxWordLength, 4), combining, true},
        {"figures filtered", singleTerms(), QStringLiteral("abc1"), false},
        {"figures allowed", with(singleTerms(), &AutoInsertFilter::IgnoreFigures, 0), QStringLiteral("abc1"), true},
        {"www.", phrases(), QStringLiteral("www.x"), false},
        {"HTTP:// in capitals", phrases(), QStringLiteral("HTTP://x"), false},
        {"https://", phrases(), QStringLiteral("https://x"), false},
        {"ftp://", phrases(), QStringLiteral("ftp://x"), false},
        {"www. not at the start", phrases(), QStringLiteral("awww.x"), true},
        {"http:/ with one slash", phrases(), QStringLiteral("http:/x"), true},
        {"addresses allowed", with(phrases(), &AutoInsertFilter::IgnoreURLs, 0), QStringLiteral("www.x"), true},
        {"10 words", phrases(), words(10), true},
        {"11 words", phrases(), words(11), false},
        {"11 words, no word count", with(phrases(), &AutoInsertFilter::UseMaxWordCount, 0), words(11), true},
        {"two blanks count as two words", with(phrases(), &AutoInsertFilter::MaxWordCount, 2), QStringLiteral("a  b"), false},
        {"a line break separates words", with(with(phrases(), &AutoInsertFilter::IgnoreNewLines, 0), &AutoInsertFilter::MaxWordCount, 1), QStringLiteral("hello\nworld"), false},
        {"350 characters", with(phrases(), &AutoInsertFilter::UseMaxWordCount, 0), e.repeated(350), true},
        {"351 characters", with(phrases(), &AutoInsertFilter::UseMaxWordCount, 0), e.repeated(351), false},
        {"351 characters as a single term without limits", with(with(singleTerms(), &AutoInsertFilter::UseMaxWordLength, 0), &AutoInsertFilter::UseMinWordLength, 0), e.repeated(351), false},
        {"a line break, ignored", phrases(), QStringLiteral("hello\r\nworld"), false},
        {"a line break, allowed", with(phrases(), &AutoInsertFilter::IgnoreNewLines, 0), QStringLiteral("hello\r\nworld"), true},
        {"empty", with(phrases(), &AutoInsertFilter::UseMinWordLength, 0), QString(), false},
        {"blanks only", with(singleTerms(), &AutoInsertFilter::UseMinWordLength, 0), QStringLiteral("   "), false},
        {"blanks only, as a phrase", phrases(), QStringLiteral("   "), false},
        {"white space and line breaks only", with(phrases(), &AutoInsertFilter::IgnoreNewLines, 0), QStringLiteral(" \n\t\n "), false},
        {"a letter a word list cannot keep", phrases(), QStringLiteral("Москва"), false},
        {"angle brackets and quotes", phrases(), QStringLiteral("<a> \"b\""), true},
        {"nothing switched on", AutoInsertFilter{}, QStringLiteral("x1"), true},
        {"nothing switched on, two words as a single term", AutoInsertFilter{}, QStringLiteral("two words"), false},
    };
    for (const FilterCase &c : cases)
        EXPECT_EQ(AutoInsert_TextValid(c.text, c.filter), c.taken) << c.name;
}

TEST(AutoInsertFilter, FieldTextKeepsWordsApartAndTheFileSeparatorsOut) {
    EXPECT_EQ(AutoInsert_FieldText(u"<a> \"b\""), QStringLiteral("(a) 'b'"));
    EXPECT_EQ(AutoInsert_FieldText(u"hello\nworld"), QStringLiteral("hello world"));
    EXPECT_EQ(AutoInsert_FieldText(u"hello\r\nworld\rand more"), QStringLiteral("hello world and more"));
    EXPECT_EQ(AutoInsert_FieldText(u"  word\r\n"), QStringLiteral("word"));
    EXPECT_EQ(AutoInsert_FieldText(u"cafe\u0301"), QStringLiteral("caf\u00e9"));
}

TEST(AutoInsertFilter, LengthCountsCharactersAsTheyAreSeen) {
    EXPECT_EQ(Text_VisibleLength(u"Straße"), 6);
    EXPECT_EQ(Text_VisibleLength(u"cafe\u0301"), 4);
    EXPECT_EQ(Text_VisibleLength(u"a\r\nb"), 3);
    EXPECT_EQ(Text_VisibleLength(u"\U0001F600x"), 2);
}
