#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

// The keyboard composition of accented letters: a chord of Ctrl, Alt and Shift with a
// trigger key arms an accent, and the next letter typed becomes the accented letter.
// It sits on top of what the desktop types: keys that type something without Ctrl are left
// alone (AltGr levels, dead keys and compose keys of the system keep working); only the
// chords below, which type nothing on their own, arm an accent.
//
// Chords (the trigger keys named as on a German keyboard; a key counts by either of its
// symbols, so the chords also work where another layout puts that symbol):
//   Ctrl+Alt+Shift+1 (!)   types ¡ at once
//   Ctrl+Alt+Shift+ß (?)   types ¿ at once
//   Ctrl+Alt+Shift+6 (&)   arms the ligature   (Æ æ Œ œ)
//   Ctrl+Shift+7 (/)       arms the slashed o  (Ø ø)
//   Ctrl+Alt+O             arms the ring       (Å å)
//   Ctrl+Alt+S             arms the sharp s    (ß)
//   Ctrl+comma             arms the cedilla    (Ç ç)
//   Ctrl+Alt+Shift+. (:)   arms the diaeresis  (Ä Ë Ï Ö Š Ü Ÿ ä ë ï ö š ü ÿ)
//   Ctrl+Alt+Shift+´ (`)   arms the eth        (Ð ð)
//   Ctrl+Alt++ (~)         arms the tilde      (Ã Ñ Õ ã ñ õ)
//   AltGr held and "~" typed: arms the tilde, the "~" is not typed.
// A letter the armed accent does not know is typed unchanged and disarms it.
//
// One composition serves the whole program: an armed accent survives a change of the box
// being typed into, and is used by the next character typed anywhere.
class KeyComposition {
public:
    // The state: 0 to 7 the modifiers of the last key down (1 Shift, 2 Ctrl, 4 Alt; AltGr
    // counts as Ctrl+Alt), or one of the armed accents.
    enum State : int {
        AltGrHeld = 6,
        Tilde = 10,
        Diaeresis = 11,
        Ligature = 12,
        Cedilla = 13,
        Eth = 14,
        SlashedO = 15,
        SharpS = 17,
        Ring = 18,
    };

    // What a key down does.
    struct KeyDown {
        bool consumed = false; // a chord: the key does nothing else
        QString insert;        // text to type at once (¡, ¿)
    };

    // Every key down in a box where words are typed. key is the Qt key code, altGr tells
    // whether the AltGr key is held (this platform reports no modifier for it).
    KeyDown keyDown(int key, Qt::KeyboardModifiers modifiers, bool altGr);

    // The text a key or the system's input method typed, as it is to be inserted: an armed
    // accent turns the first character into its accented letter; empty when the key only
    // armed the tilde.
    QString compose(QStringView typed);

    int state() const { return m_state; }
    bool armed() const { return m_state >= Tilde; }
    // A new unit, the main window and the study window start without an armed accent.
    void reset() { m_state = 0; }

private:
    QChar composeChar(QChar c);
    int m_state = 0;
};
