#include "trainer/ui/MainWindowLogic.h"

#include "shared/files/FileSystem.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/text/Blanks.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"

#include <algorithm>

namespace {

QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

constexpr int BiggerFontStep = 2;
constexpr int BiggerFontMax = 14;

} // namespace

QString clockText(const QDateTime &now, int timeFormatId, const QLocale &locale) {
    const QDate date = now.date();
    const QTime time = now.time();
    QString text = locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ");
    if (timeFormatId == 1 || timeFormatId == 2) {
        const QString day = QString::number(date.day());
        const QString month = QString::number(date.month());
        const QString year = QString::number(date.year());
        text += timeFormatId == 1 ? day + u'/' + month + u'/' + year
                                  : month + u'/' + day + u'/' + year;
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        const QString marker = time.hour() < 12 ? locale.amText() : locale.pmText();
        text += u' ' + twoDigits(hour12) + u':' + twoDigits(time.minute());
        if (!marker.isEmpty())
            text += u' ' + marker;
    } else {
        text += twoDigits(date.day()) + u'.' + twoDigits(date.month()) + u'.'
                + twoDigits(date.year() % 100);
        text += u' ' + twoDigits(time.hour()) + u':' + twoDigits(time.minute());
    }
    return text;
}

QLocale clockLocale(const QString &langPack, const QLocale &system) {
    const QLocale::Language interface = Language_IsGerman(langPack) ? QLocale::German : QLocale::English;
    return system.language() == interface ? system : QLocale(interface);
}

QString Status_Format(const QString &statusText) {
    if (statusText.isEmpty())
        return QString();
    return QStringLiteral("> ") + statusText;
}

QStringList BiggerFont_Entries() {
    QStringList entries;
    for (int points = 0; points <= BiggerFontMax; points += BiggerFontStep)
        entries.append(QString::number(points));
    return entries;
}

int cmbBiggerFont_GetIndexOfEntry(const QStringList &entries, const QString &text) {
    const QString wanted = Text_TrimBlanks(text);
    for (int i = 0; i < entries.size(); ++i)
        if (Text_TrimBlanks(entries[i]) == wanted)
            return i;
    return 0;
}

qint16 BiggerFont_FromIndex(int index) {
    if (index < 0 || index > BiggerFontMax / BiggerFontStep)
        return 0;
    return qint16(index * BiggerFontStep);
}

int Settings_ExcelPathTextNo(AppSettings &app) {
    if (File_Exists(app.ExcelPath))
        return TextNo(260);
    app.ExcelPath.clear();
    return TextNo(259);
}

bool Settings_CheckValue(const UserSettings &user, SettingsCheck check) {
    switch (check) {
    case CheckHelpTexts:
        return user.HelpTextsActive;
    case CheckButtonHelp:
        return user.ButtonHelpActive;
    case CheckStartDialogue:
        return user.ShowStartDialogue;
    case CheckVocHints:
        return user.ShowVocHints;
    case CheckTour:
        return user.ShowTour;
    case CheckWindowSize:
        return user.WindowSizeControl;
    case CheckShowTime:
        return user.ShowTime;
    case SettingsCheckCount:
        break;
    }
    return false;
}

void Settings_SetCheckValue(UserSettings &user, SettingsCheck check, bool value) {
    switch (check) {
    case CheckHelpTexts:
        user.HelpTextsActive = value;
        break;
    case CheckButtonHelp:
        user.ButtonHelpActive = value;
        break;
    case CheckStartDialogue:
        user.ShowStartDialogue = value;
        break;
    case CheckVocHints:
        user.ShowVocHints = value;
        break;
    case CheckTour:
        user.ShowTour = value;
        break;
    case CheckWindowSize:
        user.WindowSizeControl = value;
        break;
    case CheckShowTime:
        user.ShowTime = value;
        break;
    case SettingsCheckCount:
        break;
    }
}

void Settings_Font_SetStandard(UserSettings &user, const FontSetting &defaultFont) {
    user.Fonts.fill(defaultFont);
    user.BiggerFont = 4;
}

bool Settings_Font_UserHasChanged(const UserSettings &user, const FontSetting &defaultFont) {
    return std::any_of(user.Fonts.cbegin(), user.Fonts.cend(),
                       [&](const FontSetting &font) { return font != defaultFont; });
}

void Session_BeginAfterLogin(Trainer &trainer) {
    trainer.session.CurrentPage = PageNone;
    trainer.session.Editor.ActiveList = 0;
    // Every learner's unit manager first opens without its properties area.
    trainer.session.FileDialogDetails = false;
    if (trainer.isLoggedIn())
        trainer.session.Records.load(Users_OptionsDir(trainer.app, trainer.currentUser().Name),
                                     trainer.app.DataRoot);
}

void Params_Clear(AppSettings &app) {
    app.LearningTasks.clear();
    app.TestTasks.clear();
}

void Session_End(Trainer &trainer) {
    SessionState &session = trainer.session;
    session.CurrentUser = 0;
    session.CurrentPage = PageNone;
    session.Editor = EditorState();
    session.UnitLoadMode = LoadModeImport;
    session.Records.reset();
    Params_Clear(trainer.app);
    trainer.handOver = HandOverIntake{};
}

QString MainWindow_Caption(Trainer &trainer) {
    if (!trainer.isLoggedIn())
        return trainer.app.ProgramTitle;
    return trainer.app.ProgramTitle + QStringLiteral(" - ") + trainer.currentUser().Name;
}
