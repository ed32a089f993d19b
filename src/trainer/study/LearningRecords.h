#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// The learning records of a user: per unit, the success percentages of its last tests
// with their date and time, newest first. They are read once at login from
// "DataTends.dat" in the user's "options" folder, kept in memory for the whole login,
// extended by every test result, kept in step when units or folders are deleted, renamed,
// moved or copied, and written back after every change.
//
// The file: Windows-1252 text, CR LF line ends, no quotes:
//   v1.00
//   [Unit:anna\Englisch\Verben.lxu]
//   #78,12.12.02 18:55
//   #65,10.12.02 09:12
// Unit paths are relative to the data root in stored form ("\" separated, the first
// component is the user name). Each unit header is followed by at most 10 record lines.

// The records format version this program reads and writes.
inline constexpr const char *kTendFileVersion = "1.00";
// The number of results of a unit the file keeps (memory may hold more during a login).
inline constexpr int kRecordsKept = 10;

// One test result.
struct RecordEntry {
    int Value = 0; // success percentage, 0 to 100
    QString Date;  // DD.MM.YY HH:MM

    bool operator==(const RecordEntry &) const = default;
};

// The results of one unit, newest first.
struct UnitRecords {
    QString UnitPath; // stored form, relative to the data root, exactly as recorded
    QList<RecordEntry> Entries;

    bool operator==(const UnitRecords &) const = default;
};

// The path of a unit's file of unknown words in a record key: the last four characters
// (the extension with its dot) replaced by ".lx1".
QString Tendencies_LX1Path(const QString &unitPath);

enum class RecordsParseWarning {
    None,
    BadVersion, // a version line other than "v1.00": reading stopped there
};

// The records in memory, in file order. Removed units are erased at once; the order of
// the others is kept.
class LearningRecords {
public:
    const QList<UnitRecords> &units() const { return m_units; }
    qsizetype size() const { return m_units.size(); }
    bool isEmpty() const { return m_units.isEmpty(); }
    void clear() { m_units.clear(); }

    // Tendencies_Find: position of the unit whose path equals unitPath exactly (letter
    // case matters), or -1. The empty path (a unit outside the data root) is never found.
    int find(const QString &unitPath) const;
    // The results of a unit, newest first; empty when it has none.
    QList<RecordEntry> entriesOf(const QString &unitPath) const;

    // A new result in front of the unit's results (a new unit is appended at the end).
    // Returns the unit's position; -1 (nothing changed) for the empty path. The value is
    // brought into 0 to 100.
    int addResult(const QString &unitPath, int value, const QString &date);

    // Upkeep for the file operations of the unit manager. Each returns true when anything
    // changed. Paths are stored paths relative to the data root; unit paths compare
    // exactly, folder paths component-wise and exactly ("anna\Eng" is not a prefix of
    // "anna\English\x.lxu").

    // The records of the unit and of its file of unknown words.
    bool remove(const QString &unitPath);
    // The records of every unit inside the folder (a trailing "\" is optional).
    bool removeDir(const QString &folderPath);
    // Every unit inside oldFolder moves below newFolder, keeping the rest of its path.
    bool moveDir(const QString &oldFolder, const QString &newFolder);
    // The records of oldUnit become those of newUnit; likewise for both files of unknown
    // words. Records newUnit had before are dropped (its file was replaced).
    bool rename(const QString &oldUnit, const QString &newUnit);
    // newUnit gets a copy of the records of source; likewise for both files of unknown
    // words when the source's has records. Records the target had before are replaced.
    bool copy(const QString &sourceUnit, const QString &targetUnit);

    // Reads the file's bytes. unitExists is asked for every unit header (with the stored
    // path); units that no longer exist are dropped, and so are headers without a valid
    // record line. A record line is "#" value "," date with a whole value of 0 to 100;
    // anything else is ignored. A unit listed twice keeps one element, with the record
    // lines of both in file order. A unit keeps its first 10 results, as the file never
    // holds more: the record lines behind them are ignored. Reading stops at a version line other than "v1.00"
    // (what was read before stays).
    static LearningRecords parse(QByteArrayView bytes,
                                 const std::function<bool(const QString &)> &unitExists,
                                 RecordsParseWarning *warning = nullptr);
    // The file's bytes: the version line, then every unit with its newest 10 results. A
    // unit whose path or dates Windows-1252 cannot hold is left out.
    QByteArray serialise() const;

private:
    qsizetype removeWhere(const std::function<bool(const UnitRecords &)> &match);
    void renameExact(const QString &from, const QString &to, bool &changed);
    void copyExact(const QString &from, const QString &to, bool &changed);

    QList<UnitRecords> m_units;
};

enum class RecordsLoadStatus {
    Ok,         // read (also when the file does not exist yet: no records)
    BadVersion, // another version: warning shown, the file is kept as it is this login
    Failed,     // the file could not be read (reported); no records, the file is kept
};

enum class RecordsSaveStatus {
    Ok,
    Blocked,       // the file is of another version and is never overwritten
    WriteProtected, // the write protection cannot be removed: text 777 shown, file unchanged
    Failed,        // the write failed (reported); the old file stays
    NotStorable,   // a result whose unit path or date the file cannot hold: not taken at all
};

// The records of the logged-in user together with their file: loading at login, saving
// after every change, and the upkeep operations, each of which saves.
class LearningRecordsStore {
public:
    // The records file inside the user's options folder.
    static QString filePath(const QString &optionsDir);

    // Tendencies_Load: replaces the records by those of the user's file. dataRoot is used
    // for the existence check of every unit. A file of another version shows the warning
    // and is never written during this login. No records and nothing written before the
    // first load.
    RecordsLoadStatus load(const QString &optionsDir, const QString &dataRoot);
    // Forgets the user (logout): no records, nothing written.
    void reset();

    // Module1_Tendencies_Save. The in-memory records stay whatever happens.
    RecordsSaveStatus save();

    // The result of a test, then saved. A result that the file could never hold is not
    // taken: NotStorable when Windows-1252 cannot hold its unit path or date, Blocked
    // while the file is not to be written (before a login, another version, unreadable).
    RecordsSaveStatus addResult(const QString &unitPath, int value, const QString &date);

    // Tendencies_Remove, Tendencies_RemoveDir, Tendencies_MoveDir, Tendencies_Rename,
    // Tendencies_Copy: the upkeep of LearningRecords, then saved.
    RecordsSaveStatus Tendencies_Remove(const QString &unitPath);
    RecordsSaveStatus Tendencies_RemoveDir(const QString &folderPath);
    RecordsSaveStatus Tendencies_MoveDir(const QString &oldFolder, const QString &newFolder);
    RecordsSaveStatus Tendencies_Rename(const QString &oldUnit, const QString &newUnit);
    RecordsSaveStatus Tendencies_Copy(const QString &sourceUnit, const QString &targetUnit);

    int Tendencies_Find(const QString &unitPath) const { return m_records.find(unitPath); }
    const LearningRecords &records() const { return m_records; }
    LearningRecords &records() { return m_records; }

    bool isLoaded() const { return !m_path.isEmpty(); }
    bool writeBlocked() const { return m_writeBlocked; }
    const QString &path() const { return m_path; }

private:
    LearningRecords m_records;
    QString m_path;
    bool m_writeBlocked = false;
};
