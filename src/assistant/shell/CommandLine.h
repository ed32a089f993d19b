#pragma once

#include "assistant/shell/AssistantSettings.h"

#include <QString>
#include <QStringList>

// The Assistant's command line: "-user:NAME|" chooses the learner the login shows first.
// A password part ("-user:NAME?...|") is never taken: it is dropped, with a warning.

struct CommandLineUser {
    QString name;                // empty: the command line names no learner
    bool passwordDropped = false; // a part after "?" was given and ignored
};

// Reads the command line text (the arguments after the program, joined by blanks). Only
// "-user:" at the very start and "|" as the last character are understood; the text
// between them, cut at its first "?", is the name. Anything else, or an empty name, names
// nobody.
CommandLineUser CommandLine_Parse(const QString &commandLine);

// The warning written to standard error when a password part was dropped. It never holds
// the dropped part.
QString CommandLine_PasswordWarning();

// Reads the arguments (without the program itself) into app.CommandLineUser and writes
// the warning to standard error when a password part was dropped.
void Prog_GetCommandLine(const QStringList &arguments, AssistantAppSettings &app);
