#pragma once

#include "trainer/units/VocTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// Reading and writing unit files (".lxu", and the ".lx1" files of unknown words). Every
// part of both programs that reads or writes a unit goes through these functions; the
// callers act on the status (messages, reports, where the header goes).

// The unit file format version this program reads and writes.
inline constexpr const char *kUnitFileVersion = "1.00";

// Splits one entry line into its six fields (number, kind, the four content fields): a
// pair of enclosing quotes is removed, the text is split at each "<;>" from the left,
// at most six fields are kept, a non-empty rest becomes the last field.
void Files_ParseLineContent(QStringView line, std::array<QString, 6> &fields);

enum class UnitLoadStatus { Ok, NotFound, TooNew, Failed };

// A line the loader ignored or failed on, for checking files. Unquoted: a line that was
// read although it lacks its pair of enclosing quotes (header values then lose their last
// character).
struct UnitLineNote {
    enum class Kind { Ignored, Failed, Unquoted };
    qint64 line = 0; // from 1
    Kind kind = Kind::Ignored;
    QString reason; // English
};

struct UnitLoadResult {
    UnitLoadStatus status = UnitLoadStatus::Ok;
    VocTable table = DataBase_New(); // what was read (also up to a failure or a too new version line)
    UnitInfo info;                   // header values found; absent ones stay empty
    QString message;                 // English description of a failure, for reports
    qint64 failedLine = 0;           // the line a failure or a too new version line stands on
    QList<UnitLineNote> notes;       // filled only when asked for
};

// The most lines noted as ignored or unquoted; one more note then says that further ones
// are not listed (a note costs far more than a short line of a file).
inline constexpr qsizetype UnitStore_MaxNotes = 10000;

// Loads a unit file. withNotes collects every line that was ignored or failed (up to
// UnitStore_MaxNotes, and always the line reading failed on).
UnitLoadResult UnitStore_Load(const QString &path, bool withNotes = false);
// Loads a unit file's bytes already in memory, by the same rules (NotFound never occurs).
UnitLoadResult UnitStore_LoadBytes(const QByteArray &bytes, bool withNotes = false);

// Number of entries a save writes: every non-empty row, and every non-empty sub slot of
// such a row.
int UnitStore_CountEntries(const VocTable &table);

struct UnitSaveResult {
    bool ok = false;
    int entryCount = 0;
    QString message; // English description of a failure
    // The entry holding a character Windows-1252 cannot hold: main slot (from 0) and sub
    // slot (-1 for the main entry itself); -1 when the failure lies elsewhere.
    int failedMain = -1;
    int failedSub = -1;
};

// Writes the unit atomically (version line, three header lines, then the entries
// numbered by position, gaps kept). A failure leaves an existing file as it was. A line
// break inside an entry field or a header value other than the intro is written as a blank.
UnitSaveResult UnitStore_Save(const QString &path, const VocTable &table, const UnitInfo &info);
// The bytes UnitStore_Save would write, kept in memory (empty when not ok).
UnitSaveResult UnitStore_Encode(const VocTable &table, const UnitInfo &info, QByteArray &bytes);
