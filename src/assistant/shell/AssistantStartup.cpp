#include "assistant/shell/AssistantStartup.h"

#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantSettingsStore.h"
#include "shared/errors/ErrorReport.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/AppSettings.h"
#include "shared/settings/UserSettings.h"

#include <QFileInfo>

QString StartMessage_TrainerNeverRun() {
    return QStringLiteral("You need to start the Lexitor main application first!\n\n"
                          "Sie m\u00fcssen zun\u00e4chst die Lexitor Hauptapplikation starten!");
}

QString StartMessage_TrainerMissing() { return LangText(902); }

QString AssistantErrorLog_FileName() { return QStringLiteral("errors_assist.txt"); }

void AssistantApp_SetVersions(AssistantAppSettings &app) {
    app.Version = ProgramVersion_Current();
    app.Title = QStringLiteral("Lexitor Assistant ") + app.Version;
    const QString format = QStringLiteral("1.00");
    app.WordListFileVersion = format;
    app.UnitExportVersion = format;
    app.RecordFormatVersion = format;
    app.ReminderFileVersion = format;
}

QString Prog_MainAppPath(const QString &ownDir) {
    return Path_Join(ownDir, QStringLiteral("lexitor"));
}

bool Prog_CheckMainApp(AssistantAppSettings &app, const QString &ownDir) {
    app.MainAppPath = Prog_MainAppPath(ownDir);
    const QFileInfo program(app.MainAppPath);
    return program.isFile() && program.isExecutable();
}

bool LangPack_IsChosen(const QString &langPackPath) {
    return langPackPath != QStringLiteral("none.lng") && File_Exists(langPackPath);
}

void AssistantErrorReport_Configure(const AssistantAppSettings &app) {
    ErrorReportConfig config = ErrorReport_Config();
    config.errorDir = app.ErrorDir;
    config.logFileName = AssistantErrorLog_FileName();
    config.programVersion = app.Version;
    config.procedureMark = QStringLiteral(" LXA:");
    config.fileVersions = {
        {TextNo(479), QStringLiteral("File version:"), app.UnitExportVersion},
        {TextNo(481), QStringLiteral("Word list file version:"), app.WordListFileVersion},
        {TextNo(482), QStringLiteral("Record format version:"), app.RecordFormatVersion},
        {TextNo(483), QStringLiteral("Reminder file version:"), app.ReminderFileVersion},
    };
    ErrorReport_Configure(config);
}

bool Settings_CheckUserDirs(AssistantAppSettings &app) {
    return DataFolders_Ensure(app.UserBaseDir, QStringLiteral("Cannot create error files directory."));
}

StartProblem Assistant_Start(Assistant &assistant, const StartEnvironment &environment) {
    AssistantAppSettings &app = assistant.app;
    AssistantApp_SetVersions(app);
    app.ProgramDir = ProgramDir_Locate(environment.ownDir);
    app.InstalledFonts = environment.installedFonts;
    // The folders first, so that a failing pack is logged in the Assistant's error log.
    Settings_LoadShared(assistant.store, app);
    AssistantErrorReport_Configure(app);
    if (!LangPack_IsChosen(app.LangPackPath))
        return StartProblem::TrainerNeverRun;
    // The data folders before the pack, so that the error folder can take a pack failure.
    if (!Settings_CheckUserDirs(app))
        return StartProblem::DataRootFailed;
    if (!LanguagePack_Load(app.LangPackPath).ok)
        return StartProblem::PackFailed;
    Settings_Load(assistant);
    if (!Prog_CheckMainApp(app, environment.ownDir))
        return StartProblem::TrainerMissing;
    return StartProblem::None;
}
