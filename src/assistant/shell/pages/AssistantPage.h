#pragma once

#include <QPixmap>
#include <QString>

#include <array>

class QFont;
class QWidget;
struct Assistant;

// How a learner's time with the Assistant ends.
enum class SessionLeave {
    UserChange, // toolbar "change user": the login opens again
    End,        // the learner ends the Assistant (toolbar or tray)
    DesktopEnd, // log-out, shut-down or a signal: nobody may be asked anything
};

// What the main window offers its pages.
class AssistantPageHost {
public:
    virtual ~AssistantPageHost() = default;
    // The status bar's panels: 1 the word list's file name, 2 the reminder timer's
    // picture, 3 the number of entries.
    virtual void Status_Set(int panel, const QString &text) = 0;
    // A picture in a panel; meaning is its tooltip (and what a screen reader says).
    virtual void Status_SetPicture(int panel, const QPixmap &picture, const QString &meaning) = 0;
    // The page's state changed (unsaved changes came or went): the window sets the
    // toolbar's commands again.
    virtual void Commands_Refresh() = 0;
    // Hides the window as the close box does (to the tray, or minimised without one), as
    // switching auto-insert on does.
    virtual void Window_Hide() = 0;
    // Shows the window in front (a found word, a due reminder).
    virtual void Window_Show() = 0;
    // The Assistant's record (the learners, the program's settings, the running state);
    // nullptr where the window runs without one.
    virtual Assistant *assistantRecord() const { return nullptr; }
    // One of the page's own dialogs (the file dialog) opens (true) or has closed (false):
    // meanwhile the commands and the timers wait, as for the window's dialogs.
    virtual void Dialog_Opened(bool open) {}
    // A short message at the icon in the notification area (a due reminder, or a copied word
    // when the window could not come to the front), where there is one.
    virtual void Tray_Message(const QString &title, const QString &text) {}
    // Offers the word list page's command "take the word from the clipboard" on the
    // toolbar and in the tray's menu, with this caption (where the desktop lets no
    // program see the clipboard change in the background); the command runs
    // AssistantPage::Clipboard_Take.
    virtual void ClipboardTake_Offer(const QString &caption) {}
};

// One page of the Assistant's main window: the word list page and the reminder page. The
// window owns the mode bar, the frames with their captions, the toolbar, the status bar,
// the tray and the two switches of the word list page (auto-insert and the special
// characters); a page builds its own controls, sets its own captions, does the toolbar's
// commands while it is shown and keeps its own files. Everything has an empty default so
// that a page takes part only where it has something to do.
class AssistantPage {
public:
    virtual ~AssistantPage() = default;

    // Builds the page's controls into frame (below the frame's caption) and returns the
    // widget that holds them.
    virtual QWidget *Page_Build(QWidget *frame) = 0;
    // Sets every caption of the page from the language pack.
    virtual void Texts_Apply() = 0;

    // The page is shown (Mode_Change) / left for the other page.
    virtual void Page_Enter() {}
    virtual void Page_Leave() {}
    // The control that gets the caret when the window is shown (nullptr: none).
    virtual QWidget *focusField() const { return nullptr; }
    // The learner's four fonts (GUI_SetUserFonts): 0 foreign word, 1 meaning,
    // 2 pronunciation, 3 annotation; the entry list takes font 0.
    virtual void Fonts_Apply(const std::array<QFont, 4> &fonts) {}

    // A toolbar command while the page is shown: ToolNew, ToolLoad, ToolSave, ToolExport,
    // ToolCut, ToolCopy, ToolPaste (AssistantModes.h); saveUnderName for the save
    // button's drop-down item.
    virtual void Command_Run(int toolbarPosition) {}
    virtual void Command_SaveUnderName() {}
    // Enter on the word list page (saves the entry).
    virtual void Key_Enter() {}
    // True while the page holds unsaved changes (the save command follows it).
    virtual bool hasUnsavedChanges() const { return false; }

    // The switches of the word list page, as the toolbar, the tray menu, F2 and the page
    // switch set them.
    virtual void AutoInsert_Switch(bool on) {}
    // The command "take the word from the clipboard" (ClipboardTake_Offer).
    virtual void Clipboard_Take() {}
    virtual void SpecialChars_Show(bool shown) {}
    // The page's timers (the reminders' due check, the clipboard watch) run (true) or wait
    // (false): they run after a login while none of the Assistant's dialogs is open.
    virtual void Timers_Set(bool on) {}

    // A learner logged in: the page reads that learner's settings and files.
    virtual void User_LoggedIn() {}
    // The learner's time ends (before the settings are written). The page keeps what it
    // must: a named list is saved, an unsaved changed one is asked about, or at the
    // desktop's end kept as a recovery copy. False cancels a user change or an ending
    // (never asked for DesktopEnd).
    virtual bool Session_Leave(SessionLeave why) { return true; }
    // Takes the page's state back into the learner's record (column widths, sort order,
    // the reminder file): RecentUserSettings_Save.
    virtual void UserSettings_Take() {}
};
