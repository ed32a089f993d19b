#pragma once

#include "trainer/units/VocTable.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The printed vocabulary list as pages of positioned texts and lines, in twips from the
// paper's top-left corner (A4): a header with the page counter, the entries per page with
// the word and its meaning in the chosen direction (in landscape also the pronunciation
// and the annotation), and a footer with the unit's name and the date. A painter only
// draws what it is given; the layout is checked without a printer.

inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kA4WidthTwips = 11906;  // portrait
inline constexpr int kA4HeightTwips = 16838; // portrait
inline constexpr int kPrintLinePitch = 280;  // between entry lines, at least
inline constexpr int kPrintMaxPerPage = 100;

// The presets of the print dialog (cmbOptionFile).
enum PrintPresetValue : int {
    PrintPresetCustom = 0,
    PrintPresetLandscape = 1, // landscape with pronunciation and annotation, 33 per page
    PrintPresetPortrait = 2,  // portrait, 50 per page
    PrintPresetTestSheet = 3, // portrait, 50 per page, the right column left to be written in
};

struct PrintOptions {
    bool Landscape = false;
    bool Pronunciation = false; // printed in landscape only
    bool Annotation = false;    // printed in landscape only
    int PerPage = 50;
    bool ForeignFirst = true;   // the foreign word on the left
    bool UserFonts = true;      // the learner's fonts (slots 0 to 3) instead of the standard font
    bool MarginOn = true;       // the binding margin
    int MarginPoints = 20;      // 0 to 30
    bool TestSheet = false;     // the right column empty, with a line to write on
    int Preset = PrintPresetCustom;
};

// Choosing an orientation: portrait unchecks pronunciation and annotation and sets 50 per
// page, landscape sets 33; the preset becomes custom (a test sheet stays one).
void PrintOptions_SetOrientation(PrintOptions &options, bool landscape);

// A click on the pronunciation or the annotation box (landscape only; ignored in portrait):
// the preset becomes custom (a test sheet stays one).
void PrintOptions_SetOutput(PrintOptions &options, bool pronunciation, bool annotation);

// Choosing a preset: 1 landscape with both boxes and 33, 2 portrait without them and 50,
// 3 the test sheet (portrait, without them, 50); 0 keeps the options and ends a test sheet.
void PrintOptions_ChoosePreset(PrintOptions &options, int preset);

// IsValidNumber, and the count the print takes: one or two digits making 1 to 100.
std::optional<int> Print_CountFromText(const QString &text);

struct PrintCountStep {
    QString Text;            // the new text of the count box
    bool NotANumber = false; // it did not read as a number: text 739 is shown and it became "50"
};
// The "+" (delta 1) and "-" (delta -1) buttons: the count goes up or down by one, between
// 1 and 100; the preset becomes custom (a test sheet stays one).
PrintCountStep PrintOptions_Step(PrintOptions &options, const QString &countText, int delta);

// One printed entry.
struct PrintLine {
    QString Left;
    QString Right;
    bool Sub = false;
    QString Pronunciation;
    QString Annotation;
};

// The entries to print: every main entry with a word and a meaning, each followed by its
// sub entries with a word and a meaning; left and right by the direction.
QList<PrintLine> Printer_Lines(const VocTable &table, bool foreignFirst);

// The fonts of a page: the header (Arial 11 bold), the standard font, and the learner's
// slots 0 to 3 (foreign word, meaning, pronunciation, annotation).
enum class PrintFont : int { Header = 0, Standard, Slot0, Slot1, Slot2, Slot3 };
inline constexpr int kPrintFontCount = 6;

// The height of a line of each font in twips, as the printer measures it (the caller's).
using PrintLineHeights = std::array<int, kPrintFontCount>;

struct PrintText {
    int X = 0;     // left edge
    int Y = 0;     // top of the line
    int Width = 0; // room up to the next column (the painter elides a longer text); 0: no limit
    QString Text;
    PrintFont Font = PrintFont::Standard;
};

struct PrintRule { // a horizontal line
    int X1 = 0;
    int X2 = 0;
    int Y = 0;
};

struct PrintPage {
    int Number = 0; // from 1
    QList<PrintText> Texts;
    QList<PrintRule> Rules;
};

// What the header and the footer say besides the page's own values.
struct PrintPageTexts {
    QString Title;       // text 740, behind the maker's address and " - Lexitor "
    QString PageLabel;   // text 832, before "n/N"
    QString FileLabel;   // text 741, before the unit's file name
    QString NoFileLabel; // text 742, for a unit without a file, before the learner's name
    QString FileName;    // the editor's file name (relative to the data root); empty for none
    QString UserName;
    QString Date;        // today, as the learner's date format shows it
};

// The page texts of the language pack (740, 832, 741, 742) with the unit's file name (as
// it is shown; empty for a unit without file), the learner's name and today's date.
PrintPageTexts Print_PageTexts(const QString &fileName, const QString &userName, const QString &date);

struct PrintDocument {
    int Width = kA4WidthTwips;   // of the paper as printed (landscape: the long side)
    int Height = kA4HeightTwips;
    bool Landscape = false;
    int PerPage = 0;             // entries per page as printed: the asked count, or fewer when
                                 // no more lines fit above the footer
    QList<PrintPage> Pages;      // none for a unit without printable entries
};

// The binding margin in twips: the chosen points times 20 when it is on, 0 otherwise.
int Print_MarginTwips(const PrintOptions &options);

// The most entry lines that fit between the header and the footer line.
int Print_LinesThatFit(const PrintOptions &options, const PrintLineHeights &heights);

// The pages: ceil(lines / entries per page) of them, the last holding the rest.
PrintDocument Printer_Layout(const QList<PrintLine> &lines, const PrintOptions &options,
                             const PrintPageTexts &texts, const PrintLineHeights &heights);
