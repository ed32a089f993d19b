#include "shared/files/FileNames.h"

#include "shared/text/Cp1252.h"

bool FileName_IsValid(const QString &name) {
    if (name.isEmpty() || name.toUtf8().size() > 255)
        return false;
    bool onlyDotsAndBlanks = true;
    for (QChar c : name) {
        if (QStringView(u"/\\*\"?<>:|").contains(c))
            return false;
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (c != u'.' && c != u' ')
            onlyDotsAndBlanks = false;
    }
    if (onlyDotsAndBlanks)
        return false;
    return Cp1252::firstUnencodable(name) < 0;
}
