#include "shared/ui/InstalledFonts.h"

#include <QFontDatabase>

QSet<QString> InstalledFontFamilies() {
    const QStringList families = QFontDatabase::families();
    return QSet<QString>(families.cbegin(), families.cend());
}
