#include "HelpTexts.h"

#include <algorithm>

namespace {

constexpr int kLineWidth = 80;

QString S(const char *text) { return QString::fromUtf8(text); }

QList<ToolCommand> makeCommands() {
    return {
        {S("unit dump"), S("FILE"), S("a unit as one JSON object"),
         S("Loads the unit FILE as the trainer loads it and prints it as one JSON object: \"status\" (ok, "
           "not-found, too-new or failed), \"info\" (the dates of creation and of the last test, the "
           "description and the intro) and \"entries\", every slot of the table in order, each main entry "
           "with its \"subs\". Exit status 1 when the unit did not load cleanly."),
         {}},
        {S("unit check"), S("FILE..."), S("the lines the loader ignores or fails on"),
         S("Loads each FILE and prints \"FILE: ok\", or one line for every line of the file that the loader "
           "ignored, could not read or found without its quotes, and how the loading ended (not found, too "
           "new, failed at a line). Exit status 1 when any file has a problem."),
         {}},
        {S("convert"), S("DIR"), S("old units below DIR to the current format"),
         S("Converts every unit file of the older format (version 0.00) below the folder DIR to the current "
           "format, after a backup of the folder beside it, and prints what it converted and what it could "
           "not. It takes the trainer's lock: it is refused while the trainer runs on the same settings, and "
           "no trainer starts until it is done. Exit status 1 when a file was not converted."),
         {}},
        {S("judge"),
         S("--answer TEXT --input TEXT [--to-optional] [--brackets-optional] [--required all|one|PERCENT]"),
         S("how a typed answer is judged"),
         S("Judges what a learner typed (--input) against an entry's answer (--answer) as a test does and "
           "prints one JSON object {\"outcome\", \"missing\", \"wrong\"}: the outcome right, incomplete or wrong, the meanings "
           "not given and the typed pieces that match no meaning. Meanings are separated by commas (a comma "
           "inside round brackets does not separate). The options come in any order, each at most once. Exit "
           "status 1 when the answer has no meaning to judge against."),
         {{S("--answer TEXT"), S("the entry's answer, as written in the unit")},
          {S("--input TEXT"), S("what the learner typed")},
          {S("--to-optional"), S("a meaning starting with \"to \" is also right without it")},
          {S("--brackets-optional"), S("a meaning is also right without its first part in round brackets")},
          {S("--required all|one|PERCENT"),
           S("how many of the meanings must be given: all (the default), one, or a whole percentage from 0 "
             "to 100 of them (at least one)")}}},
        {S("wordlist dump"), S("FILE"), S("a word list (.lxa) as one JSON object"),
         S("Loads the word list FILE as the Assistant does and prints one JSON object {\"status\", "
           "\"entries\"}, every slot in order (the empty list is one empty slot). Exit status 1 when the list "
           "could not be read."),
         {}},
        {S("wordlist export"), S("FILE OUT.lxu [--description D] [--notes N]"),
         S("a word list as a unit dated today"),
         S("Writes the word list FILE as the unit OUT.lxu, created today, as the Assistant exports it. An "
           "existing OUT.lxu is not replaced. Exit status 1 when the list cannot be read or the unit cannot "
           "be written."),
         {{S("--description D"), S("the unit's description, at most 100 characters")},
          {S("--notes N"), S("the unit's intro text, at most 1000 characters")}}},
        {S("clip accept"),
         S("TEXT [--phrases] [--max-length N] [--min-length N] [--max-words N] [--ignore-newlines] "
           "[--ignore-figures] [--ignore-urls]"),
         S("whether auto-insert takes a copied text"),
         S("Judges TEXT as the Assistant's auto-insert judges a text copied to the clipboard (before any "
           "trimming), with the filters the options switch on, and prints {\"accepted\": true|false, "
           "\"field\": TEXT}: what the foreign-word field would receive, or null when the text is not "
           "taken. A filter or limit left out is off. Exit status 2 for an unknown or repeated option."),
         {{S("--phrases"), S("terms and phrases are taken, not single terms only")},
          {S("--max-length N"), S("a single term has at most N characters")},
          {S("--min-length N"), S("a single term has at least N characters")},
          {S("--max-words N"), S("a phrase has at most N words")},
          {S("--ignore-newlines"), S("a phrase holding a line break is not taken")},
          {S("--ignore-figures"), S("a text holding a digit is not taken")},
          {S("--ignore-urls"), S("a text beginning like a web or FTP address is not taken")}}},
        {S("reminders dump"), S("FILE"), S("the reminders of a reminder file (.lxp)"),
         S("Loads the reminder file FILE as the Assistant does and prints one JSON object {\"status\", "
           "\"reminders\"}: each reminder with its state, description, kind, its date and time or days and "
           "time, and its tasks. Exit status 1 when the file could not be read whole."),
         {}},
        {S("reminders due"), S("FILE --now YYYY-MM-DDTHH:MM:SS"), S("the reminder that is due at a time"),
         S("Prints {\"due\": N, \"passed\": true|false}, the number (from 1) of the first reminder of FILE "
           "that the Assistant's due check announces at the given local time and whether its time has passed "
           "already, or {\"due\": null} when none is due. Exit status 1 when the file could not be read."),
         {{S("--now YYYY-MM-DDTHH:MM:SS"), S("the time of the check")}}},
        {S("reminders time"), S("TEXT --format 0|1|2"), S("a time as the reminder editor takes it"),
         S("Checks TEXT as the reminder editor's time box does and prints {\"time\": \"HH:MM\"}, or "
           "{\"error\": N} with the number of the text the editor shows. Exit status 1 when the time is "
           "refused."),
         {{S("--format 0|1|2"), S("the time format: 0 German, 1 British, 2 American")}}},
        {S("handover read"), S("FILE"), S("the learner and tasks of a hand-over file"),
         S("Reads the task hand-over file FILE (params.txt) as the trainer reads it and prints one JSON "
           "object {\"user\", \"learning\", \"test\"}: the learner named and the learning and test tasks, "
           "each with its unit, option set and whether only the unknown words are asked. The one-time token "
           "is never printed, and the file stays where it is. Exit status 1 when the file is missing or "
           "refused."),
         {}},
        {S("export html"),
         S("UNIT OUT [--lang de|en] [--title T] [--hints H] [--user NAME] [--font FAMILY --size N --color "
           "#RRGGBB]"),
         S("a unit as a web page"),
         S("Writes the unit file UNIT as the web page OUT, as the trainer's exchange dialog exports it: a "
           "header with title, date, learner and hints and a table of the entries, each main entry followed "
           "by its sub entries. OUT gets \".htm\" unless it ends so; an existing OUT is replaced."),
         {{S("--lang de|en"), S("the language of the page's template and captions (en when left out)")},
          {S("--title T"), S("the title and description of the page (the unit's description when left out)")},
          {S("--hints H"), S("the hints shown in the header (the unit's introduction when left out)")},
          {S("--user NAME"), S("the learner named in the header")},
          {S("--font FAMILY --size N --color #RRGGBB"),
           S("one look for all four columns: the font family, its size in points and its colour; the three "
             "come together (the program's fonts when left out)")}}},
        {S("import sheet"), S("SOURCE OUT.lxu [--sheet NAME] [--columns F,N,P,A] [--rows FIRST-LAST]"),
         S("a spreadsheet's cells as a new unit"),
         S("Reads the cells of a spreadsheet file SOURCE (.xlsx, .ods, .csv or .tsv) as the trainer's "
           "spreadsheet import does and writes them as the new unit OUT.lxu, one main entry per row."),
         {{S("--sheet NAME"), S("the sheet to read (the first when left out)")},
          {S("--columns F,N,P,A"),
           S("the column numbers (A is 1) of the foreign word, the meaning, the pronunciation and the "
             "annotation; 0 for a column the sheet does not have (1,2,3,4 when left out)")},
          {S("--rows FIRST-LAST"),
           S("the first and the last row to read (every row up to the last one that holds something when "
             "left out)")}}},
        {S("print"),
         S("UNIT OUT.pdf [--landscape] [--pronunciation] [--annotation] [--per-page N] [--native-first] "
           "[--margin POINTS] [--no-user-fonts] [--test-sheet]"),
         S("a unit as a printed list, into a PDF file"),
         S("Lays out the unit file UNIT as the trainer's print dialog prints it, on A4 paper with a header, "
           "page numbers and a footer, and writes the pages to OUT.pdf."),
         {{S("--landscape"), S("landscape instead of portrait (33 entries per page instead of 50)")},
          {S("--pronunciation"), S("print the pronunciation (landscape only)")},
          {S("--annotation"), S("print the annotation (landscape only)")},
          {S("--per-page N"), S("entries per page, 1 to 100")},
          {S("--native-first"), S("the meaning on the left, the foreign word on the right")},
          {S("--margin POINTS"), S("the binding margin, 0 to 30 points (default 20)")},
          {S("--no-user-fonts"), S("everything in the standard font instead of the learner's fonts")},
          {S("--test-sheet"), S("a test sheet: the right column is left empty, with a line to write on")}}},
    };
}

// text broken into lines of at most kLineWidth characters: the first line of each paragraph
// starts with indent blanks, the lines that continue it with hanging blanks.
// The words of a paragraph; an option in square brackets ("[--max-length N]") stays one
// word, so that a line never breaks inside it.
QStringList unbrokenWords(const QString &paragraph) {
    QStringList words;
    int open = 0;
    for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        if (open > 0)
            words.last() += u' ' + word;
        else
            words.append(word);
        open += int(word.count(u'[')) - int(word.count(u']'));
        open = std::max(open, 0);
    }
    return words;
}

