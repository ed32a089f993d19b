#include "EditorTestSupport.h"

#include "trainer/ui/editor/EditorController.h"
#include "trainer/units/UnitStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class EditorControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EditorTest_SetTexts();
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.filePath(QStringLiteral("Lexitor"));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/bob")));
    }

    // Types text into the current cell and moves on as the keys would.
    void type(const char *text) { editor.List_TypeText(QString::fromUtf8(text)); }
    void tab() { editor.List_Key(EditorKey::Tab); }
    void enter() { editor.List_Key(EditorKey::Enter); }
    void down(int list) { editor.List_CellChanged(list, editor.cursorRow(list) + 1, editor.cursorCol(list)); }
    QString cell(int list, int row, int col) const { return editor.doc().cell(list, row, col); }

    QString unitPath(const char *name) { return root + QStringLiteral("/bob/") + QString::fromUtf8(name); }

    // Shows a unit of two entries, each with one sub entry, as read from bob's file name.
    void openUnit(const char *mainWord, const char *subWord, const char *name) {
        VocTable table = DataBase_New();
        table[0].Foreign = QString::fromUtf8(mainWord);
        table[0].Native = QStringLiteral("n");
        table[0].Subs[0] = SubVoc{QString::fromUtf8(subWord), QStringLiteral("s"), {}, {}};
        table[1].Foreign = QString::fromUtf8(mainWord) + QStringLiteral("-2");
        table[1].Native = QStringLiteral("n2");
        table[1].Subs[0] = SubVoc{QString::fromUtf8(subWord) + QStringLiteral("-2"), QStringLiteral("s2"), {}, {}};
        const UnitInfo info{QStringLiteral("d"), QString(), QStringLiteral("01.02.2003"), QStringLiteral("00.00.0000")};
        editor.Editor_Open(table, info, QStringLiteral("bob\\") + QString::fromUtf8(name), true);
    }

    QTemporaryDir m_dir;
    QString root;
    EditorState state;
    FakeEditorPort port;
    EditorController editor{state, port};
};

TEST_F(EditorControllerTest, EnteringAndLeavingInputModeWithoutAnEditChangesNothing) {
    editor.Editor_New(true);
    type("word");
    ASSERT_TRUE(state.Modified);
    editor.setModified(false);
    EXPECT_EQ(editor.inputText(EditorMainList), QStringLiteral("word|"));

    editor.Key_F2();
    EXPECT_EQ(editor.inputText(EditorMainList), QStringLiteral("word")); // the caret mark is gone
    EXPECT_EQ(port.focused, EditorFocus::MainInput);
    editor.Key_F2();
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("word"));
    EXPECT_FALSE(state.Modified);
    EXPECT_EQ(port.focused, EditorFocus::MainList);
    EXPECT_EQ(editor.inputText(EditorMainList), QStringLiteral("word|"));
}

TEST_F(EditorControllerTest, InputModeKeysAndPaste) {
    editor.Editor_New(true);
    editor.Key_F2();
    TextFilterResult r = editor.Input_Paste(QStringLiteral("ab"), 1, QStringLiteral("x\"y<z>|w\nsecond line"));
    EXPECT_EQ(r.text, QStringLiteral("ax'y(z) wb"));
    EXPECT_EQ(r.cursor, 9);
    EXPECT_EQ(port.beeps, 0);
    r = editor.Input_Type(r.text, r.cursor, QStringLiteral("<"));
    EXPECT_EQ(r.text, QStringLiteral("ax'y(z) wb"));
    EXPECT_EQ(port.beeps, 1);
    editor.Input_Key(EditorKey::Tab);
    EXPECT_EQ(port.beeps, 2);
    editor.Input_Key(EditorKey::Enter);
    EXPECT_EQ(editor.inputMode(), InputModeList);
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("ax'y(z) wb"));
    // Outside input mode the box takes nothing.
    r = editor.Input_Type(QStringLiteral("q"), 1, QStringLiteral("z"));
    EXPECT_EQ(r.text, QStringLiteral("q"));
}

