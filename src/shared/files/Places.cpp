#include "shared/files/Places.h"

#include "shared/lang/LangTexts.h"

#include <QDir>
#include <QStorageInfo>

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