QString wrapped(const QString &text, int indent, int hanging) {
    QString result;
    for (const QString &paragraph : text.split(u'\n')) {
        QString line(indent, u' ');
        int start = indent;
        for (const QString &word : unbrokenWords(paragraph)) {
            if (line.size() > start && line.size() + 1 + word.size() > kLineWidth) {
                result += line + u'\n';
                line = QString(hanging, u' ');
                start = hanging;
            }
            if (line.size() > start)
                line += u' ';
            line += word;
        }
        result += line + u'\n';
    }
    return result;
}

QString wrapped(const QString &text, int indent) { return wrapped(text, indent, indent); }

QStringList wordsOf(const QString &words) { return words.split(u' '); }

// The commands whose words begin with the given ones.
QList<const ToolCommand *> commandsStartingWith(const QStringList &words) {
    QList<const ToolCommand *> found;
    for (const ToolCommand &command : ToolHelp_Commands())
        if (wordsOf(command.words).mid(0, words.size()) == words)
            found.append(&command);
    return found;
}

QString commandList(const QList<const ToolCommand *> &commands) {
    QString text;
    for (const ToolCommand *command : commands)
        text += wrapped(command->usage(), 2, 4) + wrapped(command->summary, 6);
    return text;
}

QString commandHelp(const ToolCommand &command) {
    QString text = wrapped(QStringLiteral("usage: ") + command.usage(), 0, 7) + u'\n' + wrapped(command.description, 0);
    if (!command.options.isEmpty()) {
        text += QStringLiteral("\noptions:\n");
        for (const ToolOption &option : command.options)
            text += wrapped(option.name, 2) + wrapped(option.text, 6);
    }
    return text;
}

