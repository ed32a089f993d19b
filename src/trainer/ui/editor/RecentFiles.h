#pragma once

#include <QList>
#include <QString>

#include <array>

// The user's recently used units: ten paths relative to the data root in stored form
// ("bob\English\unit1.lxu"), index 0 the newest, empty texts where unused.
using RecentFileList = std::array<QString, 10>;

// Puts path at the top of the list. A path already in the list moves to the top (the
// entries above it move one place down); a new path pushes the others down and the
// tenth is lost. Paths are compared exactly (this file system tells "Bob" from "bob").
// Returns false when nothing changed (an empty path, or the path is already the first),
// so the Load menu need not be rebuilt.
bool RecentFiles_Add(RecentFileList &files, const QString &path);

// One item of the Load button's drop-down menu.
struct RecentFileItem {
    QString label; // the path as shown ("/" separators), "..." and its last 127 characters when longer
    QString key;   // the entry itself, for loading
};

// The menu items: every entry that is not blank, not a repetition of an earlier one and
// names an existing file below dataRoot, newest first.
QList<RecentFileItem> RecentFiles_MenuItems(const RecentFileList &files, const QString &dataRoot);

// The full path of a recent-file entry when it names an existing file inside dataRoot,
// otherwise an empty text.
QString RecentFiles_ExistingPath(const QString &key, const QString &dataRoot);
