#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

// The learner's alarm sound, played once when a reminder is announced. A missing or
// unplayable file, or a computer without a sound device, stays silent: nothing is shown.
class AlarmSound : public QObject {
    Q_OBJECT
public:
    explicit AlarmSound(QObject *parent = nullptr);

    // Plays the wave file once, without waiting; an empty path plays nothing.
    void play(const QString &waveFile);
    // The file last asked for (empty when nothing was played).
    QString source() const { return m_source; }

private:
    QSoundEffect *m_effect = nullptr;
    QString m_source;
};
