#include "trainer/units/KeyComposition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Qt::KeyboardModifiers CtrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// A key press as a box gives it to the composition: the key down, then (when the key types)
// its text.
QString press(KeyComposition &keys, int key, Qt::KeyboardModifiers modifiers, const QString &text,
              bool altGr = false) {
    const KeyComposition::KeyDown down = keys.keyDown(key, modifiers, altGr);
    if (down.consumed)
        return down.insert;
    return text.isEmpty() ? QString() : keys.compose(text);
}

QString typeLetter(KeyComposition &keys, QChar letter) {
    return press(keys, letter.toUpper().unicode(), letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                 QString(letter));
}

struct Arming {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int state;
    const char16_t *letters; // pairs: letter, result
};

// Each chord (by each symbol of its key) with every letter of its accent.
const Arming Armings[] = {
    {"tilde by Ctrl+Alt+plus", Qt::Key_Plus, CtrlAlt, KeyComposition::Tilde, u"AÃNÑOÕaãnñoõ"},
    {"tilde by Ctrl+Alt+~", Qt::Key_AsciiTilde, CtrlAlt, KeyComposition::Tilde, u"nñ"},
    {"diaeresis by full stop", Qt::Key_Period, CtrlAltShift, KeyComposition::Diaeresis,
     u"aäeëiïoösšuüyÿAÄEËIÏOÖSŠUÜYŸ"},
    {"diaeresis by colon", Qt::Key_Colon, CtrlAltShift, KeyComposition::Diaeresis, u"uü"},
    {"ligature by 6", Qt::Key_6, CtrlAltShift, KeyComposition::Ligature, u"AÆaæOŒoœ"},
    {"ligature by &", Qt::Key_Ampersand, CtrlAltShift, KeyComposition::Ligature, u"aæ"},
    {"cedilla by comma", Qt::Key_Comma, Qt::ControlModifier, KeyComposition::Cedilla, u"cçCÇ"},
    {"eth by acute key", Qt::Key_Dead_Acute, CtrlAltShift, KeyComposition::Eth, u"dðDÐ"},
    {"eth by grave", Qt::Key_Dead_Grave, CtrlAltShift, KeyComposition::Eth, u"dð"},
    {"slashed o by 7", Qt::Key_7, CtrlShift, KeyComposition::SlashedO, u"oøOØ"},
    {"slashed o by slash", Qt::Key_Slash, CtrlShift, KeyComposition::SlashedO, u"oø"},
    {"sharp s by S", Qt::Key_S, CtrlAlt, KeyComposition::SharpS, u"sß"},
    {"ring by O", Qt::Key_O, CtrlAlt, KeyComposition::Ring, u"aåAÅ"},
};

TEST(KeyComposition, EachChordArmsItsAccentForEachOfItsLetters) {
    for (const Arming &a : Armings) {
        const QString pairs = QString::fromUtf16(a.letters);
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
            KeyComposition keys;
            EXPECT_EQ(press(keys, a.key, a.modifiers, QStringLiteral("x")), QString()) << a.name;
            EXPECT_EQ(keys.state(), a.state) << a.name;
            EXPECT_EQ(typeLetter(keys, pairs[i]), QString(pairs[i + 1])) << a.name << " " << pairs[i].toLatin1();
            EXPECT_EQ(keys.state(), 0) << a.name;
        }
    }
}

// What disarms an accent: a letter it does not know is typed unchanged; a second letter is
// plain again.
TEST(KeyComposition, AnUnknownLetterIsTypedUnchangedAndDisarms) {
    for (const Arming &a : Armings) {
        for (const QString &other : {QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("é")}) {
            KeyComposition keys;
            press(keys, a.key, a.modifiers, QString());
            // The system's own dead keys commit "é" as text: it passes and disarms too.
            EXPECT_EQ(keys.compose(other), other) << a.name;
            EXPECT_FALSE(keys.armed()) << a.name;
        }
    }
}

