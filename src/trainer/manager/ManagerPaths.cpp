#include "trainer/manager/ManagerPaths.h"

#include "shared/files/FileNames.h"
#include "shared/files/Paths.h"

QString Manager_UserDir(const QString &dataRoot, const QString &userName) {
    return Path_Join(dataRoot, userName);
}

QString Files_GetRelativeDir(const QString &path, const QString &dataRoot, const QString &userName) {
    if (!userName.isEmpty() && path.startsWith(userName + u'\\'))
        return path;
    return Path_RelativeToDataRoot(path, dataRoot);
}

QString Files_NodeFolder(const QString &nodePath, const QString &dataRoot) {
    return Path_FromDataRoot(nodePath, dataRoot);
}

QString Files_NodeParent(const QString &nodePath) {
    const qsizetype slash = nodePath.lastIndexOf(u'\\');
    return slash < 0 ? QString() : nodePath.left(slash);
}

QString Files_NodeText(const QString &nodePath) { return Path_GetFileName(nodePath); }

QString Files_StripUnitExtension(const QString &name) {
    if (name.endsWith(QStringLiteral(".lxu"), Qt::CaseInsensitive))
        return name.left(name.size() - 4);
    return name;
}

bool Files_UnitNameIsValid(const QString &name) {
    const QString bare = Files_StripUnitExtension(name);
    return FileName_IsValid(bare) && FileName_IsValid(bare + QStringLiteral(".lxu"));
}

QString Files_UnitPath(const QString &nodePath, const QString &nameText, const QString &dataRoot) {
    return Path_Join(Files_NodeFolder(nodePath, dataRoot),
                     Files_StripUnitExtension(nameText) + QStringLiteral(".lxu"));
}

bool Manager_WriteAllowed(const QString &path, const QString &dataRoot, const QString &userName) {
    if (!FileName_IsValid(userName))
        return false;
    return Path_IsInside(path, Manager_UserDir(dataRoot, userName));
}
