// The search window, driven as a learner drives it: opened from the editor's toolbar, a
// word typed, the search button pressed, the cell found read from the editor's lists.

#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "support/MainWindowFixture.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/frmSearch.h"
#include "trainer/units/UnitStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

MainVoc entry(const char *foreign, const char *native, std::initializer_list<const char *> subs) {
    MainVoc m = MainVoc_Empty();
    m.Foreign = QString::fromUtf8(foreign);
    m.Native = QString::fromUtf8(native);
    int i = 0;
    for (const char *word : subs)
        m.Subs[i++] = SubVoc{QString::fromUtf8(word), QStringLiteral("Bedeutung"), QString(), QString()};
    return m;
}

} // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;

    FRMMain *window() { return m_f->window.get(); }
    EditorPage *page() { return window()->editorFrame()->editorPage(); }
    EditorController &editor() { return page()->editor(); }
    EditorGrid *grid(int list) { return page()->grid(list); }
    frmSearch *searchWindow() { return qobject_cast<frmSearch *>(Forms_Find(QStringLiteral("frmSearch"))); }

    void clickToolbar(int button) {
        QAction *action = window()->editorFrame()->toolbarAction(button);
        QVERIFY(action->isEnabled());
        for (QObject *object : action->associatedObjects())
            if (auto *toolButton = qobject_cast<QToolButton *>(object))
                QTest::mouseClick(toolButton, Qt::LeftButton, {}, QPoint(6, toolButton->height() / 2));
    }

    // The unit "Animals" in the editor: "house" with the sub entries "the house" and
    // "housework", "mouse" with "house mouse" and "field mouse".
    void openAnimals() {
        VocTable table;
        table.append(entry("house", "Haus", {"the house", "housework"}));
        table.append(entry("mouse", "Maus", {"house mouse", "field mouse"}));
        const QString path = m_f->userDir() + QStringLiteral("/Animals.lxu");
        QVERIFY(UnitStore_Save(path, table, UnitInfo{}).ok);
        m_f->clickPage(PageEditor);
        QVERIFY(window()->editorFrame()->Editor_OpenFile(path));
    }

    // Opens the search window from the toolbar; it is active and has the focus in its box.
    frmSearch *openSearch() {
        clickToolbar(7);
        frmSearch *search = searchWindow();
        [&] {
            QVERIFY(search);
            // (A tool window counts as active already while its main window is.)
            QTRY_COMPARE(QApplication::activeWindow(), search);
        }();
        return search;
    }

    void pressSearch(frmSearch *search) { QTest::mouseClick(search->button(0), Qt::LeftButton); }

    // The cell with the cursor in the list that has the input.
    void expectFound(int list, int mainRow, int subRow, int col) {
        QCOMPARE(editor().activeList(), list);
        QCOMPARE(grid(EditorMainList)->currentIndex().row(), mainRow);
        const QModelIndex at = grid(list)->currentIndex();
        QCOMPARE(at.row(), list == EditorSubList ? subRow : mainRow);
        QCOMPARE(at.column(), col);
        QCOMPARE(window()->focusWidget(), grid(list));
    }

    bool told(int textNo) {
        for (const QString &text : m_f->messages.texts())
            if (text.contains(LangText(textNo)))
                return true;
        return false;
    }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        m_f->showLoggedIn();
    }

    void cleanup() { m_f.reset(); }

    void theWindowShowsItsTexts() {
        openAnimals();
        frmSearch *search = openSearch();
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), LangText(780));
        QCOMPARE(search->button(0)->text(), LangText(787));
        QCOMPARE(search->rangeBox()->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(search->rangeBox()->itemText(i), LangText(791 + i));
        QCOMPARE(search->rangeBox()->currentIndex(), 0);
        // Nothing to search for yet.
        QVERIFY(!search->button(0)->isEnabled());
        QTest::keyClicks(search->searchBox(), QStringLiteral("  "));
        QVERIFY(!search->button(0)->isEnabled());
    }

    // A word found in the main list, then in a sub entry; at the end of the unit the
    // learner is told, and the next search starts at the top again.
    void searchStepsThroughTheUnitIntoTheSubEntries() {
        openAnimals();
        frmSearch *search = openSearch();
        QVERIFY(search);
        QCOMPARE(window()->InputMode(), int(InputModeSearch));
        QTest::keyClicks(search->searchBox(), QStringLiteral(" mouse"));
        pressSearch(search);
        expectFound(EditorMainList, 1, 0, 0);
        QCOMPARE(search->searchBox()->text(), QStringLiteral("mouse"));
        QCOMPARE(search->button(0)->text(), LangText(789));
        // The editor takes typing again once the main window is active.
        QTRY_COMPARE(QApplication::activeWindow(), window());
        QCOMPARE(window()->InputMode(), int(InputModeList));

        pressSearch(search);
        expectFound(EditorSubList, 1, 0, 0);
        QCOMPARE(grid(EditorSubList)->currentIndex().data().toString(), QStringLiteral("house mouse"));
        pressSearch(search);
        expectFound(EditorSubList, 1, 1, 0);
        QVERIFY(!told(790));
        pressSearch(search);
        QVERIFY(told(790));
        QCOMPARE(search->button(0)->text(), LangText(787));
        QVERIFY(search->isVisible());
        pressSearch(search);
        expectFound(EditorMainList, 1, 0, 0);
    }

    // Whole words, letter case and the range go with the search; "close when found"
    // closes the window, and the window opened anew searches from the top.
    void optionsAndClosingWhenFound() {
        openAnimals();
        frmSearch *search = openSearch();
        QVERIFY(search);
        QTest::keyClicks(search->searchBox(), QStringLiteral("house"));
        search->option(0)->setChecked(true); // whole words: not "housework"
        search->option(1)->setChecked(true); // letter case
        pressSearch(search);
        expectFound(EditorMainList, 0, 0, 0);
        pressSearch(search);
        expectFound(EditorSubList, 0, 0, 0);
        pressSearch(search);
        expectFound(EditorSubList, 1, 0, 0); // "house mouse", not "housework"
        // Changing the options goes on from there: the meaning "Maus" lies behind.
        search->rangeBox()->setCurrentIndex(2); // meanings only
        search->searchBox()->setText(QStringLiteral("Maus"));
        search->option(2)->setChecked(true);
        pressSearch(search);
        QVERIFY(told(790));
        pressSearch(search);
        QTRY_VERIFY(!searchWindow());
        expectFound(EditorMainList, 1, 0, 1);
        QCOMPARE(window()->InputMode(), int(InputModeList));

        search = openSearch();
        QVERIFY(search);
        QTest::keyClicks(search->searchBox(), QStringLiteral("house"));
        pressSearch(search);
        expectFound(EditorMainList, 0, 0, 0);
    }

    // While the search window is active, typing reaches no cell; Esc closes the window,
    // and so does closing the unit.
    void theEditorTakesNoTypingWhileTheWindowIsActive() {
        openAnimals();
        frmSearch *search = openSearch();
        QVERIFY(search);
        QTest::keyClicks(grid(EditorMainList), QStringLiteral("x"));
        QCOMPARE(grid(EditorMainList)->model()->index(0, 0).data().toString(), QStringLiteral("house"));
        QVERIFY(!editor().modified());
        // Esc closes the window, and the editor takes typing again.
        QTest::keyClick(search->searchBox(), Qt::Key_Escape);
        QTRY_VERIFY(!searchWindow());
        QCOMPARE(window()->InputMode(), int(InputModeList));
        QVERIFY(openSearch());
        clickToolbar(10);
        QTRY_VERIFY(!searchWindow());
        QVERIFY(!editor().unitShown());
    }
};

QTEST_MAIN(SearchWindowTest)
#include "SearchWindowTest.moc"
