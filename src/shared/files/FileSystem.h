#pragma once

#include <QString>

// Small file-system procedures every file writer and reader uses.

// False for an empty path; otherwise true when a file (not a folder) of that name exists.
bool File_Exists(const QString &path);

// True when a folder (or a file) of that name exists.
bool Dir_Exists(const QString &path);

// Removes the write protection of a file: true when the path names no file or the file is
// writable by its owner now. A link in the file's place is not changed, nor what it
// points at. When the protection cannot be removed the result is false and the failure is
// told as File_ReportProtectionFailure says.
bool File_DeactivateReadOnly(const QString &path);

// True for the errno of a file that may not be changed here (not the owner's, or on a
// read-only medium): the file-access error the user is told of directly.
bool File_ProtectionErrorIsAccess(int error);

// The user is told of an access error (File_ProtectionErrorIsAccess) by a message with an
// error icon, in German, as the message always was; any other failure goes to the error
// report with its errno and description.
void File_ReportProtectionFailure(const QString &path, int error);

// Creates the folder name inside parent, open to its owner only (mode 0700): the
// programs make their own folders with it (the data root, the learners' folders, their
// "options" and the error folder). True when the folder exists afterwards. A missing
// parent is reported ("Cannot find application main directory."), a failure to create it
// too. The process's current folder is never changed.
bool System_CreateDir(const QString &parent, const QString &name);

// Creates the one folder path (its parent must exist) with mode 0700, without a report:
// the caller tells the user. True when it was created; otherwise error (when given) holds
// the system's error number.
bool Dir_CreatePrivate(const QString &path, int *error = nullptr);
