#pragma once

#include "trainer/startup/HandOverSession.h"
#include "trainer/ui/PageSwitch.h"
#include "trainer/ui/widgets/frmTasks.h"

#include <QDateTime>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class EditorFrame;
class InfoPage;
class MainPage;
class PageButton;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;
class SettingsPage;
class StudyPagesController;
class StudyRandom;
class TourPanel;
enum class StartCommand;
class ToolWindows;
class UnitManagerOpener;
struct StartupMainWindow;
struct Trainer;

// The trainer's main window: frameless, full screen, black. A column of seven page
// buttons selects the editor, learning, test, settings or info page, opens the maker's
// home page or ends the session. Above the pages: the status line, the user's name, the
// clock and the minimise picture. The window is built once and stays for the whole run;
// the program ends only from the login, which this window opens.
class FRMMain : public QMainWindow, private PageSwitchPort, private TaskRunPort {
    Q_OBJECT
public:
    explicit FRMMain(Trainer &trainer);
    ~FRMMain() override;

    // Shows the login modally. After a login the session starts (caption, user label,
    // button captions, clock, minimise picture); when the user ends the program there, the
    // settings are written and the application quits.
    void LoginProcess_Begin();
    // Ends the session (hides the pages, resets the buttons, forgets the hand-over) and
    // shows the login again.
    void UnloadProcess_Begin();
    // The desktop session ends (log-out, shut-down): a unit with unsaved changes in the
    // editor is kept as a recovery copy in the learner's folder, offered at the next
    // login, and the settings are written. False when the unsaved unit could not be kept.
    bool Desktop_SessionEnd();
    // "> " and the text in the status line; an empty text empties it.
    void Status_OutPut(const QString &statusText);
    // false: resets the window (no page, user label "<Login>", task buttons) and applies the
    // texts; true (after a change of language): only applies the texts.
    void GUI_Initialize(bool jumpToLangItems);
    // Switches to page 1 to 8 exactly as a click on its button does.
    void Mode_Switch(int page);
    void Window_Minimize();
    void Params_Clear();

    // The task window with the tasks offered to the learner, and notes of tasks dropped.
    void TaskWindow_Show(const QStringList &notes = {});
    frmTasks *tasksWindow() const { return m_tasks; }
    // A task line handed to the running trainer by the Assistant: the logged-in learner's
    // tasks are offered and the task window shows them (unless a modal window is open: the
    // tasks buttons show them then). The receipt is for the Assistant: another learner or
    // nobody logged in takes nothing.
    HandOverReceipt Tasks_Receive(const QString &line);

    // The pages and the unit manager as the pages open it. Tests reach a page's
    // controls through its page.
    EditorFrame *editorFrame() const { return m_editorFrame; }
    StudyPagesController *studyPages() const { return m_studyPages; }
    SettingsPage *settingsPage() const { return m_settingsPage; }
    InfoPage *infoPage() const { return m_infoPage; }
    UnitManagerOpener &unitManager() { return *m_unitManager; }

    // The editor's input state, as the editor itself holds it (the one place it is kept;
    // windows change it through the editor's procedures): -1 no unit prepared, 0 list
    // mode, 1 input mode, 2 the search window is active.
    int InputMode() const;
    // Suppresses the start dialog and the hints after a login.
    bool RejectStartDialogue = false;

    // The first-step aids: the start dialog (F1), the tips (F4), the guided tour (F5).
    // After a login the tips and then the start dialog appear as the learner's settings
    // say, and the tour starts once.
    void StartScreen_Show();
    void Hints_Show();
    void Tour_Start();
    TourPanel *tourPanel() const { return m_tour; }
    // The draws of the tips window (nullptr: a clock-seeded generator). Tests give a
    // scripted sequence.
    void setHintsRandom(StudyRandom *random) { m_hintsRandom = random; }

    // The clock's source of the current time (tests set a fixed one).
    void setClockSource(std::function<QDateTime()> now) { m_now = std::move(now); }
    // One clock tick (the timer calls it every 1000 ms).
    void TimerTime_Timer();

