// Runs the built lexitor-tool's "judge" command as a unit's author would and reads the
// JSON it prints.

#include "tool/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

ToolRun runJudge(const QStringList &args) { return runTool(QStringList{"judge"} + args); }

struct JudgeCase {
    QStringList args;
    const char *outcome;
    QStringList missing;
    QStringList wrong;
};

TEST(JudgeTool, PrintsTheOutcomeTheMissingMeaningsAndTheWrongPieces) {
    const JudgeCase cases[] = {
        {{"--answer", "house, home", "--input", "home, house"}, "right", {}, {}},
        {{"--answer", "house, home", "--input", "house, house"}, "incomplete", {"home"}, {}},
        {{"--input", "hut, house", "--answer", "house, home"}, "wrong", {"home"}, {"hut"}},
        {{"--answer", "house, home", "--input", ""}, "wrong", {"house", "home"}, {}},
        // the tolerance options
        {{"--answer", "to (sb) give", "--input", "give"}, "wrong", {"to (sb) give"}, {"give"}},
        {{"--answer", "to (sb) give", "--input", "give", "--to-optional", "--brackets-optional"}, "right", {}, {}},
        {{"--answer", "to (sb) give", "--input", "(sb) give", "--to-optional"}, "right", {}, {}},
        {{"--answer", "(sich) erinnern", "--input", "erinnern", "--brackets-optional"}, "right", {}, {}},
        // the required number of meanings
        {{"--answer", "a, b, c", "--input", "b", "--required", "one"}, "right", {"a", "c"}, {}},
        {{"--answer", "a, b, c", "--input", "b", "--required", "all"}, "incomplete", {"a", "c"}, {}},
        {{"--answer", "a, b, c", "--input", "b", "--required", "50"}, "incomplete", {"a", "c"}, {}},
        {{"--answer", "a, b, c", "--input", "b, c", "--required", "50"}, "right", {"a"}, {}},
        {{"--answer", "a, b, c", "--input", "b", "--required", "0"}, "right", {"a", "c"}, {}},
        // texts beyond ASCII and characters JSON must escape
        {{"--answer", "Hundeh\u00fctte, \"Zwinger\"", "--input", "Hundeh\u00fctte, Zwinger\\"},
         "wrong", {"\"Zwinger\""}, {"Zwinger\\"}},
    };
    for (const JudgeCase &c : cases) {
        const ToolRun run = runJudge(c.args);
        const QString what = c.args.join(QStringLiteral(" | "));
        ASSERT_EQ(run.exitCode, 0) << qPrintable(what) << ": " << qPrintable(run.err);
        EXPECT_TRUE(run.out.endsWith(u'\n'));
        EXPECT_EQ(run.out.count(u'\n'), 1) << "one line: " << qPrintable(run.out);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(run.out);
        const QJsonObject expected{{"outcome", c.outcome},
                                   {"missing", QJsonArray::fromStringList(c.missing)},
                                   {"wrong", QJsonArray::fromStringList(c.wrong)}};
        EXPECT_EQ(doc.object(), expected) << qPrintable(what) << " gave " << qPrintable(run.out);
    }
}

TEST(JudgeTool, KeysComeInTheOrderOutcomeMissingWrong) {
    const ToolRun run = runJudge({"--answer", "a, b", "--input", "a, x"});
    EXPECT_EQ(run.out, QStringLiteral("{\"outcome\": \"wrong\", \"missing\": [\"b\"], \"wrong\": [\"x\"]}\n"));
}

TEST(JudgeTool, BadArgumentsShowTheUsageAndExitWithTwo) {
    const QStringList cases[] = {
        {},
        {"--answer", "a"},                                      // no input
        {"--input", "a"},                                       // no answer
        {"--answer", "a", "--input"},                           // a value missing
        {"--answer", "a", "--input", "a", "--verbose"},         // unknown flag
        {"--answer", "a", "--input", "a", "extra"},
        {"--answer", "a", "--input", "a", "--required"},
        {"--answer", "a", "--input", "a", "--required", "101"}, // percentage out of range
        {"--answer", "a", "--input", "a", "--required", "-1"},
        {"--answer", "a", "--input", "a", "--required", "half"}, // not a number
        {"--answer", "a", "--input", "a", "--required", "50.5"},
        {"--answer", "a", "--input", "a", "--required", "ALL"},
        {"--answer", "a", "--input", "a", "--required", ""},
        {"--answer", "a", "--answer", "b", "--input", "a"},     // a flag given twice
        {"--answer", "a", "--input", "a", "--to-optional", "--to-optional"},
    };
    for (const QStringList &args : cases) {
        const ToolRun run = runJudge(args);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.err.contains("usage: lexitor-tool")) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.err.contains("lexitor-tool judge --answer TEXT --input TEXT")) << qPrintable(args.join(' '));
    }
}

TEST(JudgeTool, AnAnswerWithoutMeaningCannotBeJudged) {
    for (const char *answer : {"", " , , "}) {
        const ToolRun run = runJudge({"--answer", answer, "--input", "a"});
        EXPECT_EQ(run.exitCode, 1) << answer;
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("no meaning")) << qPrintable(run.err);
    }
}

} // namespace
