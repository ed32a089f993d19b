// Learning and testing from the main window as a learner does it: log in, open the
// learning or test page, choose units through the unit manager, change options, press
// start, answer in the study window and close the results. The unit manager is a stand-in
// that drives its rules (choosing a listed unit, the learning-records button); everything
// else is the program's own windows over a temporary data root.

#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/UserSettings.h"
#include "support/MainWindowFixture.h"
#include "support/WhenModal.h"
#include "trainer/manager/UnitManager.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/study/StudyRandom.h"
#include "trainer/study/widgets/frmOptionHandler.h"
#include "trainer/study/widgets/frmResult.h"
#include "trainer/study/widgets/frmStudyMain.h"
#include "trainer/study/widgets/LearningPage.h"
#include "trainer/study/widgets/StudyWindowParts.h"
#include "trainer/study/widgets/TestPage.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/ui/widgets/StudyPagesController.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString &UserName = MainWindowFixture::UserName;

// Acts on the modal window of that class once it is open and ready, made the active window
// first.
template <class Window>
void whenModal(QObject *owner, std::function<bool(Window *)> ready, std::function<void(Window *)> action) {
    whenModal<Window>(
        owner,
        [action](Window *window) {
            QApplication::setActiveWindow(window);
            action(window);
        },
        ready);
}

// The study window once its session has started.
void whenStudying(QObject *owner, std::function<void(frmStudyMain *)> action) {
    whenModal<frmStudyMain>(
        owner, [](frmStudyMain *w) { return w->session().state() != StudyState::Idle; }, std::move(action));
}
// The results window once it shows its figures.
void whenResults(QObject *owner, std::function<void(frmResult *)> action) {
    whenModal<frmResult>(owner, [](frmResult *r) { return r->resultsShown(); }, std::move(action));
}

void answer(frmStudyMain *w, const QString &typed) {
    QVERIFY(w->inputBox()->isVisible());
    QVERIFY(w->inputBox()->isEnabled());
    QTest::keyClicks(w->inputBox(), typed);
    QTest::keyClick(w->inputBox(), Qt::Key_Return);
}

// Enter as the learner presses it: to the widget with the focus, or to the window.
void pressEnter(frmStudyMain *w) {
    QWidget *target = QApplication::focusWidget();
    if (!target || !target->isVisible() || !target->isEnabled() || (target != w && !w->isAncestorOf(target)))
        target = w;
    QTest::keyClick(target, Qt::Key_Return);
}

QString today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

using Entry = QPair<QString, QString>; // foreign, native

} // namespace

class StudyFlowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;
    StudyRandom_Sequence m_random{QList<int>{0}};

    FRMMain *window() { return m_f->window.get(); }
    Trainer &trainer() { return m_f->trainer; }
    QObject *timers() { return m_f->timers.get(); }

    QString userDir() const { return m_f->userDir(); }
    QString path(const QString &name, const QString &ext = QStringLiteral(".lxu")) const {
        return userDir() + u'/' + name + ext;
    }
    static QString stored(const QString &name, const QString &ext = QStringLiteral(".lxu")) {
        return UserName + u'\\' + name + ext;
    }

    void writeUnit(const QString &name, const QList<Entry> &entries, const QString &intro = QString()) {
        VocTable t = DataBase_New();
        while (t.size() < entries.size())
            t.append(MainVoc_Empty());
        for (int i = 0; i < entries.size(); ++i) {
            t[i].Foreign = entries[i].first;
            t[i].Native = entries[i].second;
        }
        const UnitInfo info{QStringLiteral("About ") + name, intro, QStringLiteral("01.02.2024"),
                            QStringLiteral("00.00.0000")};
        QVERIFY(UnitStore_Save(path(name), t, info).ok);
    }

    void clickPage(int i) { m_f->clickPage(i); }
    template <class T>
    T *control(QWidget *page, const QString &name) {
        T *found = page->findChild<T *>(name);
        [&] { QVERIFY2(found, qPrintable(name)); }();
        return found;
    }
    // A click as the learner makes it: on the indicator of an option or check box (whose
    // row may be wider than its caption), in the middle of a push button.
    void click(QAbstractButton *button) {
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        const bool indicator = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          indicator ? QPoint(8, button->height() / 2) : button->rect().center());
    }

    LearningPage *learning() { return window()->studyPages()->learningPage(); }
    TestPage *test() { return window()->studyPages()->testPage(); }
    QLabel *learnUnitLabel() { return control<QLabel>(learning(), QStringLiteral("lblLabel_3")); }
    QListWidget *testList() { return control<QListWidget>(test(), QStringLiteral("lstListFiles_0")); }
    QStringList listed() {
        QStringList out;
        for (int i = 0; i < testList()->count(); ++i)
            out.append(testList()->item(i)->text());
        return out;
    }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        window()->studyPages()->setStudyRandom(&m_random);
        m_f->standInForTheUnitManager();
        m_f->logIn(); // the real login
        QVERIFY(trainer().isLoggedIn());
        m_f->messages.messages.clear();
    }

    void cleanup() { m_f.reset(); }

    // The learning page chooses a unit through the unit manager (mode 4), learns it with
    // the unit's intro and the input box, and keeps the unit for another round; a choice
    // left without a new unit keeps the one chosen; leaving the page forgets it.
    void learningAUnit() {
        writeUnit(QStringLiteral("Tiere"),
                  {{QStringLiteral("dog"), QStringLiteral("Hund")}, {QStringLiteral("cat"), QStringLiteral("Katze")}},
                  QStringLiteral("Animals at home"));
        clickPage(PageLearning);
        QVERIFY(window()->pageFrame(1)->isVisible());
        QVERIFY(learning()->isVisible());
        QCOMPARE(learnUnitLabel()->text(), LangText(153));
        QVERIFY(!learning()->cmdStart()->isEnabled());

        click(control<QRadioButton>(learning(), QStringLiteral("OPTOption2_6"))); // fixed order
        QCOMPARE(learning()->state().vocOrder, int(VocOrder_Fixed));
        m_f->chooseUnit(QStringLiteral("Tiere"));
        click(control<QPushButton>(learning(), QStringLiteral("CMDAction_9")));
        QCOMPARE(m_f->managerModes, QList<int>{LoadModeLearning});
        QCOMPARE(trainer().session.UnitLoadMode, int(LoadModeImport));
        QCOMPARE(learnUnitLabel()->text(), UserName + QStringLiteral("\\Tiere"));
        QCOMPARE(trainer().session.StudiedUnit.FileName, stored(QStringLiteral("Tiere")));

        // The manager left without a choice: the unit stays, with its file name.
        m_f->managerScript = nullptr;
        click(control<QPushButton>(learning(), QStringLiteral("CMDAction_9")));
        QCOMPARE(learnUnitLabel()->text(), UserName + QStringLiteral("\\Tiere"));
        QCOMPARE(trainer().session.StudiedUnit.FileName, stored(QStringLiteral("Tiere")));

        for (int round = 0; round < 2; ++round) {
            bool learnt = false;
            whenStudying(timers(), [&](frmStudyMain *w) {
                QVERIFY(window()->isEnabled());
                QCOMPARE(w->unitLabel()->text(), UserName + QStringLiteral("\\Tiere"));
                QVERIFY(w->introPanel()->isVisible());
                QCOMPARE(w->introText()->toPlainText(), QStringLiteral("Animals at home"));
                QTest::mouseClick(w->startButton(), Qt::LeftButton);
                QCOMPARE(w->cardLine(0)->text(), QStringLiteral("dog"));
                QCOMPARE(w->cardLine(1)->text(), QStringLiteral("Hund"));
                QVERIFY(w->inputBox()->isVisible());
                QTest::keyClicks(w->inputBox(), QStringLiteral("Hund"));
                QTest::keyClick(w->inputBox(), Qt::Key_Return);
                QCOMPARE(w->cardLine(0)->text(), QStringLiteral("cat"));
                QCOMPARE(w->cardLine(1)->text(), QStringLiteral("Katze"));
                learnt = true;
                QTest::keyClick(w->inputBox(), Qt::Key_Return);
            });
            click(learning()->cmdStart());
            QVERIFY(learnt);
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(trainer().session.Study.SessionKind, StudyKind::Learning);
            QCOMPARE(trainer().session.Study.VocOrder, int(VocOrder_Fixed));
        }
        // Learning stores no results.
        QVERIFY(trainer().session.Records.records().isEmpty());
        QVERIFY(!QFile::exists(path(QStringLiteral("Tiere"), QStringLiteral(".lx1"))));
        QCOMPARE(UnitStore_Load(path(QStringLiteral("Tiere"))).info.LastTest, QStringLiteral("00.00.0000"));

        clickPage(PageTest);
        QVERIFY(trainer().session.LearnUnitChoice.Path.isEmpty());
        QVERIFY(trainer().session.StudiedUnit.FileName.isEmpty());
        clickPage(PageLearning);
        QCOMPARE(learnUnitLabel()->text(), LangText(153));
        QVERIFY(!learning()->cmdStart()->isEnabled());
    }

    // A series of two units added through the unit manager (mode 3) is tested through to
    // both results; the words not known go into the first unit's ".lx1" file, each unit
    // gets its learning record and today as its last test; the unit manager's records
    // button then shows the stored trend. Leaving the page empties the series.
    void testingASeriesOfTwoUnits() {
        writeUnit(QStringLiteral("Haus"),
                  {{QStringLiteral("house"), QStringLiteral("Haus")}, {QStringLiteral("door"), QStringLiteral("Tür")}});
        writeUnit(QStringLiteral("Baum"), {{QStringLiteral("tree"), QStringLiteral("Baum")}});
        clickPage(PageTest);
        QVERIFY(window()->pageFrame(2)->isVisible());
        QCOMPARE(listed(), QStringList{LangText(103)});
        QVERIFY(!test()->cmdStart()->isEnabled());

        for (const QString &name : {QStringLiteral("Haus"), QStringLiteral("Baum")}) {
            m_f->chooseUnit(name);
            click(control<QPushButton>(test(), QStringLiteral("CMDAction_7")));
        }
        QCOMPARE(m_f->managerModes, (QList<int>{LoadModeTestList, LoadModeTestList}));
        QCOMPARE(listed(), (QStringList{UserName + QStringLiteral("\\Haus"), UserName + QStringLiteral("\\Baum")}));
        QVERIFY(test()->cmdStart()->isEnabled());
        click(control<QRadioButton>(test(), QStringLiteral("optOption_6")));  // fixed order
        click(control<QCheckBox>(test(), QStringLiteral("chkCheck_3")));      // no repetition
        QCOMPARE(test()->state().vocOrder, int(VocOrder_Fixed));
        QVERIFY(!test()->state().repeatOn);

        int resultsSeen = 0;
        whenStudying(timers(), [&](frmStudyMain *w) {
            QVERIFY(window()->isEnabled());
            QCOMPARE(w->unitLabel()->text(), UserName + QStringLiteral("\\Haus"));
            QCOMPARE(w->cardLine(0)->text(), QStringLiteral("Haus"));
            answer(w, QStringLiteral("house"));
            QCOMPARE(w->shownPicture(), StudyPicture::Right);
            pressEnter(w);
            QCOMPARE(w->cardLine(0)->text(), QStringLiteral("Tür"));
            answer(w, QStringLiteral("gate"));
            QCOMPARE(w->shownPicture(), StudyPicture::Wrong);
            whenResults(timers(), [&](frmResult *r) {
                ++resultsSeen;
                QCOMPARE(r->frame(0)->title(), LangText(751) + QStringLiteral(" (") + UserName + QStringLiteral("\\Haus)"));
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("50%"));
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            pressEnter(w);
            QVERIFY(QTest::qWaitFor([&] { return w->cardLine(0)->text() == QStringLiteral("Baum"); }, 3000));
            QCOMPARE(resultsSeen, 1);
            QCOMPARE(w->unitLabel()->text(), UserName + QStringLiteral("\\Baum"));
            answer(w, QStringLiteral("tree"));
            whenResults(timers(), [&](frmResult *r) {
                ++resultsSeen;
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("100%"));
                QCOMPARE(r->trendGraph()->trend().count, 1);
                QTest::keyClick(r, Qt::Key_Escape);
            });
            pressEnter(w);
        });
        click(test()->cmdStart());
        QCOMPARE(resultsSeen, 2);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(trainer().session.UnitLoadMode, int(LoadModeImport));

        // The words not known, the records and the last-test dates.
        const UnitLoadResult unknown = UnitStore_Load(path(QStringLiteral("Haus"), QStringLiteral(".lx1")));
        QCOMPARE(unknown.status, UnitLoadStatus::Ok);
        QStringList unknownWords;
        for (const MainVoc &m : unknown.table)
            if (!m.isEmpty())
                unknownWords.append(m.Foreign);
        QCOMPARE(unknownWords, QStringList{QStringLiteral("door")});
        QVERIFY(!QFile::exists(path(QStringLiteral("Baum"), QStringLiteral(".lx1"))));
        const LearningRecords &records = trainer().session.Records.records();
        QCOMPARE(records.entriesOf(stored(QStringLiteral("Haus"))).size(), 1);
        QCOMPARE(records.entriesOf(stored(QStringLiteral("Haus"))).first().Value, 50);
        QCOMPARE(records.entriesOf(stored(QStringLiteral("Baum"))).first().Value, 100);
        QCOMPARE(UnitStore_Load(path(QStringLiteral("Haus"))).info.LastTest, today());
        QCOMPARE(UnitStore_Load(path(QStringLiteral("Baum"))).info.LastTest, today());
        // The records reached the user's records file.
        LearningRecordsStore reread;
        reread.load(Users_OptionsDir(trainer().app, UserName), trainer().app.DataRoot);
        QCOMPARE(reread.records().entriesOf(stored(QStringLiteral("Baum"))).size(), 1);
        // The series stays on the page for another round.
        QCOMPARE(listed().size(), 2);

        // Only the words not known, added as the unit's ".lx1".
        m_f->chooseUnit(QStringLiteral("Haus"), true);
        click(control<QPushButton>(test(), QStringLiteral("CMDAction_7")));
        QCOMPARE(listed().last(), UserName + QStringLiteral("\\Haus*"));

        // The unit manager's learning-records button: the stored trend, nothing stored.
        bool trendShown = false;
        m_f->managerScript = [&](UnitManager &manager) {
            for (int i = 0; i < manager.items().size(); ++i)
                if (manager.items()[i].Name == QStringLiteral("Haus"))
                    manager.itemClicked(i);
            QVERIFY(manager.controls().Button[ButtonRecords]);
            whenResults(timers(), [&](frmResult *r) {
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("50%"));
                QCOMPARE(r->trendGraph()->trend().count, 1);
                trendShown = true;
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            manager.showRecords();
        };
        click(control<QPushButton>(test(), QStringLiteral("CMDAction_7")));
        QVERIFY(trendShown);
        QCOMPARE(records.entriesOf(stored(QStringLiteral("Haus"))).size(), 1);
        QCOMPARE(listed().size(), 3);

        clickPage(PageSettings);
        QVERIFY(trainer().session.TestUnits.isEmpty());
        clickPage(PageTest);
        QCOMPARE(listed(), QStringList{LangText(103)});
    }

    // Enter on the test page starts the test like the start button. The Enter is still
    // held as the study window opens, and again as the results open and when they close:
    // its repeats judge nothing, close nothing and start nothing anew.
    void enterOnThePageStartsTheTest() {
        writeUnit(QStringLiteral("Haus"), {{QStringLiteral("house"), QStringLiteral("Haus")}});
        clickPage(PageTest);
        m_f->chooseUnit(QStringLiteral("Haus"));
        click(control<QPushButton>(test(), QStringLiteral("CMDAction_7")));
        QCheckBox *signal = control<QCheckBox>(test(), QStringLiteral("chkCheck_1"));
        signal->setFocus();
        const auto holdEnter = [](QWidget *target) {
            for (int i = 0; i < 2; ++i)
                QTest::simulateEvent(target, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QTest::simulateEvent(target, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
        };

        int studied = 0;
        bool resultsStayed = false;
        whenStudying(timers(), [&](frmStudyMain *w) {
            ++studied;
            holdEnter(w->inputBox());
            QCOMPARE(w->session().state(), StudyState::Asking);
            answer(w, QStringLiteral("house"));
            whenResults(timers(), [&](frmResult *r) {
                holdEnter(r->focusWidget() ? r->focusWidget() : r);
                resultsStayed = r->isVisible();
                QTest::keyPress(r->focusWidget() ? r->focusWidget() : r, Qt::Key_Return);
            });
            QTest::keyPress(w, Qt::Key_Return);
        });
        QTest::keyPress(signal, Qt::Key_Return);
        QCOMPARE(studied, 1);
        QVERIFY(resultsStayed);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(trainer().session.Records.records().entriesOf(stored(QStringLiteral("Haus"))).value(0).Value, 100);

        // Back on the page, the key is still held: nothing starts again.
        bool reopened = false;
        QTimer::singleShot(2000, timers(), [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                reopened = true;
                dialog->done(-1);
            }
        });
        holdEnter(signal);
        QVERIFY(!reopened);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A unit of the series written by a newer version: text 565 is told, the study window
    // ends at once, nothing is stored, and the main window takes input again.
    void unitTooNewForTheTest() {
        writeUnit(QStringLiteral("Neu"), {{QStringLiteral("new"), QStringLiteral("neu")}});
        clickPage(PageTest);
        m_f->chooseUnit(QStringLiteral("Neu"));
        click(control<QPushButton>(test(), QStringLiteral("CMDAction_7")));
        QFile file(path(QStringLiteral("Neu")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const qsizetype at = bytes.indexOf("v1.00");
        QVERIFY(at >= 0);
        bytes.replace(at, 5, "v9.00");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        QTimer::singleShot(5000, timers(), [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(-1);
        });
        click(test()->cmdStart());
        QVERIFY(m_f->messages.texts().contains(LangText(565)));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window()->isEnabled());
        QVERIFY(trainer().session.Records.records().isEmpty());
        QVERIFY(!QFile::exists(path(QStringLiteral("Neu"), QStringLiteral(".lx1"))));
        QVERIFY(trainer().session.StudiedUnit.Info.Intro.isEmpty());
    }

    // An option set saved from the test page through the option set dialog is the one
    // selected and applied when the page is entered again.
    void optionSetSavedAndAppliedAgain() {
        clickPage(PageTest);
        click(control<QRadioButton>(test(), QStringLiteral("optOption_6"))); // fixed order
        bool saved = false;
        whenModal<frmOptionHandler>(timers(), [](frmOptionHandler *) { return true; },
                                    [&](frmOptionHandler *dialog) {
                                        QCOMPARE(dialog->mode(), frmOptionHandler::Mode::Save);
                                        QTest::keyClicks(dialog->fileNameBox(), QStringLiteral("Fest"));
                                        saved = true;
                                        QTest::mouseClick(dialog->action(0), Qt::LeftButton);
                                    });
        click(control<QPushButton>(test(), QStringLiteral("CMDAction_5")));
        QVERIFY(saved);
        QComboBox *sets = control<QComboBox>(test(), QStringLiteral("cmbOptionSheets_0"));
        QCOMPARE(sets->currentText(), QStringLiteral("Fest"));

        clickPage(PageSettings);
        QCOMPARE(trainer().currentUser().LastOptionFileTest, QStringLiteral("Fest"));
        clickPage(PageTest);
        QCOMPARE(sets->currentText(), QStringLiteral("Fest"));
        QCOMPARE(test()->state().vocOrder, int(VocOrder_Fixed));
        // The learning page knows nothing of the test page's set.
        clickPage(PageLearning);
        QCOMPARE(learning()->state().vocOrder, int(VocOrder_Random));
    }

    // The study pages follow a change of language, and their task buttons show only
    // while tasks wait.
    void pagesTextsAndTasks() {
        clickPage(PageTest);
        QPushButton *tasks = control<QPushButton>(test(), QStringLiteral("CMDAction_20"));
        QVERIFY(!tasks->isVisible());
        QPushButton *learnTasks = control<QPushButton>(learning(), QStringLiteral("CMDAction_21"));
        QCOMPARE(control<QPushButton>(test(), QStringLiteral("CMDAction_7"))->text(), LangText(104));

        trainer().app.TestTasks.append(HandOverTask{});
        window()->GUI_Initialize(false);
        clickPage(PageLearning);
        clickPage(PageTest);
        QVERIFY(tasks->isVisible());
        QVERIFY(!learnTasks->isVisibleTo(learning()));

        const QString english = QStringLiteral(LEXITOR_PROGRAM_DIR "/english.lng");
        QVERIFY(LanguagePack_Load(english).ok);
        window()->GUI_Initialize(true);
        QCOMPARE(control<QPushButton>(test(), QStringLiteral("CMDAction_7"))->text(), LangText(104));
        QCOMPARE(listed(), QStringList{LangText(103)});
        QCOMPARE(control<QLabel>(learning(), QStringLiteral("lblLabel_3"))->text(), LangText(153));
    }
};

QTEST_MAIN(StudyFlowTest)
#include "StudyFlowTest.moc"
