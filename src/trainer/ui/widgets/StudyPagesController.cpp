#include "trainer/ui/widgets/StudyPagesController.h"

#include "shared/files/Paths.h"
#include "shared/handover/TaskLine.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/study/widgets/frmOptionHandler.h"
#include "trainer/study/widgets/frmResult.h"
#include "trainer/study/widgets/frmStudyMain.h"
#include "trainer/study/widgets/LearningPage.h"
#include "trainer/study/widgets/StudyPageParts.h"
#include "trainer/study/widgets/TestPage.h"
#include "trainer/ui/widgets/MainPage.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// One study page as a page of the main window: built into its frame, with
// its texts and its unit label; entering it fills its option set box for the user, and
// leaving it remembers the set selected. What else entering and leaving mean for the
// page comes as prepare (before entering) and forget (on leaving).
template <class Page>
class StudyFrame : public MainPage {
public:
    StudyFrame(Trainer &trainer, std::function<Page *(QWidget *)> create, std::function<void()> prepare,
               std::function<void()> forget)
        : m_trainer(trainer), m_create(std::move(create)), m_prepare(std::move(prepare)),
          m_forget(std::move(forget)) {}

    void Page_Build(QWidget *frame) override {
        m_body = new QWidget(frame);
        m_page = m_create(m_body);
        auto *layout = new QVBoxLayout(m_body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_page);
    }
    QWidget *frameWidget() const override { return m_body; }
    void Texts_Apply() override {
        m_page->GUI_ApplyTexts();
        m_page->Settings_ShowSelectedUnit(m_trainer.app.DataRoot);
    }
    void Page_Enter() override {
        if (m_prepare)
            m_prepare();
        if (!m_trainer.isLoggedIn())
            return;
        const UserSettings &user = m_trainer.currentUser();
        m_page->Page_Enter(Users_OptionsDir(m_trainer.app, user.Name), user);
    }
    bool Page_Leave() override {
        m_forget();
        if (m_trainer.isLoggedIn())
            m_page->Page_Leave(m_trainer.currentUser());
        return true;
    }

private:
    Trainer &m_trainer;
    std::function<Page *(QWidget *)> m_create;
    std::function<void()> m_prepare;
    std::function<void()> m_forget;
    QWidget *m_body = nullptr;
    Page *m_page = nullptr;
};

} // namespace

// What the start of a study session reaches: the unit loader filling the study table and
// the study window.
class StudyPagesController::StudyPort : public StudyBeginPort {
public:
    explicit StudyPort(StudyPagesController &pages) : m_pages(pages) {}

    // The unit is read as the unit manager reads a unit for the test list (status text
    // 564 meanwhile, a missing file told, a unit too new for this version told with text
    // 565, any other failure reported), without its window. A failed load leaves an empty
    // table, so the study window ends at once.
    bool unit_Load(const QString &fullPath, UnitInfo &info) override {
        Trainer &trainer = m_pages.m_trainer;
        StudyChoice loaded;
        UnitOpeningContext context;
        context.DataRoot = trainer.app.DataRoot;
        context.UserName = trainer.isLoggedIn() ? trainer.currentUser().Name : QString();
        context.Study = &loaded;
        VocTable table = DataBase_New();
        const bool ok = Files_LoadUnitToArray(fullPath, LoadModeTestList, context, m_pages.m_unitManager.port(),
                                              table) == UnitLoadStatus::Ok;
        m_pages.m_studyTable = ok ? std::move(table) : DataBase_New();
        if (ok)
            info = loaded.Unit.Info;
        return ok;
    }

    void studyWindow_Run() override {
        frmStudyMain window(m_pages.m_trainer, m_pages.m_studyTable, &m_pages.m_window, m_pages.m_studyRandom);
        window.exec();
    }

private:
    StudyPagesController &m_pages;
};

StudyPagesController::StudyPagesController(Trainer &trainer, QWidget &window, UnitManagerOpener &unitManager)
    : QObject(&window), m_trainer(trainer), m_window(window), m_unitManager(unitManager),
      m_studyPort(std::make_unique<StudyPort>(*this)),
      // Both study pages save and manage their option sets through the one dialog.
      m_ownOptionDialogs(std::make_unique<OptionDialogs>(trainer, &window)), m_optionDialogs(m_ownOptionDialogs.get()) {
    SessionState &session = trainer.session;
    // Leaving the learning page forgets the unit chosen for learning.
    m_learningFrame = std::make_unique<StudyFrame<LearningPage>>(
        trainer,
        [this, &session](QWidget *body) {
            m_learningPage = new LearningPage(session.LearnUnitChoice, body);
            m_learningPage->setOptionDialogs(m_optionDialogs);
            connect(m_learningPage, &LearningPage::chooseUnitClicked, this,
                    [this] { StudyUnit_Choose(LoadModeLearning); });
            connect(m_learningPage, &LearningPage::startClicked, this, [this] { Study_Begin(StudyKind::Learning); });
            connect(m_learningPage, &LearningPage::tasksClicked, this, &StudyPagesController::tasksRequested);
            return m_learningPage;
        },
        nullptr,
        [this, &session] {
            session.LearnUnitChoice = LearnUnit{};
            m_studyTable = DataBase_New();
        });
    // Entering the test page starts a series at its first unit; leaving it empties the series.
    m_testFrame = std::make_unique<StudyFrame<TestPage>>(
        trainer,
        [this, &session](QWidget *body) {
            m_testPage = new TestPage(session.TestUnits, body);
            m_testPage->setOptionDialogs(m_optionDialogs);
            connect(m_testPage, &TestPage::addUnitClicked, this, [this] { StudyUnit_Choose(LoadModeTestList); });
            connect(m_testPage, &TestPage::startClicked, this, [this] { Study_Begin(StudyKind::Test); });
            connect(m_testPage, &TestPage::tasksClicked, this, &StudyPagesController::tasksRequested);
            return m_testPage;
        },
        [&session] { session.StudiedUnit.UnitIndex = 0; }, [&session] { session.TestUnits.clear(); });
}

