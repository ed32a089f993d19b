// The task hand-over as the learner meets it: the trainer starts with a params file and
// logs the learner in, or opens the login with the name chosen; the task window lists the
// tasks (and the ones dropped), and running a task starts the study window on its page; a
// line handed to the running trainer shows the task window.

#include "shared/handover/HandOver.h"
#include "shared/handover/ParamsFile.h"
#include "shared/handover/TaskLine.h"
#include "shared/ipc/LocalChannel.h"
#include "shared/ipc/TrainerChannel.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/Passwords.h"
#include "support/MainWindowFixture.h"
#include "support/WhenModal.h"
#include "trainer/startup/HandOverSession.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/startup/widgets/FRMIntro.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/study/widgets/frmStudyMain.h"
#include "trainer/study/widgets/LearningPage.h"
#include "trainer/study/widgets/TestPage.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/StudyPagesController.h"
#include "trainer/ui/widgets/frmTasks.h"
#include "trainer/units/UnitStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace {

const QString &Anna = MainWindowFixture::UserName;

// The lines of the task window: unit, kind and option set of each.
QStringList listed(frmTasks *tasks) {
    QStringList lines;
    for (int i = 0; i < tasks->taskList()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tasks->taskList()->topLevelItem(i);
        lines.append(item->text(0) + u'|' + item->text(1) + u'|' + item->text(2));
    }
    return lines;
}

// The study window once its session has started (closing it asks the quit question then).
void whenStudying(QObject *owner, std::function<void(frmStudyMain *)> action) {
    whenModal<frmStudyMain>(owner, std::move(action),
                            [](frmStudyMain *w) { return w->session().state() != StudyState::Idle; });
}

// What the trainer answers on its channel to line, asked from another thread as the
// Assistant asks from its own process (the trainer answers from the event loop here).
QString askTrainer(const QString &channel, const QString &line) {
    std::future<std::optional<QString>> answer =
        std::async(std::launch::async, [channel, line] { return LocalChannel::ask(channel, line); });
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get().value_or(QStringLiteral("(no answer)"));
}

void writeUnit(const QString &path, const QString &foreign, const QString &native) {
    VocTable t = DataBase_New();
    t[0].Foreign = foreign;
    t[0].Native = native;
    const UnitInfo info{QStringLiteral("About it"), QString(), QStringLiteral("01.02.2024"),
                        QStringLiteral("00.00.0000")};
    QVERIFY(UnitStore_Save(path, t, info).ok);
}

} // namespace

class TasksWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;

    FRMMain *window() { return m_f->window.get(); }
    Trainer &trainer() { return m_f->trainer; }
    frmTasks *tasks() { return window()->tasksWindow(); }
    QString unit(const QString &name, const QString &user = Anna) const {
        return Users_UserDir(m_f->trainer.app, user) + u'/' + name + QStringLiteral(".lxu");
    }
    // The Assistant's hand-over for Anna, its token stored at made, written as the params
    // file; then the start-up takes it.
    void handOver(const QList<TaskLineTask> &tasks, const QDateTime &made = QDateTime::currentDateTimeUtc()) {
        const QString line = HandOver_PrepareLine(m_f->store, 1, Anna, tasks, made);
        QVERIFY(!line.isEmpty());
        QVERIFY(ParamsFile_Write(trainer().app.ParamsFile, line));
        HandOver_TakeAtStart(trainer());
        QVERIFY(!QFile::exists(trainer().app.ParamsFile));
    }

