#pragma once

#include <QString>
#include <QStringList>

// The trainer's one optional command-line argument: a unit file to open in the editor
// after the login (a file manager starts the trainer so for a unit file). arguments are
// the program's arguments with the program itself first. The file's absolute path
// (a "file:" address is taken as its local file), or empty when no argument or more than
// one was given.
QString StartFile_FromArguments(const QStringList &arguments, const QString &currentDir);
