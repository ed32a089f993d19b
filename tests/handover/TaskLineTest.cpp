#include "shared/handover/TaskLine.h"

#include <gtest/gtest.h>

namespace {

HandOverTask task(const QString &unit, const QString &set) { return HandOverTask{unit, set}; }

struct RoundTrip {
    const char *name;
    QList<TaskLineTask> tasks;
    QList<HandOverTask> learning;
    QList<HandOverTask> test;
};

// Whatever the paths and names hold, the trainer reads back the tasks the Assistant wrote:
// learning and test tasks each in their order, other kinds left out.
TEST(TaskLine, EveryBuiltLineReadsBackAsItsTasks) {
    const QString marked = QStringLiteral("/d/Lexitor/bob/Verbs.lxu*");
    const QString odd = QStringLiteral("/d/Lexitor/bob/a?b|c%41 d%/x\ny\r\nz.lxu");
    const QString decoy = QStringLiteral("/d/Lexitor/bob/-start_test:x?y|/-user:eve?t|/u.lxu");
    const QList<RoundTrip> cases{
        {"plain", {{"1", "/d/u.lxu", "Set"}}, {}, {task("/d/u.lxu", "Set")}},
        {"order by kind",
         {{"1", "/t1.lxu", "A"}, {"0", "/l1.lxu", "B"}, {"0", "/l2.lxu", "C"}, {"2", "/x.lxu", "D"}},
         {task("/l1.lxu", "B"), task("/l2.lxu", "C")},
         {task("/t1.lxu", "A")}},
        {"star path", {{"0", marked, "<Standard>"}}, {task(marked, "<Standard>")}, {}},
        {"marks and line breaks", {{"1", odd, "set ?|% 1"}}, {}, {task(odd, "set ?|% 1")}},
        {"switches inside a path", {{"0", decoy, "S"}, {"1", decoy, "T"}}, {task(decoy, "S")}, {task(decoy, "T")}},
        {"no tasks", {}, {}, {}},
        {"empty values", {{"1", "", ""}}, {}, {task("", "")}},
    };
    for (const RoundTrip &c : cases) {
        const QString line = TaskLine_Build(QStringLiteral("bo?b|x"), QStringLiteral("0123abcd"), c.tasks);
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << c.name;
        const TaskLine read = TaskLine_Parse(line);
        EXPECT_EQ(read.User, "bo?b|x") << c.name;
        EXPECT_EQ(read.Token, "0123abcd") << c.name;
        EXPECT_EQ(read.LearningTasks, c.learning) << c.name;
        EXPECT_EQ(read.TestTasks, c.test) << c.name;
    }
}

TEST(TaskLine, BuiltLineHasTheBlanksAndSwitchesOfTheFormat) {
    const QString line = TaskLine_Build(QStringLiteral("bob"), QStringLiteral("t0k"),
                                        {{"0", "/a.lxu", "L"}, {"1", "/b.lxu", "T"}});
    EXPECT_EQ(line, " -user:bob?t0k| -start_learning:/a.lxu?L| -start_test:/b.lxu?T| ");
}

struct ReadCase {
    const char *line;
    const char *user;
    const char *token;
    QList<HandOverTask> learning;
    QList<HandOverTask> test;
};

// Lines written by hand or by older programs are read part by part from the left.
TEST(TaskLine, ReadsLinesPartByPartFromTheLeft) {
    const QList<ReadCase> cases{
        {"  -user:bob?tok|   -start_test:/t.lxu?A|-start_learning:/l.lxu?B|  ", "bob", "tok",
         {task("/l.lxu", "B")}, {task("/t.lxu", "A")}},
        {"-user:bob| -start_test:/t.lxu?A|", "", "", {}, {task("/t.lxu", "A")}},  // no "?": no user
        {"-user:bob?t| -start_test:/no-mark.lxu| -start_test:/t.lxu?A|", "bob", "t", {}, {task("/t.lxu", "A")}},
        {"-user:bob?t| -user:eve?u| -start_learning:/l.lxu?B|", "bob", "t", {task("/l.lxu", "B")}, {}},
        {"-user:bob?t| -unknown:x?y| -start_learning:/l.lxu?B|", "bob", "t", {task("/l.lxu", "B")}, {}},
        {"-user:bob?t| -start_test:/t.lxu?A -start_learning:/l.lxu?B", "bob", "t", {}, {}}, // no "|": stop
        {"-start_learning:/l.lxu?B?C|", "", "", {task("/l.lxu", "B?C")}, {}},
        {"-user:bob?t%7Cx| -start_test:/a%25b.lxu?%3F|", "bob", "t|x", {}, {task("/a%b.lxu", "?")}},
        {"-start_test:/a%zz%4.lxu?%|", "", "", {}, {task("/a%zz%4.lxu", "%")}},
        {"", "", "", {}, {}},
    };
    for (const ReadCase &c : cases) {
        const TaskLine read = TaskLine_Parse(QString::fromUtf8(c.line));
        EXPECT_EQ(read.User, c.user) << c.line;
        EXPECT_EQ(read.Token, c.token) << c.line;
        EXPECT_EQ(read.LearningTasks, c.learning) << c.line;
        EXPECT_EQ(read.TestTasks, c.test) << c.line;
    }
}

TEST(TaskLine, StarPathMeansTheFileOfUnknownWords) {
    EXPECT_EQ(TaskUnit_Resolve("/d/bob/Verbs.lxu*"), (TaskUnit{"/d/bob/Verbs.lx1", true}));
    EXPECT_EQ(TaskUnit_Resolve("/d/bob/Verbs.lxu"), (TaskUnit{"/d/bob/Verbs.lxu", false}));
    EXPECT_EQ(TaskUnit_Resolve("*"), (TaskUnit{".lx1", true}));
}

} // namespace
