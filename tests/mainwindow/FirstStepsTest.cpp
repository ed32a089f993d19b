#include "shared/Deployment.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/UserSettings.h"
#include "support/MainWindowFixture.h"
#include "support/WhenModal.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/study/StudyRandom.h"
#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/SettingsPage.h"
#include "trainer/ui/widgets/TourPanel.h"
#include "trainer/ui/widgets/frmHints.h"
#include "trainer/ui/widgets/frmStartScreen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// What a new learner meets: the tips and the start dialog after a login, the guided tour
// over the main window, and what their buttons lead to.
class FirstStepsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;

    FRMMain *window() { return m_f->window.get(); }
    UserSettings &user() { return m_f->user(); }
    TourPanel *tour() { return window()->tourPanel(); }
    const EditorState &editorState() { return m_f->trainer.session.Editor; }
    QString mainCell(int row, int col) {
        return window()->editorFrame()->editorPage()->grid(EditorMainList)->model()->index(row, col).data().toString();
    }
    // A key as the keyboard sends it: to the main window's widget with the focus.
    void key(int k) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window() ? focus : window(), Qt::Key(k));
    }
    static void click(QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    }
    // F1 with the start dialog's button i clicked.
    void startCommand(int i) {
        whenModal<frmStartScreen>(m_f->timers.get(), [i](frmStartScreen *start) { click(start->actionButton(i)); });
        key(Qt::Key_F1);
        // The desktop gives the main window back its activation (the offscreen one does not).
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    // Chooses chapter k in the tour's list, as the mouse does.
    void chooseChapter(int k) {
        QComboBox *list = tour()->chapterList();
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(k, 0)).center());
    }

