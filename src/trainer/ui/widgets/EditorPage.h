#pragma once

#include "shared/settings/FontSetting.h"
#include "trainer/ui/editor/EditorController.h"
#include "trainer/units/widgets/TypedKeys.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class EditorPage;
class FRMKeys;
struct Trainer;

// How a list shows a cell: the current cell of the list being typed in (red text in a red
// frame, visible also when the cell is empty), the current cell of the other list (a grey
// frame), or any other cell.
enum class CurrentCellLook { None, Active, Inactive };

// One of the editor's two lists: a table view over the document's model. Typing never
// goes through an item editor: characters, Enter and Backspace go to the controller,
// the arrow and paging keys move the cursor as in any table.
class EditorGrid : public QTableView, public TypedBox {
    Q_OBJECT
public:
    EditorGrid(EditorPage &page, int list, QWidget *parent);
    int list() const { return m_list; }
    CurrentCellLook cellLook(int row, int col) const;
    void TypedBox_Insert(const QString &text) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    EditorPage &m_page;
    int m_list;
};

// The direct input box below a list: locked (white) in list mode, where it shows the
// current cell's text and "|"; editable (light grey) in input mode. Whatever is typed,
// composed, pasted or dropped goes through the editor's text filter; the clipboard is
// only ever read.
class EditorInputBox : public QPlainTextEdit, public TypedBox {
    Q_OBJECT
public:
    EditorInputBox(EditorPage &page, int list, QWidget *parent);
    int list() const { return m_list; }
    void TypedBox_Insert(const QString &text) override;
    // Typed text at the caret, replacing the selection, through the editor's filter.
    void typeText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool editable() const;
    EditorPage &m_page;
    int m_list;
};

// The editor page's unit area (picEditorGUI): the bars, the two lists, their cell labels
// and input boxes, over the editor's controller. It is visible exactly while a unit is
// open. The toolbar and the key bar belong to the editor frame (EditorFrame), the status
// line to the main window; they follow the signals below.
class EditorPage : public QWidget, private EditorPort {
    Q_OBJECT
public:
    EditorPage(Trainer &trainer, QWidget *parent);
    ~EditorPage() override;

    EditorController &editor() { return m_editor; }
    const EditorController &editor() const { return m_editor; }

    EditorGrid *grid(int list) const { return FGList[list == EditorSubList]; }
    EditorInputBox *inputBox(int list) const { return TXTInput[list == EditorSubList]; }
    QLabel *cellLabel(int list) const { return TXTCell[list == EditorSubList]; }
    QLabel *bar(int list) const { return lblBar[list == EditorSubList]; }

    // The texts of the bars and the column headings (another language).
    void applyTexts();
    // The user's four fonts by column (slot 0 foreign word to 3 annotation); the lists
    // ask for them again at once.
    void setFonts(const std::array<FontSetting, 4> &fonts);
    QFont columnFont(int col) const;

    // The list that has (or last had) the input gets the focus, when it is shown.
    void focusActiveList();

    // The special-character window: shown over the list that does not have the input
    // (opened when it is not open yet); nullptr while it is not open.
    void specialChars_Show();
    FRMKeys *specialChars() const;
    // A character of that window: in list mode appended to the active list's current cell,
    // in input mode typed at the caret of the active input box; that list or box takes the
    // focus. Nothing while no unit is open.
    void specialChars_Insert(const QString &text);

    // The beep for refused characters; tests count it instead.
    std::function<void()> onBeep;

signals:
    // The status line: the unit's name, or empty.
    void statusText(const QString &text);
    // Mode, key bar, toolbar states or the unit shown changed.
    void stateChanged();

private:
    friend class EditorGrid;
    friend class EditorInputBox;

    // EditorPort
    void beep() override;
    MessageAnswer ask(int textNo, MessageIcon icon, MessageButtons buttons) override;
    void focus(EditorFocus target) override;
    void statusOutput(const QString &text) override { emit statusText(text); }
    void cursorChanged(int list, int row, int col) override;
    void viewChanged() override;
    void toolWindows_Unload() override;
    bool specialChars_IsShown() override;
    void specialChars_MoveOver(int list) override;
    void keyCompose_Reset() override;

    void showInput(int list);
    void applyFilterResult(EditorInputBox *box, const TextFilterResult &result);
    void boxEdited(int list);
    bool syncing() const { return m_syncing > 0; }

    Trainer &m_trainer;
    EditorController m_editor;
    std::array<FontSetting, 4> m_fonts;
    int m_syncing = 0;
    int m_shownMode = InputModeNone;
    int m_shownActive = EditorMainList;

    std::array<QLabel *, 2> lblBar{};
    std::array<EditorGrid *, 2> FGList{};
    std::array<QLabel *, 2> TXTCell{};
    std::array<EditorInputBox *, 2> TXTInput{};
};
