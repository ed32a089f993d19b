#pragma once

#include <QString>

// Small file-system procedures every file writer and reader uses.

// False for an empty path; otherwise true when a file (not a folder) of that name exists.
bool File_Exists(const QString &path);

// True when a folder (or a file) of that name exists.
bool Dir_Exists(const QString &path);

// Removes the write protection of a file: true when the path names no file or the file is
// writable by its owner now. When the protection cannot be removed the user is told (in
// German, as the message always was) and the result is false.
bool File_DeactivateReadOnly(const QString &path);

// Creates the folder name inside parent. True when the folder exists afterwards. A
// missing parent is reported ("Cannot find application main directory."), a failure to
// create it too. The process's current folder is never changed.
bool System_CreateDir(const QString &parent, const QString &name);
