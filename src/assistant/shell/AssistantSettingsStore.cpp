#include "assistant/shell/AssistantSettingsStore.h"

#include "assistant/shell/Assistant.h"
#include "shared/files/Paths.h"
#include "shared/settings/AppSettings.h"
#include "shared/settings/UserSettings.h"
#include "shared/text/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kUsers = QStringLiteral("Users");

// Sentinel for "not a number": outside every value stored here.
constexpr int kNotANumber = std::numeric_limits<int>::min();

// A number of the store: the default when the key is missing, 0 when it holds no number.
int readNumber(const SettingsStore &store, const QString &section, const QString &key, int fallback) {
    const QString absent = QStringLiteral("\x01");
    const QString text = store.value(section, key, absent);
    if (text == absent)
        return fallback;
    const int number = Number_ToInt(text, kNotANumber);
    return number == kNotANumber ? 0 : number;
}

// "True" or "False"; a missing key gives the default, any other text false.
bool readTrueFalse(const SettingsStore &store, const QString &key, bool fallback) {
    const QString absent = QStringLiteral("\x01");
    const QString text = store.value(kUsers, key, absent);
    if (text == absent)
        return fallback;
    return text.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

QString trueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString fontField(const QString &prefix, int k, const char *part) {
    return prefix + QString::number(k) + u'.' + QLatin1String(part);
}

// One integer key of the record, with its field.
struct NumberKey {
    const char *field;
    int AssistantUserSettings::*member;
    int fallback;
};

// The integer keys, in the order of the table; two of them end with a blank.
const std::array<NumberKey, 19> &numberKeys() {
    static const std::array<NumberKey, 19> keys{{
        {"Assist_MinimizeWindowAtStart", &AssistantUserSettings::MinimizeAtStart, 1},
        {"Assist_AutoInsertType", &AssistantUserSettings::AutoInsertType, 1},
        {"Assist_AutoInsertSetWordLength", &AssistantUserSettings::UseMaxWordLength, 1},
        {"Assist_AutoInsertMaxWordLength", &AssistantUserSettings::MaxWordLength, 15},
        {"Assist_AutoInsertSetMinWordLength", &AssistantUserSettings::UseMinWordLength, 1},
        {"Assist_AutoInsertMinWordLength", &AssistantUserSettings::MinWordLength, 3},
        {"Assist_AutoInsertSetWordCount ", &AssistantUserSettings::UseMaxWordCount, 1},
        {"Assist_AutoInsertMaxWordCount ", &AssistantUserSettings::MaxWordCount, 10},
        {"Assist_AutoInsertIgnoreNewLines", &AssistantUserSettings::IgnoreNewLines, 1},
        {"Assist_AutoInsertIgnoreFigures", &AssistantUserSettings::IgnoreFigures, 1},
        {"Assist_AutoInsertIgnoreURLs", &AssistantUserSettings::IgnoreURLs, 1},
        {"Assist_AutoAutoInsert", &AssistantUserSettings::AutoInsertAtStart, 1},
        {"Assist_ManualAutoInsert", &AssistantUserSettings::AutoInsertLastState, 1},
        {"Assist_WinPosX", &AssistantUserSettings::WindowLeft, -1},
        {"Assist_WinPosY", &AssistantUserSettings::WindowTop, -1},
        {"Assist_AutoLoadLastFile", &AssistantUserSettings::AutoLoadLastFile, 1},
        {"Assist_AutoSaveFile", &AssistantUserSettings::AutoSaveFile, 1},
        {"Assist_WarningMoreThan50Entries", &AssistantUserSettings::WarnAbove50, 1},
        {"Assist_LVAppsSortKey", &AssistantUserSettings::ReminderSortKey, 2},
    }};
    return keys;
}

const QString kUseTrainerFonts = QStringLiteral("Assist_UseLXFonts");
const QString kSorted = QStringLiteral("Assist_LVAppsSorted");
const QString kLastFilePath = QStringLiteral("Assist_LastFilePath");
const QString kAlarmSoundFile = QStringLiteral("Assist_AlarmSoundFile");
const QString kLastWordListFile = QStringLiteral("Assist_LastLXAFile");
const QString kFonts = QStringLiteral("Assist_Fonts");

QString columnField(int k) { return QStringLiteral("Assist_LVAppsColWidth") + QString::number(k); }

template <typename F> void forEachNumberKey(F &&f) {
    for (const NumberKey &entry : numberKeys())
        f(entry);
}

bool isInsideOrSame(const QString &path, const QString &dir) {
    return QDir::cleanPath(path) == QDir::cleanPath(dir) || Path_IsInside(path, dir);
}

// A stored path of the learner: kept when absolute and inside the learner's folder.
QString containedPath(const QString &stored, const QString &userDir, const QString &fallback) {
    if (stored.isEmpty() || !QDir::isAbsolutePath(stored) || !isInsideOrSame(stored, userDir))
        return fallback;
    return stored;
}

void readFont(const SettingsStore &store, int slot, const QString &prefix, int k,
              const FontSetting &fallback, const QSet<QString> &installed, FontSetting &font) {
    const auto key = [&](const char *part) { return Settings_UserKey(slot, fontField(prefix, k, part)); };
    font.Name = store.value(kUsers, key("Name"), fallback.Name);
    font.Bold = readNumber(store, kUsers, key("Bold"), fallback.Bold) != 0;
    font.Italic = readNumber(store, kUsers, key("Italic"), fallback.Italic) != 0;
    const int size = readNumber(store, kUsers, key("Size"), fallback.Size);
    font.Size = static_cast<qint16>(std::clamp(size, 0, int(std::numeric_limits<qint16>::max())));
    if (!Font_IsInstalled(font.Name, installed))
        font.Name = QStringLiteral("Arial");
}

} // namespace

