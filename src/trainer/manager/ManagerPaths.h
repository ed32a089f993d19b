#pragma once

#include <QString>
#include <QStringView>

// Paths of the unit manager. A folder of the user's tree is named by its node path: its
// path relative to the data root in stored form, without a trailing backslash ("bob" for
// the user's own folder, "bob\English\Verbs" below it). The node's key is the node path
// followed by a backslash. Units are addressed as folder + name + ".lxu".

// The user's own folder: dataRoot + "/" + userName.
QString Manager_UserDir(const QString &dataRoot, const QString &userName);

// A path relative to the data root in stored form. A path that already begins with the
// user's name and a backslash (exact comparison) is returned unchanged; a full native path
// below the data root loses the data root and its separator and takes the stored form
// (a trailing "/" becomes a trailing "\"). Empty text for a full path that is not below
// the data root.
QString Files_GetRelativeDir(const QString &path, const QString &dataRoot, const QString &userName);

// The folder on disk of a node path.
QString Files_NodeFolder(const QString &nodePath, const QString &dataRoot);

// The node path one level up; empty for the user's own folder (the root has no parent).
QString Files_NodeParent(const QString &nodePath);

// The node's text: the last component of its node path.
QString Files_NodeText(const QString &nodePath);

// A name typed with the unit extension in any letter case ("Verbs.LXU") loses it, so that
// the extension is never doubled.
QString Files_StripUnitExtension(const QString &name);

// True for a name a unit may be saved under: FileName_IsValid for the name without its
// extension, and the file name with ".lxu" within the length limit.
bool Files_UnitNameIsValid(const QString &name);

// The unit path of a folder and a name box text: folder + "/" + name + ".lxu", a trailing
// ".lxu" of the name (any case) removed first.
QString Files_UnitPath(const QString &nodePath, const QString &nameText, const QString &dataRoot);

// True when a read or write of path stays inside the user's own folder: the path lies
// strictly inside it, compared as canonical paths (links resolved, "." and ".." removed),
// so a link that leads out of the folder is outside.
bool Manager_WriteAllowed(const QString &path, const QString &dataRoot, const QString &userName);
