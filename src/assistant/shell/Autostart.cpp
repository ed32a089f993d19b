#include "assistant/shell/Autostart.h"

#include "shared/files/AtomicFile.h"
#include "shared/files/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString configHome() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

// Makes the folder and the folders above it that are missing.
bool ensureFolder(const QString &path) {
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

} // namespace

QString Autostart_EntryPath() {
    return configHome() + QStringLiteral("/autostart/lexitor-assistant.desktop");
}

bool Autostart_IsEnabled() {
    return QFileInfo::exists(Autostart_EntryPath()) || QFileInfo(Autostart_EntryPath()).isSymLink();
}

QString DesktopEntry_QuoteExec(const QString &program) {
    QString quoted;
    quoted.reserve(program.size() + 2);
    quoted += u'"';
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // A string value of the entry: every backslash is escaped once more, and "%" is a
    // field code unless doubled.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

QString Autostart_EntryText(const QString &program) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Lexitor Assistant\n"
                          "Exec=") +
           DesktopEntry_QuoteExec(program) +
           QStringLiteral("\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n");
}

bool Autostart_SetEnabled(bool enabled, const QString &program) {
    const QString path = Autostart_EntryPath();
    if (!enabled) {
        if (!Autostart_IsEnabled())
            return true;
        return QFile::remove(path) && !Autostart_IsEnabled();
    }
    if (!ensureFolder(QFileInfo(path).absolutePath()))
        return false;
    return AtomicFile_Replace(path, Autostart_EntryText(program).toUtf8());
}
