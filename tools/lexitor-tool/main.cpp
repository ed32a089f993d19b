// lexitor-tool: looking into and converting unit files and word lists from the command line.
//
//   lexitor-tool unit dump FILE        the loaded unit as one JSON object
//   lexitor-tool unit check FILE...    whether each file loads cleanly, line by line
//   lexitor-tool convert DIR           converts the version 0.00 units below DIR; refused
//                                      while the trainer runs (it holds the same lock)
//   lexitor-tool judge --answer TEXT --input TEXT [--to-optional] [--brackets-optional]
//                      [--required all|one|PERCENT]
//                                      how a typed input is judged against an answer, as
//                                      one JSON object {"outcome", "missing", "wrong"}
//   lexitor-tool wordlist dump FILE    the word list as one JSON object {"status", "entries"},
//                                      every slot in order (the empty list is one empty slot)
//   lexitor-tool wordlist export FILE OUT.lxu [--description D] [--notes N]
//                                      writes the word list as a unit dated today, as the
//                                      Assistant exports it; an existing OUT is not replaced
//   lexitor-tool reminders ... | handover read FILE
//                                      reminder files and hand-over files (ReminderCommands.h)
//   lexitor-tool export html ... | import sheet ... | print ...
//                                      web pages, spreadsheets and printing (ExchangeCommands.h)
//   lexitor-tool [COMMAND] --help      what a command does and its options (HelpTexts.h)
//
// Exit status: 0 when everything is fine, 1 when a file has a problem (or the answer to
// judge against has no meaning), 2 for bad arguments.
// Reports of failures go to standard error.

#include "assistant/collector/AutoInsertFilter.h"
#include "assistant/collector/WordListExport.h"
#include "assistant/collector/WordListFile.h"
#include "ClipCommands.h"
#include "ExchangeCommands.h"
#include "HelpTexts.h"
#include "ReminderCommands.h"

#include "shared/settings/SingleInstance.h"
#include "shared/text/Numbers.h"
#include "trainer/study/AnswerCheck.h"
#include "trainer/units/UnitConversion.h"
#include "trainer/units/UnitStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

void out(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void err(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int usage() {
    err(ToolHelp_Usage());
    return 2;
}

QString statusName(UnitLoadStatus status) {
    switch (status) {
    case UnitLoadStatus::Ok:
        return QStringLiteral("ok");
    case UnitLoadStatus::NotFound:
        return QStringLiteral("not-found");
    case UnitLoadStatus::TooNew:
        return QStringLiteral("too-new");
    case UnitLoadStatus::Failed:
        break;
    }
    return QStringLiteral("failed");
}

QString noteKindName(UnitLineNote::Kind kind) {
    switch (kind) {
    case UnitLineNote::Kind::Ignored:
        return QStringLiteral("ignored");
    case UnitLineNote::Kind::Failed:
        return QStringLiteral("failed");
    case UnitLineNote::Kind::Unquoted:
        return QStringLiteral("unquoted");
    }
    return QStringLiteral("note");
}

template <typename Voc> QJsonObject fieldsOf(const Voc &voc) {
    return QJsonObject{{QStringLiteral("foreign"), voc.Foreign},
                       {QStringLiteral("native"), voc.Native},
                       {QStringLiteral("pronunciation"), voc.Pronunciation},
                       {QStringLiteral("annotation"), voc.Annotation}};
}

int unitDump(const QString &path) {
    const UnitLoadResult unit = UnitStore_Load(path);
    QJsonArray entries;
    for (const MainVoc &main : unit.table) {
        QJsonObject entry = fieldsOf(main);
        QJsonArray subs;
        for (const SubVoc &sub : main.Subs)
            subs.append(fieldsOf(sub));
        entry.insert(QStringLiteral("subs"), subs);
        entries.append(entry);
    }
    const QJsonObject info{{QStringLiteral("created"), unit.info.Created},
                           {QStringLiteral("lastTest"), unit.info.LastTest},
                           {QStringLiteral("description"), unit.info.Description},
                           {QStringLiteral("intro"), unit.info.Intro}};
    const QJsonObject document{{QStringLiteral("status"), statusName(unit.status)},
                               {QStringLiteral("info"), info},
                               {QStringLiteral("entries"), entries}};
    out(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)));
    if (unit.status == UnitLoadStatus::Ok)
        return 0;
    err(path + QStringLiteral(": ") + statusName(unit.status) +
        (unit.message.isEmpty() ? QString() : QStringLiteral(": ") + unit.message) + u'\n');
    return 1;
}

