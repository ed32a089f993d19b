#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What lexitor-tool tells about itself: one entry per command with its usage line, what it
// does and its options. The help (--help), the usage shown after bad arguments and the
// manual page (lexitor-tool-manpage) are all made from these entries. The tool is for
// developers and administrators: its texts are English.

struct ToolOption {
    QString name; // "--required all|one|PERCENT"
    QString text; // what it does, one paragraph
};

struct ToolCommand {
    QString words;       // "unit dump": what follows the program name
    QString arguments;   // "FILE": the rest of the usage line
    QString summary;     // one line for the list of commands
    QString description; // paragraphs separated by "\n"
    QList<ToolOption> options;

    QString usage() const; // "lexitor-tool unit dump FILE"
};

// Every command, in the order the help lists them.
const QList<ToolCommand> &ToolHelp_Commands();

// What the tool does, the exit status and the environment: paragraphs separated by "\n".
QString ToolHelp_About();
QString ToolHelp_ExitStatus();
QString ToolHelp_Environment();

// The help a request for it asks for: args (without the program name) ending in "--help"
// or "-h" after no words (the whole tool), the first word of some commands ("unit": those
// commands) or a command's words ("unit dump": that command). nullopt for anything else,
// so an argument "--help" elsewhere is left to the command.
std::optional<QString> ToolHelp_ForArguments(const QStringList &args);

// Every usage line, as shown on standard error after bad arguments.
QString ToolHelp_Usage();
