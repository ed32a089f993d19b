#pragma once

#include "shared/settings/SettingsStore.h"

#include <QSettings>

#include <memory>

// The settings store on disk: one INI file for both programs, at the path named by the
// environment variable LEXITOR_SETTINGS_FILE, else
// $XDG_CONFIG_HOME/Lexitor/Lexitor 2.0.ini. A section is an INI group, a key an INI key.
//
// The file is read and written through QSettings. What QSettings does with this
// project's keys (checked by the tests on a real file):
// - characters other than letters, digits, "_", "-" and "." are written percent-escaped
//   ("User#1.RecentFiles(0)" is the INI key "User%231.RecentFiles%280%29", a trailing
//   blank is "%20"), and read back exactly; keys are case-sensitive;
// - values are always written as text; a value that a person edited by hand into a
//   comma-separated list ("a,b") is read back as one text, its parts joined by ", ";
// - an existing empty value ("key=") is "", an absent key gives the default;
// - when sync() writes, only the keys this process changed are merged into the file as
//   it is on disk, so the trainer and the Assistant may write their own keys side by side.
// A key or section holding "/" or "\" (QSettings' group separators) is refused.
//
// The file holds password hashes: it is created with mode 0600 before the first write,
// and sync() restores that mode if the file was replaced with another one.
class IniSettingsStore : public SettingsStore {
public:
    // The store at DefaultPath().
    IniSettingsStore();
    explicit IniSettingsStore(const QString &filePath);
    ~IniSettingsStore() override;

    // LEXITOR_SETTINGS_FILE when set and not empty, else
    // <generic config folder>/Lexitor/Lexitor 2.0.ini.
    static QString DefaultPath();

    QString filePath() const { return m_path; }

    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const override;
    bool setValue(const QString &section, const QString &key, const QString &value) override;
    bool remove(const QString &section, const QString &key) override;
    QStringList keys(const QString &section) const override;
    bool sync() override;

private:
    bool prepareFile();

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
    bool m_prepared = false;
};
