#pragma once

#include "shared/lang/LangTexts.h"
#include "shared/settings/FontSetting.h"
#include "trainer/exchange/ExchangeOutcome.h"
#include "trainer/units/VocTable.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The editor's unit as a web page: a header block (title, date, learner, description,
// hints) and a table of four columns with one row per entry, main entries each followed
// by their sub entries. The page is the program's template for the interface language
// with its placeholders replaced. Every value put into the page is HTML-escaped, so a
// unit's text never becomes markup; the page is written in UTF-8 and says so.

// The look of one column of the listing (foreign, meaning, pronunciation, annotation).
struct ColumnStyle {
    QString FontFamily; // as the style sheet takes it: a name with blanks in single quotes
    QString FontSize;   // "10pt"
    QString Color;      // "#" and six hexadecimal digits
};
using ColumnStyles = std::array<ColumnStyle, 4>;

// What the page shows besides the unit.
struct HtmlPageValues {
    QString Title;    // the title box: "%Titel" and "%Beschreibung"
    QString Date;     // today, DD.MM.YYYY: "%Datum"
    QString UserName; // the logged-in learner: "%Benutzer"
    QString Hints;    // the hints box, may hold line breaks: "%Hinweise"
    // "%Caption0;" to "%Caption10;": texts 522 to 532 of the language pack.
    std::array<QString, 11> Captions;
    ColumnStyles Styles;
};

// The text with & < > " and ' written as character references, and every line break
// (CR LF, CR or LF) as "<br>".
QString Html_Escape(QStringView text);

// The captions of the page ("%Caption0;" to "%Caption10;"): texts 522 to 532.
std::array<QString, 11> HtmlExport_Captions();

// Placeholder_Replace: every occurrence of key (exact, same case) replaced by value; the
// search goes on behind each inserted value.
QString Placeholder_Replace(const QString &text, const QString &key, const QString &value);

// A font name as the style sheet takes it: characters that could end the value or the
// style sheet (; { } < > quotes, backslash, %, control characters) are dropped, and a
// name with a blank is enclosed in single quotes. An empty name becomes Arial.
QString HtmlExport_FontFamily(const QString &name);

// The column styles from the learner's fonts (slots 0 to 3): family, size in points,
// black.
ColumnStyles HtmlExport_UserFontStyles(const std::array<FontSetting, 4> &fonts);

// The column styles chosen in the dialog, the same for all four columns: the face, the
// size box's number followed by "pt", and the first seven characters of the colour box.
// Nothing when the colour is not "#" and six hexadecimal digits or the size is not a
// whole number from 1 to 99: the dialog then says so (kHtmlStyleRefusedText) and writes
// nothing.
inline constexpr int kHtmlStyleRefusedText = TextNo(2540);
std::optional<ColumnStyles> HtmlExport_CustomStyles(const QString &face, const QString &size,
                                                     const QString &colour);

// The template's resource for the interface language.
QString HtmlExport_TemplatePath(bool german);

// The template read from the program's resources, each of its lines preceded by CR LF
// (so the page begins with an empty line). Empty text when the resource cannot be read.
QString HtmlExport_LoadTemplate(bool german);
// The template from its file's bytes (UTF-8), its lines preceded by CR LF as above.
QString HtmlExport_TemplateText(QByteArrayView utf8);

// The rows of the listing: every main entry whose row is not empty (all four texts empty),
// then its sub entries that are not empty (word and meaning both empty), each row
// "<tr>" CR LF, four cells of classes textcol1 to textcol4, "</tr>" CR LF.
QString HtmlExport_Listing(const VocTable &table);

// The page: the template with the placeholders replaced in the fixed order (title, date,
// learner, description, hints, captions 0 to 10, then for each column size, colour and
// font, and last the listing), each step working on the result of the one before.
QString HtmlExport_FillPage(const QString &templ, const HtmlPageValues &values, const VocTable &table);

// The page's file: the folder, the name box's text without a trailing ".htm" (any letter
// case), and ".htm".
QString HtmlExport_TargetPath(const QString &folder, const QString &nameText);

// The question before an output file (the web page, a printed PDF file) is replaced:
// text 515, a blank, the file's name in double quotes, a blank, text 516.
QString Export_ReplaceQuestion(const QString &path);

// Export_BeginProcessHTML without its dialog: checks the name, asks before replacing an
// existing page, fills the template of the interface language and writes the page
// atomically in UTF-8 followed by CR LF. A failure is reported ("An error occurred while
// exporting a file.") and leaves an existing page as it was.
ExchangeResult Export_BeginProcessHTML(const QString &folder, const QString &nameText, bool german,
                                       const HtmlPageValues &values, const VocTable &table,
                                       const ConfirmReplace &confirmReplace);