void AssistantApp_SetUserBaseDir(AssistantAppSettings &app, const QString &userBaseDir) {
    AppSettings shared;
    AppSettings_SetUserBaseDir(shared, userBaseDir);
    app.UserBaseDir = shared.UserBaseDir;
    app.DataRoot = shared.DataRoot;
    app.ErrorDir = shared.ErrorDir;
    app.ParamsFile = shared.ParamsFile;
}

void Settings_LoadShared(const SettingsStore &store, AssistantAppSettings &app) {
    app.LangPackPath = store.value(kSettings, QStringLiteral("LangPack"), QStringLiteral("none.lng"));
    app.TimeFormatID = readNumber(store, kSettings, QStringLiteral("TimeFormatID"), 1);
    QString base = store.value(kSettings, QStringLiteral("UserBaseDir"));
    if (base.isEmpty())
        base = UserBaseDir_Default();
    AssistantApp_SetUserBaseDir(app, base);
}

QString AssistantUser_Dir(const AssistantAppSettings &app, const QString &name) {
    return app.DataRoot + u'/' + name + u'/';
}

QString AssistantUser_ReminderFile(const AssistantAppSettings &app, const QString &name) {
    return app.DataRoot + u'/' + name + DataRoot_ReminderFileSuffix();
}

AssistantUserSettings AssistantUser_Read(const SettingsStore &store, int slot,
                                         const AssistantAppSettings &app) {
    const auto key = [slot](const QString &field) { return Settings_UserKey(slot, field); };
    AssistantUserSettings user;
    user.Name = store.value(kUsers, key(QStringLiteral("Name")));
    user.Password = store.value(kUsers, key(QStringLiteral("Password")));
    user.SavePassword = readNumber(store, kUsers, key(QStringLiteral("SavePassword")), 0) != 0;
    for (int k = 0; k < 4; ++k)
        readFont(store, slot, QStringLiteral("Fonts"), k, FontSetting{}, app.InstalledFonts,
                 user.TrainerFonts[k]); // the trainer's default font, Arial 10
    user.UserDir = AssistantUser_Dir(app, user.Name);
    user.ReminderFile = AssistantUser_ReminderFile(app, user.Name);

    user.UseTrainerFonts = readTrueFalse(store, key(kUseTrainerFonts), true);
    forEachNumberKey([&](const NumberKey &entry) {
        user.*entry.member = readNumber(store, kUsers, key(QLatin1String(entry.field)), entry.fallback);
    });
    const std::array<int, 3> widths{2135, 1960, 0};
    for (int k = 0; k < 3; ++k)
        user.ReminderColumnWidths[k] = readNumber(store, kUsers, key(columnField(k)), widths[k]);
    user.ReminderListSorted = readTrueFalse(store, key(kSorted), true);
    for (int k = 0; k < 4; ++k)
        readFont(store, slot, kFonts, k, AssistantFont_Default(), app.InstalledFonts,
                 user.AssistantFonts[k]);

    user.LastFilePath = containedPath(store.value(kUsers, key(kLastFilePath)), user.UserDir, user.UserDir);
    user.AlarmSoundFile = containedPath(store.value(kUsers, key(kAlarmSoundFile)), user.UserDir, QString());
    // An old language text ("untitled") is no absolute path and reads as the untitled list.
    user.LastWordListFile = containedPath(store.value(kUsers, key(kLastWordListFile)), user.UserDir, QString());
    return user;
}

