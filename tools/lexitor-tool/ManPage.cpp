// lexitor-tool-manpage: writes lexitor-tool's manual page (groff man) from the entries of
// its help, so that the page and --help never disagree. Run by the build:
//
//   lexitor-tool-manpage OUT.1 SOURCE "FOOTER"     SOURCE: "Lexitor 2.05", FOOTER: the date

#include "HelpTexts.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// A text as groff prints it: backslashes and hyphens escaped, no line taken for a request.
QString escaped(const QString &text) {
    QString result = text;
    result.replace(u'\\', QStringLiteral("\\e"));
    result.replace(u'-', QStringLiteral("\\-"));
    return result;
}

QString textLines(const QString &text) {
    QString result;
    for (const QString &paragraph : text.split(u'\n')) {
        if (!result.isEmpty())
            result += QStringLiteral(".PP\n");
        result += QStringLiteral("\\&") + escaped(paragraph) + u'\n';
    }
    return result;
}

// A usage line: the words in bold, the arguments in roman.
QString usageLine(const ToolCommand &command) {
    return QStringLiteral("\\fBlexitor\\-tool ") + escaped(command.words) + QStringLiteral("\\fR ") +
           escaped(command.arguments) + u'\n';
}

QString page(const QString &source, const QString &footer) {
    QString text = QStringLiteral(".TH LEXITOR\\-TOOL 1 \"") + footer + QStringLiteral("\" \"") + source +
                   QStringLiteral("\" \"User Commands\"\n"
                                  ".SH NAME\n"
                                  "lexitor\\-tool \\- look into, convert, export, import and print Lexitor's files\n"
                                  ".SH SYNOPSIS\n"
                                  // Long lines of options are broken between words, never inside one.
                                  ".nh\n"
                                  ".ad l\n");
    bool first = true;
    for (const ToolCommand &command : ToolHelp_Commands()) {
        if (!first)
            text += QStringLiteral(".br\n");
        first = false;
        text += usageLine(command);
    }
    text += QStringLiteral(".br\n\\fBlexitor\\-tool\\fR [\\fICOMMAND\\fR] \\-\\-help\n");
    text += QStringLiteral(".SH DESCRIPTION\n") + textLines(ToolHelp_About()) +
            QStringLiteral(".PP\n\\&Each command followed by \\fB\\-\\-help\\fR (or \\fB\\-h\\fR) tells what it does; "
                           "the first word of some commands followed by it lists them.\n");
    text += QStringLiteral(".SH COMMANDS\n");
    for (const ToolCommand &command : ToolHelp_Commands()) {
        text += QStringLiteral(".SS \"") + escaped(command.words) + QStringLiteral("\"\n") + usageLine(command) +
                QStringLiteral(".PP\n") + textLines(command.description);
        if (command.options.isEmpty())
            continue;
        text += QStringLiteral(".RS\n");
        for (const ToolOption &option : command.options)
            text += QStringLiteral(".TP\n\\fB") + escaped(option.name) + QStringLiteral("\\fR\n") + textLines(option.text);
        text += QStringLiteral(".RE\n");
    }
    const QString exitStatus = ToolHelp_ExitStatus();
    text += QStringLiteral(".SH EXIT STATUS\n") + textLines(exitStatus.mid(exitStatus.indexOf(u':') + 2));
    text += QStringLiteral(".SH ENVIRONMENT\n") + textLines(ToolHelp_Environment());
    text += QStringLiteral(".SH SEE ALSO\n.BR lexitor (1)\n");
    return text;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: lexitor-tool-manpage OUT.1 SOURCE FOOTER\n", stderr);
        return 2;
    }
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly) || file.write(page(args[2], args[3]).toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "lexitor-tool-manpage: %s: %s\n", qPrintable(args[1]), qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
