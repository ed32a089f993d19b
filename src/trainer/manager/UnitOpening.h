#pragma once

#include "trainer/manager/StudyChoice.h"
#include "trainer/startup/SessionState.h"
#include "trainer/units/UnitStore.h"
#include "trainer/units/VocTable.h"

#include <QDate>
#include <QString>

#include <functional>

// Opening and saving units for the unit manager and the commands that use it without its
// window (save in place, recent files, the study start): which unit goes where, what is
// asked, and what changes only after a read or write succeeded. Every read and write of a
// unit goes through UnitStore_Load / UnitStore_Save.

// What opening and saving need from the windows and the other features. Every call has an
// empty default, so a window or a test provides only what exists.
class UnitOpeningPort {
public:
    virtual ~UnitOpeningPort() = default;

    // The main window's status line: text textNo, or empty for 0.
    virtual void status_Show(int textNo) { (void)textNo; }

    // The editor: a new empty unit, then the loaded table shown in its lists.
    virtual void editor_New() {}
    virtual void editor_ShowUnit(const VocTable &table) { (void)table; }
    // Closes the editor's unit without asking (a unit too new to be opened).
    virtual void editor_Close() {}
    // The editor's table as it is to be saved (main entries with their sub entries).
    virtual VocTable editor_Table() { return DataBase_New(); }
    // RecentFiles_Add with the unit's stored path relative to the data root.
    virtual void recentFiles_Add(const QString &storedPath) { (void)storedPath; }

    // The table of the unit chosen for learning.
    virtual void study_TakeUnit(const VocTable &table) { (void)table; }

    // Removes the learning records of the unit and of its file of unknown words (stored
    // paths relative to the data root) and saves the records file. False on failure.
    virtual bool records_Renew(const QString &storedUnitPath, const QString &storedLx1Path) {
        (void)storedUnitPath;
        (void)storedLx1Path;
        return true;
    }
};

// Where loads and saves put their results.
struct UnitOpeningContext {
    QString DataRoot;  // no trailing "/"
    QString UserName;  // the logged-in user
    EditorState *Editor = nullptr;
    StudyChoice *Study = nullptr;
    std::function<QDate()> Today; // empty: the system clock

    QDate today() const { return Today ? Today() : QDate::currentDate(); }
    QString todayText() const; // DD.MM.YYYY
};

// Files_LoadUnitToArray: reads the unit at path (a full path). On success table holds
// the unit and its header goes where mode says: 0 (import) the editor's Info with the
// file's description and introduction, today as its creation date and no last test (its
// FileName stays); 2 the editor's FileName and Info; 3 and 4 those of StudyUnit; other
// modes keep no header. The status line shows text 564 meanwhile.
// A missing file is told (warning icon), a unit of a newer format is told with text 565
// (information icon), any other failure is reported; then nothing is stored, whatever
// was read. Except for an import, a path outside the user's own folder (or a link that
// leads out of it) is not read: text 2001 is told (error icon) and the status is Failed.
UnitLoadStatus Files_LoadUnitToArray(const QString &path, int mode, const UnitOpeningContext &context,
                                     UnitOpeningPort &port, VocTable &table);

// Loads a unit into the editor: on success the editor starts anew, shows the unit, holds
// its FileName and Info, is not modified, and the unit joins the recent files. A unit of
// a newer format closes the editor's unit; after any other failure the editor keeps what
// it had. True on success.
bool Files_LoadUnitForEditor(const QString &path, const UnitOpeningContext &context, UnitOpeningPort &port);

// Loads the unit chosen for learning (its ".lx1" when onlyUnknown). Only on success does
// it become LearnUnit and StudyUnit. True on success.
bool Files_LoadUnitForLearning(const QString &unitPath, bool onlyUnknown,
                               const UnitOpeningContext &context, UnitOpeningPort &port);

// Adds a unit to the test list: its path, or its ".lx1" with OnlyUnknown when
// onlyUnknown. The same unit may be added more than once.
void Files_AddUnitToTest(TestUnitList &list, const QString &unitPath, bool onlyUnknown);

enum class UnitSaveOutcome {
    Saved,
    Declined, // the user declined to replace the existing file; it is as it was
    Refused,  // the path lies outside the user's folder; nothing written
    Failed,   // the write failed (reported); the old file and the records are as they were
};

// Files_SaveUnit: writes the editor's unit (port.editor_Table() with the editor's Info) to
// path, a full path inside the user's folder.
// When the file exists: with overwriteQuestion the user is asked (texts 561 and 562); then
// by overwriteTendDataMode the learning records are renewed (0), kept (1 and any other
// value) or the user is asked (2, text 563). Renewing gives the unit today as its
// creation date and no last test; only after the new file was written are the records of
// the unit and of its ".lx1" removed, and the old ".lx1" file with them (it held the
// words of the replaced content).
// On success the editor's FileName and Info are those written and it is not modified; on
// any other outcome the editor is unchanged.
UnitSaveOutcome Files_SaveUnit(const QString &path, bool overwriteQuestion, int overwriteTendDataMode,
                               const UnitOpeningContext &context, UnitOpeningPort &port);

// After a unit file was replaced by other content: the learning records of the unit and of
// its ".lx1" are removed, and the old ".lx1" file with them (it held the words of the
// replaced content). Failures are reported under procedure.
void Files_RenewReplacedUnit(const QString &path, const QString &procedure, const UnitOpeningContext &context,
                             UnitOpeningPort &port);

// The text of the overwrite question: text 561, a blank, the file name in double quotes,
// a blank, text 562.
QString Files_OverwriteQuestion(const QString &path);
