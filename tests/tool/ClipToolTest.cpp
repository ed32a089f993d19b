// lexitor-tool on auto-insert's clipboard filter: the command reads its options as the
// learner's settings and answers as auto-insert would.

#include "ToolRun.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct ClipCase {
    const char *name;
    QString text;
    QStringList options;
    bool accepted;
    QString field; // what the foreign-word field receives when accepted
};

class ClipToolTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipToolTest, AnswersAsAutoInsertWould) {
    const ClipCase &c = GetParam();
    const ToolRun run = runTool(QStringList{"clip", "accept", c.text} + c.options);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject out = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(out["accepted"].toBool(), c.accepted) << run.out.toStdString();
    if (c.accepted)
        EXPECT_EQ(out["field"].toString(), c.field);
    else
        EXPECT_TRUE(out["field"].isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Filters, ClipToolTest,
    ::testing::Values(
        ClipCase{"SingleTermTrimmed", "  maison ", {}, true, "maison"},
        ClipCase{"PhraseRefusedForSingleTerms", "la maison", {}, false, {}},
        ClipCase{"PhraseTakenWithPhrases", "la maison", {"--phrases"}, true, "la maison"},
        ClipCase{"LineBreakBecomesOneBlank", "hello\nworld", {"--phrases"}, true, "hello world"},
        ClipCase{"LineBreakRefusedWhenIgnored", "hello\nworld", {"--phrases", "--ignore-newlines"}, false, {}},
        ClipCase{"TooManyWords", "a b c", {"--phrases", "--max-words", "2"}, false, {}},
        ClipCase{"LengthAtTheUpperBound", "abcde", {"--max-length", "5"}, true, "abcde"},
        ClipCase{"LengthOverTheUpperBound", "abcdef", {"--max-length", "5"}, false, {}},
        ClipCase{"LengthUnderTheLowerBound", "ab", {"--min-length", "3"}, false, {}},
        ClipCase{"FiguresIgnored", "route66", {"--ignore-figures"}, false, {}},
        ClipCase{"AddressIgnored", "www.example.org", {"--ignore-urls"}, false, {}},
        ClipCase{"BlanksOnly", "   ", {"--phrases"}, false, {}},
        ClipCase{"LongestText", QString(350, u'a'), {}, true, QString(350, u'a')},
        ClipCase{"OneCharacterTooLong", QString(351, u'a'), {}, false, {}}),
    [](const ::testing::TestParamInfo<ClipCase> &info) { return info.param.name; });

TEST(ClipToolArguments, UnknownOrIncompleteOptionsAreRefused) {
    for (const QStringList &options : QList<QStringList>{{"--max-length"}, {"--max-length", "x"}, {"--colour"},
                                                         {"--phrases", "--phrases"}})
        EXPECT_EQ(runTool(QStringList{"clip", "accept", "word"} + options).exitCode, 2) << options.join(' ').toStdString();
}

} // namespace
