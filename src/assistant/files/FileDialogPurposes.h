#pragma once

#include <QString>

// What the Assistant's file dialog is open for (AssistantState::FileDialogPurpose).
enum FileDialogPurpose : int {
    PurposeNone = 0,
    PurposeLoadWordList = 1,  // load a word list
    PurposeSaveWordList = 2,  // save the word list under a name
    PurposeAlarmSound = 3,    // choose the alarm sound (settings dialog)
    PurposeReminderUnit = 4,  // choose a unit for a reminder task
    PurposeExportUnit = 5,    // export the word list as a unit
};

// How the dialog looks and behaves for one purpose.
struct FileDialogPurposeInfo {
    int CaptionTextNo = 0;
    int OkTextNo = 0;
    bool OkIsDefault = true;         // Enter in the dialog presses OK
    bool NameEditable = false;       // the file name box takes typing
    QString Pattern;                 // the files listed, "*.lxa"
    int HeightTwips = 4420;
    int FileTypeTextNo = 0;          // the one entry of the file type list
    bool ShowsOnlyUnknown = false;   // the check box CheckOnlyUnknown
    bool ShowsProperties = false;    // the description and the notes of an export
    bool InsideUserDir = false;      // every folder shown lies in the learner's folder
};

// The table of the five purposes; purpose 0 or an unknown one gives the first.
const FileDialogPurposeInfo &FileDialog_PurposeInfo(int purpose);

// The text a listed file's name ends with: the last four characters of the pattern (".lxa").
QString FileDialog_PatternSuffix(const QString &pattern);
