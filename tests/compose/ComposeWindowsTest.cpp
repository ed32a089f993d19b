// Accented letters in the editor, typed as a learner types them: through the keyboard
// composition (its chords, AltGr, the system's input method) and through the buttons of the
// special-character window.

#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "support/MainWindowFixture.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/FRMKeys.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/frmSearch.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

constexpr Qt::KeyboardModifiers CtrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

} // namespace

class ComposeWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;

    FRMMain *window() { return m_f->window.get(); }
    EditorPage *page() { return window()->editorFrame()->editorPage(); }
    EditorController &editor() { return page()->editor(); }
    QString cell(int list, int row, int col) { return page()->grid(list)->model()->index(row, col).data().toString(); }
    QWidget *focused() { return QApplication::focusWidget(); }

    void clickToolbar(int button) { m_f->clickToolbar(button); }
    void openNewUnit() {
        m_f->clickPage(PageEditor);
        clickToolbar(1);
        QVERIFY(page()->isVisible());
        QCOMPARE(focused(), page()->grid(0));
    }
    // AltGr with the plus key of a German keyboard: the desktop types "~" and reports no
    // modifier for AltGr.
    void altGrTilde(QWidget *target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QTest::keyClick(target, '~');
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_AltGr, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    void commit(QWidget *target, const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(target, &event);
    }
    FRMKeys *keysWindow() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *keys = qobject_cast<FRMKeys *>(w); keys && keys->isVisible())
                return keys;
        return nullptr;
    }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        m_f->standInForTheUnitManager();
        m_f->showLoggedIn();
    }
    void cleanup() { m_f.reset(); }

    // List mode and input mode: each way of arming an accent, and what disarms it.
    void typingThroughTheCompositionIntoTheEditor() {
        openNewUnit();
        QWidget *list = page()->grid(0);
        QTest::keyClick(list, Qt::Key_Colon, CtrlAltShift);
        QTest::keyClicks(list, QStringLiteral("uu"));
        QCOMPARE(cell(0, 0, 0), QStringLiteral("üu"));
        QTest::keyClick(list, Qt::Key_Comma, Qt::ControlModifier);
        QTest::keyClicks(list, QStringLiteral("C"));
        altGrTilde(list);
        QTest::keyClicks(list, QStringLiteral("n"));
        QTest::keyClick(list, Qt::Key_Question, CtrlAltShift);
        QTest::keyClicks(list, QStringLiteral("\\"));
        QCOMPARE(cell(0, 0, 0), QStringLiteral("üuÇñ¿\\"));
        QVERIFY(editor().modified());

        // The system's own dead key: its commit passes, and disarms an armed accent.
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(list, Qt::Key_7, Qt::ControlModifier | Qt::ShiftModifier);
        commit(list, QStringLiteral("é"));
        QTest::keyClicks(list, QStringLiteral("o"));
        // An armed accent applies to a letter the input method commits, too.
        QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        commit(list, QStringLiteral("a"));
        QCOMPARE(cell(0, 0, 1), QStringLiteral("éoå"));

        // Input mode: the accented letter replaces the selection.
        QTest::keyClick(list, Qt::Key_F2);
        QWidget *box = page()->inputBox(0);
        QCOMPARE(focused(), box);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClicks(box, QStringLiteral("s"));
        QTest::keyClick(box, Qt::Key_6, CtrlAltShift);
        QTest::keyClicks(box, QStringLiteral("O"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(cell(0, 0, 1), QStringLiteral("éoßŒ"));

        // One composition for the whole program: an accent armed in the main list is used
        // by the next letter typed in the sub list.
        QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(list, Qt::Key_Backtab);
        QCOMPARE(focused(), page()->grid(1));
        QTest::keyClicks(page()->grid(1), QStringLiteral("Aa"));
        QCOMPARE(cell(1, 0, 0), QStringLiteral("Åa"));
    }

    // Button 8 opens the window over the other list; a click types into the list or box that
    // had the input last, which keeps the focus.
    void aClickInTheSpecialCharacterWindowTypesIntoTheLastBox() {
        openNewUnit();
        QTest::keyClicks(page()->grid(0), QStringLiteral("pa"));
        clickToolbar(8);
        FRMKeys *keys = keysWindow();
        QVERIFY(keys);
        QCOMPARE(keys->windowTitle(), LangText(440));
        QCOMPARE(keys->label()->text(), LangText(439));
        QCOMPARE(keys->button(50)->text(), QStringLiteral("ÿ"));
        QCOMPARE(keys->button(50)->toolTip(), LangText(420));
        QCOMPARE(keys->pos(), page()->grid(1)->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(focused(), page()->grid(0));

        QTest::mouseClick(keys->button(50), Qt::LeftButton);
        QCOMPARE(cell(0, 0, 0), QStringLiteral("paÿ"));
        QVERIFY(editor().modified());
        QCOMPARE(focused(), page()->grid(0));

        // The sub list takes the input: the window moves over the main list.
        QTest::keyClick(page()->grid(0), Qt::Key_Backtab);
        QCOMPARE(focused(), page()->grid(1));
        QCOMPARE(keys->pos(), page()->grid(0)->mapToGlobal(QPoint(0, 0)));
        QTest::keyClicks(page()->grid(1), QStringLiteral("xy"));
        QTest::keyClick(page()->grid(1), Qt::Key_F2);
        QWidget *box = page()->inputBox(1);
        QCOMPARE(focused(), box);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier); // "y" selected
        QTest::mouseClick(keys->button(68), Qt::LeftButton); // ß
        QCOMPARE(focused(), box);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(cell(1, 0, 0), QStringLiteral("xß"));

        // Closing the unit closes the window.
        clickToolbar(10);
        QTRY_VERIFY(!keysWindow());
    }

    // The search box takes the composition and, while it had the input last, the clicks of
    // the special-character window.
    void accentsAndSpecialCharactersInTheSearchBox() {
        openNewUnit();
        clickToolbar(8);
        FRMKeys *keys = keysWindow();
        QVERIFY(keys);
        clickToolbar(7);
        auto *search = qobject_cast<frmSearch *>(Forms_Find(QStringLiteral("frmSearch")));
        QVERIFY(search);
        QTRY_COMPARE(QApplication::activeWindow(), search);
        QLineEdit *box = search->searchBox();
        QCOMPARE(focused(), box);

        QTest::keyClick(box, Qt::Key_Colon, CtrlAltShift);
        QTest::keyClicks(box, QStringLiteral("aa"));
        QTest::keyClick(box, Qt::Key_Comma, Qt::ControlModifier);
        commit(box, QStringLiteral("c"));
        QCOMPARE(box->text(), QStringLiteral("äaç"));

        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier); // "ç" selected
        QTest::mouseClick(keys->button(50), Qt::LeftButton);
        QCOMPARE(box->text(), QStringLiteral("äaÿ"));
        QCOMPARE(focused(), box);
        // The unit itself is left as it was.
        QCOMPARE(cell(0, 0, 0), QString());
        QVERIFY(!editor().modified());
    }
};

QTEST_MAIN(ComposeWindowsTest)
#include "ComposeWindowsTest.moc"
