#include "shared/settings/AppSettings.h"

#include "shared/AppVersion.h"
#include "shared/files/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramVersion_Build(int major, int minor, int revision) {
    return QString::number(major) + u'.' + QString::number(minor) + QString::number(revision);
}

QString ProgramVersion_Current() {
    return ProgramVersion_Build(LEXITOR_VERSION_MAJOR, LEXITOR_VERSION_MINOR, LEXITOR_VERSION_REVISION);
}

QString ProgramDir_Locate(const QString &executableDir) {
    QString dir = executableDir;
    if (dir.isEmpty()) {
        if (QCoreApplication::instance())
            dir = QCoreApplication::applicationDirPath();
        else
            dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    }
    const QDir exeDir(dir);
    // Installed, the programs lie in <prefix>/bin or together in <prefix>/lib/lexitor.
    const bool programFolder = QDir::cleanPath(exeDir.absolutePath()).endsWith(QStringLiteral("/lib/lexitor"));
    const QString installed = programFolder ? QStringLiteral("../../share/lexitor") : QStringLiteral("../share/lexitor");
    QString result = exeDir.entryList({QStringLiteral("*.lng")}, QDir::Files).isEmpty()
                         ? QDir::cleanPath(exeDir.absoluteFilePath(installed))
                         : QDir::cleanPath(exeDir.absolutePath());
    if (!result.endsWith(u'/'))
        result += u'/';
    return result;
}

void AppSettings_SetUserBaseDir(AppSettings &app, const QString &userBaseDir) {
    app.UserBaseDir = userBaseDir;
    if (!app.UserBaseDir.endsWith(u'/'))
        app.UserBaseDir += u'/';
    app.DataRoot = app.UserBaseDir + QStringLiteral("Lexitor");
    app.ErrorDir = app.DataRoot + u'/' + DataRoot_ErrorDirName();
    app.ParamsFile = app.DataRoot + u'/' + DataRoot_ParamsFileName();
}

QString UserBaseDir_Default() {
    QString folder = GetSpecialFolder(SpecialFolder::Documents);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString DataRoot_ErrorDirName() {
    return QStringLiteral("error-files");
}

QString DataRoot_ParamsFileName() {
    return QStringLiteral("params.txt");
}

QString DataRoot_ReminderFileSuffix() {
    return QStringLiteral(".lxp");
}

bool Font_IsInstalled(const QString &name, const QSet<QString> &installed) {
    return installed.contains(name);
}
