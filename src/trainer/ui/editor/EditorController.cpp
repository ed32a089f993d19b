#include "trainer/ui/editor/EditorController.h"

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kLastColumn = kEditorColumns - 1;
constexpr qsizetype kStatusNameLimit = 60;

// Toolbar buttons: 1 new, 2 load, 3 save, 4 import, 5 export, 6 print, 7 search,
// 8 special characters, 9 online archive, 10 close.
constexpr int kEnabledByNew[] = {3, 5, 6, 7, 8, 9, 10};
constexpr int kDisabledByClose[] = {3, 5, 6, 7, 8, 10};

} // namespace

QString Editor_StatusName(const EditorState &state) {
    if (!state.UnitShown)
        return QString();
    QString text;
    if (state.FileName.isEmpty()) {
        text = LangText(605);
    } else {
        QString name = Path_ToNative(state.FileName);
        name.chop(4); // the extension
        if (name.size() > kStatusNameLimit)
            name = QStringLiteral("... ") + name.right(kStatusNameLimit);
        text = LangText(606) + u' ' + name;
    }
    if (state.Modified)
        text += QStringLiteral(" *");
    return text;
}

EditorController::EditorController(EditorState &state, EditorPort &port) : m_state(state), m_port(port) {
    // Without a unit only new, load and import can be used.
    m_toolbar.fill(false);
    m_toolbar[1] = m_toolbar[2] = m_toolbar[4] = true;
}

bool EditorController::toolbarEnabled(int button) const {
    return button >= 1 && button < int(m_toolbar.size()) && m_toolbar[button];
}

// --- the unit ------------------------------------------------------------------------------

void EditorController::Editor_New(bool showKeyBar) {
    m_state.UnitShown = true;
    for (int b : kEnabledByNew)
        m_toolbar[b] = true;
    m_doc.clear();
    resetView(showKeyBar);
    m_state.FileName.clear();
    m_state.Info.Description.clear();
    m_state.Info.Intro.clear();
    m_state.Info.Created = m_port.today().toString(QStringLiteral("dd.MM.yyyy"));
    m_state.Info.LastTest = QStringLiteral("00.00.0000");
    m_state.Modified = false;
    statusShow();
    m_port.keyCompose_Reset();
    m_inputMode = InputModeNone;
    Search_Reset();
    Editor_ChangeMode(1);
}

void EditorController::resetView(bool showKeyBar) {
    m_state.ActiveList = EditorMainList;
    m_cursor[0] = m_cursor[1] = m_last = Cell{};
    m_inputText[0].clear();
    m_inputText[1].clear();
    m_cellLabel[0].clear();
    m_cellLabel[1].clear();
    m_subFocused = false;
    m_keyBar.visible = showKeyBar;
    m_port.cursorChanged(EditorMainList, 0, 0);
    m_port.cursorChanged(EditorSubList, 0, 0);
}

void EditorController::Editor_Open(VocTable table, const UnitInfo &info, const QString &fileName,
                                   bool showKeyBar) {
    Editor_New(showKeyBar);
    // The new table replaces the old one as a whole; the sub list is set up afresh for
    // its first entry, so nothing of the previous unit can be shown or written back.
    m_doc.loadTable(std::move(table));
    m_state.Info = info;
    m_state.FileName = fileName;
    m_state.Modified = false;
    resetView(showKeyBar);
    statusShow();
    focusList(EditorMainList);
}

