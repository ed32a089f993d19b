#include "assistant/reminders/widgets/AlarmSound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

AlarmSound::AlarmSound(QObject *parent) : QObject(parent) {}

void AlarmSound::play(const QString &waveFile) {
    if (waveFile.isEmpty() || !QFileInfo(waveFile).isFile())
        return;
    m_source = waveFile;
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(waveFile));
    m_effect->setLoopCount(1);
    m_effect->play(); // plays once loaded; an error only leaves it silent
}
