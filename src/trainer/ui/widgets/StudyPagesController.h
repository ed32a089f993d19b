#pragma once

#include "trainer/study/StudyOptions.h"
#include "trainer/ui/TaskList.h"
#include "trainer/units/VocTable.h"

#include <QObject>

#include <memory>

class LearningPage;
class MainPage;
class QWidget;
class StudyPageOptionDialogs;
class StudyRandom;
class TestPage;
class UnitManagerOpener;
struct Trainer;

// The learning page (frame 1) and the test page (frame 2) of the main window, and what
// their commands open: the unit manager to choose a unit for learning or add units to a
// test series, the study window, the results window for a unit's learning records. The
// pages themselves (LearningPage, TestPage) show and edit the options; each is a page of
// the main window through learningFrame() and testFrame().
class StudyPagesController : public QObject {
    Q_OBJECT
public:
    // window: the main window (parent of the study and results windows).
    StudyPagesController(Trainer &trainer, QWidget &window, UnitManagerOpener &unitManager);
    ~StudyPagesController() override;

    MainPage &learningFrame();
    MainPage &testFrame();
    LearningPage *learningPage() const { return m_learningPage; }
    TestPage *testPage() const { return m_testPage; }

    // Settings_ShowSelectedUnit on both pages: their unit labels and start buttons.
    void studyUnits_Show();
    // The tasks buttons, shown while tasks handed over by the Assistant wait.
    void Tasks_Show();
    // A task about to run, its page shown: a learning task's unit is loaded as the unit
    // chosen for learning (its ".lx1" for a path ending in "*"), a test task's unit becomes
    // the whole test series; the page's option set box selects the task's set (the standard
    // entry when there is no set of that name). False when the learning unit could not be
    // loaded (told by the loading).
    bool Task_Prepare(const TaskPick &task);
    // Presses the start button of the task's page (nothing when it is disabled).
    void Task_Start(TaskKind kind);

    // Add unit / choose unit: the study unit's file name is cleared and the unit manager
    // opens in mode 3 (test list) or 4 (learning); the pages show what it chose.
    void StudyUnit_Choose(int mode);
    // The start button of a study page: the first unit of a test series is loaded, the
    // page's options become the session's, and the study window runs modally (a series
    // goes on in it through the results of its last unit).
    void Study_Begin(StudyKind kind);
    // The unit manager's learning-records button: the results window in its records-only
    // mode for the unit at unitPath (a full path).
    void Records_Show(const QString &unitPath);
    // The unit manager has read the unit chosen for learning.
    void study_TakeUnit(const VocTable &table) { m_studyTable = table; }

    // The table the next study session asks from (the unit chosen for learning, or the
    // first unit of a test series once it has started).
    const VocTable &studyTable() const { return m_studyTable; }
    // The draws of the study sessions started here (nullptr: a clock-seeded generator).
    // Tests give a scripted sequence.
    void setStudyRandom(StudyRandom *random) { m_studyRandom = random; }
    // The option set dialog of both study pages (nullptr: the pages offer none).
    void setOptionDialogs(StudyPageOptionDialogs *dialogs);

signals:
    // A page's tasks button was clicked: the task window is to open.
    void tasksRequested();

private:
    class StudyPort;

    Trainer &m_trainer;
    QWidget &m_window;
    UnitManagerOpener &m_unitManager;
    std::unique_ptr<StudyPort> m_studyPort;
    std::unique_ptr<StudyPageOptionDialogs> m_ownOptionDialogs;
    StudyPageOptionDialogs *m_optionDialogs = nullptr;
    StudyRandom *m_studyRandom = nullptr;
    VocTable m_studyTable;
    LearningPage *m_learningPage = nullptr;
    TestPage *m_testPage = nullptr;
    std::unique_ptr<MainPage> m_learningFrame;
    std::unique_ptr<MainPage> m_testFrame;
};
