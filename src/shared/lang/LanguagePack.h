#pragma once

#include "shared/lang/LangTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

// Language packs: text files "*.lng" in the program folder (Windows-1252, CR LF) whose
// numbered lines hold the interface texts. A pack starts with its header lines
//
//     // a comment
//     ID=English
//     COMPATIBILITY=2.05
//     COPYRIGHT=...
//     REGION=1
//
// followed by the text lines "NNNN text" in ascending order of their numbers. Each line
// is examined with 15 blanks appended; the first matching rule applies:
//   1. "//" at the start: a comment.
//   2. "ID=", 3. "COMPATIBILITY=", 4. "COPYRIGHT=": the rest of the line, trailing blanks
//      removed, is that header value.
//   5. "REGION=": its last non-blank character, as a number, is the pack's default time
//      format. Only the language selection reads it; the loader skips it.
//   6. An empty or blank line is skipped.
//   7. Anything else is a text line: characters 1 to 4 hold the number (read as a leading
//      decimal number, blanks ignored, no digits give 0, a negative number is an error),
//      character 5 separates, the text runs from character 6 with trailing blanks removed
//      and leading blanks kept, and every "$br;" becomes a line break. The table is cut or
//      grown to end at that number and the text stored there, so a lower number than an
//      earlier one drops the entries above it.

enum class PackLineKind { Comment, Id, Compatibility, Copyright, Region, Blank, Text };

struct PackLine {
    PackLineKind kind = PackLineKind::Blank;
    QString value; // the header value, or the text of a text line
    int number = 0; // the text number of a text line (negative: the line is invalid), or the region
};

// Examines one decoded line (without its line end) by the rules above.
PackLine LanguagePack_ReadLine(const QString &line);

// What the loader tells the progress window. Both are optional.
struct LanguagePackProgress {
    // The "ID=" line was read (the progress window shows itself with the name).
    std::function<void(const QString &id)> idRead;
    // A text line was read: the progress counter, 1 to 100, back to 0 after 100.
    // Called once per text line, which also lets pending window events run.
    std::function<void(int counter)> textRead;
};

// Builds a table from pack lines one at a time.
class LanguagePackParser {
public:
    explicit LanguagePackParser(LanguagePackProgress progress = {});

    // Applies the rules to one line. False for a text line with a negative number; the
    // table then stays as it was before that line.
    bool addLine(const QString &line);

    const LangTexts &texts() const { return m_texts; }
    LangTexts takeTexts() { return std::move(m_texts); }
    int progressCounter() const { return m_counter; }

private:
    LanguagePackProgress m_progress;
    LangTexts m_texts;
    int m_counter = 0;
};

struct LanguagePackParseResult {
    bool ok = true;
    LangTexts texts;
    qint64 failedLine = 0; // the offending line, from 1; 0 when ok
};

// Parses the decoded lines of a whole pack.
LanguagePackParseResult LanguagePack_Parse(const QStringList &lines,
                                           const LanguagePackProgress &progress = {});

// Reads a pack's bytes already in memory as LanguagePack_Load reads its file (decoding
// included), without touching the program-wide table.
LanguagePackParseResult LanguagePack_ParseBytes(const QByteArray &bytes);

struct LanguagePackLoadResult {
    bool ok = false;
    QString error; // why the load failed, in English, for logs; empty when ok
};

// The message of the load failure report, naming the support address.
QString LanguagePack_FailureMessage();

// Loads the pack file into the program-wide table (LangTexts_Set). The table is replaced
// only when the whole file was read; any failure (missing file, a line that cannot be
// read or decoded, a negative text number) is reported as fatal through Error_Report and
// leaves the table unchanged.
LanguagePackLoadResult LanguagePack_Load(const QString &path,
                                         const LanguagePackProgress &progress = {});

// The header of one pack, as the language selection lists it.
struct LangPackInfo {
    QString Path; // full path of the file
    QString ID;
    QString Copyright;
    QString Compatibility;
    qint16 Region = 0; // the pack's default time format; 0 when absent or not a digit
};

// Reads header values from the lines until the first line that is neither a comment nor
// a header line (a blank line ends the header too). Path stays empty.
LangPackInfo LanguagePack_ReadHeaderLines(const QStringList &lines);

// Reads the header of a pack file. No value when the file cannot be opened; a line that
// cannot be decoded ends the header.
std::optional<LangPackInfo> LanguagePack_ReadHeader(const QString &path);

// Every readable "*.lng" file (extension in any letter case) in the folder, sorted by
// file name ignoring letter case, with its header.
QList<LangPackInfo> LanguagePacks_Find(const QString &programDir);

// True when the pack was written for this program version (exact text comparison:
// "2.5" is not "2.05").
bool LanguagePack_IsCompatible(const LangPackInfo &info, const QString &programVersion);

// True when the lower-cased path of the language pack contains "german": chooses German
// or English fixed texts and pictures.
bool Language_IsGerman(const QString &langPack);

// True when the path of the language pack, in its stored letter case, contains "german"
// or "deutsch": chooses German or English web pages and export templates.
bool Language_IsGermanPack(const QString &langPack);

// Time formats: 0 German, 1 British, 2 American; -1 means none chosen yet.
inline constexpr int TimeFormat_Count = 3;

// The entry of the time format list ("German / Deutsch", ...); empty for another id.
QString TimeFormat_ListText(int id);

// The two preview lines of a time format (time line, line break, date line), worded in
// German or in English; empty for another id.
QString TimeFormat_Preview(int id, bool german);

// Shows a stored date in the time format timeFormatId. Modes: 0 "DD.MM.YYYY",
// 1 "DD.MM.YY HH:MM", 2 "DD.MM". Format 0 returns the text unchanged; format 1 writes
// "/" between day, month and year; format 2 writes month before day without leading
// zeros and, for mode 1, the hour in 12-hour form with "AM" or "PM". A text that is too
// short or not numeric where numbers belong, an unknown mode or an unknown format
// return the text unchanged.
QString Date_Localize(const QString &text, int mode, int timeFormatId);

// True for a stored date that was never set: its day and its month read "00" (a unit never
// tested holds "00.00.0000").
bool Date_IsNeverSet(const QString &text);

// A stored date as the learner reads it: a date never set is text 2140 of the loaded pack
// ("never"); any other as Date_Localize shows it.
QString Date_Show(const QString &text, int mode, int timeFormatId);
