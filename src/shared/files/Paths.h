#pragma once

#include <QString>
#include <QStringView>

// Paths on disk use "/". Paths that files store relative to the data root (learning
// record keys, recent files, option lists) keep the "\" form, whose first component is
// the user name; these helpers convert between the two. Comparisons are exact: this file
// system tells "Bob" from "bob".

// A relative path in stored form: every "/" becomes "\".
QString Path_ToStored(QStringView nativeRelative);

// A stored relative path in native form: every "\" becomes "/".
QString Path_ToNative(QStringView stored);

// dir and name joined by exactly one "/".
QString Path_Join(const QString &dir, const QString &name);

// The stored form of a full path below the data root ("bob\a.lxu" for
// dataRoot + "/bob/a.lxu"); empty text when the path is not below the data root. The data
// root must be followed by a separator: "<dataRoot>Old/x" is not below it.
QString Path_RelativeToDataRoot(const QString &fullPath, const QString &dataRoot);

// The full native path of a stored relative path.
QString Path_FromDataRoot(QStringView stored, const QString &dataRoot);

// True when path lies strictly inside dir, comparing canonical paths component by
// component (links resolved; for a path that does not exist yet, its nearest existing
// ancestor is resolved and the rest appended). A link whose target does not exist
// anywhere on the path gives false: a write through it would land where the link points.
bool Path_IsInside(const QString &path, const QString &dir);

// True when both paths name the same existing file or folder (also through a link).
bool Path_IsSameFile(const QString &a, const QString &b);

// The text behind the last "/" or "\", or the whole path when it has neither.
QString Path_GetFileName(QStringView path);
