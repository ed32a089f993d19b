#pragma once

#include "assistant/shell/Assistant.h"
#include "assistant/shell/pages/AssistantPage.h"
#include "assistant/shell/widgets/frmSettings.h"

#include <QObject>
#include <QStringList>

#include <memory>

class ProgramInstance;
class SettingsStore;
class frmMain;

// Where and how the Assistant starts.
struct AssistantStartOptions {
    QString ownDir;                 // the folder of the program file (the trainer lies beside it)
    QStringList arguments;          // the command line without the program
    QString instanceName = QStringLiteral("lexitor-assistant");
    QString lockFolder;             // where the single-instance lock lives; empty: beside the settings
    int trayLookMs = 5000;          // how long the tray is looked for at the start
};

// The Assistant from its start to its end: one instance per system user, the start-up
// checks and their messages, the main window with the tray, the login, the settings
// dialog, the user change and the end with its steps (the pages keep their files, the
// learner's state goes back into the record, the settings are written). Ending by the
// desktop session or by SIGTERM or SIGHUP runs the same steps without questions.
class AssistantProgram : public QObject {
    Q_OBJECT
public:
    explicit AssistantProgram(SettingsStore &store, QObject *parent = nullptr);
    ~AssistantProgram() override;

    // Runs the start up to the shown main window: false when the program is to end now
    // (another instance was asked to show its window, or a start-up check failed, with
    // its message shown), with exitCode().
    bool Start(const AssistantStartOptions &options);
    int exitCode() const { return m_exitCode; }

    // Opens the login modally over the main window (after the start, after a user change).
    // After a login the learner's settings are applied; a learner who chooses to end the
    // program there ends it.
    void Login_Begin();
    // Toolbar "change user": the pages keep what they must (they may cancel), the
    // learner's state goes back into the record, and the login opens again.
    void User_Change();
    // The learner ends the Assistant (toolbar, tray): as a user change, then the settings
    // are written and the program quits. False when a page cancelled.
    bool Program_End();
    // The desktop session ends (log-out, shut-down, a signal): the same steps, nobody is
    // asked anything; runs once.
    void Session_End();
    // A session manager asks the program to keep its data before a log-out, which it may
    // still cancel: the pages keep their files and the settings are written, without
    // questions, and the program goes on.
    void Session_Keep();
    // The settings dialog for the logged-in learner; the settings are written when it is
    // taken over.
    void Settings_Open();

    // How the settings dialog chooses an alarm sound: the Assistant's file dialog for
    // purpose 3 unless a test gives another way.
    void setSoundFileChooser(SoundFileChooser chooser) { m_chooseSoundFile = std::move(chooser); }

    Assistant &assistant() { return m_assistant; }
    frmMain *mainWindow() const { return m_window.get(); }

signals:
    // The program has run its end steps: the program's event loops end (also those of
    // open dialogs).
    void ended();

private:
    bool Startup_Check();
    void Login_Finish();
    void UserSettings_Set();
    void RecentUserSettings_Save();
    bool Pages_Leave(SessionLeave why);
    bool Settings_Write(bool tell);
    void Quit();

    Assistant m_assistant;
    std::unique_ptr<ProgramInstance> m_instance;
    std::unique_ptr<frmMain> m_window;
    SoundFileChooser m_chooseSoundFile;
    int m_exitCode = 0;
    bool m_ended = false;
};
