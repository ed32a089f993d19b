#include "shared/settings/UserSettings.h"

#include "shared/errors/ErrorReport.h"
#include "shared/files/FileSystem.h"
#include "shared/settings/Passwords.h"
#include "shared/text/Numbers.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <limits>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kSystem = QStringLiteral("System");
const QString kVersionInfo = QStringLiteral("VersionInfo");
const QString kUsers = QStringLiteral("Users");

// Sentinel for "not a number": outside every range read here.
constexpr int kNotANumber = std::numeric_limits<int>::min();

qint16 readInt16(const SettingsStore &store, const QString &section, const QString &key,
                 qint16 fallback) {
    const int number = Number_ToInt(store.value(section, key), kNotANumber);
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return fallback;
    return static_cast<qint16>(number);
}

bool readFlag(const SettingsStore &store, const QString &key, bool fallback) {
    const int number = Number_ToInt(store.value(kUsers, key), kNotANumber);
    return number == kNotANumber ? fallback : number != 0;
}

QString flagText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

QString fontField(int slot, const char *part) {
    return QStringLiteral("Fonts") + QString::number(slot) + u'.' + QLatin1String(part);
}

QString recentField(int index) {
    return QStringLiteral("RecentFiles(") + QString::number(index) + u')';
}

UserSettings readUser(const SettingsStore &store, int slot, const AppSettings &app) {
    const auto key = [slot](const QString &field) { return Settings_UserKey(slot, field); };
    const auto text = [&](const QString &field) { return store.value(kUsers, key(field)); };
    const auto flag = [&](const QString &field, bool fallback) {
        return readFlag(store, key(field), fallback);
    };
    UserSettings user;
    user.Name = text(QStringLiteral("Name"));
    user.Password = text(QStringLiteral("Password"));
    user.SavePassword = flag(QStringLiteral("SavePassword"), false);
    user.HelpTextsActive = flag(QStringLiteral("HelpTextsActive"), true);
    user.ButtonHelpActive = flag(QStringLiteral("ButtonHelpActive"), true);
    user.WindowSizeControl = flag(QStringLiteral("WindowSizeControl"), false);
    user.ShowTime = flag(QStringLiteral("ShowTime"), true);
    user.ShowStartDialogue = flag(QStringLiteral("ShowStartDialogue"), true);
    user.ShowVocHints = flag(QStringLiteral("ShowVocHints"), false);
    user.ShowTour = flag(QStringLiteral("ShowTour"), true);
    user.BiggerFont = readInt16(store, kUsers, key(QStringLiteral("BiggerFont")), 4);
    user.LastOptionFileLearning = text(QStringLiteral("LastOptionFileLearning"));
    user.LastOptionFileTest = text(QStringLiteral("LastOptionFileTest"));
    for (int k = 0; k < 4; ++k) {
        FontSetting &font = user.Fonts[k];
        font.Name = store.value(kUsers, key(fontField(k, "Name")), app.DefaultFont.Name);
        font.Bold = flag(fontField(k, "Bold"), app.DefaultFont.Bold);
        font.Italic = flag(fontField(k, "Italic"), app.DefaultFont.Italic);
        font.Size = readInt16(store, kUsers, key(fontField(k, "Size")), app.DefaultFont.Size);
        if (!Font_IsInstalled(font.Name, app.InstalledFonts))
            font.Name = QStringLiteral("Arial");
    }
    for (int k = 0; k < 10; ++k)
        user.RecentFiles[k] = text(recentField(k));
    return user;
}

// The fields stored for one slot ("Name", "Assist_WinPosX", ...) with their values.
QMap<QString, QString> slotFields(const SettingsStore &store, const QStringList &keys, int slot) {
    const QString prefix = Settings_UserKey(slot, QString());
    QMap<QString, QString> fields;
    for (const QString &key : keys)
        if (key.startsWith(prefix))
            fields.insert(key.mid(prefix.size()), store.value(kUsers, key));
    return fields;
}

} // namespace

int User_Find(const QList<UserSettings> &users, const QString &name) {
    for (int i = 1; i < users.size(); ++i)
        if (users[i].Name == name)
            return i;
    return 0;
}

QString Settings_UserKey(int slot, const QString &field) {
    return QStringLiteral("User#") + QString::number(slot) + u'.' + field;
}

void Settings_LoadLanguage(const SettingsStore &store, AppSettings &app) {
    app.LangPack = store.value(kSettings, QStringLiteral("LangPack"), QStringLiteral("none.lng"));
    const qint16 format = readInt16(store, kSettings, QStringLiteral("TimeFormatID"), -1);
    // Only the three formats exist; anything else counts as not chosen yet.
    app.TimeFormatID = format >= -1 && format <= 2 ? format : qint16(-1);
}

bool Settings_Load(const SettingsStore &store, AppSettings &app, QList<UserSettings> &users) {
    if (app.ProgramVersion.isEmpty())
        app.ProgramVersion = ProgramVersion_Current();
    app.ProgramTitle = QStringLiteral("Lexitor ") + app.ProgramVersion;
    if (app.ProgramDir.isEmpty())
        app.ProgramDir = ProgramDir_Locate();

    app.LastUser = readInt16(store, kSettings, QStringLiteral("LastUser"), 0);
    app.ExcelPath = store.value(kSystem, QStringLiteral("appExcel.Path"));
    app.DefaultFont = FontSetting{};

    const int count = std::max<int>(0, readInt16(store, kUsers, QStringLiteral("Count"), 0));
    users.clear();
    users.reserve(count + 1);
    users.append(UserSettings{}); // slot 0 holds no user
    for (int i = 1; i <= count; ++i)
        users.append(readUser(store, i, app));

    return Settings_CheckUserDirs(app);
}