    // Parts of the window, for the windows that come later and for tests.
    PageButton *pageButton(int i) const { return imgButton[i]; }
    QFrame *pageFrame(int i) const { return frmFrame[i]; }
    QToolButton *pageCloseButton(int i) const { return cmdClose[i]; }
    QLabel *statusLabel() const { return lblStatus; }
    QLabel *userLabel() const { return lblUser; }
    QLabel *timeLabel() const { return lblTime; }
    QLabel *captionLabel(int i) const { return lblCaption[i]; }
    QToolButton *windowControl() const { return imgWinControl; }
    QTimer *clockTimer() const { return TimerTime; }
    QWidget *pageArea() const { return picBackground; }
    const PageButtonStates &pageButtonStates() const { return m_pageSwitch.buttons(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // PageSwitchPort
    MessageAnswer ask(int textNo, MessageIcon icon, MessageButtons buttons) override;
    void toolWindows_Hide() override;
    void toolWindows_Restore() override;
    bool editor_Close() override;
    void editorPage_Enter() override;
    void editor_ShowFileName() override;
    bool settings_SaveFromGUI() override;
    void settings_LoadToGUI() override;
    void status_Clear() override { Status_OutPut(QString()); }
    void frames_Show(int frame) override;
    void infoPage_Enter() override;
    void homePage_Open() override;
    void session_End() override { UnloadProcess_Begin(); }
    bool testPage_Leave() override;
    bool learningPage_Leave() override;
    void testPage_Enter() override;
    void learningPage_Enter() override;
    void studyUnits_Show() override;
    void buttons_Show(const PageButtonStates &states) override;

    // TaskRunPort
    bool task_Prepare(const TaskPick &task) override;
    void task_Start(TaskKind kind) override;
    void tasks_Changed() override;

    void Pages_Create();
    void Form_Build();
    QFrame *Frame_Build(int index);
    void Layout_Place();
    void Texts_Apply();
    void Session_ShowUserOptions();
    void Login_Finish();
    void StartFile_Open();
    void Program_Unload();
    bool windowKey(QKeyEvent *event);
    void NewUser_Check();
    void StartScreen_Command(StartCommand command);
    bool Aid_Setting(int check) const;
    void Aid_SettingStore(int check, bool value);

    Trainer &m_trainer;
    PageSwitch m_pageSwitch;
    std::function<QDateTime()> m_now;
    bool m_unloading = false;

    // The unit manager as the pages open it; the tool windows hidden during a page switch
    // or a toolbar command.
    std::unique_ptr<UnitManagerOpener> m_unitManager;
    std::unique_ptr<ToolWindows> m_toolWindows;
    // The pages, and the page of each frame (0 editor to 4 info).
    EditorFrame *m_editorFrame = nullptr;
    StudyPagesController *m_studyPages = nullptr;
    SettingsPage *m_settingsPage = nullptr;
    InfoPage *m_infoPage = nullptr;
    frmTasks *m_tasks = nullptr;
    std::array<MainPage *, 5> m_pages{};
    TourPanel *m_tour = nullptr;
    std::unique_ptr<StudyRandom> m_systemRandom;
    StudyRandom *m_hintsRandom = nullptr;

    // Minimising by the program itself, and the tool windows it hid then.
    bool WindowChange = false;
    std::unique_ptr<ToolWindows> m_minimisedToolWindows;

    QWidget *picBackground = nullptr;
    QWidget *picUpperBar = nullptr;
    QLabel *lblUser = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblTime = nullptr;
    QToolButton *imgWinControl = nullptr;
    QTimer *TimerTime = nullptr;
    std::array<PageButton *, 8> imgButton{};
    std::array<QLabel *, 14> lblCaption{};
    std::array<QFrame *, 5> frmFrame{};
    std::array<QLabel *, 5> frameCaption{};
    std::array<QToolButton *, 5> cmdClose{};
};

// The main window for the start-up: built behind the intro, the login opened in it.
StartupMainWindow FRMMain_ForStartup();
