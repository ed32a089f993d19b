#pragma once

#include <QSet>
#include <QString>

// The family names of all fonts installed on the system. A font is installed exactly when
// its name is in the set (case-sensitive).
QSet<QString> InstalledFontFamilies();
