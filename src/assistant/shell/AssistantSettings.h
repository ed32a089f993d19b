#pragma once

#include "shared/settings/FontSetting.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>

// The Assistant's view of the settings both programs share, and its own settings per
// learner. The learners, their passwords, the language pack, the time format and the data
// folder belong to the trainer: the Assistant reads them and never writes them. It writes
// only Settings/LastUser and its own "Assist_" keys of each learner.

// One of the Assistant's fonts: Arial 12 unless the learner chose another.
inline FontSetting AssistantFont_Default() {
    FontSetting font;
    font.Size = 12;
    return font;
}

// What the Assistant knows of the program and the shared folders, filled at start.
// Folders use "/" and the folders named "Dir" end with "/".
struct AssistantAppSettings {
    QString Version;                                  // "2.05"
    QString Title;                                    // "Lexitor Assistant " + Version
    QString WordListFileVersion = QStringLiteral("1.00");
    QString UnitExportVersion = QStringLiteral("1.00");
    QString RecordFormatVersion = QStringLiteral("1.00"); // written only into error records
    QString ReminderFileVersion = QStringLiteral("1.00");
    QString ProgramDir;                               // language packs and resources
    QString MainAppPath;                              // the trainer's program beside the Assistant
    QString UserBaseDir;
    QString DataRoot;                                 // UserBaseDir + "Lexitor", no trailing "/"
    QString ErrorDir;                                 // DataRoot + "/error-files"
    QString ParamsFile;                               // DataRoot + "/params.txt"
    QString LangPackPath = QStringLiteral("none.lng");
    int TimeFormatID = 1;                             // 0 German, 1 British, 2 American
    QString CommandLineUser;                          // a learner to preselect, emptied once used
    QSet<QString> InstalledFonts;
    int LastUser = 0;                                 // slot of the last login
};

// One learner as the Assistant sees it (slots 1 to Count, in the order of the store).
struct AssistantUserSettings {
    // The trainer's fields, read only.
    QString Name;
    QString Password;            // as stored: an Argon2id hash or an older plain password
    bool SavePassword = false;   // the learner chose to stay logged in
    std::array<FontSetting, 4> TrainerFonts; // 0 foreign word, 1 meaning, 2 pronunciation, 3 annotation

    // Set at login.
    QString UserDir;             // DataRoot + "/" + Name + "/"
    QString ReminderFile;        // DataRoot + "/" + Name + ".lxp"

    // The Assistant's own keys ("User#" n ".Assist_..."), with their defaults.
    bool UseTrainerFonts = true;
    int MinimizeAtStart = 1;
    int AutoInsertType = 1;      // 0 single terms only, 1 terms and phrases
    int UseMaxWordLength = 1;
    int MaxWordLength = 15;
    int UseMinWordLength = 1;
    int MinWordLength = 3;
    int UseMaxWordCount = 1;
    int MaxWordCount = 10;
    int IgnoreNewLines = 1;
    int IgnoreFigures = 1;
    int IgnoreURLs = 1;
    int AutoInsertAtStart = 1;
    int AutoInsertLastState = 1;
    QString LastFilePath;        // folder last used in the file dialog; empty: the learner's folder
    int WindowLeft = -1;         // twips; -1: not stored yet (placed at the screen's bottom right)
    int WindowTop = -1;
    QString AlarmSoundFile;      // empty: no sound
    int AutoLoadLastFile = 1;
    int AutoSaveFile = 1;
    QString LastWordListFile;    // empty: the untitled list
    int WarnAbove50 = 1;
    std::array<int, 3> ReminderColumnWidths{2135, 1960, 0};
    bool ReminderListSorted = true;
    int ReminderSortKey = 2;
    std::array<FontSetting, 4> AssistantFonts{AssistantFont_Default(), AssistantFont_Default(),
                                              AssistantFont_Default(), AssistantFont_Default()};
};

// The state of the running Assistant.
struct AssistantState {
    int UserNumber = 0;          // slot of the logged-in learner, 0 while nobody is
    QString WordListFile;        // empty: the untitled list
    bool WordListChanged = false;
    int FileDialogPurpose = 0;   // what the file dialog is open for (0 none)
    QString CurrentFolder;       // the folder last used in the file dialog
    bool QuitRequested = false;
};
