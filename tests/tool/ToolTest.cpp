// Runs the built lexitor-tool as a user would and reads what it prints.

#include "ToolRun.h"

#include "shared/settings/SingleInstance.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char *name) { return QStringLiteral(LEXITOR_TEST_FIXTURES "/") + name; }

QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void copyTo(const char *name, const QString &target) {
    QDir().mkpath(QFileInfo(target).absolutePath());
    ASSERT_TRUE(QFile::copy(fixture(name), target));
}

QJsonObject voc(const char *foreign, const char *native, const char *pronunciation = "",
                const char *annotation = "") {
    return {{"foreign", QString::fromUtf8(foreign)},
            {"native", QString::fromUtf8(native)},
            {"pronunciation", QString::fromUtf8(pronunciation)},
            {"annotation", QString::fromUtf8(annotation)}};
}

QJsonObject withSubs(QJsonObject main, const QJsonArray &subs) {
    main.insert("subs", subs);
    return main;
}

} // namespace

TEST(LexitorTool, DumpPrintsEverySlotAsJson) {
    const ToolRun run = runTool({"unit", "dump", fixture("small.lxu")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(run.out);

    const QJsonObject expected{
        {"status", "ok"},
        {"info", QJsonObject{{"created", "16.11.2005"},
                             {"lastTest", "00.00.0000"},
                             {"description", "Tiere: Hunde"},
                             {"intro", "Erste Zeile\nzweite Zeile"}}},
        {"entries",
         QJsonArray{withSubs(voc("dog", "Hund", "dOg", "animal"),
                             {voc("puppy", "Welpe"), voc("to bark", "bellen"),
                              voc("kennel", "Hundeh\u00fctte")}),
                    // the table's second slot is empty, with its two empty sub slots
                    withSubs(voc("", ""), {voc("", ""), voc("", "")})}}};
    EXPECT_EQ(doc.object(), expected) << qPrintable(run.out);
}

TEST(LexitorTool, DumpOfAMissingOrNewerFileSaysSoAndFails) {
    const ToolRun missing = runTool({"unit", "dump", fixture("no-such-file.lxu")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(QJsonDocument::fromJson(missing.out.toUtf8()).object().value("status"), "not-found");

    const ToolRun newer = runTool({"unit", "dump", fixture("newer.lxu")});
    EXPECT_EQ(newer.exitCode, 1);
    const QJsonObject doc = QJsonDocument::fromJson(newer.out.toUtf8()).object();
    EXPECT_EQ(doc.value("status"), "too-new");
    EXPECT_EQ(doc.value("entries").toArray().size(), 2) << "nothing read before the version line";
}

TEST(LexitorTool, CheckListsTheLinesTheLoaderIgnores) {
    const ToolRun run = runTool({"unit", "check", fixture("small.lxu"), fixture("damaged.lxu")});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    const QString damaged = fixture("damaged.lxu");
    ASSERT_EQ(lines.size(), 4) << qPrintable(run.out);
    EXPECT_EQ(lines[0], fixture("small.lxu") + ": ok");
    EXPECT_TRUE(lines[1].startsWith(damaged + ": line 6: ignored: ")) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].startsWith(damaged + ": line 7: ignored: ")) << qPrintable(lines[2]);
    EXPECT_TRUE(lines[3].startsWith(damaged + ": line 8: ignored: ")) << qPrintable(lines[3]);

    EXPECT_EQ(runTool({"unit", "check", fixture("small.lxu")}).exitCode, 0);
    const ToolRun newer = runTool({"unit", "check", fixture("newer.lxu")});
    EXPECT_EQ(newer.exitCode, 1);
    EXPECT_TRUE(newer.out.contains("too new")) << qPrintable(newer.out);
    const ToolRun failed = runTool({"unit", "check", fixture("sub-first.lxu")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out.count('\n'), 1) << qPrintable(failed.out);
    EXPECT_TRUE(failed.out.startsWith(fixture("sub-first.lxu") + ": failed at line 3: "))
        << qPrintable(failed.out);
    const ToolRun missing = runTool({"unit", "check", fixture("no-such-file.lxu")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.contains("not found")) << qPrintable(missing.out);
}

TEST(LexitorTool, ConvertBacksUpThenConvertsTheOldUnits) {
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Lexitor");
    copyTo("old.lxu", root + "/bob/old.lxu");
    copyTo("old.lxu", root + "/bob/deeper/old2.lxu");
    copyTo("small.lxu", root + "/bob/current.lxu");
    copyTo("old.lxu", root + "/in-root.lxu"); // lies in the data root: neither found nor copied

    const ToolRun run = runTool({"convert", root});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("found: 3\n")) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains("converted files: 2\n")) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains("converted: bob/old.lxu\n")) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains("converted: bob/deeper/old2.lxu\n")) << qPrintable(run.out);

    // The backup beside the data root holds the files as they were before.
    QStringList backups = QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    backups.removeAll("Lexitor");
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups[0].startsWith("Backup [")) << qPrintable(backups[0]);
    const QString backup = tmp.filePath(backups[0]);
    EXPECT_TRUE(run.out.contains("backup: " + backup + "\n")) << qPrintable(run.out);
    EXPECT_EQ(readBytes(backup + "/bob/old.lxu"), readBytes(fixture("old.lxu")));
    EXPECT_FALSE(QFile::exists(backup + "/in-root.lxu"));

    EXPECT_TRUE(readBytes(root + "/bob/old.lxu").startsWith("\"v1.00\"\r\n\"i0;"));
    EXPECT_EQ(readBytes(root + "/bob/current.lxu"), readBytes(fixture("small.lxu")));
    EXPECT_EQ(readBytes(root + "/in-root.lxu"), readBytes(fixture("old.lxu")));
}

