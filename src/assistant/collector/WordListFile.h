#pragma once

#include "assistant/collector/WordList.h"
#include "shared/lang/LangTexts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The word list file (".lxa"): Windows-1252 text, lines ending in CR LF (LF alone is read
// too), each line enclosed in double quotes:
// - line 1: "v" and the file version ("v1.00");
// - then one line per slot of the list, in order: Foreign<;>Native<;>Pronunciation<;>Annotation
//   (the empty list writes its one slot: "<;><;><;>").
// Only a first line of the form "v" digits "." digits is taken as the version line, so a
// word beginning with "v" is an entry like any other. Missing fields of a line with fewer
// than three separators are empty; text after a fourth separator is ignored.

inline constexpr const char *kWordListFileVersion = "1.00";

// The path with ".lxa" appended unless it already ends so (in any letter case).
QString WordListFile_WithExtension(const QString &path);

// The file's lines (without line ends) for the list, and the list back from decoded lines.
QStringList WordListFile_Lines(const WordList &list);
WordList WordListFile_Parse(const QStringList &lines);

// The most entries a word list file may hold, far above what anyone collects: every line
// of the file is an entry (an empty line too), so a larger file is refused instead of
// being turned into a list many times its size.
inline constexpr qsizetype kWordListMaxEntries = 100000;

enum class WordListLoadStatus {
    Ok,
    NotFound,
    Failed,   // not readable, a folder, or bytes that are not Windows-1252 text
    TooLarge, // more than kWordListMaxEntries entries; not read
};

struct WordListLoadResult {
    WordListLoadStatus status = WordListLoadStatus::Ok;
    WordList list;   // the empty list unless status is Ok
    QString message; // English, for the error report: why it failed
};

// Reads a word list file. A file that cannot be read gives the empty list; so does one of
// more than kWordListMaxEntries entries, whose lines behind the limit are never read.
WordListLoadResult File_LoadLXA(const QString &path);

// The fixed English message of a failed load for the error report, and its procedure.
QString WordListLoad_ReportMessage(const QString &path);
inline constexpr const char *kWordListLoadProcedure = "frmFileHandler.File_LoadLXA()";
// The learner's message for a word list that could not be read (the file's name after it).
inline constexpr int kWordListUnreadableText = TextNo(2501);
// The learner's message for a word list of too many entries: %1 the file's name, %2 the limit.
inline constexpr int kWordListTooLargeText = TextNo(2700);

enum class WordListSaveStatus {
    Ok,
    Exists,         // there is a file of that name: ask (text 982, the name, text 984), then save with overwrite
    WriteProtected, // its write protection could not be removed (text 986)
    Unencodable,    // an entry holds a character Windows-1252 cannot hold
    Failed,         // writing failed; an existing file is as it was
};

struct WordListSaveResult {
    WordListSaveStatus status = WordListSaveStatus::Ok;
    QString path;      // the path written (or meant), with its extension
    int failedSlot = -1; // the entry holding the character for Unencodable
    QString message;   // English, for the error report
};

// Writes the list atomically to exactly this path, replacing a file there (a link in its
// place is refused): Ok, Unencodable or Failed.
WordListSaveResult WordListFile_Write(const QString &path, const WordList &list);

// Writes the list atomically to path (".lxa" appended when missing). Without overwrite an
// existing file is left alone and Exists returned. A link in the file's place is refused.
WordListSaveResult File_SaveLXA(const QString &path, const WordList &list, bool overwrite);

inline constexpr const char *kWordListSaveMessage = "An error occurred. File could not be saved!";
inline constexpr const char *kWordListSaveProcedure = "frmFileHandler.File_SaveLXA()";
