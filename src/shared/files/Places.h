#pragma once

#include <QList>
#include <QString>

// The places a file dialog offers in place of drives: the home folder, the data root, the
// learner's folder and the mounted volumes.

struct FilePlace {
    int TextNo = 0;  // the caption's text number; 0 for a volume (Label holds its name)
    QString Label;   // a volume's name
    QString Path;
    bool Ready = true; // false for a volume that cannot be read now (text 519 when chosen)
};

// The places in the list's order; the mounted volumes as the system tells them.
QList<FilePlace> FileDialog_Places(const QString &home, const QString &dataRoot, const QString &userDir);

// The index of the place that holds folder: the one with the longest path folder lies in
// (or equals); -1 when none does.
int FileDialog_PlaceOf(const QList<FilePlace> &places, const QString &folder);