int unitCheck(const QStringList &paths) {
    bool problem = false;
    for (const QString &path : paths) {
        const UnitLoadResult unit = UnitStore_Load(path, true);
        if (unit.status == UnitLoadStatus::Ok && unit.notes.isEmpty()) {
            out(path + QStringLiteral(": ok\n"));
            continue;
        }
        problem = true;
        const bool stopped = unit.status == UnitLoadStatus::TooNew || unit.status == UnitLoadStatus::Failed;
        for (const UnitLineNote &note : unit.notes) {
            // The line reading stopped at is told once, by the status below.
            if (stopped && note.kind == UnitLineNote::Kind::Failed && note.line == unit.failedLine)
                continue;
            out(path + QStringLiteral(": line ") + QString::number(note.line) + QStringLiteral(": ") +
                noteKindName(note.kind) + QStringLiteral(": ") + note.reason + u'\n');
        }
        switch (unit.status) {
        case UnitLoadStatus::Ok:
            break;
        case UnitLoadStatus::NotFound:
            out(path + QStringLiteral(": not found\n"));
            break;
        case UnitLoadStatus::TooNew:
            out(path + QStringLiteral(": too new: ") + unit.message + u'\n');
            break;
        case UnitLoadStatus::Failed:
            out(path + QStringLiteral(": failed") +
                (unit.failedLine > 0 ? QStringLiteral(" at line ") + QString::number(unit.failedLine)
                                     : QString()) +
                (unit.message.isEmpty() ? QString() : QStringLiteral(": ") + unit.message) + u'\n');
            break;
        }
    }
    return problem ? 1 : 0;
}

int convert(const QString &dir) {
    if (!QFileInfo(dir).isDir()) {
        err(QStringLiteral("lexitor-tool: '") + dir + QStringLiteral("' is no folder\n"));
        return 1;
    }
    // The trainer's own lock, held until the conversion is done: units are never rewritten
    // under a running trainer, nor a trainer started during the conversion.
    SingleInstance trainer(QString::fromLatin1(SingleInstance_TrainerName));
    if (!trainer.acquire()) {
        err(QStringLiteral("lexitor-tool: Lexitor is running (") + trainer.lockPath() +
            QStringLiteral("); close it before converting\n"));
        return 1;
    }
    const BackupResult backup = File_CreateBackup(dir, QDateTime::currentDateTime());
    if (backup.ok)
        out(QStringLiteral("backup: ") + backup.path + u'\n');
    else
        out(QStringLiteral("backup failed: ") + backup.error + QStringLiteral(" (converting anyway)\n"));

    const QStringList files = FileSearch_Start(dir);
    out(QStringLiteral("found: ") + QString::number(files.size()) + u'\n');
    bool problem = false;
    const int converted = LXUFiles_Convert(files, [&](const ConvertStep &step) {
        if (step.converted)
            out(QStringLiteral("converted: ") + QDir(dir).relativeFilePath(step.path) + u'\n');
        if (step.failed) {
            out(QStringLiteral("not converted: ") + QDir(dir).relativeFilePath(step.path) +
                (step.problem.isEmpty() ? QString() : QStringLiteral(": ") + step.problem) + u'\n');
            problem = true;
        }
    });
    out(QStringLiteral("converted files: ") + QString::number(converted) + u'\n');
    return problem ? 1 : 0;
}

QString outcomeName(AnswerOutcome outcome) {
    switch (outcome) {
    case AnswerOutcome::Right:
        return QStringLiteral("right");
    case AnswerOutcome::Incomplete:
        return QStringLiteral("incomplete");
    case AnswerOutcome::Wrong:
        break;
    }
    return QStringLiteral("wrong");
}

QString jsonList(const QStringList &texts) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

// The value of --required: "all", "one" or a whole percentage from 0 to 100.
std::optional<MeaningsRequirement> requirementOf(const QString &value) {
    if (value == QLatin1String("all"))
        return MeaningsRequirement::all();
    if (value == QLatin1String("one"))
        return MeaningsRequirement::one();
    const int percent = Number_ToInt(value, -1);
    if (percent < 0 || percent > 100)
        return std::nullopt;
    return MeaningsRequirement::percentage(percent);
}

// lexitor-tool judge: the arguments behind "judge", in any order, each at most once.
int judge(const QStringList &args) {
    std::optional<QString> answer;
    std::optional<QString> input;
    std::optional<MeaningsRequirement> requirement;
    AnswerOptions options;
    bool toSeen = false;
    bool bracketsSeen = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &flag = args[i];
        if (flag == QLatin1String("--to-optional") && !toSeen) {
            toSeen = options.ToOptional = true;
            continue;
        }
        if (flag == QLatin1String("--brackets-optional") && !bracketsSeen) {
            bracketsSeen = options.BracketsOptional = true;
            continue;
        }
        if (i + 1 >= args.size())
            return usage();
        const QString &value = args[++i];
        if (flag == QLatin1String("--answer") && !answer) {
            answer = value;
        } else if (flag == QLatin1String("--input") && !input) {
            input = value;
        } else if (flag == QLatin1String("--required") && !requirement) {
            requirement = requirementOf(value);
            if (!requirement)
                return usage();
        } else {
            return usage();
        }
    }
    if (!answer || !input)
        return usage();

    const QList<AnswerForm> forms = Study_AnwserFormsGetAll(*answer, options);
    if (forms.isEmpty()) {
        err(QStringLiteral("lexitor-tool: the answer has no meaning to judge against\n"));
        return 1;
    }
    const AnswerJudgement judgement =
        Study_CheckInput(*input, forms, requirement.value_or(MeaningsRequirement::all()));
    out(QStringLiteral("{\"outcome\": \"") + outcomeName(judgement.outcome) + QStringLiteral("\", \"missing\": ") +
        jsonList(judgement.missing) + QStringLiteral(", \"wrong\": ") + jsonList(judgement.wrong) +
        QStringLiteral("}\n"));
    return 0;
}