private slots:
    void init() { m_f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { m_f.reset(); }

    // After a login: the tips, then the start dialog, then the tour, each as the
    // learner's settings say.
    void afterLoginTheTipsThenTheStartDialogThenTheTour() {
        user().ShowVocHints = true;
        user().ShowStartDialogue = true;
        user().ShowTour = true;
        QStringList shown;
        whenModal<frmHints>(m_f->timers.get(), [&](frmHints *hints) {
            shown << QStringLiteral("tips");
            QVERIFY(hints->showAtStartBox()->isChecked());
            click(hints->showAtStartBox());
            click(hints->okButton());
        });
        whenModal<frmStartScreen>(m_f->timers.get(), [&](frmStartScreen *start) {
            shown << QStringLiteral("start");
            QVERIFY(!tour()->isVisible());
            QCOMPARE(start->titleLabel(0)->text(), LangText(801));
            click(start->actionButton(frmStartScreen::CommandCount)); // close
        });
        m_f->logIn();
        QCOMPARE(shown, (QStringList{QStringLiteral("tips"), QStringLiteral("start")}));
        QVERIFY(!user().ShowVocHints);
        QVERIFY(user().ShowStartDialogue);
        QVERIFY(tour()->isVisible());
        QCOMPARE(tour()->textBox()->toPlainText(), LangText(1090));
        m_f->screenshot(QStringLiteral("tour"));

        // The log-out hides the tour; with every aid off, the next login shows none.
        user().ShowStartDialogue = false;
        user().ShowTour = false;
        whenModal<FRMLogin>(m_f->timers.get(), [&](FRMLogin *login) {
            QVERIFY(!tour()->isVisible());
            MainWindowFixture::logInAt(login);
        });
        m_f->clickPage(PageLogOut);
        QVERIFY(m_f->trainer.isLoggedIn());
        QVERIFY(!tour()->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The tips' link opens its page: no start dialog follows at that login.
    void tipsLinkOpensItsPageInsteadOfTheStartDialog() {
        user().ShowVocHints = true;
        user().ShowStartDialogue = true;
        StudyRandom_Sequence random({1});
        window()->setHintsRandom(&random);
        whenModal<frmHints>(m_f->timers.get(), [&](frmHints *hints) {
            QCOMPARE(hints->hintBox()->toPlainText(), LangText(621));
            QCOMPARE(hints->linkLabel()->text(), LangText(615));
            click(hints->linkLabel());
        });
        m_f->logIn();
        QVERIFY(window()->RejectStartDialogue);
        QCOMPARE(m_f->opened, QStringList{QString::fromLatin1(Deployment::WebPageGermanArchive)});
        QVERIFY(user().ShowVocHints);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // F4: the tips go on with "next", round from the last to the first; the box follows
    // the settings page while it is shown.
    void tipsGoRoundAndFollowTheSettingsPage() {
        m_f->showLoggedIn();
        StudyRandom_Sequence random({14});
        window()->setHintsRandom(&random);
        m_f->clickPage(PageSettings);
        QCheckBox *pageBox = window()->settingsPage()->settingsCheck(CheckVocHints);
        QVERIFY(!pageBox->isChecked());
        click(pageBox);
        QStringList texts;
        QStringList links;
        whenModal<frmHints>(m_f->timers.get(), [&](frmHints *hints) {
            QVERIFY(hints->showAtStartBox()->isChecked()); // what the page shows
            for (int i = 0; i < 3; ++i) {
                texts << hints->hintBox()->toPlainText();
                links << hints->linkLabel()->text();
                click(hints->nextButton());
            }
            click(hints->showAtStartBox());
            click(hints->okButton());
        });
        key(Qt::Key_F4);
        QCOMPARE(texts, (QStringList{LangText(634), LangText(635), LangText(620)}));
        QCOMPARE(links, (QStringList{LangText(614), LangText(614), LangText(614)}));
        QVERIFY(!pageBox->isChecked());
        QVERIFY(m_f->opened.isEmpty());
    }

    // The tour: continue, back, the chapter list, a restart from the list, and close.
    void tourRunsThroughItsChaptersAndClosesAsAsked() {
        m_f->showLoggedIn();
        key(Qt::Key_F5);
        QVERIFY(tour()->isVisible());
        QCOMPARE(tour()->textBox()->toPlainText(), LangText(1090));
        QVERIFY(!tour()->backButton()->isEnabled());
        click(tour()->continueButton());
        QCOMPARE(tour()->textBox()->toPlainText(), LangText(1091));
        QVERIFY(tour()->backButton()->isEnabled());
        click(tour()->continueButton());
        QVERIFY(tour()->chapterList()->isVisible());
        QVERIFY(!tour()->textBox()->isVisible());
        QVERIFY(!tour()->continueButton()->isVisible());
        QCOMPARE(tour()->chapterCaption()->text(), LangText(1087));
        QCOMPARE(tour()->chapterList()->count(), 8);
        QCOMPARE(tour()->chapterList()->itemText(7), LangText(1099));

        chooseChapter(1);
        QVERIFY(tour()->textBox()->isVisible());
        QCOMPARE(tour()->textBox()->toPlainText(), LangText(1110));
        click(tour()->backButton());
        QVERIFY(tour()->chapterList()->isVisible());

        // Closing: Cancel keeps the tour, No ends it and keeps it from coming back.
        m_f->messages.answers = {MessageAnswer::Cancel};
        click(tour()->closeButton());
        QCOMPARE(m_f->messages.texts(), QStringList{LangText(1086)});
        QVERIFY(tour()->isVisible());
        m_f->messages.answers = {MessageAnswer::No};
        click(tour()->closeButton());
        QVERIFY(!tour()->isVisible());
        QVERIFY(!user().ShowTour);

        // Closed on the chapter list, it starts again with its first text and continue.
        key(Qt::Key_F5);
        QCOMPARE(tour()->textBox()->toPlainText(), LangText(1090));
        QVERIFY(tour()->textBox()->isVisible());
        QVERIFY(tour()->continueButton()->isVisible());
        QVERIFY(!tour()->chapterList()->isVisible());

        // Yes: it comes again at the next login, but not each time the window is activated.
        m_f->messages.answers = {MessageAnswer::Yes};
        click(tour()->closeButton());
        QVERIFY(user().ShowTour);
        QVERIFY(!tour()->isVisible());
        QDialog other(window());
        other.show();
        QApplication::setActiveWindow(&other);
        other.close();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(!tour()->isVisible());
    }

    // "New unit" takes the editor's usual question before an unsaved unit is replaced.
    void startDialogsNewUnitAsksBeforeDroppingChanges() {
        m_f->showLoggedIn();
        startCommand(0);
        QCOMPARE(m_f->trainer.session.CurrentPage, int(PageEditor));
        QVERIFY(editorState().UnitShown);
        QVERIFY(m_f->messages.messages.isEmpty()); // nothing to lose yet
        QCOMPARE(QApplication::focusWidget(), window()->editorFrame()->editorPage()->grid(EditorMainList));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Haus"));
        QVERIFY(editorState().Modified);
        key(Qt::Key_Return);

        m_f->messages.answers = {MessageAnswer::No};
        startCommand(0);
        QCOMPARE(m_f->messages.texts(), QStringList{LangText(225)});
        QCOMPARE(mainCell(0, 0), QStringLiteral("Haus"));
        QVERIFY(editorState().Modified);

        m_f->messages.answers = {MessageAnswer::Yes};
        startCommand(0);
        QCOMPARE(mainCell(0, 0), QString());
        QVERIFY(!editorState().Modified);
    }

    // The other shortcuts: a test (the unit manager opens for the series), the archive and
    // the home page; the manual, not installed, offers the web site or leaves the dialog open.
    void startDialogsOtherCommands() {
        m_f->standInForTheUnitManager();
        m_f->showLoggedIn();
        startCommand(1);
        QCOMPARE(m_f->trainer.session.CurrentPage, int(PageTest));
        QCOMPARE(m_f->managerModes, QList<int>{LoadModeTestList});
        startCommand(2);
        startCommand(3);
        QCOMPARE(m_f->opened, (QStringList{QString::fromLatin1(Deployment::WebPageGermanArchive),
                                           QString::fromLatin1(Deployment::WebPageHome)}));
        m_f->opened.clear();

        bool stayedOpen = false;
        m_f->messages.answers = {MessageAnswer::Cancel};
        whenModal<frmStartScreen>(m_f->timers.get(), [&](frmStartScreen *start) {
            click(start->actionButton(5));
            stayedOpen = start->isVisible();
            m_f->messages.answers = {MessageAnswer::Ok};
            click(start->actionButton(4));
        });
        key(Qt::Key_F1);
        QVERIFY(stayedOpen);
        QCOMPARE(m_f->messages.texts(), (QStringList{LangText(817), LangText(817)}));
        QCOMPARE(m_f->opened, QStringList{QString::fromLatin1(Deployment::WebPageHome)});
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(FirstStepsTest)
#include "FirstStepsTest.moc"
