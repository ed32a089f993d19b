#include "assistant/files/FileListing.h"

#include "assistant/files/FileDialogPurposes.h"
#include "shared/files/Paths.h"
#include "shared/lang/LanguagePack.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

QList<FileListEntry> Files_LoadList(const QString &folder, const QString &pattern, int timeFormatId,
                                    const QString &insideDir) {
    const QString suffix = FileDialog_PatternSuffix(pattern);
    const QFileInfoList infos = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    QList<FileListEntry> entries;
    entries.reserve(infos.size());
    for (const QFileInfo &info : infos) {
        const QString name = info.fileName();
        if (!name.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        if (!insideDir.isEmpty() && info.isSymLink() && !FileDialog_IsInsideUserDir(info.filePath(), insideDir))
            continue;
        const QString day = info.lastModified().date().toString(QStringLiteral("dd.MM.yyyy"));
        entries.append({name, Date_Localize(day, 0, timeFormatId)});
    }
    std::sort(entries.begin(), entries.end(), [](const FileListEntry &a, const FileListEntry &b) {
        const int order = a.Name.compare(b.Name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.Name < b.Name;
    });
    return entries;
}

bool FileDialog_IsInsideUserDir(const QString &path, const QString &userDir) {
    if (path.isEmpty() || userDir.isEmpty())
        return false;
    if (Path_IsInside(path, userDir))
        return true;
    const QString own = QFileInfo(userDir).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(path).canonicalFilePath() == own;
}

QString FileDialog_StartFolder(const QString &currentFolder, const QString &userDir, const QString &dataRoot,
                               bool insideUserDir) {
    const QString current = currentFolder.isEmpty() ? QString() : QDir::cleanPath(currentFolder);
    if (!current.isEmpty() && QFileInfo(current).isDir() &&
        (!insideUserDir || FileDialog_IsInsideUserDir(current, userDir)))
        return current;
    for (const QString &fallback : {userDir, dataRoot})
        if (!fallback.isEmpty() && QFileInfo(fallback).isDir())
            return QDir::cleanPath(fallback);
    return QDir::homePath();
}

QString FileDialog_ParentFolder(const QString &folder) {
    QDir dir(QDir::cleanPath(folder));
    if (dir.isRoot() || !dir.cdUp())
        return QString();
    return dir.path();
}
