#include "trainer/ui/widgets/UnitManagerOpener.h"

#include "shared/lang/LangTexts.h"
#include "trainer/manager/StudyChoice.h"
#include "trainer/manager/UnitFileOps.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/StudyPagesController.h"

#include <QCoreApplication>

#if __has_include("trainer/manager/widgets/frmFileHandler.h")
#include "trainer/manager/widgets/frmFileHandler.h"
#define LEXITOR_HAS_FILE_HANDLER 1
#endif

// What the unit manager and the loads and saves without it reach in the window: the
// editor, the recent files, the study pages and the status line.
class UnitManagerOpener::Port : public UnitManagerPort {
public:
    explicit Port(UnitManagerOpener &opener) : m_opener(opener) {}

    void status_Show(int textNo) override {
        if (m_opener.m_statusOutput)
            m_opener.m_statusOutput(textNo ? LangText(textNo) : QString());
    }
    void editor_New() override { m_opener.m_editor->Unit_New(); }
    void editor_ShowUnit(const VocTable &table) override { m_opener.m_editor->Unit_Show(table); }
    void editor_Close() override { m_opener.m_editor->Editor_Close(false); }
    VocTable editor_Table() override { return m_opener.m_editor->Unit_Table(); }
    void recentFiles_Add(const QString &storedPath) override { m_opener.m_editor->RecentFiles_Add(storedPath); }
    void editor_ShowFileName() override { m_opener.m_editor->FileName_Show(); }
    void keepResponsive() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    void study_TakeUnit(const VocTable &table) override { m_opener.m_study->study_TakeUnit(table); }
    void records_Show(const QString &unitPath) override { m_opener.m_study->Records_Show(unitPath); }
    bool records_Renew(const QString &storedUnitPath, const QString &storedLx1Path) override {
        LearningRecordsStore &records = m_opener.m_trainer.session.Records;
        return records.Tendencies_Remove(storedUnitPath) == RecordsSaveStatus::Ok &&
               records.Tendencies_Remove(storedLx1Path) == RecordsSaveStatus::Ok;
    }

    void paths_Moved(const QString &oldStored, const QString &newStored) override {
        if (!m_opener.m_trainer.isLoggedIn())
            return;
        for (QString &entry : m_opener.m_trainer.currentUser().RecentFiles)
            entry = FileOps_MovedPath(entry, oldStored, newStored);
        m_opener.m_editor->Editor_AddRecentFilesToLoadMenue();
    }

private:
    UnitManagerOpener &m_opener;
};

UnitManagerOpener::UnitManagerOpener(Trainer &trainer, QWidget &window)
    : m_trainer(trainer), m_window(window), m_port(std::make_unique<Port>(*this)) {}

UnitManagerOpener::~UnitManagerOpener() = default;

void UnitManagerOpener::setPages(EditorFrame *editor, StudyPagesController *study) {
    m_editor = editor;
    m_study = study;
}

UnitManagerPort &UnitManagerOpener::port() {
    return *m_port;
}

ManagerContext UnitManagerOpener::FileHandler_Context(int mode) const {
    ManagerContext context;
    SessionState &session = m_trainer.session;
    context.Opening.DataRoot = m_trainer.app.DataRoot;
    context.Opening.UserName = m_trainer.isLoggedIn() ? m_trainer.currentUser().Name : QString();
    context.Opening.Editor = &session.Editor;
    context.Mode = mode;
    context.TimeFormatId = m_trainer.app.TimeFormatID;
    context.FileDialogDetails = &session.FileDialogDetails;
    context.Records = &session.Records;
    return context;
}

void UnitManagerOpener::LoadFileHandlerProcess_Begin(int mode) {
    if (!m_trainer.isLoggedIn())
        return;
    SessionState &session = m_trainer.session;
    session.UnitLoadMode = mode;
    // The study pages' choices travel through the dialog and come back when it closes.
    StudyChoice study{session.StudiedUnit, session.TestUnits, session.LearnUnitChoice};
    ManagerContext context = FileHandler_Context(mode);
    context.Opening.Study = &study;
    if (m_runner) {
        m_runner(context, *m_port);
    } else {
#ifdef LEXITOR_HAS_FILE_HANDLER
        frmFileHandler dialog(context, *m_port, &m_window);
        dialog.exec();
#endif
    }
    session.StudiedUnit = study.Unit;
    session.TestUnits = study.TestUnits;
    session.LearnUnitChoice = study.Learn;
    session.UnitLoadMode = LoadModeImport;
}
