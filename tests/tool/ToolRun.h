#pragma once

// Runs the built lexitor-tool as a user would and gives what it printed.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The folder of the settings file the tool is given: a folder of this test program, never
// the settings of whoever runs the tests.
inline QString settingsFolder() {
    static QTemporaryDir folder;
    return folder.path();
}

inline ToolRun runTool(const QStringList &args) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LEXITOR_SETTINGS_FILE"), settingsFolder() + QStringLiteral("/Lexitor 2.0.ini"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LEXITOR_TOOL), args);
    ToolRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