TEST(KeyComposition, SequencesTypeAsALearnerExpects) {
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool altGr;
        QString typed;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"diaeresis then u u",
         {{Qt::Key_Colon, CtrlAltShift, QStringLiteral(":"), false, QString()},
          {Qt::Key_U, Qt::NoModifier, QStringLiteral("u"), false, QStringLiteral("ü")},
          {Qt::Key_U, Qt::NoModifier, QStringLiteral("u"), false, QStringLiteral("u")}}},
        {"AltGr tilde then n: the tilde is swallowed",
         {{Qt::Key_AltGr, Qt::NoModifier, QString(), true, QString()},
          {Qt::Key_AsciiTilde, Qt::NoModifier, QStringLiteral("~"), true, QString()},
          {Qt::Key_N, Qt::NoModifier, QStringLiteral("n"), false, QStringLiteral("ñ")}}},
        {"AltGr keys of the desktop type what they give",
         {{Qt::Key_AltGr, Qt::NoModifier, QString(), true, QString()},
          {Qt::Key_O, Qt::NoModifier, QStringLiteral("ø"), true, QStringLiteral("ø")},
          {Qt::Key_At, Qt::NoModifier, QStringLiteral("@"), true, QStringLiteral("@")},
          {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, QStringLiteral("a")}}},
        {"a tilde without AltGr is typed",
         {{Qt::Key_AsciiTilde, Qt::ShiftModifier, QStringLiteral("~"), false, QStringLiteral("~")},
          {Qt::Key_N, Qt::NoModifier, QStringLiteral("n"), false, QStringLiteral("n")}}},
        {"inverted question mark, and a later backslash is typed",
         {{Qt::Key_Question, CtrlAltShift, QStringLiteral("?"), false, QStringLiteral("¿")},
          {Qt::Key_Backslash, Qt::NoModifier, QStringLiteral("\\"), true, QStringLiteral("\\")}}},
        {"inverted exclamation mark",
         {{Qt::Key_Exclam, CtrlAltShift, QStringLiteral("!"), false, QStringLiteral("¡")},
          {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, QStringLiteral("a")}}},
        {"cedilla survives Shift and arrows",
         {{Qt::Key_Comma, Qt::ControlModifier, QStringLiteral(","), false, QString()},
          {Qt::Key_Left, Qt::NoModifier, QString(), false, QString()},
          {Qt::Key_Shift, Qt::ShiftModifier, QString(), false, QString()},
          {Qt::Key_C, Qt::ShiftModifier, QStringLiteral("C"), false, QStringLiteral("Ç")}}},
        {"a new chord replaces the armed accent",
         {{Qt::Key_Comma, Qt::ControlModifier, QStringLiteral(","), false, QString()},
          {Qt::Key_7, CtrlShift, QStringLiteral("/"), false, QString()},
          {Qt::Key_O, Qt::ShiftModifier, QStringLiteral("O"), false, QStringLiteral("Ø")}}},
        {"a chord needs its exact modifiers",
         {{Qt::Key_Comma, CtrlShift, QStringLiteral(";"), false, QString()},
          {Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), false, QStringLiteral("c")},
          {Qt::Key_O, Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier, QString(), false, QString()},
          {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, QStringLiteral("a")}}},
    };
    for (const Case &c : cases) {
        KeyComposition keys;
        for (const Step &s : c.steps) {
            // Keys held with Ctrl type nothing of their own (the boxes' rule).
            const QString text = (s.modifiers & Qt::ControlModifier) ? QString() : s.text;
            EXPECT_EQ(press(keys, s.key, s.modifiers, text, s.altGr), s.typed) << c.name;
        }
    }
}

TEST(KeyComposition, ResetDisarms) {
    KeyComposition keys;
    keys.keyDown(Qt::Key_S, CtrlAlt, false);
    keys.reset();
    EXPECT_EQ(keys.compose(u"s"), QStringLiteral("s"));
}

} // namespace
