#pragma once

#include "trainer/manager/UnitManager.h"
#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/PageSwitch.h"

#include <QDateTime>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;
class PageButton;
class EditorPage;
class InfoPage;
class SettingsPage;
class LearningPage;
class TestPage;
class StudyRandom;
class StudyPageOptionDialogs;
struct Trainer;

// The trainer's main window: frameless, full screen, black. A column of seven page
// buttons selects the editor, learning, test, settings or info page, opens the maker's
// home page or ends the session. Above the pages: the status line, the user's name, the
// clock and the minimise picture. The window is built once and stays for the whole run;
// the program ends only from the login, which this window opens.
class FRMMain : public QMainWindow, private PageSwitchPort {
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

    // Closes the editor's unit (ask: ask before discarding changes) and puts the toolbar
    // into its state without a unit.
    void Editor_Close(bool ask);
    // A new empty unit in the editor (asks first when the unit shown has unsaved changes).
    void Editor_NewUnit();
    // Loads the unit at fullPath into the editor without the unit manager's window (no
    // question asked here). True when the unit is shown.
    bool Editor_OpenFile(const QString &fullPath);
    // Rebuilds the Load button's menu of recently used units.
    void Editor_AddRecentFilesToLoadMenue();

    // Shows the unit manager modally for the session's UnitLoadMode; the caller sets the
    // mode before and back to 0 after.
    void LoadFileHandlerProcess_Begin();
    // The unit manager as this window shows it: the context it opens with and the port
    // through which it reaches the editor, the recent files and the status line. Tests
    // put a stand-in for the dialog here; an empty runner is the dialog itself.
    using FileHandlerRunner = std::function<void(const ManagerContext &, UnitManagerPort &)>;
    void setFileHandlerRunner(FileHandlerRunner runner) { m_fileHandlerRunner = std::move(runner); }

    // The learning and test pages. Add unit / choose unit: the study unit's file name is
    // cleared and the unit manager opens in mode 3 (test list) or 4 (learning); the pages
    // show what it chose.
    void StudyUnit_Choose(int mode);
    // The start button of a study page: the first unit of a test series is loaded, the
    // page's options become the session's, and the study window runs modally (a series
    // goes on in it through the results of its last unit).
    void Study_Begin(StudyKind kind);
    // The unit manager's learning-records button: the results window in its records-only
    // mode for the unit at unitPath (a full path).
    void Records_Show(const QString &unitPath);
    // The draws of the study sessions started here (nullptr: a clock-seeded generator).
    // Tests give a scripted sequence.
    void setStudyRandom(StudyRandom *random) { m_studyRandom = random; }
    // The option set dialog of both study pages (nullptr: the pages offer none).
    void setOptionDialogs(StudyPageOptionDialogs *dialogs);

    // The editor's input state, as the editor itself holds it (the one place it is kept;
    // windows change it through the editor's procedures): -1 no unit prepared, 0 list
    // mode, 1 input mode, 2 the search window is active.
    int InputMode() const;
    // Suppresses the start dialog and the hints after a login.
    bool RejectStartDialogue = false;

