#pragma once

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "trainer/startup/SessionState.h"
#include "trainer/ui/editor/EditorDoc.h"
#include "trainer/ui/editor/RecentFiles.h"
#include "trainer/ui/editor/VocSearch.h"
#include "trainer/units/TextFilter.h"

#include <QDate>
#include <QString>

#include <array>

// The editor's rules apart from its widgets: list mode and input mode, the cursors of
// both lists, the cell the user is in, typing, moving and growing the lists, the
// write-back between the lists and the table, the unit's state (file name, header,
// unsaved changes), the status name and the key bar. The editor page calls these
// procedures from its events and shows what they leave behind; what the controller needs
// of the page goes through EditorPort.

// What may get the focus.
enum class EditorFocus { MainList, SubList, MainInput, SubInput, MainWindow };

// What the controller asks of the editor page. Every action but the beep and the
// question has an empty default, so that a page (or a test) provides only what exists.
class EditorPort {
public:
    virtual ~EditorPort() = default;

    virtual void beep() = 0;
    // A question or message of text number textNo.
    virtual MessageAnswer ask(int textNo, MessageIcon icon, MessageButtons buttons) = 0;

    virtual void focus(EditorFocus target) { (void)target; }
    // The main window's status line ("> " is put in front by the status line; an empty
    // text empties it).
    virtual void statusOutput(const QString &text) { (void)text; }
    // The cursor of a list was moved by the controller: the view follows.
    virtual void cursorChanged(int list, int row, int col) { (void)list, (void)row, (void)col; }
    // Mode, input boxes, cell labels, key bar or toolbar changed: the page shows them again.
    virtual void viewChanged() {}

    // The special-character window: is it open, and move it over list (it must never
    // cover the list being typed into).
    virtual bool specialChars_IsShown() { return false; }
    virtual void specialChars_MoveOver(int list) { (void)list; }
    // Closing the unit unloads the special-character and the search windows.
    virtual void toolWindows_Unload() {}
    // A new unit starts with the accent composition reset.
    virtual void keyCompose_Reset() {}

    // Today's date (the creation date of a new unit).
    virtual QDate today() { return QDate::currentDate(); }
};

// Editor modes (InputMode).
enum EditorInputMode : int {
    InputModeNone = -1,  // no unit prepared
    InputModeList = 0,   // typing goes straight into the current cell
    InputModeInput = 1,  // the cell's text is edited in the input box below the list
    InputModeSearch = 2, // the search window is active: typing changes nothing
};

// Keys the lists and the input boxes hand to the controller.
enum class EditorKey { Enter, Backspace, Tab };

// The key bar below the page: five hints, each shown or hidden, and the text of hint 2.
struct EditorKeyBar {
    bool visible = false;
    std::array<bool, 5> hintShown{true, true, true, true, true};
    // Text numbers of the five labels: Tab, moving, Enter (290 list mode, 295 input
    // mode), Shift+Tab, F2.
    std::array<int, 5> textNo{TextNo(291), TextNo(292), TextNo(290), TextNo(293), TextNo(294)};
};

// The editor's name of a unit in the status line: with no unit shown an empty text;
// without a file name text 605; otherwise text 606, a blank and the file name without
// its extension (shortened to "... " and its last 60 characters when longer than 60).
// A unit with unsaved changes is marked by " *" behind.
QString Editor_StatusName(const EditorState &state);

class EditorController {
public:
    EditorController(EditorState &state, EditorPort &port);

    EditorDoc &doc() { return m_doc; }
    const EditorDoc &doc() const { return m_doc; }
    const EditorState &state() const { return m_state; }

    // --- the unit --------------------------------------------------------------------

    // Shows an empty unit in list mode: two empty rows in each list, both cursors on the
    // first cell, no file name, created today, never tested, nothing modified; the key bar
    // shown when showKeyBar; the main list gets the focus.
    void Editor_New(bool showKeyBar);

    // Shows a unit read from a file: Editor_New, then the table becomes the main list
    // (two empty rows appended) with info as its header and fileName (stored form,
    // relative to the data root; empty for a unit that is new and unsaved, such as an
    // import) as its name. The sub list shows the first entry's sub entries.
    void Editor_Open(VocTable table, const UnitInfo &info, const QString &fileName, bool showKeyBar);

    // Closes the unit. With sendMsgBox and unsaved changes text 230 is asked first
    // (warning, Yes/No); only Yes closes. Returns true when the unit was closed.
    bool Editor_Close(bool sendMsgBox);

    // Before a command that discards the unit (new 225, load 228 question Yes/No; import
    // 231 question OK/Cancel): with a modified unit shown, asks textNo. True to go on. As
    // the answer throws the changes away, Yes/No questions have No as their default.
    bool Editor_ConfirmDiscard(int textNo, MessageButtons buttons = MessageButtons::YesNoDefaultNo);

    // The unit's name in the status line again (after a dialog changed the file name or
    // the unsaved mark); an empty status line without a unit.
    void Editor_StatusOutPut_FileName();

    bool unitShown() const { return m_state.UnitShown; }
    bool modified() const { return m_state.Modified; }
    void setModified(bool modified);
    // The unit's header as the property boxes change it.
    void setInfo(const UnitInfo &info);

    // --- commands that read the lists -------------------------------------------------

    // Everything still pending goes into the document: the input box's text (input mode)
    // into its cell, and the sub list into the table when it is the active list (rows
    // lacking a word or a meaning are dropped, whether typed or loaded). Every command
    // that reads the lists (save, save as, export, print, search, import) calls this
    // first. Input mode is kept.
    void commitPendingInput();
    // Everything written back, the sub list whichever list is active (before printing).
    void Editor_AllSave();

