#include "trainer/startup/StartFile.h"

#include <QDir>
#include <QUrl>

QString StartFile_FromArguments(const QStringList &arguments, const QString &currentDir) {
    if (arguments.size() != 2 || arguments[1].isEmpty())
        return {};
    QString path = arguments[1];
    if (path.startsWith(QStringLiteral("file:")))
        path = QUrl(path).toLocalFile();
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QDir(currentDir).absoluteFilePath(path));
}
