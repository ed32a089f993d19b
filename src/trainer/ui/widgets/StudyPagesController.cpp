#include "trainer/ui/widgets/StudyPagesController.h"

#include "shared/files/Paths.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/study/frmOptionHandler.h"
#include "trainer/study/frmResult.h"
#include "trainer/study/frmStudyMain.h"
#include "trainer/study/widgets/LearningPage.h"
#include "trainer/study/widgets/StudyPageParts.h"
#include "trainer/study/widgets/TestPage.h"
#include "trainer/ui/widgets/MainPage.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

// The study page fills the frame's body.
void addToBody(QWidget *body, QWidget *page) {
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(page);
}

} // namespace

// The learning page as a page of the main window. Leaving it forgets the unit chosen
// for learning; the option set selected is remembered for the user.
class StudyPagesController::LearningFrame : public MainPage {
public:
    explicit LearningFrame(StudyPagesController &pages) : m_pages(pages) {}

    void Page_Build(QWidget *body) override {
        m_body = body;
        auto *page = new LearningPage(m_pages.m_trainer.session.LearnUnitChoice, body);
        addToBody(body, page);
        page->setOptionDialogs(m_pages.m_optionDialogs);
        QObject::connect(page, &LearningPage::chooseUnitClicked, &m_pages,
                         [this] { m_pages.StudyUnit_Choose(LoadModeLearning); });
        QObject::connect(page, &LearningPage::startClicked, &m_pages,
                         [this] { m_pages.Study_Begin(StudyKind::Learning); });
        // tasksClicked: the task window comes with the hand-over of tasks.
        m_pages.m_learningPage = page;
    }
    QWidget *frameWidget() const override { return m_body; }
    void Texts_Apply() override {
        m_pages.m_learningPage->GUI_ApplyTexts();
        m_pages.m_learningPage->Settings_ShowSelectedUnit(m_pages.m_trainer.app.DataRoot);
    }
    void Page_Enter() override {
        Trainer &trainer = m_pages.m_trainer;
        if (!trainer.isLoggedIn())
            return;
        const UserSettings &user = trainer.currentUser();
        m_pages.m_learningPage->Page_Enter(Users_OptionsDir(trainer.app, user.Name), user);
    }
    bool Page_Leave() override {
        Trainer &trainer = m_pages.m_trainer;
        trainer.session.LearnUnitChoice = LearnUnit{};
        m_pages.m_studyTable = DataBase_New();
        if (trainer.isLoggedIn())
            m_pages.m_learningPage->Page_Leave(trainer.currentUser());
        return true;
    }

private:
    StudyPagesController &m_pages;
    QWidget *m_body = nullptr;
};

// The test page as a page of the main window. Leaving it empties the test series; the
// option set selected is remembered for the user.
class StudyPagesController::TestFrame : public MainPage {
public:
    explicit TestFrame(StudyPagesController &pages) : m_pages(pages) {}

    void Page_Build(QWidget *body) override {
        m_body = body;
        auto *page = new TestPage(m_pages.m_trainer.session.TestUnits, body);
        addToBody(body, page);
        page->setOptionDialogs(m_pages.m_optionDialogs);
        QObject::connect(page, &TestPage::addUnitClicked, &m_pages,
                         [this] { m_pages.StudyUnit_Choose(LoadModeTestList); });
        QObject::connect(page, &TestPage::startClicked, &m_pages, [this] { m_pages.Study_Begin(StudyKind::Test); });
        m_pages.m_testPage = page;
    }
    QWidget *frameWidget() const override { return m_body; }
    void Texts_Apply() override {
        m_pages.m_testPage->GUI_ApplyTexts();
        m_pages.m_testPage->Settings_ShowSelectedUnit(m_pages.m_trainer.app.DataRoot);
    }
    void Page_Enter() override {
        Trainer &trainer = m_pages.m_trainer;
        trainer.session.StudiedUnit.UnitIndex = 0;
        if (!trainer.isLoggedIn())
            return;
        const UserSettings &user = trainer.currentUser();
        m_pages.m_testPage->Page_Enter(Users_OptionsDir(trainer.app, user.Name), user);
    }
    bool Page_Leave() override {
        Trainer &trainer = m_pages.m_trainer;
        trainer.session.TestUnits.clear();
        if (trainer.isLoggedIn())
            m_pages.m_testPage->Page_Leave(trainer.currentUser());
        return true;
    }

private:
    StudyPagesController &m_pages;
    QWidget *m_body = nullptr;
};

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
      m_learningFrame(std::make_unique<LearningFrame>(*this)), m_testFrame(std::make_unique<TestFrame>(*this)),
      m_studyPort(std::make_unique<StudyPort>(*this)),
      // Both study pages save and manage their option sets through the one dialog.
      m_ownOptionDialogs(std::make_unique<OptionDialogs>(trainer, &window)), m_optionDialogs(m_ownOptionDialogs.get()) {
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
