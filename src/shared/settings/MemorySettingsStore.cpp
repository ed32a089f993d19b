#include "shared/settings/MemorySettingsStore.h"

QString MemorySettingsStore::value(const QString &section, const QString &key,
                                   const QString &defaultValue) const {
    const auto s = m_sections.constFind(section);
    if (s == m_sections.constEnd())
        return defaultValue;
    const auto k = s->constFind(key);
    return k == s->constEnd() ? defaultValue : *k;
}

bool MemorySettingsStore::setValue(const QString &section, const QString &key, const QString &value) {
    if (key.isEmpty() || m_failing.contains(id(section, key)))
        return false;
    m_sections[section].insert(key, value);
    m_operations.append({Operation::Write, section, key, value});
    return true;
}

bool MemorySettingsStore::remove(const QString &section, const QString &key) {
    if (key.isEmpty() || m_failing.contains(id(section, key)))
        return false;
    auto s = m_sections.find(section);
    if (s != m_sections.end()) {
        s->remove(key);
        if (s->isEmpty())
            m_sections.erase(s);
    }
    m_operations.append({Operation::Removal, section, key, QString()});
    return true;
}

QStringList MemorySettingsStore::keys(const QString &section) const {
    return m_sections.value(section).keys();
}

bool MemorySettingsStore::sync() {
    ++m_syncCount;
    return !m_syncFails;
}

bool MemorySettingsStore::contains(const QString &section, const QString &key) const {
    const auto s = m_sections.constFind(section);
    return s != m_sections.constEnd() && s->contains(key);
}

void MemorySettingsStore::failWritesOf(const QString &section, const QString &key) {
    m_failing.insert(id(section, key));
}

QStringList MemorySettingsStore::writtenKeys() const {
    QStringList result;
    for (const Operation &op : m_operations)
        if (op.kind == Operation::Write)
            result.append(op.section + u'/' + op.key);
    return result;
}
