#pragma once

#include "shared/settings/SettingsStore.h"

#include <QList>
#include <QMap>
#include <QSet>

// A settings store held in memory, for the tests of every module that reads or writes
// settings. It records every write and removal in order and can be told that the writes
// of given keys fail (the value then stays as it was).
class MemorySettingsStore : public SettingsStore {
public:
    struct Operation {
        enum Kind { Write, Removal };
        Kind kind = Write;
        QString section;
        QString key;
        QString value; // empty for a removal
    };

    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const override;
    bool setValue(const QString &section, const QString &key, const QString &value) override;
    bool remove(const QString &section, const QString &key) override;
    QStringList keys(const QString &section) const override;
    bool sync() override;

    bool contains(const QString &section, const QString &key) const;

    // Every later write or removal of this key fails.
    void failWritesOf(const QString &section, const QString &key);
    // Every later sync fails (true) or succeeds again (false).
    void setSyncFails(bool fails) { m_syncFails = fails; }

    // Successful writes and removals, oldest first; failed ones are not listed.
    const QList<Operation> &operations() const { return m_operations; }
    // The successful writes as "section/key", oldest first.
    QStringList writtenKeys() const;
    void clearOperations() { m_operations.clear(); }
    int syncCount() const { return m_syncCount; }

private:
    static QString id(const QString &section, const QString &key) { return section + u'\n' + key; }

    QMap<QString, QMap<QString, QString>> m_sections;
    QSet<QString> m_failing;
    QList<Operation> m_operations;
    bool m_syncFails = false;
    int m_syncCount = 0;
};
