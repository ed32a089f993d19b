#include "assistant/files/FileListing.h"

#include "assistant/files/FileDialogPurposes.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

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

QList<FilePlace> FileDialog_Places(const QString &home, const QString &dataRoot, const QString &userDir) {
    QList<FilePlace> places;
    places.append({TextNo(2460), QString(), QDir::cleanPath(home), true});
    places.append({TextNo(2461), QString(), QDir::cleanPath(dataRoot), true});
    places.append({TextNo(2462), QString(), QDir::cleanPath(userDir), true});
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        QString name = volume.displayName();
        if (name != volume.rootPath())
            name += QStringLiteral(" (") + volume.rootPath() + u')';
        places.append({0, name, volume.rootPath(), volume.isValid() && volume.isReady()});
    }
    return places;
}

int FileDialog_PlaceOf(const QList<FilePlace> &places, const QString &folder) {
    const QString path = QDir::cleanPath(folder);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < places.size(); ++i) {
        const QString &place = places[i].Path;
        if (place.isEmpty())
            continue;
        const bool holds = path == place || place == u"/" ||
                           (path.startsWith(place) && path.size() > place.size() && path[place.size()] == u'/');
        if (holds && place.size() > bestLength) {
            best = i;
            bestLength = place.size();
        }
    }
    return best;
}
