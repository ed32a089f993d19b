#include "assistant/shell/CommandLine.h"

#include <cstdio>

CommandLineUser CommandLine_Parse(const QString &commandLine) {
    const QString start = QStringLiteral("-user:");
    CommandLineUser result;
    if (!commandLine.startsWith(start) || !commandLine.endsWith(u'|') ||
        commandLine.size() <= start.size())
        return result;
    QString name = commandLine.mid(start.size(), commandLine.size() - start.size() - 1);
    const qsizetype question = name.indexOf(u'?');
    if (question >= 0) {
        result.passwordDropped = true;
        name.truncate(question);
    }
    result.name = name;
    return result;
}

QString CommandLine_PasswordWarning() {
    return QStringLiteral("lexitor-assistant: the command line held a password after \"?\"; it was "
                          "ignored. The learner is only chosen in the login.");
}

void Prog_GetCommandLine(const QStringList &arguments, AssistantAppSettings &app) {
    const CommandLineUser parsed = CommandLine_Parse(arguments.join(u' '));
    app.CommandLineUser = parsed.name;
    if (parsed.passwordDropped) {
        std::fprintf(stderr, "%s\n", CommandLine_PasswordWarning().toLocal8Bit().constData());
        std::fflush(stderr);
    }
}