    // Windows that come later hook in here: F1 start screen, F4 hints, F5 guided tour,
    // the checks after a login (hints and start dialog), the hiding of the tour at log-out.
    std::function<void()> onStartScreen;
    std::function<void()> onHints;
    std::function<void()> onTourStart;
    std::function<void()> onNewUserCheck;
    std::function<void()> onTourHide;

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
    QAction *toolbarAction(int i) const { return ToolbarActions[i]; }
    QMenu *loadMenu() const { return mnuLoad; }
    QAction *saveAsAction() const { return mnuSaveAs; }
    EditorPage *editorPage() const { return picEditorGUI; }
    InfoPage *infoPage() const { return m_infoPage; }
    SettingsPage *settingsPage() const { return m_settingsPage; }
    LearningPage *learningPage() const { return m_learningPage; }
    TestPage *testPage() const { return m_testPage; }
    // The table the next study session asks from (the unit chosen for learning, or the
    // first unit of a test series once it has started).
    const VocTable &studyTable() const { return m_studyTable; }
    QWidget *keyBar() const { return picButtonBar; }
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
    void editor_Close() override { Editor_Close(false); }
    void editorPage_Enter() override { Editor_AddRecentFilesToLoadMenue(); }
    void editor_ShowFileName() override;
    void settings_SaveFromGUI() override;
    void settings_LoadToGUI() override;
    void status_Clear() override { Status_OutPut(QString()); }
    void frames_Show(int frame) override;
    void infoPage_Enter() override;
    void homePage_Open() override;
    void session_End() override { UnloadProcess_Begin(); }
    void testPage_Leave() override;
    void learningPage_Leave() override;
    void testPage_Enter() override;
    void learningPage_Enter() override;
    void studyUnits_Show() override;
    void buttons_Show(const PageButtonStates &states) override;

    void Form_Build();
    QFrame *Frame_Build(int index);
    void EditorPage_Build(QWidget *body);
    void StudyPages_Build(int index, QWidget *body);
    void KeyBar_Build();
    void Layout_Place();
    void Texts_Apply();
    void Session_ShowUserOptions();
    void Login_Finish();
    bool Editor_KeepUnsaved();
    bool Recovery_Offer();
    void Program_Unload();
    void Toolbar_ButtonClick(int button);
    void Editor_Load();
    void Editor_Save();
    void Editor_SaveAs();
    bool Editor_SaveInPlace();
    void RecentFile_Click(const QString &key);
    void Editor_FocusAfterCommand(bool list);
    void Editor_ShowState();
    bool Editor_KeyBarWanted() const;
    ManagerContext FileHandler_Context(int mode);
    void ImportMenu_Click(int item);
    bool windowKey(QKeyEvent *event);

    Trainer &m_trainer;
    PageSwitch m_pageSwitch;
    std::function<QDateTime()> m_now;
    bool m_unloading = false;
    // This session wrote a recovery copy of the editor's unit (at a desktop log-out).
    bool m_recoveryKept = false;
    class FileHandlerPort;
    std::unique_ptr<FileHandlerPort> m_fileHandlerPort;
    FileHandlerRunner m_fileHandlerRunner;
    class StudyPort;
    std::unique_ptr<StudyPort> m_studyPort;
    StudyRandom *m_studyRandom = nullptr;
    std::unique_ptr<StudyPageOptionDialogs> m_ownOptionDialogs;
    // The unit the next session studies: taken from the unit manager when a unit is
    // chosen for learning, loaded by the start of a test series.
    VocTable m_studyTable;

    // Minimising by the program itself, and the tool windows it hid then.
    bool WindowChange = false;
    bool FRMKeysIsLoaded = false;
    bool FRMSearchIsLoaded = false;
    // The tool windows hidden during a page switch or a toolbar command.
    bool m_keysHidden = false;
    bool m_searchHidden = false;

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

    // Editor page
    QToolBar *Toolbar = nullptr;
    std::array<QAction *, 11> ToolbarActions{};
    QMenu *mnuLoad = nullptr;
    QMenu *mnuSave = nullptr;
    QMenu *mnuImport = nullptr;
    std::array<QAction *, 5> mnuImportItems{};
    QAction *mnuSaveAs = nullptr;
    EditorPage *picEditorGUI = nullptr;
    QWidget *picButtonBar = nullptr;
    std::array<QLabel *, 5> imgBtnHelp{};
    std::array<QLabel *, 5> lblbtnhelp{};

    SettingsPage *m_settingsPage = nullptr;
    InfoPage *m_infoPage = nullptr;

    // Learning and test pages
    LearningPage *m_learningPage = nullptr;
    TestPage *m_testPage = nullptr;
};