    // The unit as a save writes it (call commitPendingInput first).
    const VocTable &unitTable() const { return m_doc.table(); }
    int Editor_CountVocs() const { return m_doc.countVocs(); }

    // A recent file chosen in the Load menu: the full path to load, or an empty text when
    // the file no longer exists (text 232, error icon) or the user kept the modified unit
    // (text 228 answered No).
    QString Editor_ChooseRecentFile(const QString &key, const QString &dataRoot);

    // --- modes ------------------------------------------------------------------------

    int inputMode() const { return m_inputMode; }
    // 0 toggles list mode and input mode, 1 forces list mode, 2 forces input mode.
    // Toggling while no unit is prepared or the search window is active does nothing.
    void Editor_ChangeMode(int forcedMode);
    // The input box's text goes into the cell where input mode began (the list's cursor
    // is put back on it).
    void Editor_SaveDirectInput();

    // --- the search window --------------------------------------------------------------

    // The search window became active. Without a unit it has nothing to search: false
    // (the window closes). Otherwise input mode is left with write-back, and typing into
    // the editor changes nothing while the mode is InputModeSearch.
    bool Search_Activated();
    // The main window is active again, or the search window closed: list mode again.
    void Search_Left();
    // The next search starts at the first cell of the unit (the search window opened;
    // another unit shown, which Editor_New does itself).
    void Search_Reset() { m_search = SearchPosition{}; }
    // One search step: what is typed but not yet written back is written back first (so
    // that the sub list's new entries are searched too), then the next cell after the last
    // match that holds the text becomes the current cell of its list, with the steps of
    // entering it, and that list gets the focus. A match in a sub entry shows the sub
    // entries of its main entry, as written back, in the sub list. False at the end of the
    // unit: the next step starts again at the first cell.
    bool Search_Next(const SearchOptions &options);
    bool searchStarted() const { return m_search.started; }

    // --- events of the lists (list mode) ------------------------------------------------

    // A list got or lost the focus.
    void List_FocusIn(int list);
    void List_FocusOut(int list);
    // The cursor of a list was moved (arrow keys, click, paging, or by another part of the
    // program, such as the search): the steps of entering a cell run.
    void List_CellChanged(int list, int row, int col);
    // Composed, printable text typed on the active list: appended to the current cell
    // through the filter ("<" and ">" beep and are refused, a double quote becomes an
    // apostrophe, characters Windows-1252 cannot hold beep).
    void List_TypeText(const QString &text);
    // Enter, Backspace and Tab on a list.
    void List_Key(EditorKey key);

    // Window keys of the editor page: Tab moves the active list one column right (a beep
    // in the last column); Shift+Tab moves between the lists; F2 toggles the mode; F3
    // shows or hides the key bar.
    void Key_Tab();
    void Key_ShiftTab();
    void Key_F2() { Editor_ChangeMode(0); }
    void Key_F3();

    // Both lists back to their first cell.
    void EditorLists_FocusReset();

    // --- events of the input boxes (input mode) ------------------------------------------

    // A click on, or the focus into, input box list: in list mode the focus goes to its
    // list; in input mode to the active input box.
    void Input_FocusIn(int list);
    // Text typed or pasted into the active input box, replacing the selection between
    // anchor and cursor (anchor -1 none). The result is what the box shows; a refused
    // character beeps. Typing and pasting change nothing outside input mode.
    TextFilterResult Input_Type(const QString &boxText, int cursor, const QString &typed, int anchor = -1);
    TextFilterResult Input_Paste(const QString &boxText, int cursor, const QString &clipboard, int anchor = -1);
    // Any other change of the box's text by the user (deleting).
    void Input_Edited(const QString &boxText);
    // Enter (with any modifier) leaves input mode with the text going into the cell;
    // Tab beeps.
    void Input_Key(EditorKey key);

    // --- what the page shows ------------------------------------------------------------

    int activeList() const { return m_state.ActiveList; }
    int cursorRow(int list) const { return m_cursor[list == EditorSubList].row; }
    int cursorCol(int list) const { return m_cursor[list == EditorSubList].col; }
    int lastListRow() const { return m_last.row; }
    int lastListCol() const { return m_last.col; }
    // The text of input box list: in list mode the current cell's text and "|".
    QString inputText(int list) const { return m_inputText[list == EditorSubList]; }
    // The cell label of a list: the column's heading, " [", the row number and "]:".
    QString cellLabel(int list) const { return m_cellLabel[list == EditorSubList]; }
    const EditorKeyBar &keyBar() const { return m_keyBar; }
    // Toolbar buttons 1 to 10.
    bool toolbarEnabled(int button) const;

private:
    struct Cell {
        int row = 0;
        int col = 0;
    };
    static int index(int list) { return list == EditorSubList ? 1 : 0; }

    void resetView(bool showKeyBar);
    void cellEntry(int list);
    void moveCursor(int list, int row, int col);
    void focusList(int list);
    void setCellText(int list, int row, int col, const QString &text);
    void showCellInInput(int list);
    void updateHighlights();
    void keyBarForMode();
    void statusShow();

    EditorState &m_state;
    EditorPort &m_port;
    EditorDoc m_doc;
    int m_inputMode = InputModeNone;
    Cell m_cursor[2];
    Cell m_last;
    QString m_inputText[2];
    QString m_cellLabel[2];
    bool m_subFocused = false;
    EditorKeyBar m_keyBar;
    std::array<bool, 11> m_toolbar{};
    SearchPosition m_search;
};
