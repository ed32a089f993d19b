#include "trainer/units/KeyComposition.h"

#include <initializer_list>

namespace {

constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;

// A chord: the trigger key (by either symbol it carries), the modifiers it needs, and
// either the accent it arms or the character it types at once.
struct Chord {
    std::initializer_list<int> keys;
    int modifiers;
    int arms;       // 0: types `types`
    char16_t types; // 0: arms `arms`
};

const Chord Chords[] = {
    {{Qt::Key_1, Qt::Key_Exclam}, Ctrl | Alt | Shift, 0, u'\u00A1'},
    {{Qt::Key_ssharp, Qt::Key_Question}, Ctrl | Alt | Shift, 0, u'\u00BF'},
    {{Qt::Key_6, Qt::Key_Ampersand}, Ctrl | Alt | Shift, KeyComposition::Ligature, 0},
    {{Qt::Key_7, Qt::Key_Slash}, Ctrl | Shift, KeyComposition::SlashedO, 0},
    {{Qt::Key_O}, Ctrl | Alt, KeyComposition::Ring, 0},
    {{Qt::Key_S}, Ctrl | Alt, KeyComposition::SharpS, 0},
    {{Qt::Key_Comma}, Ctrl, KeyComposition::Cedilla, 0},
    {{Qt::Key_Period, Qt::Key_Colon}, Ctrl | Alt | Shift, KeyComposition::Diaeresis, 0},
    {{Qt::Key_Dead_Acute, Qt::Key_Dead_Grave, Qt::Key_acute, Qt::Key_QuoteLeft}, Ctrl | Alt | Shift,
     KeyComposition::Eth, 0},
    {{Qt::Key_Plus, Qt::Key_AsciiTilde, Qt::Key_Dead_Tilde}, Ctrl | Alt, KeyComposition::Tilde, 0},
};

// The letters of each accent and what they become.
struct Letter {
    int state;
    char16_t from;
    char16_t to;
};

const Letter Letters[] = {
    {KeyComposition::Tilde, u'A', u'\u00C3'},     {KeyComposition::Tilde, u'N', u'\u00D1'},
    {KeyComposition::Tilde, u'O', u'\u00D5'},     {KeyComposition::Tilde, u'a', u'\u00E3'},
    {KeyComposition::Tilde, u'n', u'\u00F1'},     {KeyComposition::Tilde, u'o', u'\u00F5'},
    {KeyComposition::Diaeresis, u'a', u'\u00E4'}, {KeyComposition::Diaeresis, u'e', u'\u00EB'},
    {KeyComposition::Diaeresis, u'i', u'\u00EF'}, {KeyComposition::Diaeresis, u'o', u'\u00F6'},
    {KeyComposition::Diaeresis, u's', u'\u0161'}, {KeyComposition::Diaeresis, u'u', u'\u00FC'},
    {KeyComposition::Diaeresis, u'y', u'\u00FF'}, {KeyComposition::Diaeresis, u'A', u'\u00C4'},
    {KeyComposition::Diaeresis, u'E', u'\u00CB'}, {KeyComposition::Diaeresis, u'I', u'\u00CF'},
    {KeyComposition::Diaeresis, u'O', u'\u00D6'}, {KeyComposition::Diaeresis, u'S', u'\u0160'},
    {KeyComposition::Diaeresis, u'U', u'\u00DC'}, {KeyComposition::Diaeresis, u'Y', u'\u0178'},
    {KeyComposition::Ligature, u'A', u'\u00C6'},  {KeyComposition::Ligature, u'a', u'\u00E6'},
    {KeyComposition::Ligature, u'O', u'\u0152'},  {KeyComposition::Ligature, u'o', u'\u0153'},
    {KeyComposition::Cedilla, u'c', u'\u00E7'},   {KeyComposition::Cedilla, u'C', u'\u00C7'},
    {KeyComposition::Eth, u'd', u'\u00F0'},       {KeyComposition::Eth, u'D', u'\u00D0'},
    {KeyComposition::SlashedO, u'o', u'\u00F8'},  {KeyComposition::SlashedO, u'O', u'\u00D8'},
    {KeyComposition::SharpS, u's', u'\u00DF'},    {KeyComposition::Ring, u'a', u'\u00E5'},
    {KeyComposition::Ring, u'A', u'\u00C5'},
};

int modifierMask(Qt::KeyboardModifiers modifiers, bool altGr) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= Shift;
    if (modifiers & Qt::ControlModifier)
        mask |= Ctrl;
    if (modifiers & Qt::AltModifier)
        mask |= Alt;
    if (altGr)
        mask |= Ctrl | Alt;
    return mask;
}

const Chord *findChord(int key, int mask) {
    for (const Chord &chord : Chords) {
        if (chord.modifiers != mask)
            continue;
        for (int k : chord.keys)
            if (k == key)
                return &chord;
    }
    return nullptr;
}

} // namespace

KeyComposition::KeyDown KeyComposition::keyDown(int key, Qt::KeyboardModifiers modifiers, bool altGr) {
    const int mask = modifierMask(modifiers, altGr);
    if (!armed())
        m_state = mask;
    // With AltGr (or Meta) the desktop decides what the key types; a chord needs Ctrl
    // itself. A chord counts by the key's own modifiers, so a new chord replaces an
    // armed accent.
    if (altGr || (modifiers & Qt::MetaModifier))
        return {};
    const Chord *chord = findChord(key, mask);
    if (!chord)
        return {};
    if (chord->types != 0) {
        m_state = 0;
        return {true, QString(QChar(chord->types))};
    }
    m_state = chord->arms;
    return {true, QString()};
}

QChar KeyComposition::composeChar(QChar c) {
    for (const Letter &letter : Letters)
        if (letter.state == m_state && letter.from == c.unicode())
            return QChar(letter.to);
    return c;
}

QString KeyComposition::compose(QStringView typed) {
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed) {
        if (m_state == AltGrHeld && c == u'~') {
            m_state = Tilde; // the tilde of the AltGr key arms; it is not typed
            continue;
        }
        if (armed()) {
            out.append(composeChar(c));
            m_state = 0;
            continue;
        }
        out.append(c);
    }
    return out;
}
