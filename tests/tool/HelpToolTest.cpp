// lexitor-tool's help, asked for as a user would: "--help" after the words of a command.

#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

// The usage line at the head of a help, which is wrapped to the terminal's 80 columns.
QString usageOf(const QString &help) { return help.section(QStringLiteral("\n\n"), 0, 0).simplified(); }

} // namespace

TEST(LexitorToolHelp, EveryCommandTellsItsUsageLine) {
    struct Case {
        QStringList words;
        const char *usage;
    };
    const QList<Case> cases = {
        {{}, "lexitor-tool COMMAND [ARGUMENTS]"},
        {{"unit", "dump"}, "lexitor-tool unit dump FILE"},
        {{"unit", "check"}, "lexitor-tool unit check FILE..."},
        {{"convert"}, "lexitor-tool convert DIR"},
        {{"judge"}, "lexitor-tool judge --answer TEXT --input TEXT [--to-optional] [--brackets-optional] "
                    "[--required all|one|PERCENT]"},
        {{"wordlist", "dump"}, "lexitor-tool wordlist dump FILE"},
        {{"wordlist", "export"}, "lexitor-tool wordlist export FILE OUT.lxu [--description D] [--notes N]"},
        {{"clip", "accept"}, "lexitor-tool clip accept TEXT [--phrases] [--max-length N] [--min-length N] "
                             "[--max-words N] [--ignore-newlines] [--ignore-figures] [--ignore-urls]"},
        {{"reminders", "dump"}, "lexitor-tool reminders dump FILE"},
        {{"reminders", "due"}, "lexitor-tool reminders due FILE --now YYYY-MM-DDTHH:MM:SS"},
        {{"reminders", "time"}, "lexitor-tool reminders time TEXT --format 0|1|2"},
        {{"handover", "read"}, "lexitor-tool handover read FILE"},
        {{"export", "html"}, "lexitor-tool export html UNIT OUT [--lang de|en] [--title T] [--hints H] "
                             "[--user NAME] [--font FAMILY --size N --color #RRGGBB]"},
        {{"import", "sheet"}, "lexitor-tool import sheet SOURCE OUT.lxu [--sheet NAME] [--columns F,N,P,A] "
                              "[--rows FIRST-LAST]"},
        {{"print"}, "lexitor-tool print UNIT OUT.pdf [--landscape] [--pronunciation] [--annotation] "
                    "[--per-page N] [--native-first] [--margin POINTS] [--no-user-fonts] [--test-sheet]"},
    };
    for (const Case &c : cases) {
        for (const char *flag : {"--help", "-h"}) {
            const ToolRun run = runTool(c.words + QStringList{flag});
            const std::string asked = (c.words + QStringList{flag}).join(u' ').toStdString();
            EXPECT_EQ(run.exitCode, 0) << asked;
            EXPECT_EQ(usageOf(run.out), QStringLiteral("usage: ") + c.usage) << asked;
            EXPECT_EQ(run.err, QString()) << asked;
        }
    }
}

TEST(LexitorToolHelp, TheToolsHelpListsEveryCommandAndAFirstWordItsCommands) {
    const ToolRun all = runTool({"--help"});
    for (const char *usage : {"lexitor-tool unit dump FILE", "lexitor-tool convert DIR", "lexitor-tool print UNIT",
                              "lexitor-tool import sheet SOURCE", "lexitor-tool handover read FILE"})
        EXPECT_TRUE(all.out.contains(usage)) << usage << "\n" << qPrintable(all.out);

    const ToolRun unit = runTool({"unit", "--help"});
    EXPECT_EQ(unit.exitCode, 0);
    EXPECT_TRUE(unit.out.contains("lexitor-tool unit dump FILE\n")) << qPrintable(unit.out);
    EXPECT_TRUE(unit.out.contains("lexitor-tool unit check FILE...\n")) << qPrintable(unit.out);
    EXPECT_FALSE(unit.out.contains("convert")) << qPrintable(unit.out);
}

TEST(LexitorToolHelp, OptionsAreExplainedWithTheirLimits) {
    const ToolRun judge = runTool({"judge", "--help"});
    EXPECT_TRUE(judge.out.contains("\n  --required all|one|PERCENT\n")) << qPrintable(judge.out);
    // the texts are wrapped to the terminal's 80 columns
    EXPECT_TRUE(judge.out.simplified().contains("a whole percentage from 0 to 100")) << qPrintable(judge.out);
    const QString wordlist = runTool({"wordlist", "export", "--help"}).out.simplified();
    EXPECT_TRUE(wordlist.contains("--description D the unit's description, at most 100 characters")) << qPrintable(wordlist);
    EXPECT_TRUE(wordlist.contains("--notes N the unit's intro text, at most 1000 characters")) << qPrintable(wordlist);
}

// "--help" anywhere but last after a command's words is an argument like any other.
TEST(LexitorToolHelp, HelpElsewhereIsLeftToTheCommand) {
    const ToolRun asValue = runTool({"judge", "--answer", "dog", "--input", "--help"});
    EXPECT_EQ(asValue.exitCode, 0) << qPrintable(asValue.err);
    EXPECT_EQ(asValue.out, "{\"outcome\": \"wrong\", \"missing\": [\"dog\"], \"wrong\": [\"--help\"]}\n");

    for (const QStringList &args : QList<QStringList>{{"frobnicate", "--help"}, {"unit", "dump", "--help", "x.lxu"},
                                                      {"unit", "--help", "dump"}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.err.startsWith("usage: lexitor-tool unit dump FILE\n")) << qPrintable(run.err);
        EXPECT_EQ(run.out, QString());
    }
}
