#pragma once

#include <QString>

// The lock that tells a second start of a program that one is running.
//
// The lock is the file <folder>/<name>.lock (mode 0600), by default beside the settings
// file, so that every instance that shares the same settings and data finds the same lock,
// whatever its runtime folder. It is held with flock(2) on the open file: the kernel
// releases it when the holder ends, however it ends, so a lock counts as held exactly while
// the process that took it lives, and what the file holds (nothing, garbage, the number of
// some other process) never matters. A lock file deleted or replaced while a program holds
// it does not let a second one in either: the holder keeps the old file open, and that is
// looked for among the open files of the user's processes.
class SingleInstance {
public:
    // name: the lock's name, one per program (SingleInstance_TrainerName); folder: where the
    // lock lives, empty for the folder of the settings file.
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other holder of this lock lives; the lock is then held until this object
    // is destroyed.
    bool acquire();
    bool isHeld() const { return m_fd >= 0; }
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

// The trainer's lock. lexitor-tool takes it too before it rewrites units, so that it never
// converts while the trainer runs.
inline constexpr const char *SingleInstance_TrainerName = "lexitor-trainer";

// True when a living process holds the lock name in folder (empty: the folder of the
// settings file). Looks without taking the lock, so that a program starting at the same
// moment is never kept out: the kernel's list of locks (/proc/locks) is read for the lock
// file; where that list cannot be read, a shared lock is tried for an instant instead.
bool SingleInstance_IsHeld(const QString &name, const QString &folder = QString());

// The folder of the settings file (IniSettingsStore::DefaultPath()).
QString SingleInstance_DefaultFolder();