TEST_F(EditorControllerTest, ListModeTypingRules) {
    editor.Editor_New(true);
    type("say \"hi\"");
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("say 'hi'"));
    EXPECT_EQ(editor.inputText(EditorMainList), QStringLiteral("say 'hi'|"));
    type("<");
    type(">");
    EXPECT_EQ(port.beeps, 2);
    type("\xC5\x82"); // a letter Windows-1252 cannot hold
    EXPECT_EQ(port.beeps, 3);
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("say 'hi'"));

    // Backspace removes the last character; in an empty cell it moves left or up.
    editor.List_Key(EditorKey::Backspace);
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("say 'hi"));
    enter();
    down(EditorMainList);
    ASSERT_EQ(editor.cursorRow(EditorMainList), 2);
    editor.List_Key(EditorKey::Backspace); // empty first column of row 3: to column 4 of row 2
    EXPECT_EQ(editor.cursorRow(EditorMainList), 1);
    EXPECT_EQ(editor.cursorCol(EditorMainList), 3);
    editor.List_Key(EditorKey::Backspace); // empty column 4: one column left
    EXPECT_EQ(editor.cursorCol(EditorMainList), 2);
    editor.List_CellChanged(EditorMainList, 0, 0);
    editor.List_TypeText(QString()); // nothing typed
    for (int i = 0; i < 7; ++i)
        editor.List_Key(EditorKey::Backspace); // empties the cell
    EXPECT_TRUE(cell(EditorMainList, 0, 0).isEmpty());
    editor.List_Key(EditorKey::Backspace); // row 1, column 1: nothing
    EXPECT_EQ(editor.cursorRow(EditorMainList), 0);
    EXPECT_EQ(editor.cursorCol(EditorMainList), 0);

    // Tab moves right; in the last column it beeps.
    const int beeps = port.beeps;
    tab();
    tab();
    tab();
    EXPECT_EQ(editor.cursorCol(EditorMainList), 3);
    tab();
    EXPECT_EQ(editor.cursorCol(EditorMainList), 3);
    EXPECT_EQ(port.beeps, beeps + 1);
    EXPECT_EQ(editor.cellLabel(EditorMainList), QStringLiteral(" Note [1]:"));
}

TEST_F(EditorControllerTest, ListsGrowBelowFilledRowsAndEnterNeverMovesPastTheEnd) {
    editor.Editor_New(true);
    EXPECT_EQ(editor.doc().rowCount(EditorMainList), 2);
    EXPECT_EQ(editor.doc().rowCount(EditorSubList), 2);

    // Entering the last row below an empty row adds nothing.
    down(EditorMainList);
    EXPECT_EQ(editor.doc().rowCount(EditorMainList), 2);
    // Enter on the filled last row: a row is added to move into, and one more below it.
    type("x");
    enter();
    EXPECT_EQ(editor.cursorRow(EditorMainList), 2);
    EXPECT_EQ(editor.doc().rowCount(EditorMainList), 4);
    EXPECT_EQ(editor.doc().table().size(), 4);
    // Enter on the empty row does not move.
    enter();
    EXPECT_EQ(editor.cursorRow(EditorMainList), 2);

    // After typing into row 1, entering row 2 appends row 3.
    editor.Editor_New(true);
    type("a");
    down(EditorMainList);
    EXPECT_EQ(editor.doc().rowCount(EditorMainList), 3);
}

// After a unit replaces another, the sub list shows and writes back only the new unit's
// sub entries, even when the old sub list held edits that were never written back.
TEST_F(EditorControllerTest, SubListFollowsAReplacedTable) {
    openUnit("A", "a-sub", "a.lxu");
    editor.Key_ShiftTab();
    editor.List_CellChanged(EditorSubList, 0, 0);
    type("x"); // pending in the sub list of unit A
    ASSERT_EQ(cell(EditorSubList, 0, 0), QStringLiteral("a-subx"));

    openUnit("B", "b-sub", "b.lxu");
    EXPECT_EQ(editor.activeList(), EditorMainList);
    EXPECT_EQ(editor.doc().mainIndexOfSubItems(), 0);
    EXPECT_EQ(cell(EditorSubList, 0, 0), QStringLiteral("b-sub"));
    EXPECT_EQ(editor.doc().table()[0].Subs[0].Foreign, QStringLiteral("b-sub"));
    EXPECT_FALSE(state.Modified);

    editor.Key_ShiftTab();
    type("!");
    editor.Key_ShiftTab();
    EXPECT_EQ(editor.doc().table()[0].Subs[0].Foreign, QStringLiteral("b-sub!"));
    EXPECT_EQ(editor.doc().table()[1].Subs[0].Foreign, QStringLiteral("b-sub-2"));
    EXPECT_EQ(state.FileName, QStringLiteral("bob\\b.lxu"));
}

