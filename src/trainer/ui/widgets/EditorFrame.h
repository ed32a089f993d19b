#pragma once

#include "trainer/exchange/widgets/ExchangeWindowContext.h"
#include "trainer/ui/widgets/MainPage.h"
#include "trainer/units/VocTable.h"

#include <QObject>

#include <array>

class EditorPage;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class ToolWindows;
class UnitManagerOpener;
struct Trainer;

// The editor page: its toolbar with the menus of recent files, "save as" and import, the
// unit area with the two lists (EditorPage), and the key bar below the page area. The
// toolbar's commands load, save and close units through the unit manager; a unit with
// unsaved changes is kept as a recovery copy when the desktop session ends, and offered
// again at the next login.
class EditorFrame : public QObject, public MainPage {
    Q_OBJECT
public:
    // window: the main window (focus after a command, parent of the questions).
    EditorFrame(Trainer &trainer, QWidget &window, UnitManagerOpener &unitManager, ToolWindows &toolWindows);

    void Page_Build(QWidget *frame) override;
    QWidget *frameWidget() const override { return m_body; }
    void Texts_Apply() override;
    // Entering: the Load button's menu of recent files is rebuilt; the welcome follows the
    // user's settings.
    void Page_Enter() override;
    // Leaving: the unit is closed without a further question (the page switch has asked).
    bool Page_Leave() override;

    // The key bar sits below the page area, in parent (the window's central widget); it
    // starts hidden.
    void KeyBar_Build(QWidget *parent);

    // Closes the editor's unit (ask: ask before discarding changes) and puts the toolbar
    // into its state without a unit.
    void Editor_Close(bool ask);
    // A new empty unit in the editor (asks first when the unit shown has unsaved changes).
    void Editor_NewUnit();
    // Loads the unit at fullPath into the editor without the unit manager's window (no
    // question asked here). True when the unit is shown.
    bool Editor_OpenFile(const QString &fullPath);
    // Opens a unit file handed to the program (its command line) as Exchange_OpenUnitFile
    // does: the learner's own unit as from the unit manager, any other as an import. Asks
    // first, as the Load button does, when the unit shown has unsaved changes. True when
    // the unit is shown.
    bool Editor_OpenHandedFile(const QString &fullPath);
    // Rebuilds the Load button's menu of recently used units.
    void Editor_AddRecentFilesToLoadMenue();

    // What the unit manager asks of the editor: a new unit, the unit it loaded (its name
    // and header are already in the session's editor state), the unit to save, a unit
    // added to the recent files, the file name shown again in the status line.
    void Unit_New();
    void Unit_Show(const VocTable &table);
    VocTable Unit_Table();
    void RecentFiles_Add(const QString &storedPath);
    void FileName_Show();

    // The desktop session ends: a unit with unsaved changes becomes the learner's recovery
    // copy, with what is still in the input box or the sub list. True when nothing unsaved
    // is left without a copy.
    bool Editor_KeepUnsaved();
    // At a login: the copy kept at the end of the learner's last session is offered; true
    // when it is shown in the editor.
    bool Recovery_Offer();
    // At a log-out: a copy kept for a desktop log-out that was then cancelled is out of date.
    void Recovery_Forget();

    EditorPage *editorPage() const { return picEditorGUI; }
    QAction *toolbarAction(int i) const { return ToolbarActions[i]; }
    QMenu *loadMenu() const { return mnuLoad; }
    QAction *saveAsAction() const { return mnuSaveAs; }
    QWidget *keyBar() const { return picButtonBar; }
    QLabel *welcomeLabel() const { return lblWelcome; }

signals:
    // A text for the status line (while the editor page is shown).
    void statusText(const QString &text);
    // The editor page is to be shown (a recovered unit is opened in it).
    void showRequested();

private:
    void Toolbar_ButtonClick(int button);
    void Editor_Load();
    void Editor_Save();
    void Editor_SaveAs();
    bool Editor_SaveInPlace();
    void RecentFile_Click(const QString &key);
    void ImportMenu_Click(int item);
    // The exchange windows: what they need of the program, and the commands opening them.
    ExchangeWindowContext Exchange_Context();
    void Import_ShowDialogue(int windowId);
    void Export_ShowDialogue();
    void Print_ShowDialogue();
    void Editor_FocusAfterCommand(bool list);
    void Editor_ShowState();
    bool Editor_KeyBarWanted() const;
    bool Editor_WelcomeWanted() const;
    // The unit manager for saving or loading into the editor.
    void UnitManager_Open(int mode);

    Trainer &m_trainer;
    QWidget &m_window;
    UnitManagerOpener &m_unitManager;
    ToolWindows &m_toolWindows;
    QWidget *m_body = nullptr;
    // This session wrote a recovery copy of the editor's unit (at a desktop log-out).
    bool m_recoveryKept = false;

    QToolBar *Toolbar = nullptr;
    std::array<QAction *, 11> ToolbarActions{};
    QMenu *mnuLoad = nullptr;
    QMenu *mnuSave = nullptr;
    QMenu *mnuImport = nullptr;
    std::array<QAction *, 5> mnuImportItems{};
    QAction *mnuSaveAs = nullptr;
    EditorPage *picEditorGUI = nullptr;
    QLabel *lblWelcome = nullptr;
    QWidget *picButtonBar = nullptr;
    std::array<QLabel *, 5> imgBtnHelp{};
    std::array<QLabel *, 5> lblbtnhelp{};
};
