#pragma once

#include "shared/settings/AppSettings.h"
#include "shared/settings/SettingsStore.h"

#include <QString>

#include <functional>

// The decisions the trainer makes while it starts, free of windows: the check of the
// stored unit file format, the user base folder with its data root and the version texts.

// ---- Versions ------------------------------------------------------------------------

// Sets ProgramVersion (this build's version), UnitFileVersion and TendFileVersion ("1.00").
void AppSettings_SetVersions(AppSettings &app);

// ---- Unit file format ----------------------------------------------------------------

// What the stored unit file format asks for at start.
enum class FileFormatAction {
    Nothing,         // the stored format is the current one, or older with nobody to convert for
    OfferConversion, // older, and users exist: the batch conversion is offered
    Fatal,           // newer than this program reads: the program cannot go on
};

// VersionInfo/FileData as stored, "0.00" when the key is missing.
QString FileFormat_StoredVersion(const SettingsStore &store);

// Compares the stored format version with the one this program writes, both read as
// decimal numbers (a missing or unreadable value counts as 0).
FileFormatAction FileFormat_Check(const QString &fileData, const QString &unitFileVersion,
                                  int userCount);

// The fatal report of a stored format newer than this program's.
QString FileFormat_FatalMessage();
QString FileFormat_FatalProcedure();
QString FileFormat_FatalDetail(const QString &fileData, const QString &unitFileVersion);

// ---- User base folder ----------------------------------------------------------------

// Asks the user for another base folder. It gets the folder to start from (with a
// trailing "/") and returns the chosen one; there is no way to cancel.
using UserBaseDirAsk = std::function<QString(const QString &startFolder)>;

// The message shown before the user is asked for another base folder.
QString UserBaseDir_FailureMessage(bool german);

// Makes sure the data root (base folder + "Lexitor") exists as a folder. The base folder
// is Settings/UserBaseDir (default: the documents folder, created when missing). While
// "Lexitor" neither is a folder there nor can be created there, the user is told (in
// German when the interface is German) and asked for another base folder. Once the data
// root exists, the base folder (ending in "/") is stored as Settings/UserBaseDir and set
// in app with the folders derived from it. The process's current folder is never
// changed. Returns true (the loop ends only with a data root).
bool UserBaseDir_Check(SettingsStore &store, AppSettings &app, const UserBaseDirAsk &ask);