// The main cursor moved by the program (the search) while the sub list is active: the
// sub list's edits go to their own entry, and the sub list shows the new row's entries.
TEST_F(EditorControllerTest, SubListFollowsAMainCursorMovedByTheProgram) {
    openUnit("A", "a-sub", "a.lxu");
    editor.Key_ShiftTab();
    type("+");
    editor.List_CellChanged(EditorMainList, 1, 0);
    EXPECT_EQ(editor.doc().table()[0].Subs[0].Foreign, QStringLiteral("a-sub+"));
    EXPECT_EQ(editor.doc().mainIndexOfSubItems(), 1);
    EXPECT_EQ(cell(EditorSubList, 0, 0), QStringLiteral("a-sub-2"));

    // Focus back to the main list on that row: no reload, nothing written anywhere else.
    editor.List_FocusIn(EditorMainList);
    EXPECT_EQ(editor.doc().table()[1].Subs[0].Foreign, QStringLiteral("a-sub-2"));

    // Search jumps while the sub list is not active: the same.
    editor.EditorLists_FocusReset();
    EXPECT_EQ(editor.doc().mainIndexOfSubItems(), 0);
    EXPECT_EQ(cell(EditorSubList, 0, 0), QStringLiteral("a-sub+"));
}

TEST_F(EditorControllerTest, SubListEditsGoBackBeforeCommandsThatReadTheTable) {
    editor.Editor_New(true);
    type("w");
    tab();
    type("m");
    editor.Key_ShiftTab();
    type("sw");
    tab();
    type("sm");
    editor.commitPendingInput(); // Save, Export: the active sub list goes back
    EXPECT_EQ(editor.doc().table()[0].Subs[0].Native, QStringLiteral("sm"));
    EXPECT_EQ(editor.Editor_CountVocs(), 2);
    EXPECT_EQ(editor.activeList(), EditorSubList);

    editor.Key_F2();
    editor.Input_Type(QStringLiteral("sm"), 2, QStringLiteral("2"));
    editor.Editor_AllSave(); // printing
    EXPECT_EQ(editor.doc().table()[0].Subs[0].Native, QStringLiteral("sm2"));
}

// The sub list goes back into the table whenever the main list is entered from it and
// before the commands that read the table, whether it was typed into or not: a loaded sub
// entry without a meaning is dropped as a typed one is, and the unit is not marked.
TEST_F(EditorControllerTest, SubListGoesBackEvenWithoutAnEdit) {
    struct Way {
        const char *name;
        bool enterSubList;
        void (*back)(EditorController &);
    };
    const Way ways[] = {
        {"Shift+Tab", true, [](EditorController &e) { e.Key_ShiftTab(); }},
        {"focus into the main list", true, [](EditorController &e) { e.List_FocusIn(EditorMainList); }},
        {"main cursor moved", true, [](EditorController &e) { e.List_CellChanged(EditorMainList, 1, 0); }},
        {"save or export from the sub list", true, [](EditorController &e) { e.commitPendingInput(); }},
        {"print from the main list", false, [](EditorController &e) { e.Editor_AllSave(); }},
    };
    for (const Way &way : ways) {
        VocTable table = DataBase_New();
        table[0].Foreign = QStringLiteral("word");
        table[0].Native = QStringLiteral("Wort");
        table[0].Subs[0] = SubVoc{QStringLiteral("half"), QString(), QString(), QString()};
        table[0].Subs[1] = SubVoc{QStringLiteral("whole"), QStringLiteral("ganz"), QString(), QString()};
        editor.Editor_Open(table, UnitInfo{}, QStringLiteral("bob\\half.lxu"), true);
        if (way.enterSubList)
            editor.Key_ShiftTab();
        way.back(editor);
        const SlotList<SubVoc> &subs = editor.doc().table()[0].Subs;
        ASSERT_EQ(subs.size(), 1) << way.name;
        EXPECT_EQ(subs[0].Foreign, QStringLiteral("whole")) << way.name;
        EXPECT_FALSE(state.Modified) << way.name;
    }

    // Moving in the main list only leaves the sub entries as they were read.
    VocTable table = DataBase_New();
    table[0].Subs[0] = SubVoc{QStringLiteral("half"), QString(), QString(), QString()};
    editor.Editor_Open(table, UnitInfo{}, QStringLiteral("bob\\half.lxu"), true);
    down(EditorMainList);
    editor.List_CellChanged(EditorMainList, 0, 0);
    editor.commitPendingInput();
    EXPECT_EQ(editor.doc().table()[0].Subs[0].Foreign, QStringLiteral("half"));
}

