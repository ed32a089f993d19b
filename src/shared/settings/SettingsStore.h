#pragma once

#include <QString>
#include <QStringList>

// The store of program and user settings that both programs share: sections, keys and
// text values. Keys are exact and case-sensitive; they may hold "#", ".", "(", ")" and end
// in a blank ("User#1.Assist_AutoInsertSetWordCount "). Numbers are stored as decimal
// text, check-box values as "0" or "1".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text; defaultValue only when the key is absent (a key that exists with an
    // empty value gives "").
    virtual QString value(const QString &section, const QString &key,
                          const QString &defaultValue = QString()) const = 0;

    // Stores one value. False when this write failed; the other keys are not affected.
    virtual bool setValue(const QString &section, const QString &key, const QString &value) = 0;

    // Deletes one key. True when the key is gone afterwards (also when it never existed).
    virtual bool remove(const QString &section, const QString &key) = 0;

    // The keys of one section (any order).
    virtual QStringList keys(const QString &section) const = 0;

    // Writes pending changes to permanent storage. False when they could not be written.
    virtual bool sync() = 0;
};