void Settings_Load(Assistant &assistant) {
    const SettingsStore &store = assistant.store;
    AssistantAppSettings &app = assistant.app;
    Settings_LoadShared(store, app);
    app.LastUser = readNumber(store, kSettings, QStringLiteral("LastUser"), 0);
    const int count = std::max(0, readNumber(store, kUsers, QStringLiteral("Count"), 0));
    assistant.users.clear();
    assistant.users.reserve(count + 1);
    assistant.users.append(AssistantUserSettings{}); // slot 0 holds no learner
    for (int i = 1; i <= count; ++i)
        assistant.users.append(AssistantUser_Read(store, i, app));
}

bool Settings_Save(Assistant &assistant) {
    SettingsStore &store = assistant.store;
    bool ok = true;
    const auto write = [&](const QString &section, const QString &key, const QString &value) {
        if (!store.setValue(section, key, value))
            ok = false;
    };

    // The slots as the store holds them now: the trainer may have removed or added
    // learners since the Assistant read them.
    QHash<QString, int> slotOfName;
    const int count = std::max(0, readNumber(store, kUsers, QStringLiteral("Count"), 0));
    for (int slot = count; slot >= 1; --slot) // the first slot of a name wins
        slotOfName.insert(store.value(kUsers, Settings_UserKey(slot, QStringLiteral("Name"))), slot);
    slotOfName.remove(QString());

    const int lastUser = assistant.isLoggedIn() ? assistant.state.UserNumber : assistant.app.LastUser;
    int lastSlot = 0;
    if (lastUser >= 1 && lastUser < assistant.users.size())
        lastSlot = slotOfName.value(assistant.users[lastUser].Name, 0);
    write(kSettings, QStringLiteral("LastUser"), QString::number(lastSlot));

    for (int i = 1; i < assistant.users.size(); ++i) {
        const AssistantUserSettings &user = assistant.users[i];
        const int slot = slotOfName.value(user.Name, 0);
        if (slot == 0 || user.Name.isEmpty())
            continue; // deleted in the trainer meanwhile
        const auto field = [&](const QString &name, const QString &value) {
            write(kUsers, Settings_UserKey(slot, name), value);
        };
        field(kUseTrainerFonts, trueFalse(user.UseTrainerFonts));
        forEachNumberKey([&](const NumberKey &entry) {
            field(QLatin1String(entry.field), QString::number(user.*entry.member));
        });
        for (int k = 0; k < 3; ++k)
            field(columnField(k), QString::number(user.ReminderColumnWidths[k]));
        field(kSorted, trueFalse(user.ReminderListSorted));
        field(kLastFilePath, user.LastFilePath);
        field(kAlarmSoundFile, user.AlarmSoundFile);
        field(kLastWordListFile, user.LastWordListFile);
        for (int k = 0; k < 4; ++k) {
            const FontSetting &font = user.AssistantFonts[k];
            field(fontField(kFonts, k, "Name"), font.Name);
            field(fontField(kFonts, k, "Bold"), QString::number(font.Bold ? 1 : 0));
            field(fontField(kFonts, k, "Italic"), QString::number(font.Italic ? 1 : 0));
            field(fontField(kFonts, k, "Size"), QString::number(font.Size));
        }
    }
    if (!store.sync())
        ok = false;
    return ok;
}

QStringList AssistantKeys_Fields() {
    QStringList fields{kUseTrainerFonts};
    forEachNumberKey([&](const NumberKey &entry) { fields << QLatin1String(entry.field); });
    for (int k = 0; k < 3; ++k)
        fields << columnField(k);
    fields << kSorted << kLastFilePath << kAlarmSoundFile << kLastWordListFile;
    for (int k = 0; k < 4; ++k)
        for (const char *part : {"Name", "Bold", "Italic", "Size"})
            fields << fontField(kFonts, k, part);
    return fields;
}
