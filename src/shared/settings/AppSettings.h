#pragma once

#include "shared/settings/FontSetting.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

// A task handed over by the Assistant: a unit to learn or to test, with an option set.
struct HandOverTask {
    QString UnitPath;
    QString OptionSet;

    friend bool operator==(const HandOverTask &, const HandOverTask &) = default;
};

// The program-wide state, filled during start-up and read everywhere. Folders use "/"
// and the folders named "Dir" end with "/".
struct AppSettings {
    QString ProgramVersion;                      // "2.05": major "." minor, revision appended
    QString ProgramTitle;                        // "Lexitor " + ProgramVersion
    QString UnitFileVersion = QStringLiteral("1.00");
    QString TendFileVersion = QStringLiteral("1.00");
    QString ProgramDir;                          // language packs and resources, ends with "/"
    QString UserBaseDir;                         // Settings/UserBaseDir, ends with "/"
    QString DataRoot;                            // UserBaseDir + "Lexitor", no trailing "/"
    QString ErrorDir;                            // DataRoot + "/error-files"
    QString ParamsFile;                          // UserBaseDir + "Lexitor/params.txt"
    QString LangPack = QStringLiteral("none.lng"); // Settings/LangPack: full path of the pack
    qint16 TimeFormatID = -1;                    // 0 German, 1 British, 2 American, -1 not chosen
    QString ExcelPath;                           // System/appExcel.Path
    QSet<QString> InstalledFonts;                // family names of the installed fonts
    FontSetting DefaultFont;                     // Arial 10, neither bold nor italic
    qint16 LastUser = 0;                         // Settings/LastUser: slot of the last login

    // Tasks handed over by the Assistant, offered to the logged-in learner for this run
    // (never stored).
    QList<HandOverTask> LearningTasks;
    QList<HandOverTask> TestTasks;
    int DeleteAfterRun = 0;
};

// The version text of major, minor and revision: 2, 0, 5 give "2.05"; 2, 0, 12 give "2.012".
QString ProgramVersion_Build(int major, int minor, int revision);

// The version text of this build.
QString ProgramVersion_Current();

// The folder that holds the language packs and program resources, with a trailing "/":
// the executable's own folder when it holds a "*.lng" file (a build tree), else, for an
// installed program, <prefix>/share/lexitor of <prefix>/bin or of the programs' own
// folder <prefix>/lib/lexitor. executableDir empty means the folder of the running
// executable (links to it resolved).
QString ProgramDir_Locate(const QString &executableDir = QString());

// Sets UserBaseDir (a "/" is appended when missing) and the folders derived from it:
// DataRoot, ErrorDir and ParamsFile.
void AppSettings_SetUserBaseDir(AppSettings &app, const QString &userBaseDir);

// The default base folder: the documents folder with a trailing "/" ("/" when the system
// names none).
QString UserBaseDir_Default();

// The entries the data root holds for the programs themselves, beside the learners'
// folders: the error folder, the task hand-over file and each learner's reminder file
// (learner name + ".lxp").
QString DataRoot_ErrorDirName();
QString DataRoot_ParamsFileName();
QString DataRoot_ReminderFileSuffix();

// True when name is one of the installed font families (exact, case-sensitive).
bool Font_IsInstalled(const QString &name, const QSet<QString> &installed);
