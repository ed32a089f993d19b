#pragma once

#include <array>

// The pages of the Assistant's main window and what its commands may do on each.

enum AssistantPageNo { NoAssistantPage = 0, WordListPageNo = 1, ReminderPageNo = 2 };

// The toolbar's positions (1 to 17; the others are separators).
enum AssistantToolbarPos {
    ToolNew = 1,
    ToolLoad = 2,
    ToolSave = 3,
    ToolExport = 4,
    ToolCut = 6,
    ToolCopy = 7,
    ToolPaste = 8,
    ToolAutoInsert = 10,
    ToolSpecialChars = 11,
    ToolSettings = 13,
    ToolInfo = 15,
    ToolUserChange = 16,
    ToolEnd = 17,
    ToolPositions = 17
};

// True for the positions that hold a button, false for the separators.
bool AssistantToolbar_IsButton(int position);

// The two switches that belong to the word list page: auto-insert (the clipboard is
// watched for new words) and the special-character panel below the entry fields.
struct WordListSwitches {
    bool autoInsert = false;
    bool charPanel = false;
    bool operator==(const WordListSwitches &) const = default;
};

// The page shown and the word list page's switches kept while the reminder page is shown:
// leaving the word list page switches auto-insert off and hides the panel; coming back
// gives both their states from before.
class PageModes {
public:
    int page() const { return m_page; }

    // Shows page (WordListPageNo or ReminderPageNo), given the switches as they are now;
    // returns the switches as they must be afterwards.
    WordListSwitches change(int page, WordListSwitches now);

    // Nobody is logged in (the login opens): no page, nothing remembered.
    void reset();

private:
    int m_page = NoAssistantPage;
    WordListSwitches m_kept;
};

// What the window's commands are allowed to do now.
struct AssistantCommandInput {
    int page = NoAssistantPage;
    bool loggedIn = false;
    int openDialogs = 0;           // modal windows open over the main window
    bool wordListChanged = false;  // the word list has unsaved changes
};

struct AssistantCommandStates {
    std::array<bool, ToolPositions + 1> toolbar{}; // by position; [0] and separators unused
    bool menuShow = true;          // the tray menu's "show window": always there
    bool menuSettings = false;
    bool menuAutoInsert = false;
    bool menuInfo = false;
    bool menuEnd = false;
    bool reminderTimer = false;    // the reminders fall due
};

// Before a login, and while one of the Assistant's dialogs is open, the commands are off
// and the reminders wait; the word list page offers its file and edit commands, the
// reminder page neither them nor auto-insert and the special characters.
AssistantCommandStates AssistantCommands_States(const AssistantCommandInput &input);