int wordListDump(const QString &path) {
    const WordListLoadResult loaded = File_LoadLXA(path);
    QJsonArray entries;
    for (const WordEntry &entry : loaded.list.entries())
        entries.append(fieldsOf(entry));
    const bool ok = loaded.status == WordListLoadStatus::Ok;
    const QJsonObject document{{QStringLiteral("status"), ok ? QStringLiteral("ok") : QStringLiteral("failed")},
                               {QStringLiteral("entries"), entries}};
    out(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)));
    if (ok)
        return 0;
    err(path + QStringLiteral(": ") + loaded.message + u'\n');
    return 1;
}

QString exportProblem(const WordListExportResult &result) {
    switch (result.status) {
    case WordListExportStatus::Ok:
        break;
    case WordListExportStatus::InvalidName:
        return QStringLiteral("the name is no valid file name");
    case WordListExportStatus::Refused:
    case WordListExportStatus::Exists:
        return QStringLiteral("the file exists; it is not replaced");
    case WordListExportStatus::WriteProtected:
        return QStringLiteral("the file is write-protected: ") + result.message;
    case WordListExportStatus::Failed:
        return result.message;
    }
    return {};
}

// lexitor-tool wordlist export: the arguments behind "export", the two options in any
// order after the two paths, each at most once.
int wordListExport(const QStringList &args) {
    if (args.size() < 2)
        return usage();
    std::optional<QString> description;
    std::optional<QString> notes;
    for (qsizetype i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return usage();
        if (args[i] == QLatin1String("--description") && !description)
            description = args[i + 1];
        else if (args[i] == QLatin1String("--notes") && !notes)
            notes = args[i + 1];
        else
            return usage();
    }
    if (Text_VisibleLength(description.value_or(QString())) > kExportDescriptionMaxLength ||
        Text_VisibleLength(notes.value_or(QString())) > kExportNotesMaxLength)
        return usage();

    const WordListLoadResult loaded = File_LoadLXA(args[0]);
    if (loaded.status != WordListLoadStatus::Ok) {
        err(args[0] + QStringLiteral(": ") + loaded.message + u'\n');
        return 1;
    }
    const QFileInfo target(args[1]);
    const WordListExportResult exported =
        File_ExportLXAToLXU(target.path(), target.fileName(), loaded.list, description.value_or(QString()),
                            notes.value_or(QString()), QDate::currentDate(), QString(), false);
    if (exported.status != WordListExportStatus::Ok) {
        err(exported.path + QStringLiteral(": ") + exportProblem(exported) + u'\n');
        return 1;
    }
    out(QStringLiteral("exported: ") + exported.path + u'\n');
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    // A request for help is answered by the help below, also for these commands.
    const bool helpAsked = argc >= 2 && (std::strcmp(argv[argc - 1], "--help") == 0 || std::strcmp(argv[argc - 1], "-h") == 0);
    if (!helpAsked && ExchangeCommands_Wanted(argc, argv))
        return ExchangeCommands_Main(argc, argv);
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    if (const std::optional<QString> help = ToolHelp_ForArguments(args)) {
        out(*help);
        return 0;
    }
    if (args.size() == 3 && args[0] == QLatin1String("unit") && args[1] == QLatin1String("dump"))
        return unitDump(args[2]);
    if (args.size() >= 3 && args[0] == QLatin1String("unit") && args[1] == QLatin1String("check"))
        return unitCheck(args.mid(2));
    if (args.size() == 2 && args[0] == QLatin1String("convert"))
        return convert(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("wordlist") && args[1] == QLatin1String("dump"))
        return wordListDump(args[2]);
    if (args.size() >= 2 && args[0] == QLatin1String("wordlist") && args[1] == QLatin1String("export"))
        return wordListExport(args.mid(2));
    if (!args.isEmpty() && args[0] == QLatin1String("judge"))
        return judge(args.mid(1));
    int status = 0;
    if (ReminderCommands_Run(args, status))
        return status;
    if (ClipCommands_Run(args, status))
        return status;
    return usage();
}