bool Settings_Save(SettingsStore &store, const AppSettings &app, QList<UserSettings> &users) {
    bool ok = true;
    const auto write = [&](const QString &section, const QString &key, const QString &value) {
        if (!store.setValue(section, key, value))
            ok = false;
    };
    write(kSettings, QStringLiteral("LastUser"), QString::number(app.LastUser));
    write(kVersionInfo, QStringLiteral("FileData"), app.UnitFileVersion);
    write(kSettings, QStringLiteral("LangPack"), app.LangPack);
    write(kSettings, QStringLiteral("TimeFormatID"), QString::number(app.TimeFormatID));
    write(kSystem, QStringLiteral("appExcel.Path"), app.ExcelPath);

    const int count = std::max<int>(0, int(users.size()) - 1);
    write(kUsers, QStringLiteral("Count"), QString::number(count));
    for (int i = 1; i <= count; ++i) {
        UserSettings &user = users[i];
        const auto field = [&](const QString &name, const QString &value) {
            write(kUsers, Settings_UserKey(i, name), value);
        };
        field(QStringLiteral("Name"), user.Name);
        if (!user.Password.isEmpty() && !Password_IsHash(user.Password)) {
            const QString hash = Password_Hash(user.Password);
            if (!hash.isEmpty())
                user.Password = hash;
        }
        if (user.Password.isEmpty() || Password_IsHash(user.Password))
            field(QStringLiteral("Password"), user.Password);
        else
            ok = false; // could not be hashed: the plain text is never written
        field(QStringLiteral("SavePassword"), flagText(user.SavePassword));
        field(QStringLiteral("HelpTextsActive"), flagText(user.HelpTextsActive));
        field(QStringLiteral("ButtonHelpActive"), flagText(user.ButtonHelpActive));
        field(QStringLiteral("WindowSizeControl"), flagText(user.WindowSizeControl));
        field(QStringLiteral("ShowTime"), flagText(user.ShowTime));
        field(QStringLiteral("ShowStartDialogue"), flagText(user.ShowStartDialogue));
        field(QStringLiteral("ShowVocHints"), flagText(user.ShowVocHints));
        field(QStringLiteral("ShowTour"), flagText(user.ShowTour));
        field(QStringLiteral("BiggerFont"), QString::number(user.BiggerFont));
        field(QStringLiteral("LastOptionFileLearning"), user.LastOptionFileLearning);
        field(QStringLiteral("LastOptionFileTest"), user.LastOptionFileTest);
        for (int k = 0; k < 4; ++k) {
            const FontSetting &font = user.Fonts[k];
            field(fontField(k, "Bold"), flagText(font.Bold));
            field(fontField(k, "Italic"), flagText(font.Italic));
            field(fontField(k, "Name"), font.Name);
            field(fontField(k, "Size"), QString::number(font.Size));
        }
        for (int k = 0; k < 10; ++k)
            field(recentField(k), user.RecentFiles[k]);
    }
    if (!store.sync())
        ok = false;
    return ok;
}

bool DataFolders_Ensure(const QString &userBaseDir, const QString &errorDirFailure) {
    AppSettings folders;
    AppSettings_SetUserBaseDir(folders, userBaseDir);
    const QString procedure = QStringLiteral("Module1_Settings_CheckUserDirs");
    // A file of that name is no data root: it must be a folder.
    if (!QFileInfo(folders.DataRoot).isDir() && !System_CreateDir(folders.UserBaseDir, QStringLiteral("Lexitor"))) {
        Error_Report(QStringLiteral("Cannot create user directory."), procedure, QString(), true);
        return false;
    }
    if (!QFileInfo(folders.ErrorDir).isDir() && !System_CreateDir(folders.DataRoot, DataRoot_ErrorDirName()))
        Error_Report(errorDirFailure, procedure, QString(), false);
    return true;
}

bool Settings_CheckUserDirs(AppSettings &app) {
    AppSettings_SetUserBaseDir(app, app.UserBaseDir);
    return DataFolders_Ensure(app.UserBaseDir, QStringLiteral("Cannot create error-files sub-directory."));
}

bool Settings_RemoveUserSlot(SettingsStore &store, QList<UserSettings> &users, int slot) {
    const int count = int(users.size()) - 1;
    if (slot < 1 || slot > count)
        return false;

    const QStringList keys = store.keys(kUsers);
    bool moved = true;
    for (int k = slot; k < count; ++k) {
        const QMap<QString, QString> target = slotFields(store, keys, k);
        const QMap<QString, QString> source = slotFields(store, keys, k + 1);
        for (auto it = target.constBegin(); it != target.constEnd(); ++it)
            if (!source.contains(it.key()) && !store.remove(kUsers, Settings_UserKey(k, it.key())))
                moved = false;
        for (auto it = source.constBegin(); it != source.constEnd(); ++it) {
            const auto old = target.constFind(it.key());
            if ((old == target.constEnd() || *old != *it) &&
                !store.setValue(kUsers, Settings_UserKey(k, it.key()), *it))
                moved = false;
        }
    }
    bool ok = moved;
    if (moved) {
        const QMap<QString, QString> last = slotFields(store, keys, count);
        for (auto it = last.constBegin(); it != last.constEnd(); ++it)
            if (!store.remove(kUsers, Settings_UserKey(count, it.key())))
                ok = false;
    }
    if (!store.setValue(kUsers, QStringLiteral("Count"), QString::number(count - 1)))
        ok = false;
    users.removeAt(slot);
    if (!store.sync())
        ok = false;
    return ok;
}
