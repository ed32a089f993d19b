#include "assistant/shell/SettingsCheck.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray waveHeader() { return QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16); }

TEST(SettingsCheck, TheAlarmSoundMustBeAWaveFile) {
    QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("ring.WAV"));
    const QString notWave = dir.filePath(QStringLiteral("fake.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("ring.mp3"));
    const QString shortName = QStringLiteral(".wav");
    writeBytes(wave, waveHeader());
    writeBytes(notWave, "ID3 not a wave file");
    writeBytes(mp3, waveHeader());
    const struct {
        QString file;
        int expected;
    } cases[] = {
        {wave, 0},
        {notWave, 1060},
        {mp3, 1060},
        {dir.filePath(QStringLiteral("missing.wav")), 1060},
        {shortName, 1060},
        {QString(), 1060},
    };
    for (const auto &c : cases) {
        SettingsCheckInput input;
        input.alarm = true;
        input.soundFile = c.file;
        EXPECT_EQ(Settings_Check(input), c.expected) << c.file.toStdString();
        input.alarm = false;
        EXPECT_EQ(Settings_Check(input), 0) << c.file.toStdString();
    }
}

TEST(SettingsCheck, AMinimumAboveTheMaximumIsRefusedWhenBothApply) {
    SettingsCheckInput input;
    input.minWordLength = 9;
    input.maxWordLength = 4;
    input.useMinWordLength = input.useMaxWordLength = true;
    EXPECT_EQ(Settings_Check(input), 2420);
    input.useMaxWordLength = false;
    EXPECT_EQ(Settings_Check(input), 0);
    input.useMaxWordLength = true;
    input.maxWordLength = 9;
    EXPECT_EQ(Settings_Check(input), 0);
}

} // namespace
