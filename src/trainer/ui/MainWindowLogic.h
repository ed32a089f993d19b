#pragma once

#include "shared/settings/AppSettings.h"
#include "shared/settings/UserSettings.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

struct Trainer;

// Rules of the main window that need no window: the clock, the status line, the values of
// the settings page and the start and end of a session.

// The clock text: the locale's full weekday name, ", ", the date, a blank and the time.
// Time format 0 (German; also -1, nothing chosen yet, and unknown ids): "DD.MM.YY HH:MM";
// 1 (British): day/month/year without padding and the 12-hour time "hh:mm" with the
// locale's morning or afternoon marker; 2 (American): month/day/year, same time.
// On the 12-hour clock midnight and noon are 12.
QString clockText(const QDateTime &now, int timeFormatId, const QLocale &locale);

// The locale the clock speaks: that of the interface language (the loaded pack is German or
// not), so that the weekday reads like the rest of the window. The system's locale is kept
// when it has that language already; otherwise the language's own default locale.
QLocale clockLocale(const QString &langPack, const QLocale &system);

// What the status line shows for a status text: nothing for an empty text, otherwise
// "> " followed by the text.
QString Status_Format(const QString &statusText);

// The entries of the study font enlargement list: "0" to "14" in steps of 2.
QStringList BiggerFont_Entries();

// The index of the first entry that equals text, both without surrounding blanks; 0 (the
// first entry) when none does.
int cmbBiggerFont_GetIndexOfEntry(const QStringList &entries, const QString &text);

// The enlargement an entry of the list stands for (0 for an index out of range).
qint16 BiggerFont_FromIndex(int index);

// The spreadsheet program line of the settings page: text 260 when ExcelPath names an
// existing file; otherwise ExcelPath is cleared and the line is text 259. Returns the
// text number.
int Settings_ExcelPathTextNo(AppSettings &app);

// The settings page's check boxes in the order they are shown.
enum SettingsCheck : int {
    CheckHelpTexts,        // HelpTextsActive
    CheckButtonHelp,       // ButtonHelpActive
    CheckStartDialogue,    // ShowStartDialogue
    CheckVocHints,         // ShowVocHints
    CheckTour,             // ShowTour
    CheckWindowSize,       // WindowSizeControl
    CheckShowTime,         // ShowTime
    SettingsCheckCount
};

bool Settings_CheckValue(const UserSettings &user, SettingsCheck check);
void Settings_SetCheckValue(UserSettings &user, SettingsCheck check, bool value);

// The "restore defaults" of the settings page: the four fonts become the default font and
// the study font enlargement 4.
void Settings_Font_SetStandard(UserSettings &user, const FontSetting &defaultFont);

// True when any of the four fonts differs from the default font in name (letter case
// counts), size, bold or italic.
bool Settings_Font_UserHasChanged(const UserSettings &user, const FontSetting &defaultFont);

// Right after a successful login: no page shown, the editor's main list active, the unit
// manager without its properties area, the user's learning records loaded.
void Session_BeginAfterLogin(Trainer &trainer);

// The tasks handed over by the Assistant and offered to the learner are forgotten.
void Params_Clear(AppSettings &app);

// The end of a session (log-out): nobody is logged in, no page is shown, the editor holds
// no unit, the learning records are forgotten and the hand-over values are cleared.
void Session_End(Trainer &trainer);

// The main window's caption: the program title, and during a session " - " and the user name.
QString MainWindow_Caption(Trainer &trainer);
