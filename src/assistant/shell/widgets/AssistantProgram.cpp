#include "assistant/shell/widgets/AssistantProgram.h"

#include "assistant/files/LearnerFileDialog.h"
#include "assistant/files/widgets/frmFileHandler.h"
#include "assistant/reminders/ModalWindows.h"
#include "assistant/shell/AssistantStartup.h"
#include "assistant/shell/AssistantSettingsStore.h"
#include "assistant/shell/CommandLine.h"
#include "assistant/shell/UserSession.h"
#include "assistant/shell/WindowPlacement.h"
#include "assistant/shell/widgets/FRMLogin.h"
#include "assistant/shell/widgets/frmMain.h"
#include "shared/errors/Messages.h"
#include "shared/ipc/ProgramInstance.h"
#include "shared/ipc/SessionEndSignals.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/InstalledFonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>

#include <cstdio>

AssistantProgram::AssistantProgram(SettingsStore &store, QObject *parent) : QObject(parent), m_assistant(store) {
    m_chooseSoundFile = [this](QWidget *parent) {
        const FileDialogResult result =
            AssistantFiles::FileDialog_Run(FileDialog_RequestFor(m_assistant, PurposeAlarmSound), nullptr, parent);
        FileDialog_KeepFolder(m_assistant, result);
        return result.Accepted ? result.Path : QString();
    };
}

AssistantProgram::~AssistantProgram() = default;

bool AssistantProgram::Start(const AssistantStartOptions &options) {
    // One Assistant per system user: a second start shows the first one's window.
    m_instance = std::make_unique<ProgramInstance>(options.instanceName, options.lockFolder);
    switch (m_instance->start(QString::fromLatin1(ProgramInstance_ShowMessage))) {
    case ProgramInstance::Start::First:
        break;
    case ProgramInstance::Start::HandedOn:
        m_exitCode = 0;
        return false;
    case ProgramInstance::Start::Silent:
        Message_Show(MessageIcon::Error, QStringLiteral("Another instance of 'Lexitor Assistant' is already running!"),
                     QStringLiteral("Lexitor Assistant"));
        m_exitCode = 1;
        return false;
    }

    StartEnvironment environment;
    environment.ownDir = options.ownDir;
    environment.installedFonts = InstalledFontFamilies();
    switch (Assistant_Start(m_assistant, environment)) {
    case StartProblem::None:
        break;
    case StartProblem::TrainerNeverRun:
        Message_Show(MessageIcon::Warning, StartMessage_TrainerNeverRun(), QStringLiteral("Lexitor Assistant"));
        m_exitCode = 1;
        return false;
    case StartProblem::TrainerMissing:
        Message_Show(MessageIcon::Error, StartMessage_TrainerMissing(), QStringLiteral("Lexitor Assistant"));
        m_exitCode = 1;
        return false;
    case StartProblem::PackFailed:
    case StartProblem::DataRootFailed: // reported already
        m_exitCode = 1;
        return false;
    }
    Prog_GetCommandLine(options.arguments, m_assistant.app);

    m_window = std::make_unique<frmMain>(m_assistant);
    connect(m_window.get(), &frmMain::settingsRequested, this, &AssistantProgram::Settings_Open);
    connect(m_window.get(), &frmMain::userChangeRequested, this, &AssistantProgram::User_Change);
    connect(m_window.get(), &frmMain::endRequested, this, &AssistantProgram::Program_End);
    connect(m_instance.get(), &ProgramInstance::messageReceived, this, [this](const QString &message) {
        if (message == QLatin1String(ProgramInstance_ShowMessage))
            m_window->Window_Show();
    });

    // The desktop's end: a session manager asks to save, a desktop without one sends a
    // signal; either way the end steps run without questions.
    // A session manager may still cancel the log-out after asking: then the program goes on.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { Session_Keep(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AssistantProgram::Session_End);
    auto *endSignals = new SessionEndSignals(this);
    connect(endSignals, &SessionEndSignals::received, this, &AssistantProgram::Session_End);

    m_window->Tray_Start(options.trayLookMs);
    m_window->Window_Place(WindowPlacement_NotStored, WindowPlacement_NotStored);
    m_window->Window_ShowOnTop(true);
    return true;
}

// ---------------------------------------------------------------------------------------
// Login and user change

