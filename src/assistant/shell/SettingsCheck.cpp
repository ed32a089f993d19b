#include "assistant/shell/SettingsCheck.h"

#include "shared/files/FileSystem.h"
#include "shared/lang/LangTexts.h"

#include <QFile>

bool Wave_IsWaveFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    return header.size() == 12 && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE";
}

bool AlarmSound_IsValid(const QString &path) {
    return path.size() >= 5 && path.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) &&
           File_Exists(path) && Wave_IsWaveFile(path);
}

int Settings_Check(const SettingsCheckInput &input) {
    if (input.alarm && !AlarmSound_IsValid(input.soundFile))
        return TextNo(1060);
    if (input.useMinWordLength && input.useMaxWordLength && input.minWordLength > input.maxWordLength)
        return TextNo(2420);
    return 0;
}
