#include "shared/files/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

QString Path_ToStored(QStringView nativeRelative) {
    QString s = nativeRelative.toString();
    s.replace(u'/', u'\\');
    return s;
}

QString Path_ToNative(QStringView stored) {
    QString s = stored.toString();
    s.replace(u'\\', u'/');
    return s;
}

QString Path_Join(const QString &dir, const QString &name) {
    if (dir.isEmpty())
        return name;
    if (dir.endsWith(u'/'))
        return name.startsWith(u'/') ? dir + name.mid(1) : dir + name;
    return name.startsWith(u'/') ? dir + name : dir + u'/' + name;
}

QString Path_RelativeToDataRoot(const QString &fullPath, const QString &dataRoot) {
    QString root = dataRoot;
    while (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
    if (root.isEmpty() || !fullPath.startsWith(root))
        return {};
    if (fullPath.size() <= root.size() || fullPath[root.size()] != u'/')
        return {};
    return Path_ToStored(QStringView(fullPath).mid(root.size() + 1));
}

QString Path_FromDataRoot(QStringView stored, const QString &dataRoot) {
    return Path_Join(dataRoot, Path_ToNative(stored));
}

namespace {

// The canonical form of a path that may not exist yet.
QString canonicalOfMaybeMissing(const QString &path) {
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missingTail;
    while (!QFileInfo::exists(existing)) {
        // A link to nothing (yet) counts as missing for exists(), but a write through it
        // creates its target, wherever that is: its place cannot be known, so refuse it.
        if (QFileInfo(existing).isSymLink())
            return {};
        const int slash = existing.lastIndexOf(u'/');
        if (slash < 0)
            return {};
        missingTail.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
        if (existing == u"/" && !QFileInfo::exists(existing))
            return {};
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    for (const QString &part : missingTail) {
        if (part == u".." || part == u".")
            return {}; // cleanPath removed these; anything left is suspect
        canonical = Path_Join(canonical, part);
    }
    return canonical;
}

} // namespace

bool Path_IsInside(const QString &path, const QString &dir) {
    const QString child = canonicalOfMaybeMissing(path);
    const QString parent = canonicalOfMaybeMissing(dir);
    if (child.isEmpty() || parent.isEmpty())
        return false;
    const QStringList childParts = child.split(u'/', Qt::SkipEmptyParts);
    const QStringList parentParts = parent.split(u'/', Qt::SkipEmptyParts);
    if (childParts.size() <= parentParts.size())
        return false;
    for (qsizetype i = 0; i < parentParts.size(); ++i)
        if (childParts[i] != parentParts[i])
            return false;
    return true;
}

bool Path_IsSameFile(const QString &a, const QString &b) {
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString Path_GetFileName(QStringView path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1).toString();
}
