#pragma once

#include <QString>

class LearningRecordsStore;

// The file operations of the unit manager's toolbar on full native paths: pasting a cut
// or copied unit, renaming and deleting a unit or a folder, creating a folder. A unit
// always takes its file of unknown words (the ".lx1" beside it) along, and the learning
// records (stored paths relative to the data root) follow the files.
//
// Every operation stays inside the user's own folder (links resolved), never acts on the
// user's folder itself, its "options" folder or a link, checks that its source exists
// before anything changes, and touches the companion file and the records only after the
// unit itself arrived. A unit is written to a temporary file in the destination folder
// that then takes the destination's place, so a failed write leaves the destination as it
// was. Failures are reported (Error_Report) or told (a message); nothing is asked here
// except the replacement of an existing destination.

struct FileOpsContext {
    QString DataRoot;  // no trailing "/"
    QString UserName;  // the logged-in user
    LearningRecordsStore *Records = nullptr; // may be null: no records kept in step
};

enum class FileOpsOutcome {
    Done,     // the files changed as asked (and the records with them)
    Nothing,  // nothing to do: the same file, the same name, or the user said no
    Refused,  // a refused name or place, or the target exists: told, nothing changed
    Failed,   // reported; the files as they were (see each operation)
};

enum class PasteMode { Cut = 0, Copy = 1 };

// The ".lx1" beside a unit: its path with the last four characters replaced.
QString FileOps_Lx1Path(const QString &unitPath);

// True when both paths name the same existing file or folder (also through a link).
bool FileOps_SameFile(const QString &a, const QString &b);

// A stored path after the unit or folder oldStored was renamed or moved to newStored:
// the path itself, the path of a unit's ".lx1", or any path inside a folder takes the new
// beginning; any other path is returned as it was. Folder paths compare by whole
// components ("bob\Eng" is not a beginning of "bob\English\a.lxu").
QString FileOps_MovedPath(const QString &path, const QString &oldStored, const QString &newStored);
// The same for full native paths ("/" separated).
QString FileOps_MovedNativePath(const QString &path, const QString &oldPath, const QString &newPath);
// True when the full native path is the unit or folder gone (deleted), the gone unit's
// ".lx1", or a path inside the gone folder (compared by whole components).
bool FileOps_NativePathGoesWith(const QString &path, const QString &gone);

// A name a new or renamed folder may take: FileName_IsValid, not "options" in any letter
// case (leading and trailing blanks are the caller's to trim).
bool FileOps_FolderNameIsValid(const QString &name);

// Pastes the unit source (a ".lxu" file) into the folder destFolder under its own name.
// The same file (also through a linked folder) gives Nothing. When a file of the
// destination's name exists on disk, the user is asked (texts 583 and 584, No the
// default); No gives Nothing. A cut removes the source and its ".lx1" once the unit
// arrived, and its records take the destination's path; a copy gives the destination a
// copy of the source's records. The destination's old ".lx1" and records give way to the
// source's (or go, when the source has none).
FileOpsOutcome FileOps_PasteUnit(const QString &source, const QString &destFolder, PasteMode mode,
                                 const FileOpsContext &context, QString *destination = nullptr);

// Renames the unit unitPath to newName (trimmed; a trailing ".lxu" in any case is
// dropped) in its folder. The same name gives Nothing; an invalid name text 12; an
// existing file or folder of the new name text 580. An ".lx1" of the new name without a
// unit (left over) is never adopted: it is replaced by the unit's own or removed, and so
// are the stale records of the new name.
FileOpsOutcome FileOps_RenameUnit(const QString &unitPath, const QString &newName, const FileOpsContext &context,
                                  QString *newPath = nullptr);

// Renames the folder to newName (trimmed) in its parent; the records of every unit inside
// follow. The same name gives Nothing; an invalid name text 12; an existing target 577.
FileOpsOutcome FileOps_RenameFolder(const QString &folder, const QString &newName, const FileOpsContext &context,
                                    QString *newPath = nullptr);

// Deletes the unit and its ".lx1" after the user agreed (text 582, No the default); the
// records of both go.
FileOpsOutcome FileOps_DeleteUnit(const QString &unitPath, const FileOpsContext &context);

// Deletes the folder with everything in it after the user agreed (text 581, No the
// default); the records of every unit inside go. A folder that could be removed only in
// part is reported; the records of the units that are gone go, the others stay.
FileOpsOutcome FileOps_DeleteFolder(const QString &folder, const FileOpsContext &context);

// Creates the folder name (trimmed) in parent. An invalid name gives text 569, an
// existing file or folder of that name text 570.
FileOpsOutcome FileOps_CreateFolder(const QString &parent, const QString &name, const FileOpsContext &context,
                                    QString *newPath = nullptr);
