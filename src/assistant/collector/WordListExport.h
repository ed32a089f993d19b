#pragma once

#include "assistant/collector/WordList.h"
#include "trainer/units/VocTable.h"

#include <QDate>
#include <QString>

// A word list exported as a unit that the trainer studies, written through the unit store:
// the creation date is the day of the export, the unit never tested, the short description
// and the notes as given (each line break of the notes is stored as "#"), and one main
// entry for each slot with a non-empty Foreign, numbered by its slot (from 1).

// The longest short description and notes an export takes (in characters as Text_VisibleLength
// counts them).
inline constexpr int kExportDescriptionMaxLength = 100;
inline constexpr int kExportNotesMaxLength = 1000;

// The path with ".lxu" appended unless it already ends so (in any letter case).
QString WordListExport_WithExtension(const QString &path);

// The unit the export writes.
struct WordListUnit {
    VocTable Table = DataBase_New();
    UnitInfo Info;
};
WordListUnit WordListExport_Unit(const WordList &list, const QString &description, const QString &notes,
                                 const QDate &today);

enum class WordListExportStatus {
    Ok,
    InvalidName,    // the file name is no valid name (text 12)
    Refused,        // an existing unit inside the learner's folder (text 982, the name, text 983)
    Exists,         // an existing file elsewhere: ask (text 982, the name, text 984), then export with overwrite
    WriteProtected, // its write protection could not be removed (text 985)
    Failed,         // writing failed; an existing file is as it was
};

struct WordListExportResult {
    WordListExportStatus status = WordListExportStatus::Ok;
    QString path;    // the unit's path, with its extension
    QString message; // English, for the error report
};

// Writes the list as a unit into folder under name (".lxu" appended when missing); the name
// must be a valid file name. An existing unit that
// lies inside userDir is never replaced: the comparison is exact and follows links, both a
// link elsewhere that leads into the folder and a link inside it. userDir empty: no learner
// (the tool), nothing counts as inside. Without overwrite an existing file elsewhere is
// left alone and Exists returned.
WordListExportResult File_ExportLXAToLXU(const QString &folder, const QString &name, const WordList &list,
                                         const QString &description,
                                         const QString &notes, const QDate &today, const QString &userDir,
                                         bool overwrite);

inline constexpr const char *kWordListExportMessage = "An error occurred while trying to export a file!";
inline constexpr const char *kWordListExportProcedure = "frmFileHandler.File_ExportLXAToLXU()";
