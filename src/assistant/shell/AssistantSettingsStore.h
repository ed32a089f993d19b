#pragma once

#include "assistant/shell/AssistantSettings.h"
#include "shared/settings/SettingsStore.h"

#include <QList>
#include <QString>

struct Assistant;

// Reading and writing the Assistant's settings. It reads the settings it shares with the
// trainer and writes only Settings/LastUser and its own "Assist_" keys.

// Reads Settings/LangPack (default "none.lng"), Settings/TimeFormatID (default 1) and
// Settings/UserBaseDir (default: the documents folder), and sets the folders derived from
// the base folder (DataRoot, ErrorDir, ParamsFile). Nothing is created.
void Settings_LoadShared(const SettingsStore &store, AssistantAppSettings &app);

// Sets UserBaseDir ("/" appended when missing), DataRoot, ErrorDir and ParamsFile.
void AssistantApp_SetUserBaseDir(AssistantAppSettings &app, const QString &userBaseDir);

// The learner in slot of the store: the trainer's fields, the learner's folders and every
// "Assist_" key with its default. A key that is missing gives the default, a stored value
// that is no number leaves the field at 0, a font that is not installed becomes "Arial".
// The stored paths (last folder, last word list, alarm sound) are kept only when they lie
// inside the learner's folder, else they are the defaults.
AssistantUserSettings AssistantUser_Read(const SettingsStore &store, int slot,
                                         const AssistantAppSettings &app);

// The learner's folder (DataRoot + "/" + name + "/") and reminder file
// (DataRoot + "/" + name + ".lxp").
QString AssistantUser_Dir(const AssistantAppSettings &app, const QString &name);
QString AssistantUser_ReminderFile(const AssistantAppSettings &app, const QString &name);

// Reads the shared settings (Settings_LoadShared), Settings/LastUser and every learner
// (Users/Count, then each slot). InstalledFonts must be set before.
void Settings_Load(Assistant &assistant);

// Writes Settings/LastUser and the "Assist_" keys of every learner by name: Users/Count and
// the names are read again from the store, each record goes to the slot that holds its
// name now, a learner no longer in the store gets nothing, and LastUser is the slot that
// now holds the logged-in (or last) learner's name (0 when it is gone). The trainer's keys
// are never written. True when every write and the final sync succeeded.
bool Settings_Save(Assistant &assistant);

// The key suffixes of the Assistant's own keys ("Assist_UseLXFonts", ...), for tests and
// tools; two of them end in a blank.
QStringList AssistantKeys_Fields();