private slots:
    void init() { m_f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { m_f.reset(); }

    // The whole start-up with a params file holding a valid token: no password is typed, the
    // learner is logged in and the task window lists the task.
    void validTokenLogsTheLearnerInAndShowsTheTasks() {
        QTemporaryDir runtime, base;
        MemorySettingsStore store;
        store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base.path() + u'/');
        store.setValue(QStringLiteral("VersionInfo"), QStringLiteral("FileData"), AppSettings().UnitFileVersion);
        {
            Trainer before(store);
            AppSettings_SetUserBaseDir(before.app, base.path());
            before.app.LangPack = trainer().app.LangPack;
            before.app.TimeFormatID = 0;
            QVERIFY(Settings_CheckUserDirs(before.app));
            before.users.append(trainer().users[1]);
            QVERIFY(Users_CreateDir(before.app, Anna));
            QVERIFY(Settings_Save(store, before.app, before.users));
            const QString line = HandOver_PrepareLine(
                store, 1, Anna, {{"1", before.app.DataRoot + QStringLiteral("/Anna/Verben.lxu"), "Schnell"}});
            QVERIFY(ParamsFile_Write(before.app.ParamsFile, line));
        }
        Trainer started(store);
        started.app.ProgramDir = trainer().app.ProgramDir;
        StartupSequence startup(started, FRMMain_ForStartup(), {runtime.path(), 10, 10});
        const bool begun = startup.begin();
        QVERIFY2(begun, qPrintable(QString::number(startup.exitCode()) + u' ' + m_f->messages.texts().join(u'/')));
        QVERIFY(!QFile::exists(started.app.ParamsFile));
        QTRY_VERIFY_WITH_TIMEOUT(started.isLoggedIn(), 5000);
        QCOMPARE(started.currentUser().Name, Anna);
        auto *main = qobject_cast<FRMMain *>(startup.mainWindow());
        QVERIFY(main);
        QTRY_VERIFY(main->tasksWindow()->isVisible());
        QCOMPARE(listed(main->tasksWindow()), QStringList{QStringLiteral("Anna\\Verben.lxu|") + LangText(828) +
                                                          QStringLiteral("|Schnell")});
        QVERIFY(main->tasksWindow()->notesLabel()->isHidden());
        QVERIFY(!main->studyPages()->testPage()->findChild<QPushButton *>(QStringLiteral("CMDAction_20"))->isHidden());
        QVERIFY(main->studyPages()->learningPage()->findChild<QPushButton *>(QStringLiteral("CMDAction_21"))->isHidden());
        QVERIFY(m_f->messages.messages.isEmpty());
        main->tasksWindow()->close();
        QTRY_VERIFY(!main->tasksWindow()->isVisible());

        // The running trainer takes the Assistant's next line over its channel, for the
        // learner logged in there, and shows the task window again.
        const QString next = HandOver_PrepareLine(
            store, 1, Anna, {{"0", started.app.DataRoot + QStringLiteral("/Anna/Tiere.lxu"), ""}});
        QCOMPARE(askTrainer(TrainerChannel_Path(runtime.path()), next), QString::fromLatin1(TrainerChannel_Taken));
        QTRY_VERIFY(main->tasksWindow()->isVisible());
        QCOMPARE(started.app.LearningTasks.size(), 1);
        main->tasksWindow()->close();
    }

    // An expired token only chooses the learner: the tasks come after that learner's own
    // login, and never to another learner.
    void expiredTokenChoosesTheNameAndTheTasksWaitForThatLearner_data() {
        QTest::addColumn<QString>("who");
        QTest::newRow("the learner named") << Anna;
        QTest::newRow("another learner") << QStringLiteral("Ben");
    }
    void expiredTokenChoosesTheNameAndTheTasksWaitForThatLearner() {
        QFETCH(QString, who);
        m_f->addLearner(QStringLiteral("Ben"));
        handOver({{"0", unit(QStringLiteral("Tiere")), ""}}, QDateTime::currentDateTimeUtc().addSecs(-700));
        QVERIFY(!trainer().handOver.LoginApproved);
        bool chosen = false;
        m_f->show();
        whenModal<FRMLogin>(m_f->timers.get(), [&](FRMLogin *login) {
            chosen = login->userBox()->currentText() == Anna && login->passwordBox()->text().isEmpty();
            QVERIFY(!tasks()->isVisible());
            QApplication::setActiveWindow(login);
            MainWindowFixture::logInAt(login, who);
        });
        window()->LoginProcess_Begin();
        QVERIFY(chosen);
        QCOMPARE(trainer().currentUser().Name, who);
        if (who == Anna) {
            QTRY_VERIFY(tasks()->isVisible());
            QCOMPARE(listed(tasks()),
                     QStringList{QStringLiteral("Anna\\Tiere.lxu|") + LangText(829) + u'|'});
        } else {
            QTest::qWait(20);
            QVERIFY(!tasks()->isVisible());
            QVERIFY(trainer().app.LearningTasks.isEmpty());
        }
        QVERIFY(trainer().handOver.User.isEmpty());
    }

    // A task whose unit lies in another learner's folder is dropped; the task window says so.
    void taskOutsideTheLearnersFolderIsDroppedWithANote() {
        m_f->addLearner(QStringLiteral("Ben"));
        const QString bens = unit(QStringLiteral("Geheim"), QStringLiteral("Ben"));
        handOver({{"1", bens, ""}, {"1", unit(QStringLiteral("Tiere")), ""}});
        m_f->show();
        window()->LoginProcess_Begin(); // the accepted token logs Anna in at once
        QCOMPARE(trainer().currentUser().Name, Anna);
        QTRY_VERIFY(tasks()->isVisible());
        QCOMPARE(listed(tasks()), QStringList{QStringLiteral("Anna\\Tiere.lxu|") + LangText(828) + u'|'});
        QVERIFY(tasks()->notesLabel()->isVisible());
        QCOMPARE(tasks()->notesLabel()->text(), HandOver_DroppedNote(bens));
        QCOMPARE(trainer().app.TestTasks, (QList<HandOverTask>{{unit(QStringLiteral("Tiere")), ""}}));
    }

    // Running a learning task and then a test task: each starts the study window on its page
    // with the task's unit; with the box ticked the task leaves the list, and the page's
    // tasks button goes with the last task of its kind.
    void runningTasksStartsTheStudyWindowWithTheUnit() {
        writeUnit(unit(QStringLiteral("Tiere")), QStringLiteral("dog"), QStringLiteral("Hund"));
        writeUnit(unit(QStringLiteral("Haus")), QStringLiteral("door"), QStringLiteral("Tür"));
        m_f->showLoggedIn();
        trainer().app.LearningTasks = {{unit(QStringLiteral("Tiere")), LangText(140)}};
        trainer().app.TestTasks = {{unit(QStringLiteral("Haus")), QStringLiteral("no such set")}};
        window()->studyPages()->Tasks_Show();
        m_f->clickPage(PageTest);
        QTest::mouseClick(window()->studyPages()->testPage()->findChild<QPushButton *>(QStringLiteral("CMDAction_20")),
                          Qt::LeftButton);
        QVERIFY(tasks()->isVisible());
        QCOMPARE(listed(tasks()).size(), 2);
        QVERIFY(tasks()->executeButton()->isEnabled());
        QTest::mouseClick(tasks()->deleteAfterRunBox(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(trainer().app.DeleteAfterRun, 1);

        struct Run {
            int row;
            int page;
            QString unitShown;
        };
        for (const Run &run : {Run{1, PageLearning, QStringLiteral("Anna\\Tiere")},
                               Run{0, PageTest, QStringLiteral("Anna\\Haus")}}) {
            if (!tasks()->isVisible())
                window()->TaskWindow_Show();
            tasks()->taskList()->setCurrentItem(tasks()->taskList()->topLevelItem(run.row));
            QString shown;
            whenStudying(m_f->timers.get(), [&](frmStudyMain *w) {
                shown = w->unitLabel()->text();
                w->close(); // the quit question is answered yes
            });
            QTest::mouseClick(tasks()->executeButton(), Qt::LeftButton);
            QCOMPARE(shown, run.unitShown);
            QCOMPARE(trainer().session.CurrentPage, run.page);
            QVERIFY(!tasks()->isVisible());
            QVERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY(trainer().app.LearningTasks.isEmpty());
        QVERIFY(trainer().app.TestTasks.isEmpty());
        // The option set box: the named standard entry, and a set no longer there falls back to it.
        QCOMPARE(window()->studyPages()->learningPage()->optionSheets().selected(), 0);
        QCOMPARE(window()->studyPages()->testPage()->optionSheets().selected(), 0);
        auto *testTasks = window()->studyPages()->testPage()->findChild<QPushButton *>(QStringLiteral("CMDAction_20"));
        QVERIFY(testTasks);
        QVERIFY(testTasks->isHidden());

        // A learning task for the words not known ("*") learns the unit's ".lx1" file.
        writeUnit(Users_UserDir(trainer().app, Anna) + QStringLiteral("/Tiere.lx1"), QStringLiteral("cat"),
                  QStringLiteral("Katze"));
        trainer().app.LearningTasks = {{unit(QStringLiteral("Tiere")) + u'*', QString()}};
        window()->TaskWindow_Show();
        bool studied = false;
        whenStudying(m_f->timers.get(), [&](frmStudyMain *w) {
            studied = true;
            w->close();
        });
        QTest::mouseClick(tasks()->executeButton(), Qt::LeftButton);
        QVERIFY(studied);
        QCOMPARE(trainer().session.LearnUnitChoice.Path, Users_UserDir(trainer().app, Anna) + QStringLiteral("/Tiere.lx1"));
        QVERIFY(trainer().session.LearnUnitChoice.OnlyUnknown);
    }

    // A task line handed to the running trainer for the logged-in learner shows the task
    // window; one for another learner is refused and changes nothing.
    void lineForTheRunningTrainersLearnerShowsTheTaskWindow() {
        m_f->addLearner(QStringLiteral("Ben"));
        m_f->showLoggedIn();
        const QString forBen = HandOver_PrepareLine(m_f->store, 2, QStringLiteral("Ben"),
                                                    {{"1", unit(QStringLiteral("Haus"), QStringLiteral("Ben")), ""}});
        QCOMPARE(window()->Tasks_Receive(forBen), HandOverReceipt::OtherLearner);
        QVERIFY(!tasks()->isVisible());
        QVERIFY(trainer().app.TestTasks.isEmpty());

        const QString forAnna =
            HandOver_PrepareLine(m_f->store, 1, Anna, {{"1", unit(QStringLiteral("Haus")), "Schnell"}});
        QCOMPARE(window()->Tasks_Receive(forAnna), HandOverReceipt::Taken);
        QTRY_VERIFY(tasks()->isVisible());
        QCOMPARE(listed(tasks()), QStringList{QStringLiteral("Anna\\Haus.lxu|") + LangText(828) +
                                               QStringLiteral("|Schnell")});
        QCOMPARE(trainer().session.CurrentUser, 1);
        // It goes as soon as another window is active.
        QApplication::setActiveWindow(tasks());
        QTRY_VERIFY(tasks()->isActiveWindow());
        QApplication::setActiveWindow(window());
        QTRY_VERIFY(!tasks()->isVisible());
    }
};

QTEST_MAIN(TasksWindowTest)
#include "TasksWindowTest.moc"
