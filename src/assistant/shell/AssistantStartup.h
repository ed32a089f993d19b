#pragma once

#include "assistant/shell/AssistantSettings.h"

#include <QSet>
#include <QString>

#include <functional>

struct Assistant;

// The Assistant's start-up, free of windows: versions and folders, the error report, the
// language pack, the data folders, the learners and the trainer's program.

// What stopped the start (the window part shows the message and ends).
enum class StartProblem {
    None,
    TrainerNeverRun,   // no language pack chosen, or its file is missing: StartMessage_TrainerNeverRun
    PackFailed,        // the pack could not be loaded (reported through the error report)
    DataRootFailed,    // the data folder could not be created (a fatal report was made)
    TrainerMissing,    // the trainer's program is not beside the Assistant: StartMessage_TrainerMissing
};

// The two-language message for a trainer that never ran (fixed: no pack is loaded then).
QString StartMessage_TrainerNeverRun();

// The message for a trainer's program that is not beside the Assistant (from the pack).
QString StartMessage_TrainerMissing();

// The name of the Assistant's error log in the error folder.
QString AssistantErrorLog_FileName();

// Sets Version ("2.05"), Title ("Lexitor Assistant 2.05") and the four format versions.
void AssistantApp_SetVersions(AssistantAppSettings &app);

// The trainer's program file: "lexitor" in the folder of the Assistant's own program
// file. Never a file a marker chooses.
QString Prog_MainAppPath(const QString &ownDir);

// Sets MainAppPath from ownDir; true when that file is an executable program.
bool Prog_CheckMainApp(AssistantAppSettings &app, const QString &ownDir);

// True when the stored pack path names a pack: not "none.lng" and an existing file.
bool LangPack_IsChosen(const QString &langPackPath);

// Has the error report write the Assistant's records to ErrorDir/errors_assist.txt.
void AssistantErrorReport_Configure(const AssistantAppSettings &app);

// Makes sure DataRoot and ErrorDir exist (folders 0700). A data root that cannot be made
// is a fatal report "Cannot create user directory." (false); an error folder that cannot
// be made is reported ("Cannot create error files directory.") and start-up goes on.
bool Settings_CheckUserDirs(AssistantAppSettings &app);

// What the start-up needs from outside: the Assistant's own folder and the installed
// font families (the windows part reads them from the font database).
struct StartEnvironment {
    QString ownDir;                 // folder of the Assistant's program file
    QSet<QString> installedFonts;
};

// Runs the start-up: versions, the shared settings and the folders, the error report, the
// data folders (before the pack, so that a pack failure is logged), the pack, the
// learners and the trainer's program. StartProblem::None when the program can go on.
StartProblem Assistant_Start(Assistant &assistant, const StartEnvironment &environment);
