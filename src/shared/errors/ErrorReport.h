#pragma once

#include "shared/settings/AppSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

// The central report of failures that have no local reaction: a record is appended to
// the error log ("errors.txt") in the error folder and the error dialog is shown, from
// which the user continues or quits. A fatal report (ending) offers only to quit.
//
// message:   what went wrong, a fixed English text (may be empty)
// procedure: the reporting procedure's name, followed by "()" or its arguments
// detail:    "Error #" + number + ": " + description, or the values involved (may be empty)
//
// Returns only when the user chose to continue; quitting ends the program at once,
// without saving settings. Logic code calls this without knowing about windows: the
// program installs the presenter that shows the dialog (ErrorReport_SetPresenter).
// Without a presenter (tools, tests) the record goes to standard error and a fatal report
// ends the program.
//
// Every step ignores its own failures: without an error folder, or when the log cannot be
// written, the report is still shown.
//
// A report made while the dialog of another report is open (a timer, a failure inside the
// dialog) is logged at once; a fatal one is shown at once on top, any other one is shown
// after the open dialog was closed with continue, and the call returns at once.
void Error_Report(const QString &message, const QString &procedure, const QString &detail,
                  bool ending);

// What the user chose in the error dialog.
enum class ErrorChoice { Continue, Quit };

// Shows an error record to the user and returns the choice. For a fatal report (ending)
// the only choice is Quit; a Continue returned for it is taken as Quit.
class ErrorPresenter {
public:
    virtual ~ErrorPresenter() = default;
    virtual ErrorChoice presentError(const QString &record, bool ending) = 0;
};

// Installs the presenter (not owned); nullptr restores the standard-error fallback.
void ErrorReport_SetPresenter(ErrorPresenter *presenter);
ErrorPresenter *ErrorReport_Presenter();

// How reports are recorded. Every program configures this once at start; the defaults
// serve reports made before that (the pack loader, tools).
// A file format version line of the record: the label's text number, the English label
// used while the pack lacks it, and the version.
struct ErrorRecordVersion {
    int labelText = 0;
    QString fallbackLabel;
    QString version;
};

struct ErrorReportConfig {
    QString errorDir;                                  // empty: nothing is logged
    QString logFileName = QStringLiteral("errors.txt"); // the Assistant uses "errors_assist.txt"
    QString programVersion = ProgramVersion_Current();
    QString unitFileVersion = QStringLiteral("1.00");
    // Written between the procedure label and the procedure: the Assistant marks its
    // records with " LXA:".
    QString procedureMark = QStringLiteral(" ");
    // The file format lines; empty: the one line of the unit file version.
    QList<ErrorRecordVersion> fileVersions;
    QLocale locale = QLocale::system();                // gives the short date of the error id
    std::function<QDateTime()> clock;                  // empty: the current local time
    std::function<QString()> languageName;             // empty: the system language's English name
    std::function<void()> endProgram;                  // empty: exit at once, nothing saved
};

void ErrorReport_Configure(const ErrorReportConfig &config);
const ErrorReportConfig &ErrorReport_Config();
// The error folder is known only after the data folders were checked at start.
void ErrorReport_SetErrorDir(const QString &errorDir);

// The English name of the system's default language ("German").
QString ErrorReport_SystemLanguageName();

// Everything a record holds besides the report's own three texts.
struct ErrorRecordContext {
    QDateTime time;
    QLocale locale = QLocale::system();
    QString languageName;
    QString programVersion;
    QString unitFileVersion;
    QString procedureMark = QStringLiteral(" ");
    QList<ErrorRecordVersion> fileVersions; // empty: the unit file version alone
};

// "Error(" + short date + " " + HH-MM-SS + ")".
QString ErrorReport_BuildId(const QDateTime &time, const QLocale &locale);

// The record: seven lines joined by CR LF ("ID: " + id, the message, then the procedure,
// the detail, the program version, the unit file version and the language name, each
// after its label and a blank). With fileVersions, their lines take the place of the unit
// file version's; the procedure follows its label and procedureMark. Line breaks inside the texts become CR LF. Labels missing
// from the language pack are replaced by fixed English ones.
QString ErrorReport_BuildRecord(const QString &message, const QString &procedure,
                                const QString &detail, const ErrorRecordContext &context);

// The bytes one report adds to the log: a double quote, the record, two CR LF, a double
// quote, CR LF; in Windows-1252, where a character the code page cannot hold becomes "?".
QByteArray ErrorReport_LogItem(const QString &record);

// Appends the record to the configured log, creating the file when missing. False when
// there is no error folder or the log cannot be written (nothing else happens then); a
// link, pipe or device in the log's place is never written to.
bool ErrorReport_AppendToLog(const QString &record);
