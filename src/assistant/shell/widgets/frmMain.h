#pragma once

#include "assistant/shell/AssistantModes.h"
#include "assistant/reminders/ModalWindows.h"
#include "assistant/shell/pages/AssistantPage.h"

#include <QMainWindow>

#include <array>

class AssistantTray;
struct Assistant;
class QAction;
class QFrame;
class QLabel;
class QToolBar;
class QToolButton;
struct Assistant;
struct AssistantUserSettings;

// The Assistant's main window: a small window that stays on top, reached through the icon
// in the notification area. A toolbar across the top, a blue mode bar on the left that
// switches between the word list page and the reminder page (and opens the Assistant's
// web page), the two pages in their frames, and a status bar of three panels. The window
// holds the two switches of the word list page (auto-insert, special characters) and
// keeps them while the reminder page is shown.
//
// With a notification area the window is a tool window without a task-bar entry, and
// hiding it (close box, Esc) puts it away into the tray. Without one it keeps its task-bar
// entry, hiding minimises it, and every command of the tray's menu is on the toolbar, so
// that the program is never left without a way back to its window.
class frmMain : public QMainWindow, public AssistantPageHost {
    Q_OBJECT
public:
    // Builds the window for the Assistant's record, with its title as the caption
    // (GUI_Output); the tray is looked for when the window is shown first (Tray_Start).
    explicit frmMain(Assistant &assistant, QWidget *parent = nullptr);
    ~frmMain() override;

    // Looks for the notification area: the icon appears when there is one, at once or
    // within lookForMs; until then and without one, hiding minimises.
    void Tray_Start(int lookForMs = 5000);
    bool hasTray() const { return m_hasTray; }

    // The caption: the title alone before a login, "title (name)" after it.
    void Caption_Set(const QString &userName);
    // Shows page 1 (word list) or 2 (reminders).
    void Mode_Change(int page);
    int currentPage() const { return m_modes.page(); }
    // Enables (after a login) or disables the commands and the reminders (Menues_ChangeMode).
    void Menues_ChangeMode(bool on);
    // Shows the window; true puts it in front. The window stays on top from its creation
    // on, and the Assistant's dialogs stand over it as its children, so nothing is
    // re-flagged here.
    void Window_ShowOnTop(bool inFront);
    // The learner's fonts on the entry fields and the entry list: the trainer's fonts or
    // the Assistant's own, as the learner chose (GUI_SetUserFonts).
    void GUI_SetUserFonts(const AssistantUserSettings &user);
    // Puts the window at its stored place (twips; -1: never stored), on a screen
    // that exists; and where it is now, in twips.
    void Window_Place(int leftTwips, int topTwips);
    int windowLeftTwips() const;
    int windowTopTwips() const;

    // Auto-insert on or off (toolbar button, tray entry, page switch, login). Switching it
    // on hides the window unless keepWindow.
    void AutoInsert_Activate(bool on, bool keepWindow);
    bool autoInsertOn() const;
    // The special-character panel of the word list page shown or hidden (toolbar, F2).
    void SpecialChars_Show(bool shown);
    bool specialCharsShown() const;

    // Opens the info window modally.
    void Info_Show();

    // While one of the Assistant's dialogs is open over the window its commands and the
    // reminders wait.
    class DialogScope {
    public:
        explicit DialogScope(frmMain &window);
        ~DialogScope();
        DialogScope(const DialogScope &) = delete;
        DialogScope &operator=(const DialogScope &) = delete;

    private:
        frmMain &m_window;
        ModalScope m_modal;
    };

    // The Assistant's record the pages work on (AssistantProgram sets it after creating the window).

    // The window really closes (the program ends); otherwise closing hides it.
    void setQuitting(bool quitting) { m_quitting = quitting; }

    // AssistantPageHost
    void Status_Set(int panel, const QString &text) override;
    void Status_SetPicture(int panel, const QPixmap &picture, const QString &meaning) override;
    void Commands_Refresh() override;
    void Window_Hide() override;
    void Window_Show() override;
    Assistant *assistantRecord() const override { return &m_assistant; }
    void Dialog_Opened(bool open) override;
    void Tray_Message(const QString &title, const QString &text) override;
    void ClipboardTake_Offer(const QString &caption) override;
    // The command "take the word from the clipboard" once a page offered it (nullptr before).
    QAction *clipboardTakeAction() const { return m_clipboardTake; }

    // The pages and the window's parts, for the pages' behaviour and for tests.
    AssistantPage *page(int page) const;
    AssistantTray *tray() const { return m_tray; }
    QAction *toolAction(int position) const { return m_tool[position]; }
    QAction *saveUnderNameAction() const { return m_saveUnderName; }
    QToolButton *modeButton(int button) const { return cmdMode[button]; }
    QFrame *pageFrame(int page) const { return frmPage[page]; }
    QLabel *statusPanel(int panel) const { return lblPanel[panel]; }
    QToolBar *toolBar() const { return tbrMain; }

signals:
    // Commands the program answers (the settings dialog, a user change, the end).
    void settingsRequested();
    void userChangeRequested();
    void endRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Pages_Create();
    void Form_Build();
    QWidget *ModeBar_Build();
    void ModeBar_FitCaptions();
    QFrame *Frame_Build(int page);
    void Toolbar_Build();
    void Texts_Apply();
    void Tray_Connect();
    void Tray_Changed(bool available);
    void Tool_Run(int position);
    bool windowKey(int key);
    AssistantPage *shownPage() const { return page(m_modes.page()); }

    Assistant &m_assistant;
    QString m_title;
    std::array<AssistantPage *, 3> m_pages{};
    PageModes m_modes;
    bool m_loggedIn = false;
    int m_openDialogs = 0;
    bool m_timersOn = false;
    bool m_hasTray = false;
    bool m_trayLooked = false;
    bool m_quitting = false;

    AssistantTray *m_tray = nullptr;
    QToolBar *tbrMain = nullptr;
    std::array<QAction *, ToolPositions + 1> m_tool{};
    QAction *m_saveUnderName = nullptr;
    QAction *m_clipboardTake = nullptr;
    std::array<QToolButton *, 4> cmdMode{};
    std::array<QFrame *, 3> frmPage{};
    std::array<QLabel *, 3> lblFrameCaption{};
    std::array<QLabel *, 4> lblPanel{};
};
