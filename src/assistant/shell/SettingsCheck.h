#pragma once

#include <QString>

// The checks of the settings dialog's take-over.

// True when the file starts as a wave file: "RIFF", a length, "WAVE".
bool Wave_IsWaveFile(const QString &path);

// True when path is a usable alarm sound: an existing wave file whose name has at least
// 5 characters and ends with ".wav" (any letter case).
bool AlarmSound_IsValid(const QString &path);

// What the dialog holds for the checks.
struct SettingsCheckInput {
    bool alarm = false;
    QString soundFile;
    bool useMinWordLength = false;
    int minWordLength = 0;
    bool useMaxWordLength = false;
    int maxWordLength = 0;
};

// 0 when the settings can be taken over, else the number of the text that tells why not:
// 1060 for an alarm sound that is not a usable wave file, 2420 for a minimum word length
// above the maximum (both applied).
int Settings_Check(const SettingsCheckInput &input);