bool EditorController::Editor_Close(bool sendMsgBox) {
    if (sendMsgBox && m_state.Modified &&
        m_port.ask(TextNo(230), MessageIcon::Warning, MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return false;
    m_state.UnitShown = false;
    for (int b : kDisabledByClose)
        m_toolbar[b] = false;
    m_port.toolWindows_Unload();
    m_state.FileName.clear();
    m_port.statusOutput(QString());
    m_keyBar.visible = false;
    // Nothing is prepared any more: typing and mode keys do nothing until the next unit.
    m_inputMode = InputModeNone;
    m_subFocused = false;
    updateHighlights();
    m_port.viewChanged();
    return true;
}

bool EditorController::Editor_ConfirmDiscard(int textNo, MessageButtons buttons) {
    if (!m_state.UnitShown || !m_state.Modified)
        return true;
    const MessageAnswer answer = m_port.ask(textNo, MessageIcon::Question, buttons);
    return answer == MessageAnswer::Yes || answer == MessageAnswer::Ok;
}

void EditorController::setModified(bool modified) {
    if (m_state.Modified == modified)
        return;
    m_state.Modified = modified;
    statusShow();
}

void EditorController::setInfo(const UnitInfo &info) {
    const bool changed = info.Description != m_state.Info.Description || info.Intro != m_state.Info.Intro ||
                         info.Created != m_state.Info.Created || info.LastTest != m_state.Info.LastTest;
    m_state.Info = info;
    if (changed)
        setModified(true);
}

void EditorController::Editor_StatusOutPut_FileName() {
    m_port.statusOutput(Editor_StatusName(m_state));
    m_port.viewChanged();
}

void EditorController::statusShow() {
    if (m_state.UnitShown)
        m_port.statusOutput(Editor_StatusName(m_state));
}

// --- commands that read the lists ---------------------------------------------------------

void EditorController::commitPendingInput() {
    if (!m_state.UnitShown)
        return;
    if (m_inputMode == InputModeInput) {
        const int a = m_state.ActiveList;
        setCellText(a, m_last.row, m_last.col, m_inputText[index(a)]);
    }
    if (m_state.ActiveList == EditorSubList)
        m_doc.subItemsSave();
}

void EditorController::Editor_AllSave() {
    if (!m_state.UnitShown)
        return;
    commitPendingInput();
    m_doc.allSave();
}

QString EditorController::Editor_ChooseRecentFile(const QString &key, const QString &dataRoot) {
    const QString full = RecentFiles_ExistingPath(key, dataRoot);
    if (full.isEmpty()) {
        m_port.ask(TextNo(232), MessageIcon::Error, MessageButtons::Ok);
        return QString();
    }
    if (!Editor_ConfirmDiscard(TextNo(228)))
        return QString();
    return full;
}

// --- modes -----------------------------------------------------------------------------------

void EditorController::Editor_ChangeMode(int forcedMode) {
    if (forcedMode == 0) {
        if (m_inputMode == InputModeNone || m_inputMode == InputModeSearch)
            return;
        forcedMode = m_inputMode == InputModeInput ? 1 : 2;
    }
    if (forcedMode == 2) {
        if (!m_state.UnitShown || m_inputMode == InputModeInput)
            return;
        const int a = m_state.ActiveList;
        m_inputMode = InputModeInput;
        m_last = m_cursor[index(a)];
        QString &text = m_inputText[index(a)];
        if (text.endsWith(u'|'))
            text.chop(1); // the caret shown in list mode; not an edit
        keyBarForMode();
        updateHighlights();
        m_port.focus(a == EditorSubList ? EditorFocus::SubInput : EditorFocus::MainInput);
        m_port.viewChanged();
        return;
    }
    if (m_inputMode == InputModeInput)
        Editor_SaveDirectInput();
    m_inputMode = InputModeList;
    keyBarForMode();
    if (m_state.UnitShown)
        focusList(m_state.ActiveList);
    m_port.viewChanged();
}

void EditorController::Editor_SaveDirectInput() {
    if (m_inputMode != InputModeInput)
        return;
    const int a = m_state.ActiveList;
    if (m_cursor[index(a)].row != m_last.row || m_cursor[index(a)].col != m_last.col) {
        m_cursor[index(a)] = m_last;
        m_port.cursorChanged(a, m_last.row, m_last.col);
    }
    setCellText(a, m_last.row, m_last.col, m_inputText[index(a)]);
}

// --- the search window -----------------------------------------------------------------------

bool EditorController::Search_Activated() {
    if (!m_state.UnitShown || m_inputMode == InputModeNone)
        return false;
    if (m_inputMode == InputModeInput)
        Editor_ChangeMode(1);
    m_inputMode = InputModeSearch;
    keyBarForMode();
    m_port.viewChanged();
    return true;
}

void EditorController::Search_Left() {
    if (m_inputMode != InputModeSearch)
        return;
    m_inputMode = InputModeList;
    m_port.viewChanged();
}

bool EditorController::Search_Next(const SearchOptions &options) {
    if (!m_state.UnitShown)
        return false;
    commitPendingInput();
    const SearchMatch match = VocSearch_Next(m_doc.table(), m_search, options);
    if (!match.found)
        return false;
    if (match.sub < 0) {
        // Entering the main list writes the sub list back, and shows the sub entries of
        // the new row when the row changes.
        moveCursor(EditorMainList, match.mainRow, match.col);
        List_FocusOut(EditorSubList);
        focusList(EditorMainList);
        return true;
    }
    moveCursor(EditorMainList, match.mainRow, 0);
    // The sub list shows the entry's sub entries as the search found them: a row typed
    // there without a word or a meaning was dropped when it was written back, and the row
    // numbers must agree with the sub entries.
    m_doc.subItemsLoad(match.mainRow);
    moveCursor(EditorSubList, match.sub, match.col);
    focusList(EditorSubList);
    return true;
}

void EditorController::keyBarForMode() {
    const bool input = m_inputMode == InputModeInput;
    m_keyBar.hintShown = {!input, !input, true, !input, true};
    m_keyBar.textNo[2] = input ? TextNo(295) : TextNo(290);
}

// --- lists -------------------------------------------------------------------------------------

void EditorController::focusList(int list) {
    m_port.focus(list == EditorSubList ? EditorFocus::SubList : EditorFocus::MainList);
    // The page's focus event may have run this already; running it again changes nothing.
    List_FocusIn(list);
}

void EditorController::List_FocusIn(int list) {
    if (!m_state.UnitShown || m_inputMode == InputModeNone)
        return;
    if (m_inputMode == InputModeInput) {
        m_port.focus(m_state.ActiveList == EditorSubList ? EditorFocus::SubInput : EditorFocus::MainInput);
        return;
    }
    cellEntry(list);
    m_state.ActiveList = list;
    if (list == EditorSubList)
        m_subFocused = true;
    showCellInInput(list);
    m_inputText[index(1 - list)].clear();
    updateHighlights();
    m_port.viewChanged();
}

void EditorController::List_FocusOut(int list) {
    if (list != EditorSubList || !m_subFocused)
        return;
    m_subFocused = false;
    updateHighlights();
    m_port.viewChanged();
}

void EditorController::List_CellChanged(int list, int row, int col) {
    const int i = index(list);
    if (row < 0 || row >= m_doc.rowCount(list) || col < 0 || col > kLastColumn)
        return;
    if (m_cursor[i].row == row && m_cursor[i].col == col)
        return; // the view following the controller
    if (m_inputMode == InputModeInput || !m_state.UnitShown) {
        // The cell being edited in the input box stays the current one.
        m_port.cursorChanged(list, m_cursor[i].row, m_cursor[i].col);
        return;
    }
    moveCursor(list, row, col);
}

void EditorController::moveCursor(int list, int row, int col) {
    const int i = index(list);
    row = std::clamp(row, 0, std::max(0, m_doc.rowCount(list) - 1));
    col = std::clamp(col, 0, kLastColumn);
    m_cellLabel[i].clear(); // the cursor leaves the cell
    m_cursor[i] = Cell{row, col};
    m_port.cursorChanged(list, row, col);
    cellEntry(list);
    m_port.viewChanged();
}

void EditorController::cellEntry(int list) {
    if (!m_state.UnitShown || m_inputMode == InputModeInput || m_inputMode == InputModeNone)
        return;
    const int i = index(list);
    const Cell c = m_cursor[i];
    // Entering the main list from the sub list: the sub list goes back into the table
    // first, typed into or not.
    if (list == EditorMainList && m_state.ActiveList == EditorSubList)
        m_doc.subItemsSave();
    showCellInInput(list);
    m_cellLabel[i] = EditorLists_Heading(c.col) + QStringLiteral(" [") + QString::number(c.row + 1) +
                     QStringLiteral("]:");
    // The list grows by one row as soon as its last row is reached below a filled row.
    if (c.row == m_doc.rowCount(list) - 1 && c.row > 0 && !m_doc.rowIsEmpty(list, c.row - 1))
        m_doc.addRow(list);
    if (m_port.specialChars_IsShown() && list != m_state.ActiveList)
        m_port.specialChars_MoveOver(1 - list);
    // The sub list always shows the sub entries of the main row with the cursor. Coming
    // back from the sub list to the same row keeps it as it stands.
    if (list == EditorMainList &&
        !(m_state.ActiveList == EditorSubList && c.row == m_doc.mainIndexOfSubItems())) {
        m_doc.subItemsLoad(c.row);
        m_cursor[1] = Cell{};
        m_cellLabel[1].clear();
        m_port.cursorChanged(EditorSubList, 0, 0);
    }
    updateHighlights();
}

void EditorController::showCellInInput(int list) {
    const int i = index(list);
    m_inputText[i] = m_doc.cell(list, m_cursor[i].row, m_cursor[i].col) + u'|';
}

void EditorController::updateHighlights() {
    if (!m_state.UnitShown) {
        m_doc.setHighlight(EditorMainList, -1, -1);
        m_doc.setHighlight(EditorSubList, -1, -1);
        return;
    }
    m_doc.setHighlight(EditorMainList, m_cursor[0].row, m_cursor[0].col);
    const bool sub = m_subFocused || (m_inputMode == InputModeInput && m_state.ActiveList == EditorSubList);
    if (sub)
        m_doc.setHighlight(EditorSubList, m_cursor[1].row, m_cursor[1].col);
    else
        m_doc.setHighlight(EditorSubList, -1, -1);
}

void EditorController::setCellText(int list, int row, int col, const QString &text) {
    if (m_doc.setCell(list, row, col, text))
        setModified(true);
}

void EditorController::List_TypeText(const QString &text) {
    if (!m_state.UnitShown || m_inputMode != InputModeList)
        return;
    const int a = m_state.ActiveList;
    const Cell c = m_cursor[index(a)];
    const QString cell = m_doc.cell(a, c.row, c.col);
    const TextFilterResult result = TextFilter_Type(cell, int(cell.size()), text, TextField_Vocabulary);
    if (result.refused)
        m_port.beep();
    setCellText(a, c.row, c.col, result.text);
    showCellInInput(a);
    m_port.viewChanged();
}

void EditorController::List_Key(EditorKey key) {
    if (!m_state.UnitShown || m_inputMode != InputModeList)
        return;
    const int a = m_state.ActiveList;
    const Cell c = m_cursor[index(a)];
    switch (key) {
    case EditorKey::Backspace: {
        QString cell = m_doc.cell(a, c.row, c.col);
        if (!cell.isEmpty()) {
            cell.chop(1);
            setCellText(a, c.row, c.col, cell);
            showCellInInput(a);
            m_port.viewChanged();
        } else if (c.col == 0) {
            if (c.row > 0)
                moveCursor(a, c.row - 1, kLastColumn);
        } else {
            moveCursor(a, c.row, c.col - 1);
        }
        break;
    }
    case EditorKey::Enter:
        if (m_doc.rowIsEmpty(a, c.row))
            break;
        // A filled last row (possible below an empty row) gets a row to move into.
        if (c.row == m_doc.rowCount(a) - 1)
            m_doc.addRow(a);
        moveCursor(a, c.row + 1, 0);
        break;
    case EditorKey::Tab:
        Key_Tab();
        break;
    }
}

void EditorController::Key_Tab() {
    if (!m_state.UnitShown)
        return;
    if (m_inputMode == InputModeInput) {
        m_port.beep();
        return;
    }
    if (m_inputMode != InputModeList)
        return;
    const int a = m_state.ActiveList;
    const Cell c = m_cursor[index(a)];
    if (c.col == kLastColumn)
        m_port.beep();
    else
        moveCursor(a, c.row, c.col + 1);
}

void EditorController::Key_ShiftTab() {
    if (!m_state.UnitShown || m_inputMode != InputModeList)
        return;
    if (m_state.ActiveList == EditorMainList) {
        moveCursor(EditorSubList, 0, 0);
        focusList(EditorSubList);
    } else {
        m_doc.subItemsSave();
        List_FocusOut(EditorSubList);
        focusList(EditorMainList);
    }
}

void EditorController::Key_F3() {
    m_keyBar.visible = !m_keyBar.visible;
    m_port.viewChanged();
}

void EditorController::EditorLists_FocusReset() {
    if (!m_state.UnitShown)
        return;
    moveCursor(EditorMainList, 0, 0);
    moveCursor(EditorSubList, 0, 0);
}

// --- input boxes ------------------------------------------------------------------------------

void EditorController::Input_FocusIn(int list) {
    if (!m_state.UnitShown)
        return;
    if (m_inputMode == InputModeInput) {
        if (list != m_state.ActiveList)
            m_port.focus(m_state.ActiveList == EditorSubList ? EditorFocus::SubInput : EditorFocus::MainInput);
        return;
    }
    if (m_inputMode == InputModeList)
        focusList(list);
}

TextFilterResult EditorController::Input_Type(const QString &boxText, int cursor, const QString &typed, int anchor) {
    if (m_inputMode != InputModeInput)
        return TextFilterResult{boxText, cursor, false};
    TextFilterResult result = TextFilter_Type(boxText, cursor, typed, TextField_Vocabulary, anchor);
    if (result.refused)
        m_port.beep();
    Input_Edited(result.text);
    return result;
}

TextFilterResult EditorController::Input_Paste(const QString &boxText, int cursor, const QString &clipboard,
                                               int anchor) {
    if (m_inputMode != InputModeInput)
        return TextFilterResult{boxText, cursor, false};
    TextFilterResult result = TextFilter_Paste(boxText, cursor, clipboard, TextField_Vocabulary, anchor);
    if (result.refused)
        m_port.beep();
    Input_Edited(result.text);
    return result;
}

void EditorController::Input_Edited(const QString &boxText) {
    if (m_inputMode != InputModeInput)
        return;
    QString &text = m_inputText[index(m_state.ActiveList)];
    if (text == boxText)
        return;
    text = boxText;
    setModified(true);
}

void EditorController::Input_Key(EditorKey key) {
    if (m_inputMode != InputModeInput)
        return;
    if (key == EditorKey::Enter)
        Editor_ChangeMode(0);
    else if (key == EditorKey::Tab)
        m_port.beep();
}