TEST_F(EditorControllerTest, CloseAsksForUnsavedChangesAndLeavesNothingPrepared) {
    EXPECT_FALSE(editor.toolbarEnabled(3));
    EXPECT_FALSE(editor.toolbarEnabled(9));
    EXPECT_TRUE(editor.toolbarEnabled(1));
    editor.Editor_New(true);
    for (int b = 1; b <= 10; ++b)
        EXPECT_TRUE(editor.toolbarEnabled(b)) << b;
    type("unsaved");
    editor.Key_F2();

    port.answers = {MessageAnswer::No};
    EXPECT_FALSE(editor.Editor_Close(true));
    EXPECT_EQ(port.asked.last(), 230);
    EXPECT_EQ(port.askedIcons.last(), MessageIcon::Warning);
    EXPECT_TRUE(state.UnitShown);
    EXPECT_EQ(editor.inputMode(), InputModeInput);

    port.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(editor.Editor_Close(true));
    EXPECT_FALSE(state.UnitShown);
    EXPECT_EQ(editor.inputMode(), InputModeNone);
    EXPECT_TRUE(port.status.isEmpty());
    EXPECT_EQ(port.toolWindowsUnloaded, 1);
    EXPECT_FALSE(editor.keyBar().visible);
    EXPECT_FALSE(editor.toolbarEnabled(3));
    EXPECT_FALSE(editor.toolbarEnabled(10));
    EXPECT_TRUE(editor.toolbarEnabled(9));
    EXPECT_TRUE(state.FileName.isEmpty());

    // Nothing reacts any more until the next unit.
    editor.Key_F2();
    EXPECT_EQ(editor.inputMode(), InputModeNone);
    type("z");
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("unsaved"));

    // A unit without changes closes without a question.
    editor.Editor_New(true);
    const qsizetype questions = port.asked.size();
    EXPECT_TRUE(editor.Editor_Close(true));
    EXPECT_EQ(port.asked.size(), questions);
}

TEST_F(EditorControllerTest, NewUnitState) {
    state.FileName = QStringLiteral("bob\\old.lxu");
    state.Modified = true;
    state.ActiveList = EditorSubList;
    editor.Editor_New(false);
    EXPECT_TRUE(state.FileName.isEmpty());
    EXPECT_EQ(state.Info.Created, QStringLiteral("05.03.2026"));
    EXPECT_EQ(state.Info.LastTest, QStringLiteral("00.00.0000"));
    EXPECT_EQ(state.ActiveList, EditorMainList);
    EXPECT_FALSE(state.Modified);
    EXPECT_EQ(editor.inputMode(), InputModeList);
    EXPECT_EQ(port.focused, EditorFocus::MainList);
    EXPECT_EQ(port.status, QStringLiteral("New unit"));
    EXPECT_FALSE(editor.keyBar().visible);
    EXPECT_EQ(editor.cellLabel(EditorMainList), QStringLiteral("Word  [1]:"));
    EXPECT_EQ(editor.inputText(EditorMainList), QStringLiteral("|"));
    EXPECT_TRUE(editor.doc().isHighlighted(EditorMainList, 0, 0));
    EXPECT_FALSE(editor.doc().isHighlighted(EditorSubList, 0, 0));
}

