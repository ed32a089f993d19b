#include "shared/files/FileSystem.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/AtomicFile.h"
#include "shared/files/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

bool File_Exists(const QString &path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool Dir_Exists(const QString &path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool File_ProtectionErrorIsAccess(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

void File_ReportProtectionFailure(const QString &path, int error) {
    if (File_ProtectionErrorIsAccess(error)) {
        Message_Show(MessageIcon::Error,
                     QStringLiteral("Fehler beim Deaktivieren des Schreibschutzes in der Datei\n") + path);
        return;
    }
    Error_Report(QStringLiteral("An error occurred while trying to remove file protection."),
                 QStringLiteral("Module1_File_DeactivateReadOnly(") + path + u')',
                 QStringLiteral("Error #%1: %2").arg(error).arg(QString::fromLocal8Bit(std::strerror(error))),
                 false);
}

bool File_DeactivateReadOnly(const QString &path) {
    if (!File_Exists(path))
        return true;
    int error = 0;
    if (File_ClearWriteProtection(path, &error))
        return true;
    File_ReportProtectionFailure(path, error);
    return false;
}

bool System_CreateDir(const QString &parent, const QString &name) {
    const QString procedure =
        QStringLiteral("Module1_System_CreateDir(") + parent + QStringLiteral(", ") + name + u')';
    if (!QFileInfo(parent).isDir()) {
        Error_Report(QStringLiteral("Cannot find application main directory."), procedure, QString(),
                     false);
        return false;
    }
    const QString target = Path_Join(parent, name);
    if (QFileInfo(target).isDir())
        return true;
    int error = 0;
    if (Dir_CreatePrivate(target, &error))
        return true;
    Error_Report(QStringLiteral("Error raised by the function"), procedure,
                 QStringLiteral("Error #%1: %2").arg(error).arg(QString::fromLocal8Bit(std::strerror(error))),
                 false);
    return false;
}

bool Dir_CreatePrivate(const QString &path, int *error) {
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
        return true;
    if (error)
        *error = errno;
    return false;
}