QString programHelp() {
    return QStringLiteral("usage: lexitor-tool COMMAND [ARGUMENTS]\n\n") + wrapped(ToolHelp_About(), 0) +
           QStringLiteral("\ncommands:\n") + commandList(commandsStartingWith({})) + u'\n' +
           wrapped(QStringLiteral("\"lexitor-tool COMMAND --help\" tells more about a command. ") + ToolHelp_ExitStatus(), 0);
}

} // namespace

QString ToolCommand::usage() const { return QStringLiteral("lexitor-tool ") + words + u' ' + arguments; }

const QList<ToolCommand> &ToolHelp_Commands() {
    static const QList<ToolCommand> commands = makeCommands();
    return commands;
}

QString ToolHelp_About() {
    return S("lexitor-tool looks into Lexitor's unit files, word lists, reminder files and task hand-over files, "
             "converts units of the older format, judges answers as a test does, and exports, imports and "
             "prints units, from the command line. It reads and writes the files as the trainer and the "
             "Assistant do. JSON goes to standard output, reports of problems to standard error.");
}

QString ToolHelp_ExitStatus() {
    return S("Exit status: 0 when everything is fine, 1 when a file has a problem (or a value does not pass), "
             "2 for bad arguments.");
}

QString ToolHelp_Environment() {
    return S("LEXITOR_SETTINGS_FILE names the settings file instead of $XDG_CONFIG_HOME/Lexitor/Lexitor 2.0.ini; "
             "the trainer's lock that \"convert\" takes lies beside it.");
}

std::optional<QString> ToolHelp_ForArguments(const QStringList &args) {
    if (args.isEmpty() || (args.last() != QLatin1String("--help") && args.last() != QLatin1String("-h")))
        return std::nullopt;
    const QStringList words = args.mid(0, args.size() - 1);
    if (words.isEmpty())
        return programHelp();
    const QList<const ToolCommand *> commands = commandsStartingWith(words);
    if (commands.isEmpty())
        return std::nullopt;
    if (commands.size() == 1 && wordsOf(commands.front()->words) == words)
        return commandHelp(*commands.front());
    return QStringLiteral("commands:\n") + commandList(commands);
}

QString ToolHelp_Usage() {
    QString text;
    QString lead = QStringLiteral("usage: ");
    for (const ToolCommand &command : ToolHelp_Commands()) {
        text += lead + command.usage() + u'\n';
        lead = QStringLiteral("       ");
    }
    return text + QStringLiteral("\"lexitor-tool --help\" and \"lexitor-tool COMMAND --help\" tell more.\n");
}
