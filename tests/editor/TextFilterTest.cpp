#include "trainer/units/TextFilter.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct FilterCase {
    const char *name;
    bool pasted;
    TextFieldRule rule;
    const char16_t *text;
    int cursor;
    int anchor;
    const char16_t *incoming;
    const char16_t *expected;
    int expectedCursor;
    bool refused;
};

const FilterCase kCases[] = {
    // Vocabulary boxes, typed.
    {"plain letter", false, TextField_Vocabulary, u"hous", 4, -1, u"e", u"house", 5, false},
    {"quote becomes apostrophe", false, TextField_Vocabulary, u"it", 2, -1, u"\"", u"it'", 3, false},
    {"less-than refused", false, TextField_Vocabulary, u"a", 1, -1, u"<", u"a", 1, true},
    {"greater-than refused", false, TextField_Vocabulary, u"a", 1, -1, u">", u"a", 1, true},
    {"bar typed stays", false, TextField_Vocabulary, u"a", 1, -1, u"|", u"a|", 2, false},
    {"not in Windows-1252 refused", false, TextField_Vocabulary, u"Gda", 3, -1, u"\u0144", u"Gda", 3, true},
    {"emoji refused whole", false, TextField_Vocabulary, u"x", 1, -1, u"\U0001F600", u"x", 1, true},
    {"euro sign accepted", false, TextField_Vocabulary, u"5 ", 2, -1, u"\u20AC", u"5 \u20AC", 3, false},
    {"accented letters accepted", false, TextField_Vocabulary, u"", 0, -1, u"\u00E9\u00DF", u"\u00E9\u00DF", 2, false},
    {"control character dropped silently", false, TextField_Vocabulary, u"a", 1, -1, u"\u0001", u"a", 1, false},
    {"typed at the caret", false, TextField_Vocabulary, u"hse", 1, -1, u"ou", u"house", 3, false},
    {"typed over a selection", false, TextField_Vocabulary, u"hXXse", 3, 1, u"ou", u"house", 3, false},
    {"typed line break ends the text", false, TextField_Vocabulary, u"a", 1, -1, u"b\nc", u"ab", 2, false},
    // Vocabulary boxes, pasted.
    {"paste stops at CR LF", true, TextField_Vocabulary, u"", 0, -1, u"a\r\nb", u"a", 1, false},
    {"paste stops at LF", true, TextField_Vocabulary, u"", 0, -1, u"a\nb", u"a", 1, false},
    {"paste stops at CR", true, TextField_Vocabulary, u"", 0, -1, u"a\rb", u"a", 1, false},
    {"paste replaces reserved", true, TextField_Vocabulary, u"", 0, -1, u"x\"y<z>|w", u"x'y(z) w", 8, false},
    {"paste drops what 1252 cannot hold", true, TextField_Vocabulary, u"", 0, -1, u"\u0141\u00F3d\u017A",
     u"\u00F3d", 2, true},
    {"pasted tab becomes a blank", true, TextField_Vocabulary, u"", 0, -1, u"a\tb", u"a b", 3, false},
    {"paste over a selection", true, TextField_Vocabulary, u"one two", 7, 4, u"three", u"one three", 9, false},
    // Unit properties.
    {"description keeps angle brackets", false, TextField_Description, u"", 0, -1, u"<b>", u"<b>", 3, false},
    {"description paste: first line, bar kept", true, TextField_Description, u"", 0, -1, u"a|b\nc", u"a|b", 3,
     false},
    {"intro keeps line breaks as LF", true, TextField_Intro, u"", 0, -1, u"one\r\ntwo\rthree\nfour",
     u"one\ntwo\nthree\nfour", 18, false},
    {"intro quote becomes apostrophe", false, TextField_Intro, u"", 0, -1, u"\"hi\"", u"'hi'", 4, false},
    {"intro typed Enter", false, TextField_Intro, u"ab", 1, -1, u"\r", u"a\nb", 2, false},
};

TEST(TextFilter, TableOfCases) {
    for (const FilterCase &c : kCases) {
        const QString text = QString::fromUtf16(c.text);
        const QString incoming = QString::fromUtf16(c.incoming);
        const TextFilterResult r = c.pasted ? TextFilter_Paste(text, c.cursor, incoming, c.rule, c.anchor)
                                            : TextFilter_Type(text, c.cursor, incoming, c.rule, c.anchor);
        EXPECT_EQ(r.text, QString::fromUtf16(c.expected)) << c.name;
        EXPECT_EQ(r.cursor, c.expectedCursor) << c.name;
        EXPECT_EQ(r.refused, c.refused) << c.name;
    }
}

TEST(TextFilter, LengthLimitTakesWhatFits) {
    const QString ninetyEight(98, u'x');
    TextFilterResult r = TextFilter_Paste(ninetyEight, 98, u"abc", TextField_Description);
    EXPECT_EQ(r.text, ninetyEight + QStringLiteral("ab"));
    EXPECT_TRUE(r.refused);

    // Replacing a selection frees its room.
    r = TextFilter_Type(ninetyEight + QStringLiteral("yy"), 100, u"z", TextField_Description, 98);
    EXPECT_EQ(r.text, ninetyEight + QStringLiteral("z"));
    EXPECT_FALSE(r.refused);

    const QString full(1000, u'i');
    r = TextFilter_Type(full, 500, u"x", TextField_Intro);
    EXPECT_EQ(r.text, full);
    EXPECT_EQ(r.cursor, 500);
    EXPECT_TRUE(r.refused);
}

TEST(TextFilter, CursorOutOfRangeIsClamped) {
    const TextFilterResult r = TextFilter_Type(u"ab", 9, u"c", TextField_Vocabulary, -5);
    EXPECT_EQ(r.text, QStringLiteral("abc"));
    EXPECT_EQ(r.cursor, 3);
}

// Which key presses type their text: modifiers that make a key a command type nothing.
TEST(TextFilter, KeyTextByModifiers) {
    struct Case {
        const char16_t *text;
        Qt::KeyboardModifiers modifiers;
        const char16_t *expected;
    };
    const Case cases[] = {
        {u"a", Qt::NoModifier, u"a"},
        {u"A", Qt::ShiftModifier, u"A"},
        {u"#", Qt::KeypadModifier, u"#"},
        {u"a", Qt::ControlModifier, u""},
        {u"A", Qt::ControlModifier | Qt::ShiftModifier, u""},
        {u"a", Qt::AltModifier, u""},
        {u"#", Qt::AltModifier | Qt::ShiftModifier, u""},
        {u":", Qt::MetaModifier, u""},
        {u"+", Qt::ControlModifier | Qt::AltModifier, u""},
        {u"\u20ac", Qt::NoModifier, u"\u20ac"},
        {u"\r", Qt::NoModifier, u""},
        {u"\t", Qt::NoModifier, u""},
        {u"\x7f", Qt::NoModifier, u""},
        {u"", Qt::NoModifier, u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextFilter_KeyText(c.text, c.modifiers), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString() << " " << int(c.modifiers);
}

} // namespace
