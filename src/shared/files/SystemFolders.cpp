#include "shared/files/SystemFolders.h"

#include "shared/errors/ErrorReport.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QStandardPaths::StandardLocation locationOf(SpecialFolder folder) {
    switch (folder) {
    case SpecialFolder::Documents:
        break;
    }
    return QStandardPaths::DocumentsLocation;
}

} // namespace

QString GetSpecialFolder(SpecialFolder folder) {
    const QString location = QStandardPaths::writableLocation(locationOf(folder));
    if (location.isEmpty()) {
        Error_Report(QString(),
                     QStringLiteral("ModuleSubs.GetSpecialFolder(") +
                         QString::number(static_cast<int>(folder)) + u')',
                     QStringLiteral("Error #0: The system names no folder of this kind."), false);
        return QString();
    }
    // cleanPath drops a trailing "/" (and keeps "/" itself, the one folder that ends in it).
    return QDir::cleanPath(location);
}
