// The trainer's side of a task hand-over without its windows: what the start-up keeps, what
// a login offers, a line handed to the running trainer, and the task window's list.

#include "shared/handover/HandOverToken.h"
#include "shared/handover/ParamsFile.h"
#include "shared/handover/TaskLine.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/MemorySettingsStore.h"
#include "support/TestFiles.h"
#include "trainer/startup/HandOverSession.h"
#include "trainer/startup/Login.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/TaskList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 5, 6), QTime(18, 30), Qt::UTC);

class HandOverSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        AppSettings_SetUserBaseDir(trainer.app, base.path());
        for (const QString name : {"alice", "bob"}) {
            trainer.users.append(User_NewRecord(name, "hash", false, trainer.app.DefaultFont));
            ASSERT_TRUE(QDir().mkpath(Users_UserDir(trainer.app, name)));
        }
    }
    QString unit(const QString &user, const QString &name) const {
        return Users_UserDir(trainer.app, user) + "/" + name;
    }
    // A line for bob with his token stored, a test inside his folder, one in alice's, and a
    // learning task for the words he did not know.
    QString bobLine() {
        return HandOver_PrepareLine(trainer.store, 2, "bob",
                                    {{"1", unit("bob", "verbs.lxu"), "Fast"},
                                     {"1", unit("alice", "hers.lxu"), ""},
                                     {"0", unit("bob", "nouns.lxu*"), "Slow"}},
                                    kNow);
    }

    QTemporaryDir base;
    MemorySettingsStore store;
    Trainer trainer{store};
};

TEST_F(HandOverSessionTest, StartUpKeepsTheHandOverForTheLoginAndDeletesTheFile) {
    trainer.app.TestTasks = {{"old", ""}};
    ASSERT_TRUE(ParamsFile_Write(trainer.app.ParamsFile, bobLine()));
    const HandOverIntake intake = HandOver_TakeAtStart(trainer, kNow.addSecs(5));
    EXPECT_EQ(intake.Status, ParamsFileStatus::Taken);
    EXPECT_TRUE(trainer.handOver.LoginApproved);
    EXPECT_EQ(trainer.handOver.User, "bob");
    EXPECT_EQ(trainer.handOver.TestTasks.size(), 2);
    EXPECT_TRUE(trainer.app.TestTasks.isEmpty()) << "nothing is offered before the login";
    EXPECT_FALSE(QFile::exists(trainer.app.ParamsFile));

    // Only one start takes it; a start without a file waits for nothing.
    HandOver_TakeAtStart(trainer, kNow.addSecs(6));
    EXPECT_EQ(trainer.handOver.Status, ParamsFileStatus::Absent);
    EXPECT_TRUE(trainer.handOver.User.isEmpty());

    // A line that cannot be read is gone too, and nothing waits (the start-up tells it).
    writeBytes(trainer.app.ParamsFile, "-user:bob?x| \x81\r\n");
    EXPECT_EQ(HandOver_TakeAtStart(trainer, kNow).Status, ParamsFileStatus::Failed);
    EXPECT_TRUE(trainer.handOver.User.isEmpty());
    EXPECT_FALSE(QFile::exists(trainer.app.ParamsFile));
}

TEST_F(HandOverSessionTest, OnlyTheNamedLearnerIsOfferedTheTasksInsideTheFolder) {
    const QString line = bobLine();
    for (const int slot : {1, 2}) {
        trainer.app = AppSettings();
        AppSettings_SetUserBaseDir(trainer.app, base.path());
        trainer.handOver = HandOver_ReadLine(line, trainer.store, trainer.users, kNow);
        trainer.session.CurrentUser = slot;
        const QStringList notes = HandOver_OfferAtLogin(trainer);
        EXPECT_TRUE(trainer.handOver.User.isEmpty()) << "the hand-over is used up by any login";
        if (slot == 1) {
            EXPECT_TRUE(notes.isEmpty());
            EXPECT_FALSE(Tasks_Any(trainer.app)) << "alice logged in: bob's tasks are not hers";
            continue;
        }
        EXPECT_EQ(trainer.app.TestTasks, (QList<HandOverTask>{{unit("bob", "verbs.lxu"), "Fast"}}));
        EXPECT_EQ(trainer.app.LearningTasks, (QList<HandOverTask>{{unit("bob", "nouns.lxu*"), "Slow"}}));
        EXPECT_EQ(notes, QStringList{HandOver_DroppedNote(unit("alice", "hers.lxu"))});
    }
}

