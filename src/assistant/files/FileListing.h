#pragma once

#include "shared/files/Places.h"

#include <QList>
#include <QString>

// What the file dialog lists and where it may go.

// One line of the file list.
struct FileListEntry {
    QString Name; // the file's name
    QString Date; // the day of its last change, in the learner's time format
};

// The files of folder whose names end with the pattern's suffix (its last four
// characters, without regard to letter case), sorted by name without regard to letter
// case. Hidden and write-protected files are listed; folders, links to nothing, devices
// and pipes are not. When insideDir is given, a link that leads out of it is not listed
// either. The date is the day of the last change as the time format shows it.
QList<FileListEntry> Files_LoadList(const QString &folder, const QString &pattern, int timeFormatId,
                                    const QString &insideDir = QString());

// True when path is the learner's folder userDir itself or lies inside it: canonical
// paths compared component by component and exactly ("Bob" is not "bob", "bobby" is not
// inside "bob"), links resolved, so that a link leading out counts as outside.
bool FileDialog_IsInsideUserDir(const QString &path, const QString &userDir);

// The folder a dialog opens in: currentFolder when it exists (for a dialog that stays in
// the learner's folder, only when it lies there); otherwise the learner's folder, or
// the data root or the home folder when that does not exist either.
QString FileDialog_StartFolder(const QString &currentFolder, const QString &userDir, const QString &dataRoot,
                               bool insideUserDir);

// The parent of folder, or the empty text for the root (which has none).
QString FileDialog_ParentFolder(const QString &folder);