void AssistantProgram::Login_Begin() {
    frmMain &window = *m_window;
    window.AutoInsert_Activate(false, true);
    window.Caption_Set(QString());
    window.Window_ShowOnTop(false);
    window.Menues_ChangeMode(false);
    m_assistant.state.UserNumber = 0;
    int answer = QDialog::Rejected;
    {
        ModalScope modal;
        FRMLogin login(m_assistant, &window);
        answer = login.exec();
    }
    if (m_ended)
        return;
    if (answer == QDialog::Accepted && m_assistant.isLoggedIn()) {
        Login_Finish();
        return;
    }
    // The learner chose to end the program at the login.
    m_assistant.state.QuitRequested = true;
    Settings_Write(true);
    Quit();
}

// After a valid login (the login has set the learner and made the folders).
void AssistantProgram::Login_Finish() {
    frmMain &window = *m_window;
    AssistantUserSettings &user = m_assistant.currentUser();
    window.Caption_Set(user.Name);
    window.Menues_ChangeMode(true);
    window.GUI_SetUserFonts(user);
    window.Mode_Change(WordListPageNo);
    window.Window_Place(user.WindowLeft, user.WindowTop);
    for (int page : {WordListPageNo, ReminderPageNo})
        window.page(page)->User_LoggedIn();
    UserSettings_Set();
}

void AssistantProgram::UserSettings_Set() {
    const LoginSwitches switches = UserSettings_AtLogin(m_assistant.currentUser());
    m_window->AutoInsert_Activate(switches.autoInsert, false);
    if (switches.hideWindow)
        m_window->Window_Hide();
}

void AssistantProgram::RecentUserSettings_Save() {
    if (!m_assistant.isLoggedIn())
        return;
    for (int page : {WordListPageNo, ReminderPageNo})
        m_window->page(page)->UserSettings_Take();
    RecentUserSettings_Take(m_assistant.currentUser(), m_assistant.state.CurrentFolder,
                            {m_window->windowLeftTwips(), m_window->windowTopTwips(), m_window->autoInsertOn()});
}

bool AssistantProgram::Pages_Leave(SessionLeave why) {
    if (!m_assistant.isLoggedIn())
        return true;
    for (int page : {WordListPageNo, ReminderPageNo})
        if (!m_window->page(page)->Session_Leave(why)) {
            m_window->Window_ShowOnTop(true);
            return false;
        }
    return true;
}

void AssistantProgram::User_Change() {
    m_window->Window_ShowOnTop(false);
    if (!Pages_Leave(SessionLeave::UserChange))
        return;
    RecentUserSettings_Save();
    Login_Begin();
}

// ---------------------------------------------------------------------------------------
// The settings dialog

void AssistantProgram::Settings_Open() {
    if (!m_assistant.isLoggedIn())
        return;
    m_window->Window_ShowOnTop(false);
    bool takenOver = false;
    {
        frmMain::DialogScope scope(*m_window);
        takenOver = frmSettings::edit(m_assistant, m_chooseSoundFile, m_window.get());
    }
    // The fonts may have changed in the dialog even when it was cancelled.
    m_window->GUI_SetUserFonts(m_assistant.currentUser());
    if (takenOver)
        Settings_Write(true);
}

// ---------------------------------------------------------------------------------------
// The end

bool AssistantProgram::Program_End() {
    if (m_ended)
        return true;
    m_window->Window_ShowOnTop(false);
    if (!Pages_Leave(SessionLeave::End))
        return false;
    RecentUserSettings_Save();
    Settings_Write(true);
    m_assistant.state.QuitRequested = true;
    Quit();
    return true;
}

void AssistantProgram::Session_Keep() {
    if (m_ended || !m_window)
        return;
    Pages_Leave(SessionLeave::DesktopEnd);
    RecentUserSettings_Save();
    Settings_Write(false);
}

void AssistantProgram::Session_End() {
    if (m_ended || !m_window)
        return;
    Session_Keep();
    m_assistant.state.QuitRequested = true;
    m_ended = true;
    m_window->setQuitting(true);
    emit ended();
}

bool AssistantProgram::Settings_Write(bool tell) {
    if (Settings_Save(m_assistant))
        return true;
    if (tell) {
        ModalScope modal;
        Message_Show(MessageIcon::Error, LangText(2442), m_assistant.app.Title);
    }
    else
        std::fprintf(stderr, "lexitor-assistant: the settings could not be written\n");
    return false;
}

void AssistantProgram::Quit() {
    m_ended = true;
    m_window->setQuitting(true);
    m_window->close();
    emit ended();
}
