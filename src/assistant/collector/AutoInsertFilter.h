#pragma once

#include <QString>
#include <QStringView>

// What auto-insert takes from the clipboard: the learner's filters and the rules that do
// not depend on them. The caller fills AutoInsertFilter from the learner's settings; the
// fields carry the names and the meaning of the settings (flags: 0 off, 1 on). Left as it
// is, it takes single terms with every limit and filter off.
struct AutoInsertFilter {
    int AutoInsertType = 0; // 0 single terms only, 1 terms and phrases
    int UseMaxWordLength = 0;
    int MaxWordLength = 0;
    int UseMinWordLength = 0;
    int MinWordLength = 0;
    int UseMaxWordCount = 0;
    int MaxWordCount = 0;
    int IgnoreNewLines = 0;
    int IgnoreFigures = 0;
    int IgnoreURLs = 0;
};

// A clipboard text longer than this many characters is never taken, whatever the filters say.
inline constexpr int kAutoInsertMaxLength = 350;

// The number of characters as a reader sees them: grapheme clusters, so that a letter with
// a combining accent, a CR LF pair or an emoji counts once.
qsizetype Text_VisibleLength(QStringView text);

// True when the text holds nothing a reader could see: no character but white space.
bool Text_IsBlankOnly(QStringView text);

// The text as an entry field keeps it: every line break (CR LF, CR or LF) becomes one
// blank, "<" becomes "(", ">" becomes ")" and the double quote becomes "'".
QString String_RemoveNewLines(QStringView text);

// What the foreign-word field receives for a clipboard text: composed into its precomposed
// form (a letter and a combining accent become the accented letter), line breaks and the
// file's separator characters replaced as String_RemoveNewLines does, blanks at both ends
// trimmed.
QString AutoInsert_FieldText(QStringView clipboardText);

// Whether a clipboard text is taken. Blanks (U+0020) at both ends do not count. Never taken:
// a text of white space only, a text over kAutoInsertMaxLength characters, a text holding a
// character that a word list file cannot keep (Windows-1252), also once composed. Then the
// learner's filters:
// - IgnoreFigures: no digit 0 to 9; IgnoreURLs: no text beginning, in any letter case, with
//   "http://", "https://", "www." or "ftp://";
// - terms and phrases: at most MaxWordCount words (the blanks of the field text plus one;
//   two blanks in a row count as two), and with IgnoreNewLines no line break;
// - single terms: no line break, no blank, between MinWordLength and MaxWordLength
//   characters (each limit where it is switched on).
bool AutoInsert_TextValid(QStringView clipboardText, const AutoInsertFilter &filter);
