// The settings the programs read from the INI file: any file content reads without harm,
// and what was read writes back and reads again as the same settings.

#include "FuzzSupport.h"

#include "shared/settings/IniSettingsStore.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/Passwords.h"
#include "shared/settings/UserSettings.h"
#include "shared/text/Numbers.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace {

// QSettings reads only files, and keeps what it read of a file until the file's size or
// time changes: each input goes into the same file, with a time of its own.
QString writeInput(const QByteArray &bytes) {
    static QTemporaryDir dir;
    static qint64 count = 0;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(++count), QFileDevice::FileModificationTime));
    return path;
}

AppSettings freshApp(const QString &folder) {
    AppSettings app;
    app.ProgramVersion = QStringLiteral("2.05");
    app.ProgramDir = folder + u'/';
    app.UserBaseDir = folder + u'/';
    app.InstalledFonts = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir base;
    const QString path = writeInput(Fuzz_Bytes(data, size));
    IniSettingsStore store(path);
    // Reading takes about 40 keys per user the file counts; a file naming many users
    // is slow to read, not wrong, and would only slow the search down.
    if (Number_ToInt(store.value(QStringLiteral("Users"), QStringLiteral("Count")), 0) > 30)
        return 0;
    AppSettings app = freshApp(base.path());
    Settings_LoadLanguage(store, app);
    QList<UserSettings> users;
    FUZZ_CHECK(Settings_Load(store, app, users));

    // Saving hashes a password still held in plain text, which takes long on purpose:
    // such passwords are left out of the round trip.
    for (UserSettings &user : users)
        if (!Password_IsHash(user.Password))
            user.Password.clear();
    MemorySettingsStore saved;
    FUZZ_CHECK(Settings_Save(saved, app, users));
    AppSettings again = freshApp(base.path());
    Settings_LoadLanguage(saved, again);
    QList<UserSettings> usersAgain;
    FUZZ_CHECK(Settings_Load(saved, again, usersAgain));
    FUZZ_CHECK(usersAgain == users);
    FUZZ_CHECK(again.LastUser == app.LastUser && again.LangPack == app.LangPack &&
               again.TimeFormatID == app.TimeFormatID && again.ExcelPath == app.ExcelPath);
    return 0;
}
