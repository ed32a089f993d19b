#include "trainer/exchange/SheetProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace {

// The paths a place stands for: itself, or with "*" in one of its folders each matching
// folder in its parent, sorted.
QStringList expandPlace(const QString &place) {
    const qsizetype star = place.indexOf(u'*');
    if (star < 0)
        return {place};
    const qsizetype folderStart = place.lastIndexOf(u'/', star);
    const qsizetype folderEnd = place.indexOf(u'/', star);
    const QString parent = place.left(folderStart);
    const QString pattern = place.mid(folderStart + 1, (folderEnd < 0 ? place.size() : folderEnd) - folderStart - 1);
    const QString rest = folderEnd < 0 ? QString() : place.mid(folderEnd);
    QStringList paths;
    const QStringList matches =
        QDir(parent.isEmpty() ? QStringLiteral("/") : parent).entryList({pattern}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &match : matches)
        paths.append(parent + u'/' + match + rest);
    return paths;
}

} // namespace

QStringList SheetProgram_Names() {
    return {QStringLiteral("libreoffice"),    QStringLiteral("localc"),
            QStringLiteral("soffice"),        QStringLiteral("gnumeric"),
            QStringLiteral("calligrasheets"), QStringLiteral("onlyoffice-desktopeditors"),
            QStringLiteral("desktopeditors"), QStringLiteral("wps-et")};
}

QStringList SheetProgram_InstallPlaces(const QString &home) {
    return {QStringLiteral("/usr/lib/libreoffice/program/soffice"),
            QStringLiteral("/opt/libreoffice*/program/soffice"),
            QStringLiteral("/opt/onlyoffice/desktopeditors/DesktopEditors"),
            QStringLiteral("/opt/kingsoft/wps-office/office6/et"),
            QStringLiteral("/snap/bin/libreoffice"),
            QStringLiteral("/snap/bin/onlyoffice-desktopeditors"),
            QStringLiteral("/var/lib/flatpak/exports/bin/org.libreoffice.LibreOffice"),
            QStringLiteral("/var/lib/flatpak/exports/bin/org.gnome.Gnumeric"),
            QStringLiteral("/var/lib/flatpak/exports/bin/org.onlyoffice.desktopeditors"),
            home + QStringLiteral("/.local/share/flatpak/exports/bin/org.libreoffice.LibreOffice"),
            home + QStringLiteral("/.local/share/flatpak/exports/bin/org.gnome.Gnumeric"),
            home + QStringLiteral("/.local/share/flatpak/exports/bin/org.onlyoffice.desktopeditors")};
}

bool SheetProgram_IsProgramFile(const QString &path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

QStringList SheetProgram_Search(const QString &pathVariable, const QStringList &installPlaces) {
    QStringList candidates;
    for (const QString &folder : pathVariable.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(folder))
            continue; // a relative PATH folder would depend on the current folder
        for (const QString &name : SheetProgram_Names())
            candidates.append(QDir(folder).filePath(name));
    }
    for (const QString &place : installPlaces)
        candidates.append(expandPlace(place));

    QStringList found;
    QSet<QString> seen;
    for (const QString &candidate : candidates) {
        if (!SheetProgram_IsProgramFile(candidate))
            continue;
        const QString target = QFileInfo(candidate).canonicalFilePath();
        if (seen.contains(target))
            continue;
        seen.insert(target);
        found.append(QDir::cleanPath(candidate));
    }
    return found;
}

QStringList SheetProgram_SearchSystem() {
    return SheetProgram_Search(qEnvironmentVariable("PATH"), SheetProgram_InstallPlaces(QDir::homePath()));
}

bool SheetProgram_Start(const QString &program, const QStringList &arguments) {
    if (!SheetProgram_IsProgramFile(program))
        return false;
    return QProcess::startDetached(program, arguments);
}