TEST(LexitorTool, ConvertIsRefusedWhileTheTrainerRuns) {
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Lexitor");
    copyTo("old.lxu", root + "/bob/old.lxu");
    {
        // The lock a running trainer holds beside the same settings file.
        SingleInstance trainer(QString::fromLatin1(SingleInstance_TrainerName), settingsFolder());
        ASSERT_TRUE(trainer.acquire());
        const ToolRun run = runTool({"convert", root});
        EXPECT_EQ(run.exitCode, 1) << qPrintable(run.out + run.err);
        EXPECT_TRUE(run.err.contains("Lexitor is running")) << qPrintable(run.err);
        EXPECT_EQ(readBytes(root + "/bob/old.lxu"), readBytes(fixture("old.lxu")));
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Lexitor"});
    }
    // Once the trainer has ended, the conversion runs.
    const ToolRun run = runTool({"convert", root});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("converted: bob/old.lxu\n")) << qPrintable(run.out);
}

TEST(LexitorTool, BadArgumentsShowTheUsage) {
    const QList<QStringList> cases = {{},
                                      {"unit"},
                                      {"unit", "dump"},
                                      {"unit", "dump", "a.lxu", "b.lxu"},
                                      {"unit", "check"},
                                      {"unit", "frobnicate", "a.lxu"},
                                      {"convert"},
                                      {"convert", "a", "b"},
                                      {"dump", "a.lxu"},
                                      {"wordlist", "dump"},
                                      {"wordlist", "export", "a.lxa"},
                                      {"wordlist", "export", "a.lxa", "b.lxu", "--notes"},
                                      {"wordlist", "export", "a.lxa", "b.lxu", "--notes", "a", "--notes", "b"},
                                      {"wordlist", "export", "a.lxa", "b.lxu", "--description", QString(101, 'x')}};
    for (const QStringList &args : cases) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.err.contains("usage: lexitor-tool")) << qPrintable(args.join(' '));
        EXPECT_EQ(run.out, QString());
    }
}

TEST(LexitorTool, ConvertFailsWhenAnOldUnitCouldNotBeConverted) {
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Lexitor");
    copyTo("old.lxu", root + "/bob/good.lxu");
    // An old unit holding a byte that Windows-1252 leaves undefined cannot be read, so it
    // stays as it is: the run must not end as if everything was fine.
    const QByteArray undecodable("\"1<;>M<;>caf\x81<;>Cafe<;><;>\"\r\n");
    QDir().mkpath(root + "/bob");
    {
        QFile f(root + "/bob/bad.lxu");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(undecodable);
    }

    const ToolRun run = runTool({"convert", root});
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("converted: bob/good.lxu\n")) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains("not converted: bob/bad.lxu\n")) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains("converted files: 1\n")) << qPrintable(run.out);
    EXPECT_EQ(readBytes(root + "/bob/bad.lxu"), undecodable);
}

TEST(LexitorTool, WordListDumpPrintsEverySlot) {
    const ToolRun run = runTool({"wordlist", "dump", fixture("words.lxa")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QJsonObject expected{{"status", "ok"},
                               {"entries", QJsonArray{voc("caf\u00e9", "Kaffee", "ka'fe", "m."), voc("", "ohne Wort"),
                                                      voc("vache", "Kuh")}}};
    EXPECT_EQ(QJsonDocument::fromJson(run.out.toUtf8()).object(), expected) << qPrintable(run.out);

    QTemporaryDir tmp;
    const QString damaged = tmp.filePath("damaged.lxa");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"v1.00\"\r\n\"caf\x81<;>x<;><;>\"\r\n");
    }
    for (const QString &path : {damaged, tmp.filePath("missing.lxa")}) {
        const ToolRun failed = runTool({"wordlist", "dump", path});
        EXPECT_EQ(failed.exitCode, 1) << qPrintable(path);
        const QJsonObject emptyList{{"status", "failed"}, {"entries", QJsonArray{voc("", "")}}};
        EXPECT_EQ(QJsonDocument::fromJson(failed.out.toUtf8()).object(), emptyList) << qPrintable(failed.out);
        EXPECT_FALSE(failed.err.isEmpty());
    }
}

TEST(LexitorTool, WordListExportWritesAUnitDatedToday) {
    QTemporaryDir tmp;
    const QString out = tmp.filePath("Kaffee.lxu");
    const QDate before = QDate::currentDate();
    const ToolRun run = runTool({"wordlist", "export", fixture("words.lxa"), tmp.filePath("Kaffee"), "--notes",
                                 "erste\nzweite", "--description", "Im Caf\u00e9"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_EQ(run.out, "exported: " + out + "\n");
    // The unit is dated the day the run began, or the next one when it passed midnight.
    const QDate today = readBytes(out).contains(before.toString("dd.MM.yyyy").toLatin1()) ? before : QDate::currentDate();
    const QByteArray expected = "\"v1.00\"\r\n\"i0;" + today.toString("dd.MM.yyyy").toLatin1() +
                                ";2;00.00.0000\"\r\n"
                                "\"i1;Im Caf\xe9\"\r\n"
                                "\"i2;erste#zweite\"\r\n"
                                "\"1<;>M<;>caf\xe9<;>Kaffee<;>ka'fe<;>m.\"\r\n"
                                "\"3<;>M<;>vache<;>Kuh<;><;>\"\r\n";
    EXPECT_EQ(readBytes(out), expected);

    // An existing unit is not replaced.
    const ToolRun again = runTool({"wordlist", "export", fixture("words.lxa"), out});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(readBytes(out), expected);
    const ToolRun missing = runTool({"wordlist", "export", tmp.filePath("none.lxa"), tmp.filePath("x.lxu")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(tmp.filePath("x.lxu")));
}