TEST_F(EditorControllerTest, KeyBarFollowsTheMode) {
    editor.Editor_New(true);
    EXPECT_TRUE(editor.keyBar().visible);
    EXPECT_EQ(editor.keyBar().textNo[2], 290);
    editor.Key_F2();
    EXPECT_EQ(editor.keyBar().hintShown, (std::array<bool, 5>{false, false, true, false, true}));
    EXPECT_EQ(editor.keyBar().textNo[2], 295);
    editor.Key_F2();
    EXPECT_EQ(editor.keyBar().hintShown, (std::array<bool, 5>{true, true, true, true, true}));
    editor.Key_F3();
    EXPECT_FALSE(editor.keyBar().visible);
    editor.Key_F3();
    EXPECT_TRUE(editor.keyBar().visible);
}

TEST_F(EditorControllerTest, SubListHighlightAndSpecialCharacterWindow) {
    editor.Editor_New(true);
    port.specialCharsShown = true;
    editor.Key_ShiftTab();
    EXPECT_EQ(port.specialCharsOver, EditorMainList); // never over the list typed into
    EXPECT_TRUE(editor.doc().isHighlighted(EditorSubList, 0, 0));
    EXPECT_EQ(editor.inputText(EditorSubList), QStringLiteral("|"));
    EXPECT_TRUE(editor.inputText(EditorMainList).isEmpty());
    editor.List_FocusOut(EditorSubList);
    EXPECT_FALSE(editor.doc().isHighlighted(EditorSubList, 0, 0));
    editor.List_FocusIn(EditorSubList);
    editor.Key_ShiftTab();
    EXPECT_EQ(port.specialCharsOver, EditorSubList);
    EXPECT_EQ(editor.activeList(), EditorMainList);
}

TEST_F(EditorControllerTest, StatusNames) {
    EditorState s;
    EXPECT_TRUE(Editor_StatusName(s).isEmpty()); // no unit shown
    s.UnitShown = true;
    EXPECT_EQ(Editor_StatusName(s), QStringLiteral("New unit"));
    s.Modified = true;
    EXPECT_EQ(Editor_StatusName(s), QStringLiteral("New unit *"));
    s.Modified = false;
    const QString sixty = QStringLiteral("bob\\") + QString(56, u'a');
    s.FileName = sixty + QStringLiteral(".lxu");
    EXPECT_EQ(Editor_StatusName(s), QStringLiteral("Unit: bob/") + QString(56, u'a'));
    const QString seventy = QStringLiteral("bob\\") + QString(56, u'b') + QString(10, u'c');
    s.FileName = seventy + QStringLiteral(".lxu");
    EXPECT_EQ(Editor_StatusName(s), QStringLiteral("Unit: ... ") + QString(50, u'b') + QString(10, u'c'));
}

TEST_F(EditorControllerTest, ChoosingARecentFile) {
    QFile existing(unitPath("there.lxu"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    EXPECT_TRUE(editor.Editor_ChooseRecentFile(QStringLiteral("bob\\gone.lxu"), root).isEmpty());
    EXPECT_EQ(port.asked.last(), 232);
    EXPECT_EQ(port.askedIcons.last(), MessageIcon::Error);

    // No unit shown: loaded without a question.
    EXPECT_EQ(editor.Editor_ChooseRecentFile(QStringLiteral("bob\\there.lxu"), root), unitPath("there.lxu"));

    editor.Editor_New(true);
    type("changed");
    port.answers = {MessageAnswer::No};
    EXPECT_TRUE(editor.Editor_ChooseRecentFile(QStringLiteral("bob\\there.lxu"), root).isEmpty());
    EXPECT_EQ(port.asked.last(), 228);
    port.answers = {MessageAnswer::Yes};
    EXPECT_EQ(editor.Editor_ChooseRecentFile(QStringLiteral("bob\\there.lxu"), root), unitPath("there.lxu"));
}

} // namespace
