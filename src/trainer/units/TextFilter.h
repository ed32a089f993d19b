#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

// The filter every box that takes vocabulary or unit properties applies to what is typed
// or pasted into it, so that nothing reaches a unit that its file cannot hold:
// - a line break ends the text of a one-line box (the rest is not inserted); a multi-line
//   box (the intro) keeps it as "\n", which the unit file stores as "#";
// - a double quote becomes an apostrophe;
// - in vocabulary boxes "<" and ">" are refused when typed (they would form the field
//   separator "<;>"), and become "(" and ")" when pasted, "|" pasted becomes a blank (the
//   list mode shows "|" as the caret behind a cell's text);
// - characters Windows-1252 cannot hold are refused, and dropped from pasted text;
// - control characters are never inserted (a pasted tab becomes a blank);
// - a box with a length limit takes only what fits.
// The functions are pure: they never touch the clipboard. "refused" tells the window to beep.

struct TextFieldRule {
    bool multiLine = false;   // line breaks are kept (as "\n")
    bool vocabulary = true;   // "<", ">" and a pasted "|" are reserved
    int maxLength = 0;        // 0: no limit
};

// The grids' cells and the editor's input boxes (and the search box, the answer box).
inline constexpr TextFieldRule TextField_Vocabulary{false, true, 0};
// A unit's description: one line of at most 100 characters.
inline constexpr TextFieldRule TextField_Description{false, false, 100};
// A unit's intro: several lines, at most 1000 characters.
inline constexpr TextFieldRule TextField_Intro{true, false, 1000};

struct TextFilterResult {
    QString text;         // the whole text of the box after the insertion
    int cursor = 0;       // the caret, behind the inserted text
    bool refused = false; // something was refused, dropped or cut off: beep
};

// The selected part of a box's text: from the caret to the anchor (anchor -1: no
// selection, from and to are the caret), both kept inside the text.
struct TextSelection {
    int from = 0;
    int to = 0;
};
TextSelection TextSelection_Of(QStringView text, int cursor, int anchor);

// The text with its selection (or nothing, at the caret) replaced by piece, the caret
// behind piece; nothing is refused here.
TextFilterResult TextFilter_ReplaceSelection(QStringView text, int cursor, int anchor, QStringView piece);

// The text a key press types, before a box's rule applies: the key's text, unless Ctrl,
// Alt or Meta is held, which makes the key a shortcut, an access key or a key of the
// desktop (AltGr, which this platform reports without them, types). A key whose text holds
// a control character (Enter, Tab, Backspace, Esc) types nothing here: the boxes give
// those keys their own meaning.
QString TextFilter_KeyText(QStringView text, Qt::KeyboardModifiers modifiers);

// The text of one key press or input-method commit as it may be inserted.
QString TextFilter_CleanTyped(QStringView typed, const TextFieldRule &rule, bool *refused);

// Pasted text as it may be inserted.
QString TextFilter_CleanPasted(QStringView pasted, const TextFieldRule &rule, bool *refused);

// Inserts typed text at the caret of text, replacing the selection between anchor and
// cursor (anchor -1: no selection).
TextFilterResult TextFilter_Type(QStringView text, int cursor, QStringView typed,
                                 const TextFieldRule &rule, int anchor = -1);

// Inserts pasted text at the caret of text, replacing the selection between anchor and
// cursor (anchor -1: no selection).
TextFilterResult TextFilter_Paste(QStringView text, int cursor, QStringView pasted,
                                  const TextFieldRule &rule, int anchor = -1);
