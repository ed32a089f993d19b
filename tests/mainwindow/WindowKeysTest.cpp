#include "shared/lang/LangTexts.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/Forms.h"
#include "support/MainWindowFixture.h"
#include "support/WhenModal.h"
#include "trainer/exchange/widgets/frmPrinter.h"
#include "trainer/manager/UnitManager.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/ui/widgets/SettingsPage.h"
#include "trainer/ui/widgets/TourPanel.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"
#include "trainer/ui/widgets/frmHints.h"
#include "trainer/ui/widgets/frmStartScreen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The keys a learner finds on the main window: the desktop's usual shortcuts of the
// editor's toolbar, F1, F4 and F5, and the welcome of the empty editor.
class WindowKeysTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;

    FRMMain *window() { return m_f->window.get(); }
    EditorFrame *frame() { return window()->editorFrame(); }
    bool unitShown() { return m_f->trainer.session.Editor.UnitShown; }
    UserSettings &user() { return m_f->user(); }
    void clickPage(int p) { m_f->clickPage(p); }
    void clickToolbar(int button) {
        QAction *action = frame()->toolbarAction(button);
        QVERIFY(action->isEnabled());
        for (QObject *object : action->associatedObjects())
            if (auto *toolButton = qobject_cast<QToolButton *>(object))
                QTest::mouseClick(toolButton, Qt::LeftButton, {}, QPoint(6, toolButton->height() / 2));
    }
    // A key as the keyboard sends it: to the widget with the focus.
    void key(int k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
        QTest::keyClick(target, Qt::Key(k), modifiers);
    }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        m_f->standInForTheUnitManager();
        m_f->showLoggedIn();
    }

    void cleanup() { m_f.reset(); }

    // Each shortcut does what its button does, only on the editor page and only while its
    // button can be used; the Ctrl+Alt keys of the accent composition trigger none.
    void desktopShortcutsActAsTheirButtons() {
        clickPage(PageSettings);
        key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!unitShown()); // not on another page

        clickPage(PageEditor);
        // Without a unit, save, save as, print and search cannot be used.
        const int withoutUnit[] = {Qt::Key_S, Qt::Key_P, Qt::Key_F};
        for (int k : withoutUnit)
            key(k, Qt::ControlModifier);
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const int composition[] = {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_P, Qt::Key_F};
        for (int k : composition)
            key(k, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!unitShown());
        QVERIFY(m_f->managerModes.isEmpty());
        QVERIFY(m_f->messages.messages.isEmpty());

        key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_f->managerModes, QList<int>{LoadModeEditor});
        key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(unitShown());
        QCOMPARE(QApplication::focusWidget(), frame()->editorPage()->grid(0));

        // With a unit: the accent keys still trigger nothing, save and save as open the
        // unit manager for a name (the unit has none yet).
        for (int k : composition)
            key(k, Qt::ControlModifier | Qt::AltModifier);
        key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(m_f->managerModes, QList<int>{LoadModeEditor});
        // Also from the input box, while a word is being typed.
        key(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), frame()->editorPage()->inputBox(0));
        key(Qt::Key_S, Qt::ControlModifier);
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_f->managerModes, (QList<int>{LoadModeEditor, LoadModeSave, LoadModeSave}));
        // Print opens the print dialog.
        bool printing = false;
        whenModal<frmPrinter>(m_f->timers.get(), [&](frmPrinter *dialog) {
            printing = true;
            dialog->reject();
        });
        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(printing);
        QCOMPARE(m_f->managerModes.size(), 3);
        // The desktop gives the main window back the keyboard when the dialog closes.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(m_f->messages.messages.isEmpty());
        // Search opens its window (Ctrl+Alt+F above did not).
        QVERIFY(!Forms_Find(QStringLiteral("frmSearch")));
        key(Qt::Key_F, Qt::ControlModifier);
        QWidget *search = Forms_Find(QStringLiteral("frmSearch"));
        QVERIFY(search && search->isVisible());
        search->close();
    }

    // The tool tips name the shortcuts as the learner's keyboard does.
    void toolTipsNameTheShortcuts() {
        const QString ctrl = LangText(2244) + u'+';
        const std::pair<int, QString> named[] = {{1, QStringLiteral("N")}, {2, QStringLiteral("O")},
                                                 {3, QStringLiteral("S")}, {6, QStringLiteral("P")},
                                                 {7, QStringLiteral("F")}};
        const int tipTexts[] = {0, 194, 196, 198, 0, 0, 208, 210};
        for (const auto &[button, letter] : named)
            QCOMPARE(frame()->toolbarAction(button)->toolTip(),
                     LangText(tipTexts[button]) + QStringLiteral(" (") + ctrl + letter + u')');
        QCOMPARE(frame()->toolbarAction(10)->toolTip(), LangText(214));
        QCOMPARE(frame()->saveAsAction()->text(),
                 LangText(199) + u'\t' + ctrl + LangText(2245) + QStringLiteral("+S"));
    }

    // The empty editor tells where to begin while the learner wants the first steps shown
    // after a login; it is gone while a unit is open.
    void emptyEditorShowsTheWelcome() {
        user().ShowStartDialogue = true; // a new learner's setting
        QLabel *welcome = frame()->welcomeLabel();
        clickPage(PageEditor);
        QVERIFY(welcome->isVisible());
        QCOMPARE(welcome->text(), LangText(2240));
        key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(unitShown());
        QVERIFY(!welcome->isVisible());
        clickToolbar(10); // close
        QVERIFY(!unitShown());
        QVERIFY(welcome->isVisible());

        // Unticked on the settings page: no welcome any more.
        clickPage(PageSettings);
        QCheckBox *startDialogue = window()->settingsPage()->settingsCheck(CheckStartDialogue);
        QVERIFY(startDialogue->isChecked());
        QTest::mouseClick(startDialogue, Qt::LeftButton, {}, QPoint(8, startDialogue->height() / 2));
        clickPage(PageEditor);
        QVERIFY(!user().ShowStartDialogue);
        QVERIFY(!welcome->isVisible());
    }

    // F1, F4 and F5 open the start dialog, the tips and the tour, on every page; the
    // dialogs' boxes are the settings page's while it is shown.
    void helpKeysOpenTheirWindows() {
        for (int p : {int(PageNone), int(PageEditor), int(PageSettings)}) {
            if (p != PageNone)
                clickPage(p);
            QStringList opened;
            whenModal<frmStartScreen>(m_f->timers.get(), [&](frmStartScreen *start) {
                opened << start->objectName();
                start->reject();
            });
            key(Qt::Key_F1);
            whenModal<frmHints>(m_f->timers.get(), [&](frmHints *hints) {
                opened << hints->objectName();
                hints->reject();
            });
            key(Qt::Key_F4);
            QCOMPARE(opened, (QStringList{QStringLiteral("frmStartScreen"), QStringLiteral("frmHints")}));
            key(Qt::Key_F5);
            QVERIFY(window()->tourPanel()->isVisible());
            window()->tourPanel()->Tour_Hide();
        }
        QVERIFY(m_f->messages.messages.isEmpty());

        // On the settings page the start dialog shows the page's box and sets it.
        QCheckBox *pageBox = window()->settingsPage()->settingsCheck(CheckStartDialogue);
        QVERIFY(!pageBox->isChecked());
        bool shownTicked = true;
        whenModal<frmStartScreen>(m_f->timers.get(), [&](frmStartScreen *start) {
            shownTicked = start->showAtStartBox()->isChecked();
            start->showAtStartBox()->setChecked(true);
            start->reject();
        });
        key(Qt::Key_F1);
        QVERIFY(!shownTicked);
        QVERIFY(pageBox->isChecked());
        clickPage(PageInfo);
        QVERIFY(user().ShowStartDialogue);
    }
};

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
