#include "shared/files/FileNames.h"

#include "shared/text/Cp1252.h"

bool FileName_IsRefusedChar(QChar c) {
    if (QStringView(u"/\\*\"?<>:|").contains(c))
        return true;
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return true;
    return !Cp1252::canEncode(c);
}

bool FileName_IsValid(const QString &name) {
    if (name.isEmpty() || name.toUtf8().size() > 255)
        return false;
    bool onlyDotsAndBlanks = true;
    for (QChar c : name) {
        if (FileName_IsRefusedChar(c))
            return false;
        if (c != u'.' && c != u' ')
            onlyDotsAndBlanks = false;
    }
    return !onlyDotsAndBlanks;
}