StudyPagesController::~StudyPagesController() = default;

MainPage &StudyPagesController::learningFrame() {
    return *m_learningFrame;
}

MainPage &StudyPagesController::testFrame() {
    return *m_testFrame;
}

void StudyPagesController::setOptionDialogs(StudyPageOptionDialogs *dialogs) {
    m_optionDialogs = dialogs;
    if (m_learningPage)
        m_learningPage->setOptionDialogs(dialogs);
    if (m_testPage)
        m_testPage->setOptionDialogs(dialogs);
}

void StudyPagesController::studyUnits_Show() {
    m_testPage->Settings_ShowSelectedUnit(m_trainer.app.DataRoot);
    m_learningPage->Settings_ShowSelectedUnit(m_trainer.app.DataRoot);
}

void StudyPagesController::Tasks_Show() {
    m_testPage->setTasksVisible(!m_trainer.app.TestTasks.isEmpty());
    m_learningPage->setTasksVisible(!m_trainer.app.LearningTasks.isEmpty());
}

bool StudyPagesController::Task_Prepare(const TaskPick &task) {
    if (!m_trainer.isLoggedIn())
        return false;
    SessionState &session = m_trainer.session;
    const TaskUnit unit = TaskUnit_Resolve(task.Task.UnitPath);
    switch (task.Kind) {
    case TaskKind::Learning: {
        StudyChoice study{session.StudiedUnit, session.TestUnits, session.LearnUnitChoice};
        UnitOpeningContext context = m_unitManager.FileHandler_Context(LoadModeLearning).Opening;
        context.Study = &study;
        if (!Files_LoadUnitForLearning(unit.Path, unit.OnlyUnknown, context, m_unitManager.port()))
            return false;
        session.StudiedUnit = study.Unit;
        session.LearnUnitChoice = study.Learn;
        m_learningPage->General_OptionSheetsLoadList(task.Task.OptionSet);
        break;
    }
    case TaskKind::Test:
        session.TestUnits.clear();
        Files_AddUnitToTest(session.TestUnits, unit.Path, unit.OnlyUnknown);
        m_testPage->General_OptionSheetsLoadList(task.Task.OptionSet);
        break;
    case TaskKind::None:
        return false;
    }
    studyUnits_Show();
    return true;
}

void StudyPagesController::Task_Start(TaskKind kind) {
    if (kind == TaskKind::Learning)
        m_learningPage->cmdStart()->click();
    else if (kind == TaskKind::Test)
        m_testPage->cmdStart()->click();
}

void StudyPagesController::StudyUnit_Choose(int mode) {
    SessionState &session = m_trainer.session;
    // A unit chosen for learning earlier stays the one learnt when the manager is left
    // without a new choice (cancelled, or the chosen file could not be read).
    const StudyUnit before = session.StudiedUnit;
    session.StudiedUnit.FileName.clear();
    m_unitManager.LoadFileHandlerProcess_Begin(mode);
    if (mode == LoadModeLearning && session.StudiedUnit.FileName.isEmpty() && !session.LearnUnitChoice.Path.isEmpty())
        session.StudiedUnit = before;
    studyUnits_Show();
}

void StudyPagesController::Study_Begin(StudyKind kind) {
    if (!m_trainer.isLoggedIn())
        return;
    SessionState &session = m_trainer.session;
    const StudyBeginPlan plan =
        Study_ProcessBegin_Plan(kind, m_testPage->state(), m_learningPage->state(), session.TestUnits,
                                session.LearnUnitChoice, session.StudiedUnit, m_trainer.app.DataRoot);
    Study_ProcessBegin(plan, session.StudiedUnit, session.Study, session.UnitLoadMode, *m_studyPort);
    studyUnits_Show();
}

void StudyPagesController::Records_Show(const QString &unitPath) {
    const QString stored = Path_RelativeToDataRoot(unitPath, m_trainer.app.DataRoot);
    const int slash = stored.lastIndexOf(u'\\');
    if (slash <= 0 || !stored.endsWith(QStringLiteral(".lxu"), Qt::CaseInsensitive))
        return;
    const QString folder = stored.left(slash);
    const QString name = stored.mid(slash + 1, stored.size() - slash - 1 - 4);
    // Over the unit manager, which is open when its button asks for the records.
    QWidget *parent = QApplication::activeModalWidget();
    frmResult results(m_trainer, folder, name, parent ? parent : &m_window);
    results.exec();
}
