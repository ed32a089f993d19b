#pragma once

#include "trainer/units/VocTable.h"

#include <QString>

// The copy of the editor's unit that is kept when the desktop session ends while the unit
// has unsaved changes, and offered at the learner's next login.
//
// It lives in the learner's "options" folder, which the unit manager never shows, as two
// files whose names no listing of units takes (units end in ".lxu"):
// - "Unsaved.lxr": the unit in the unit file format;
// - "Unsaved.lxn": two UTF-8 lines, the unit's file name (stored form, empty for a unit
//   without a file) and the SHA-256 of the copy it belongs to, so that a name is given
//   back only with the copy it was written with.
// Both are read and written only as real files inside the learner's own folder: a link in
// their place, or an "options" folder that leads elsewhere, is refused.

struct UnitRecoveryCopy {
    VocTable Table = DataBase_New();
    UnitInfo Info;
    // Stored form (relative to the data root, first component the learner's name). Read
    // back empty when the unit had no file, when the name does not belong to this copy
    // (its file of names could not be written) or when it lies outside the learner's folder.
    QString FileName;
};

enum class RecoveryStatus {
    Ok,
    NotFound, // there is no copy
    Refused,  // a link, or a place outside the learner's folder
    Failed,   // reading or writing failed (message says why)
};

struct RecoveryResult {
    RecoveryStatus status = RecoveryStatus::Ok;
    QString message; // English, for reports and logs
};

// The two files of the copy in the learner's folder userDir.
QString UnitRecovery_UnitPath(const QString &userDir);
QString UnitRecovery_NamePath(const QString &userDir);

// Writes the copy, replacing an older one: first the unit (atomically, so a failure
// leaves the older copy as it was), then its name.
RecoveryResult UnitRecovery_Write(const QString &userDir, const UnitRecoveryCopy &copy);

// True when a copy is there to be offered (a real file, not a link).
bool UnitRecovery_Exists(const QString &userDir);

struct UnitRecoveryRead {
    RecoveryResult result;
    UnitRecoveryCopy copy;
};
UnitRecoveryRead UnitRecovery_Read(const QString &userDir);

// Removes the copy and its name (a link in their place is removed, never what it leads
// to). Failed when the copy is still there afterwards.
RecoveryResult UnitRecovery_Delete(const QString &userDir);
