#pragma once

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

// One entry of the places list that stands for the drives: the home folder, the data
// root, the learner's folder and the mounted volumes.
struct FilePlace {
    int TextNo = 0;  // the caption's text number; 0 for a volume (Label holds its name)
    QString Label;   // a volume's name
    QString Path;
    bool Ready = true; // false for a volume that cannot be read now
};

// The places in the list's order; the mounted volumes as the system tells them.
QList<FilePlace> FileDialog_Places(const QString &home, const QString &dataRoot, const QString &userDir);

// The index of the place that holds folder: the one with the longest path folder lies in
// (or equals); -1 when none does.
int FileDialog_PlaceOf(const QList<FilePlace> &places, const QString &folder);
