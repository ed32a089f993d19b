// The editor's side of the search window: its input mode, the write-back before each
// search, and where the cursor goes.

#include "EditorTestSupport.h"

#include "trainer/ui/editor/EditorController.h"

#include <gtest/gtest.h>

namespace {

class EditorSearchTest : public ::testing::Test {
protected:
    void SetUp() override { EditorTest_SetTexts(); }

    // Rows "apple", "pear", "plum" (meanings "m1" to "m3"), each with the sub entries
    // "<word> pie" and "<word> jam".
    void openUnit() {
        VocTable table;
        const char *words[] = {"apple", "pear", "plum"};
        for (int r = 0; r < 3; ++r) {
            MainVoc m = MainVoc_Empty();
            m.Foreign = QString::fromUtf8(words[r]);
            m.Native = QStringLiteral("m") + QString::number(r + 1);
            m.Subs[0] = SubVoc{m.Foreign + QStringLiteral(" pie"), QStringLiteral("Kuchen"), {}, {}};
            m.Subs[1] = SubVoc{m.Foreign + QStringLiteral(" jam"), QStringLiteral("Marmelade"), {}, {}};
            table.append(m);
        }
        editor.Editor_Open(table, UnitInfo{}, QStringLiteral("bob\\fruit.lxu"), true);
    }

    bool search(const char *text) { return editor.Search_Next(SearchOptions{QString::fromUtf8(text)}); }
    // The list with the input and the cursor of each list.
    void expectAt(int list, int mainRow, int subRow, int col) {
        EXPECT_EQ(editor.activeList(), list);
        EXPECT_EQ(editor.cursorRow(EditorMainList), mainRow);
        EXPECT_EQ(port.focused, list == EditorSubList ? EditorFocus::SubList : EditorFocus::MainList);
        if (list == EditorSubList) {
            EXPECT_EQ(editor.cursorRow(EditorSubList), subRow);
            EXPECT_EQ(editor.cursorCol(EditorSubList), col);
        } else {
            EXPECT_EQ(editor.cursorCol(EditorMainList), col);
        }
        EXPECT_EQ(editor.doc().mainIndexOfSubItems(), mainRow);
    }
    void typeSubEntry(int row, const char *word, const char *meaning) {
        editor.List_CellChanged(EditorSubList, row, 0);
        editor.List_TypeText(QString::fromUtf8(word));
        editor.Key_Tab();
        editor.List_TypeText(QString::fromUtf8(meaning));
    }
    QString cell(int list, int row, int col) const { return editor.doc().cell(list, row, col); }

    EditorState state;
    FakeEditorPort port;
    EditorController editor{state, port};
};

TEST_F(EditorSearchTest, ActivatingTheSearchWindowLeavesInputModeWithItsText) {
    EXPECT_FALSE(editor.Search_Activated()); // no unit: nothing to search
    openUnit();
    editor.Key_F2();
    editor.Input_Edited(QStringLiteral("apples"));
    ASSERT_TRUE(editor.Search_Activated());
    EXPECT_EQ(editor.inputMode(), InputModeSearch);
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("apples"));
    // Typing and the mode key change nothing while the search window is active.
    editor.List_TypeText(QStringLiteral("x"));
    editor.Key_F2();
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("apples"));
    EXPECT_EQ(editor.inputMode(), InputModeSearch);
    editor.Search_Left();
    EXPECT_EQ(editor.inputMode(), InputModeList);
    editor.List_TypeText(QStringLiteral("x"));
    EXPECT_EQ(cell(EditorMainList, 0, 0), QStringLiteral("applesx"));
    editor.Editor_Close(false);
    EXPECT_FALSE(editor.Search_Activated());
}

TEST_F(EditorSearchTest, MatchesInTheMainAndTheSubListGetTheCursorAndTheFocus) {
    openUnit();
    ASSERT_TRUE(editor.Search_Activated());
    ASSERT_TRUE(search("pear"));
    expectAt(EditorMainList, 1, 0, 0);
    ASSERT_TRUE(search("pear"));
    expectAt(EditorSubList, 1, 0, 0);
    EXPECT_EQ(cell(EditorSubList, 0, 0), QStringLiteral("pear pie"));
    ASSERT_TRUE(search("pear"));
    expectAt(EditorSubList, 1, 1, 0);
    // Past the last match: the end, and the next search starts at the top again.
    EXPECT_FALSE(search("pear"));
    EXPECT_FALSE(editor.searchStarted());
    ASSERT_TRUE(search("pear"));
    expectAt(EditorMainList, 1, 0, 0);
}

TEST_F(EditorSearchTest, AMainMatchComingFromTheSubListShowsThatRowsSubEntries) {
    openUnit();
    ASSERT_TRUE(search("apple jam"));
    expectAt(EditorSubList, 0, 1, 0);
    ASSERT_TRUE(search("m3"));
    expectAt(EditorMainList, 2, 0, 1);
    EXPECT_EQ(cell(EditorSubList, 0, 0), QStringLiteral("plum pie"));
}

// Sub entries typed but not yet written back (the sub list is written back when the main
// list is entered) are searched, and a match elsewhere does not lose them.
TEST_F(EditorSearchTest, SubEntriesTypedButNotWrittenBackAreFoundAndKept) {
    openUnit();
    editor.Key_ShiftTab(); // into the sub list of "apple"
    editor.List_CellChanged(EditorSubList, 1, 0); // its last row: the list grows
    typeSubEntry(2, "apple tart", "Torte");
    ASSERT_TRUE(search("tart"));
    expectAt(EditorSubList, 0, 2, 0);
    typeSubEntry(3, "apple cake", "Kuchen");
    ASSERT_TRUE(search("plum jam"));
    expectAt(EditorSubList, 2, 1, 0);
    const SlotList<SubVoc> &apple = editor.doc().table()[0].Subs;
    ASSERT_EQ(apple.size(), 4);
    EXPECT_EQ(apple[2].Foreign, QStringLiteral("apple tart"));
    EXPECT_EQ(apple[3].Foreign, QStringLiteral("apple cake"));
}

TEST_F(EditorSearchTest, AnotherUnitIsSearchedFromItsTop) {
    openUnit();
    ASSERT_TRUE(search("plum"));
    expectAt(EditorMainList, 2, 0, 0);
    openUnit();
    ASSERT_TRUE(search("apple"));
    expectAt(EditorMainList, 0, 0, 0);
}

} // namespace
