#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// The batch conversion of a data root's units from version 0.00 to the current version:
// a backup of the learners' folders, the search for unit files and the conversion itself.
// The conversion window and the command-line tool both drive these; they return data and
// leave the wording of messages to their callers.

// Every unit file ("*.lxu", the extension in any letter case) in every folder below the
// data root, at any depth, hidden folders included, but not those lying in the data root
// itself. The tree is walked depth first: a folder's files are collected when the walk
// enters it, then its sub-folders are entered; files and folders are taken in the order
// of their names ignoring letter case. Symbolic links are not followed (neither to
// folders nor to files), so that a conversion never rewrites anything outside the tree.
// onFolder, if given, is called before each folder is read (to keep a window responsive).
QStringList FileSearch_Start(const QString &dataRoot, const std::function<void()> &onFolder = {});

// "Backup [DD.MM.YYYY - hh.mm.ss]" for the given moment.
QString File_BackupFolderName(const QDateTime &when);

// True when name has the form of a backup folder's name (File_BackupFolderName of any
// moment).
bool File_IsBackupFolderName(const QString &name);

struct BackupResult {
    bool ok = false;
    QString path;  // the backup folder (also when the copy failed part of the way)
    QString error; // English, why it failed
};

// Creates the backup folder (File_BackupFolderName(when)) beside the data root, in its
// parent folder, readable by the owner only, and copies every folder lying directly in the
// data root into it with all its contents. Files lying directly in the data root are not
// copied; symbolic links are copied as links.
BackupResult File_CreateBackup(const QString &dataRoot, const QDateTime &when);

struct ConvertStep {
    int position = 0;       // of the file in the list, from 1
    int total = 0;          // number of files in the list
    bool converted = false; // the file was converted now
    bool failed = false;    // a file that needed converting could not be converted (reported)
    QString path;           // full path of the file
    QString problem;        // why a version 0.00 file could not be converted (write protection)
    int convertedCount = 0; // files converted so far
};

// Converts each file with FileLXU_ConvertToRecentVersion, in order, reporting every step.
// Returns the number of files converted.
int LXUFiles_Convert(const QStringList &files,
                     const std::function<void(const ConvertStep &)> &progress = {});