TEST_F(HandOverSessionTest, RunningTrainerTakesLinesOnlyForItsLearner) {
    struct Case {
        int loggedIn;
        QString line;
        HandOverReceipt receipt;
        int testTasks;
    };
    const QString forBob = TaskLine_Build("bob", "any", {{"1", unit("bob", "verbs.lxu"), "Fast"}});
    const QList<Case> cases{
        {2, bobLine(), HandOverReceipt::Taken, 1},
        {2, forBob, HandOverReceipt::Taken, 1}, // already logged in: the token logs nobody in
        {1, forBob, HandOverReceipt::OtherLearner, 0},
        {2, TaskLine_Build("carol", "t", {{"1", unit("bob", "verbs.lxu"), ""}}), HandOverReceipt::OtherLearner, 0},
        {2, "no line at all", HandOverReceipt::OtherLearner, 0},
        {0, forBob, HandOverReceipt::NobodyLoggedIn, 0},
    };
    for (const Case &c : cases) {
        trainer.app.TestTasks.clear();
        trainer.session.CurrentUser = c.loggedIn;
        const HandOverReceived received = HandOver_Receive(trainer, c.line, kNow);
        EXPECT_EQ(received.Receipt, c.receipt) << c.line.toStdString();
        EXPECT_EQ(trainer.app.TestTasks.size(), c.testTasks) << c.line.toStdString();
        EXPECT_EQ(trainer.session.CurrentUser, c.loggedIn);
    }
    // Tasks taken while others wait are added behind them; dropped ones come as notes.
    trainer.session.CurrentUser = 2;
    trainer.app.TestTasks = {{unit("bob", "first.lxu"), ""}};
    const HandOverReceived received = HandOver_Receive(trainer, bobLine(), kNow);
    EXPECT_EQ(trainer.app.TestTasks.size(), 2);
    EXPECT_EQ(trainer.app.TestTasks[0].UnitPath, unit("bob", "first.lxu"));
    EXPECT_EQ(received.Notes.size(), 1);
}

TEST_F(HandOverSessionTest, HandedOverLoginNeedsAKnownLearner) {
    EXPECT_FALSE(Login_CompleteHandedOver(trainer, "carol"));
    EXPECT_FALSE(Login_CompleteHandedOver(trainer, "BOB"));
    EXPECT_EQ(trainer.session.CurrentUser, 0);
    EXPECT_EQ(trainer.userCount(), 2);
    EXPECT_FALSE(QDir(Users_UserDir(trainer.app, "carol")).exists());

    EXPECT_TRUE(Login_CompleteHandedOver(trainer, "bob"));
    EXPECT_EQ(trainer.session.CurrentUser, 2);
    EXPECT_EQ(trainer.app.LastUser, 2);
    EXPECT_TRUE(QDir(Users_UserDir(trainer.app, "bob") + "/options").exists());
}

TEST(TaskList, TestsComeFirstThenLearningEachInItsOrder) {
    AppSettings app;
    AppSettings_SetUserBaseDir(app, "/data/");
    const QString deep = app.DataRoot + "/bob/Languages/English/Irregular verbs.lxu";
    app.LearningTasks = {{app.DataRoot + "/bob/a.lxu", "Slow"}, {"/elsewhere/b.lxu", "Fast"}};
    app.TestTasks = {{deep, LangText(140)}};
    const QList<TaskRow> rows = Tasks_Rows(app);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Key, "T1");
    EXPECT_EQ(rows[0].Unit, "...glish\\Irregular verbs.lxu");
    EXPECT_EQ(rows[0].Unit.size(), 28);
    EXPECT_EQ(rows[0].Kind, LangText(828));
    EXPECT_EQ(rows[0].OptionSet, LangText(140));
    EXPECT_EQ(rows[1].Key, "L1");
    EXPECT_EQ(rows[1].Unit, "bob\\a.lxu");
    EXPECT_EQ(rows[1].Kind, LangText(829));
    EXPECT_EQ(rows[2].Key, "L2");
    EXPECT_EQ(rows[2].Unit, "") << "a unit outside the data root";
}

TEST(TaskList, KeysNameOneTaskOfTheirKind) {
    AppSettings app;
    app.LearningTasks = {{"l1", ""}, {"l2", ""}, {"l3", ""}};
    app.TestTasks = {{"t1", ""}};
    struct Case {
        QString key;
        TaskKind kind;
        QString unit;
    };
    for (const Case &c : QList<Case>{{"L2", TaskKind::Learning, "l2"},
                                     {"T1", TaskKind::Test, "t1"},
                                     {"T2", TaskKind::None, ""},
                                     {"L0", TaskKind::None, ""},
                                     {"X1", TaskKind::None, ""},
                                     {"L", TaskKind::None, ""},
                                     {"", TaskKind::None, ""}}) {
        const TaskPick pick = Task_Pick(app, c.key);
        EXPECT_EQ(pick.Kind, c.kind) << c.key.toStdString();
        EXPECT_EQ(pick.Task.UnitPath, c.unit) << c.key.toStdString();
    }
    EXPECT_FALSE(Task_Delete(app, "X2"));
    EXPECT_TRUE(Task_Delete(app, "L2"));
    EXPECT_EQ(app.LearningTasks, (QList<HandOverTask>{{"l1", ""}, {"l3", ""}}));
    EXPECT_EQ(Task_Pick(app, "L2").Task.UnitPath, "l3") << "the later tasks moved up";
    EXPECT_TRUE(Task_Delete(app, "T1"));
    EXPECT_TRUE(Tasks_Any(app));
    EXPECT_TRUE(Task_Delete(app, "L1"));
    EXPECT_TRUE(Task_Delete(app, "L1"));
    EXPECT_FALSE(Tasks_Any(app));
}

} // namespace
