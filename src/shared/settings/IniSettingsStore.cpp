#include "shared/settings/IniSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isValidName(const QString &name) {
    return !name.contains(u'/') && !name.contains(u'\\');
}

bool isValidKey(const QString &section, const QString &key) {
    return !section.isEmpty() && !key.isEmpty() && isValidName(section) && isValidName(key);
}

QString fullKey(const QString &section, const QString &key) { return section + u'/' + key; }

// Makes sure the file exists with mode 0600, creating its folder (0700) when needed. An
// existing file that others may read is narrowed to 0600.
bool ensurePrivateFile(const QString &path) {
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QFileInfo(dir).isDir()) {
        if (!QDir().mkpath(dir))
            return false;
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EEXIST)
        return false;
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if ((st.st_mode & 0777) != 0600)
        return ::chmod(native.constData(), 0600) == 0;
    return true;
}

} // namespace

IniSettingsStore::IniSettingsStore() : IniSettingsStore(DefaultPath()) {}

IniSettingsStore::IniSettingsStore(const QString &filePath)
    : m_path(filePath), m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

IniSettingsStore::~IniSettingsStore() {
    // QSettings writes pending changes when it is destroyed; the file must be private then too.
    sync();
}

QString IniSettingsStore::DefaultPath() {
    const QString fromEnvironment = qEnvironmentVariable("LEXITOR_SETTINGS_FILE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Lexitor/Lexitor 2.0.ini");
}

QString IniSettingsStore::value(const QString &section, const QString &key,
                                const QString &defaultValue) const {
    if (!isValidKey(section, key))
        return defaultValue;
    const QString name = fullKey(section, key);
    if (!m_settings->contains(name))
        return defaultValue;
    const QVariant stored = m_settings->value(name);
    // An unquoted value with commas, edited by hand, is parsed as a list.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QStringLiteral(", "));
    return stored.toString();
}

bool IniSettingsStore::setValue(const QString &section, const QString &key, const QString &value) {
    if (!isValidKey(section, key) || !prepareFile())
        return false;
    m_settings->setValue(fullKey(section, key), QVariant(value));
    return true;
}

bool IniSettingsStore::remove(const QString &section, const QString &key) {
    // An empty key would make QSettings remove the whole section.
    if (!isValidKey(section, key))
        return false;
    if (!m_settings->contains(fullKey(section, key)))
        return true;
    if (!prepareFile())
        return false;
    m_settings->remove(fullKey(section, key));
    return true;
}

QStringList IniSettingsStore::keys(const QString &section) const {
    if (section.isEmpty() || !isValidName(section))
        return {};
    m_settings->beginGroup(section);
    const QStringList result = m_settings->childKeys();
    m_settings->endGroup();
    return result;
}

bool IniSettingsStore::sync() {
    m_settings->sync();
    bool ok = m_settings->status() == QSettings::NoError;
    if (m_prepared) {
        // QSettings replaces the file through a temporary file; keep it private.
        const QByteArray native = QFile::encodeName(m_path);
        struct stat st {};
        if (::stat(native.constData(), &st) == 0 && (st.st_mode & 0777) != 0600)
            ok = ::chmod(native.constData(), 0600) == 0 && ok;
    }
    return ok;
}

bool IniSettingsStore::prepareFile() {
    if (!m_prepared)
        m_prepared = ensurePrivateFile(m_path);
    return m_prepared;
}
