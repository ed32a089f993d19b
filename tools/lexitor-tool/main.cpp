// lexitor-tool: looking into and converting unit files from the command line.
//
//   lexitor-tool unit dump FILE        the loaded unit as one JSON object
//   lexitor-tool unit check FILE...    whether each file loads cleanly, line by line
//   lexitor-tool convert DIR           converts the version 0.00 units below DIR
//
// Exit status: 0 when everything is fine, 1 when a file has a problem, 2 for bad arguments.
// Reports of failures go to standard error.

#include "trainer/units/UnitConversion.h"
#include "trainer/units/UnitStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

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
    err(QStringLiteral("usage: lexitor-tool unit dump FILE\n"
                       "       lexitor-tool unit check FILE...\n"
                       "       lexitor-tool convert DIR\n"));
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
        if (!step.problem.isEmpty()) {
            out(QStringLiteral("not converted: ") + step.problem + u'\n');
            problem = true;
        }
    });
    out(QStringLiteral("converted files: ") + QString::number(converted) + u'\n');
    return problem ? 1 : 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    if (args.size() == 3 && args[0] == QLatin1String("unit") && args[1] == QLatin1String("dump"))
        return unitDump(args[2]);
    if (args.size() >= 3 && args[0] == QLatin1String("unit") && args[1] == QLatin1String("check"))
        return unitCheck(args.mid(2));
    if (args.size() == 2 && args[0] == QLatin1String("convert"))
        return convert(args[1]);
    return usage();
}
