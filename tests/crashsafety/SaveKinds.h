#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The four kinds of data file the crash test saves, each through the project's own save
// code: a unit (the unit store), learning records (the records store), a reminder file and
// an Assistant word list. Each kind has two contents, large enough that a save takes a
// few milliseconds, so that a kill at a random moment lands anywhere in a save. A fifth
// kind saves the reminder file where there is none yet (it is removed before each save),
// as the first reminders of a learner are: a kill may then leave no file, but never an
// empty or half-written one.

enum class SaveKind { Unit, Records, Reminders, WordList, NewReminders };

// True for the kind whose file is absent before each save.
inline bool SaveKind_CreatesTheFile(SaveKind kind) { return kind == SaveKind::NewReminders; }

QStringList SaveKind_Names();
bool SaveKind_FromName(const QString &name, SaveKind &kind);

// The name of the file a kind is saved to inside its folder.
QString SaveKind_FileName(SaveKind kind);

// Saves content 0 or 1 of the kind into the folder; false when the save failed.
class KindSaver {
public:
    KindSaver(SaveKind kind, const QString &folder);
    ~KindSaver();
    KindSaver(const KindSaver &) = delete;
    KindSaver &operator=(const KindSaver &) = delete;

    bool save(int content);
    QString filePath() const;

private:
    struct Data;
    Data *d;
};
