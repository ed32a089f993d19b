#include "shared/Deployment.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/UserSettings.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"
#include "support/WhenModal.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/UnitRecovery.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/InfoPage.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/ui/widgets/SettingsPage.h"
#include "trainer/ui/widgets/frmStartScreen.h"
#include "trainer/units/UnitStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString &UserName = MainWindowFixture::UserName;
const QString &UserPassword = MainWindowFixture::UserPassword;

} // namespace

class FRMMainTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;

    FRMMain *window() { return m_f->window.get(); }
    Trainer &trainer() { return m_f->trainer; }

    PageButton *button(int i) { return window()->pageButton(i); }
    void click(int i) { m_f->clickPage(i); }
    int visibleFrame() {
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (window()->pageFrame(i)->isVisible()) {
                if (shown != -1)
                    return -2; // more than one
                shown = i;
            }
        return shown;
    }
    UserSettings &user() { return m_f->user(); }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        window()->setClockSource([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 5)); });
    }

    void cleanup() { m_f.reset(); }

    void loadsWithoutPageAndWithItsTexts() {
        QCOMPARE(window()->windowTitle(), QStringLiteral("Lexitor 2.05"));
        QCOMPARE(window()->userLabel()->text(), QStringLiteral("<Login>"));
        QCOMPARE(window()->statusLabel()->text(), QStringLiteral("> ") + LangText(6));
        QVERIFY(window()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(visibleFrame(), -1);
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(button(i)->toolTip(), LangText(329 + i));
        QCOMPARE(window()->captionLabel(13)->text(), LangText(323));
        QCOMPARE(window()->editorFrame()->toolbarAction(1)->text(), LangText(193));
        QCOMPARE(window()->editorFrame()->toolbarAction(10)->toolTip(), LangText(214));
        // Without a unit, only new, load and import can be used.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(window()->editorFrame()->toolbarAction(i)->isEnabled(), i == 1 || i == 2 || i == 4);
    }

    void pageButtonsShowTheirPage() {
        m_f->showLoggedIn();
        for (int page = PageEditor; page <= PageInfo; ++page) {
            click(page);
            QCOMPARE(trainer().session.CurrentPage, page);
            QCOMPARE(visibleFrame(), page - 1);
            for (int i = 1; i <= 7; ++i) {
                QCOMPARE(button(i)->isEnabled(), i != page);
                QCOMPARE(button(i)->look(), i == page ? PageButtonLook::Selected : PageButtonLook::Normal);
            }
        }
        // The shown page's button takes no click.
        click(PageInfo);
        QCOMPARE(trainer().session.CurrentPage, int(PageInfo));
        QCOMPARE(visibleFrame(), 4);

        // The "x" of a page closes every page and frees every button.
        QTest::mouseClick(window()->pageCloseButton(4), Qt::LeftButton);
        QCOMPARE(trainer().session.CurrentPage, int(PageClosed));
        QCOMPARE(visibleFrame(), -1);
        for (int i = 1; i <= 7; ++i)
            QVERIFY(button(i)->isEnabled());
    }

    void homePageButtonOpensTheHomePage() {
        m_f->showLoggedIn();
        click(PageSettings);
        click(PageHomePage);
        QCOMPARE(m_f->opened, QStringList{QString::fromLatin1(Deployment::WebPageHome)});
        QCOMPARE(visibleFrame(), -1);
        QCOMPARE(button(PageHomePage)->look(), PageButtonLook::Selected);
        QVERIFY(!button(PageHomePage)->isEnabled());
        QVERIFY(button(PageSettings)->isEnabled());
    }

    void infoPageShowsVersionAndLinks() {
        m_f->showLoggedIn();
        click(PageInfo);
        QCOMPARE(window()->infoPage()->infoLabel(0)->text(), QStringLiteral("Lexitor"));
        QCOMPARE(window()->infoPage()->infoLabel(8)->text(), QStringLiteral("Version 2.05"));
        QCOMPARE(window()->infoPage()->infoLabel(1)->text(), LangText(90));
        QCOMPARE(window()->infoPage()->infoLabel(11)->text(), LangText(94));
        QVERIFY(window()->infoPage()->infoLabel(9)->text().contains(QStringLiteral("LGPL")));
        QCOMPARE(window()->infoPage()->infoLabel(7)->text(), QString::fromLatin1(Deployment::SupportEmail));
        m_f->screenshot(QStringLiteral("info"));
        QTest::mouseClick(window()->infoPage()->infoLabel(4), Qt::LeftButton);
        QCOMPARE(m_f->opened, QStringList{QString::fromLatin1(Deployment::WebPageHome)});
    }

    void settingsPageRoundTrip() {
        user().ShowTime = true;
        user().ShowTour = true;
        user().ShowVocHints = false;
        user().BiggerFont = 5; // not in the list
        user().Fonts[1] = FontSetting{QStringLiteral("Courier New"), true, false, 12};
        trainer().app.ExcelPath = m_f->base.filePath(QStringLiteral("no-such-program"));
        m_f->showLoggedIn();
        click(PageSettings);
        QCOMPARE(window()->settingsPage()->settingsCheck(CheckShowTime)->isChecked(), true);
        QCOMPARE(window()->settingsPage()->settingsCheck(CheckVocHints)->isChecked(), false);
        QCOMPARE(window()->settingsPage()->biggerFontList()->currentText(), QStringLiteral("0"));
        QCOMPARE(window()->settingsPage()->fontLabel(1)->text(), QStringLiteral("Courier New"));
        QVERIFY(window()->settingsPage()->fontStyleBox(2)->isChecked());
        QVERIFY(!window()->settingsPage()->fontStyleBox(3)->isChecked());
        QVERIFY(!window()->settingsPage()->fontStyleBox(2)->isEnabled());
        QCOMPARE(window()->settingsPage()->excelPathLabel()->text(), LangText(259));
        QVERIFY(trainer().app.ExcelPath.isEmpty());
        m_f->screenshot(QStringLiteral("settings"));

        // The user ticks boxes as shown on the page.
        for (int check : {int(CheckShowTime), int(CheckTour), int(CheckVocHints)}) {
            QCheckBox *box = window()->settingsPage()->settingsCheck(check);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        // Nothing reaches the record until the page is left.
        QVERIFY(user().ShowTime);
        click(PageInfo);
        QVERIFY(!user().ShowTime);
        QVERIFY(!user().ShowTour);
        QVERIFY(user().ShowVocHints);
        QCOMPARE(user().BiggerFont, qint16(0));
        QVERIFY(!window()->timeLabel()->isVisible()); // the clock follows at once
        QCOMPARE(m_f->store.operations().size(), 0); // the store is written at the end only

        // Coming back shows what was stored.
        click(PageSettings);
        QVERIFY(!window()->settingsPage()->settingsCheck(CheckShowTime)->isChecked());
        QVERIFY(window()->settingsPage()->settingsCheck(CheckVocHints)->isChecked());
        window()->settingsPage()->biggerFontList()->setCurrentIndex(7);
        click(PageEditor);
        QCOMPARE(user().BiggerFont, qint16(14));
    }

    void restoreDefaultsKeepsTheTicks() {
        user().Fonts[0] = FontSetting{QStringLiteral("Courier New"), true, true, 14};
        user().BiggerFont = 10;
        m_f->showLoggedIn();
        click(PageSettings);
        QCheckBox *help = window()->settingsPage()->settingsCheck(CheckHelpTexts);
        QVERIFY(help->isChecked());
        QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(6, help->height() / 2));
        QTest::mouseClick(window()->settingsPage()->fontButton(4), Qt::LeftButton);
        QCOMPARE(window()->settingsPage()->fontLabel(0)->text(), trainer().app.DefaultFont.Name);
        QVERIFY(!window()->settingsPage()->fontStyleBox(0)->isChecked());
        QCOMPARE(window()->settingsPage()->biggerFontList()->currentText(), QStringLiteral("4"));
        QVERIFY(!help->isChecked());
        QCOMPARE(user().Fonts[0], trainer().app.DefaultFont);
        // Leaving the page stores the tick: the button captions are hidden then.
        for (int i = 0; i < 14; ++i)
            window()->captionLabel(i)->show();
        click(PageInfo);
        QVERIFY(!user().HelpTextsActive);
        QVERIFY(!window()->captionLabel(0)->isVisible());
    }

    void resizeKeepsThePageShown() {
        m_f->showLoggedIn();
        click(PageSettings);
        window()->showNormal();
        window()->resize(900, 700);
        QTest::qWait(20);
        window()->resize(1000, 760);
        QTest::qWait(20);
        QCOMPARE(visibleFrame(), 3);
        QCOMPARE(trainer().session.CurrentPage, int(PageSettings));
        // The page area stays centred.
        const QRect area = window()->pageArea()->geometry();
        QCOMPARE(area.center().x(), window()->centralWidget()->width() / 2 - 1 + (area.width() % 2));
    }

    void windowKeys() {
        m_f->showLoggedIn();
        int startScreen = 0;
        whenModal<frmStartScreen>(m_f->timers.get(), [&](frmStartScreen *start) {
            ++startScreen;
            start->reject();
        });
        click(PageSettings);
        QWidget *focus = window()->settingsPage()->settingsCheck(CheckHelpTexts);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F3);
        QVERIFY(!window()->editorFrame()->keyBar()->isVisible()); // F3 acts on the editor page only
        QTest::keyClick(focus, Qt::Key_F1);
        QCOMPARE(startScreen, 1);
        click(PageEditor);
        QTest::keyClick(window(), Qt::Key_F3);
        QVERIFY(window()->editorFrame()->keyBar()->isVisible());
        m_f->screenshot(QStringLiteral("editor"));
        QTest::keyClick(window(), Qt::Key_F3);
        QVERIFY(!window()->editorFrame()->keyBar()->isVisible());
        // Esc is consumed before a control sees it.
        QComboBox *list = window()->settingsPage()->biggerFontList();
        bool escSeen = false;
        struct Spy : QObject {
            bool *seen;
            bool eventFilter(QObject *, QEvent *e) override {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape)
                    *seen = true;
                return false;
            }
        } spy;
        spy.seen = &escSeen;
        click(PageSettings);
        list->installEventFilter(&spy);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!escSeen);
        list->removeEventFilter(&spy);
    }

    void minimiseHidesToolWindowsUntilRestored() {
        user().WindowSizeControl = true;
        m_f->showLoggedIn();
        QWidget keys;
        keys.setObjectName(QStringLiteral("frmKeys"));
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        window()->windowControl()->show();
        QTest::mouseClick(window()->windowControl(), Qt::LeftButton);
        QTRY_VERIFY(window()->isMinimized());
        QVERIFY(!keys.isVisible());
        click(PageSettings); // nothing else changes while minimised
        window()->showFullScreen();
        QTRY_VERIFY(keys.isVisible());
        QCOMPARE(visibleFrame(), 3);
    }

    // The window's input mode is the editor's own: F2 switches it, closing the unit ends it.
    void inputModeFollowsTheEditor() {
        m_f->showLoggedIn();
        click(PageEditor);
        QCOMPARE(window()->InputMode(), -1);
        window()->editorFrame()->toolbarAction(1)->trigger();                     // a new unit, in list mode
        QCOMPARE(window()->InputMode(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(window()->InputMode(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(window()->InputMode(), 0);
        window()->editorFrame()->toolbarAction(10)->trigger(); // close the unit
        QCOMPARE(window()->InputMode(), -1);
    }

    QString userDir() { return m_f->userDir(); }
    const EditorState &editorState() { return trainer().session.Editor; }
    QString mainCell(int row, int col) {
        return window()->editorFrame()->editorPage()->grid(EditorMainList)->model()->index(row, col).data().toString();
    }
    // The program starts again, nobody logged in, and the learner logs in.
    void restartAndLogIn(QList<MessageAnswer> answers) {
        m_f->restart();
        m_f->show();
        m_f->messages.messages.clear();
        m_f->messages.answers = answers;
        m_f->logIn();
        QVERIFY(trainer().isLoggedIn());
    }

    // A desktop log-out with unsaved changes keeps a copy of the unit; the next login
    // offers it, and Yes shows it in the editor under its own name, still marked as changed.
    void unsavedUnitIsKeptAtSessionEndAndRestoredAtTheNextLogin() {
        const QString unitPath = userDir() + QStringLiteral("/Wohnen.lxu");
        VocTable table = DataBase_New();
        table[0].Foreign = QStringLiteral("Haus");
        table[0].Native = QStringLiteral("house");
        QVERIFY(UnitStore_Save(unitPath, table, UnitInfo{{}, {}, QStringLiteral("05.03.2026"), {}}).ok);
        const QByteArray saved = readBytes(unitPath);
        m_f->showLoggedIn();
        click(PageEditor);
        QVERIFY(window()->editorFrame()->Editor_OpenFile(unitPath));
        // Nothing unsaved: nothing is kept.
        QVERIFY(window()->Desktop_SessionEnd());
        QVERIFY(!UnitRecovery_Exists(userDir()));

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("chen"));
        QCOMPARE(mainCell(0, 0), QStringLiteral("Hauschen"));
        QVERIFY(editorState().Modified);
        m_f->store.clearOperations();
        QVERIFY(window()->Desktop_SessionEnd()); // what SIGTERM, SIGHUP and the session manager call
        QVERIFY(UnitRecovery_Exists(userDir()));
        QCOMPARE(readBytes(unitPath), saved); // the unit's own file is untouched
        QVERIFY(m_f->store.writtenKeys().contains(QStringLiteral("Settings/LastUser")));

        restartAndLogIn({MessageAnswer::Yes});
        QCOMPARE(m_f->messages.texts().size(), 1);
        QVERIFY(m_f->messages.texts()[0].startsWith(LangText(2100)));
        QVERIFY(m_f->messages.texts()[0].contains(QStringLiteral("\"Anna/Wohnen.lxu\"")));
        QVERIFY(m_f->messages.texts()[0].endsWith(LangText(2101)));
        QCOMPARE(trainer().session.CurrentPage, int(PageEditor));
        QCOMPARE(visibleFrame(), 0);
        QVERIFY(editorState().UnitShown);
        QVERIFY(editorState().Modified);
        QCOMPARE(editorState().FileName, QStringLiteral("Anna\\Wohnen.lxu"));
        QCOMPARE(mainCell(0, 0), QStringLiteral("Hauschen"));
        QCOMPARE(mainCell(0, 1), QStringLiteral("house"));
        QVERIFY(window()->RejectStartDialogue);
        QVERIFY(window()->editorFrame()->toolbarAction(3)->isEnabled()); // it can be saved
        QVERIFY(!UnitRecovery_Exists(userDir()));       // the editor holds the words now
    }

    // A desktop log-out that was cancelled leaves the session running: the copy it kept is
    // out of date once the learner logs out as usual.
    void copyOfACancelledDesktopLogOutGoesAtTheNextLogOut() {
        m_f->showLoggedIn();
        click(PageEditor);
        window()->editorFrame()->toolbarAction(1)->trigger();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Baum"));
        QVERIFY(window()->Desktop_SessionEnd());
        QVERIFY(UnitRecovery_Exists(userDir()));
        whenModal<FRMLogin>(m_f->timers.get(), [this](FRMLogin *login) {
            m_f->messages.answers = {MessageAnswer::Yes}; // "really end?"
            QTest::mouseClick(login->closeButton(), Qt::LeftButton);
        });
        m_f->messages.answers = {MessageAnswer::Yes}; // leave the editor without saving
        click(PageLogOut);
        QVERIFY(!trainer().isLoggedIn());
        QVERIFY(!UnitRecovery_Exists(userDir()));
    }

    // Declining keeps the copy for the next login until the learner deletes it.
    void declinedCopyIsKeptUntilTheLearnerDeletesIt() {
        m_f->showLoggedIn();
        click(PageEditor);
        window()->editorFrame()->toolbarAction(1)->trigger(); // a new unit, without a file
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Baum"));
        QVERIFY(window()->Desktop_SessionEnd());

        restartAndLogIn({MessageAnswer::No, MessageAnswer::No});
        QCOMPARE(m_f->messages.texts().size(), 2);
        QVERIFY(m_f->messages.texts()[0].contains(LangText(605))); // the unit has no file yet
        QCOMPARE(m_f->messages.texts()[1], LangText(2102));
        QCOMPARE(m_f->messages.messages[1].buttons, MessageButtons::YesNoDefaultNo); // Enter keeps the copy
        QCOMPARE(trainer().session.CurrentPage, int(PageNone));
        QVERIFY(!editorState().UnitShown);
        QVERIFY(UnitRecovery_Exists(userDir()));

        restartAndLogIn({MessageAnswer::No, MessageAnswer::Yes});
        QCOMPARE(m_f->messages.texts().size(), 2);
        QVERIFY(!UnitRecovery_Exists(userDir()));

        restartAndLogIn({});
        QVERIFY(m_f->messages.texts().isEmpty()); // nothing left to offer
    }

    // The trainer started for a unit file (from a file manager) shows it in the editor
    // after the login: the learner's own unit under its name, any other as an import
    // without a file name; the next login starts as usual.
    void unitFileOfTheCommandLineComesUpInTheEditorAfterTheLogin() {
        VocTable table = DataBase_New();
        table[0].Foreign = QStringLiteral("Haus");
        table[0].Native = QStringLiteral("house");
        const QString own = userDir() + QStringLiteral("/Wohnen.lxu");
        const QString outside = m_f->base.filePath(QStringLiteral("Downloads/Wohnen.lxu"));
        QVERIFY(QDir().mkpath(m_f->base.filePath(QStringLiteral("Downloads"))));
        for (const QString &path : {own, outside})
            QVERIFY(UnitStore_Save(path, table, UnitInfo{{}, {}, QStringLiteral("05.03.2026"), {}}).ok);
        const struct {
            QString file;
            QString fileName;
        } cases[] = {{own, QStringLiteral("Anna\\Wohnen.lxu")}, {outside, QString()}};
        for (const auto &c : cases) {
            m_f->restart();
            trainer().StartFile = c.file;
            m_f->logIn();
            QVERIFY(trainer().isLoggedIn());
            QCOMPARE(trainer().session.CurrentPage, int(PageEditor));
            QCOMPARE(visibleFrame(), 0);
            QVERIFY(editorState().UnitShown);
            QVERIFY(!editorState().Modified);
            QCOMPARE(editorState().FileName, c.fileName);
            QCOMPARE(mainCell(0, 0), QStringLiteral("Haus"));
            QCOMPARE(mainCell(0, 1), QStringLiteral("house"));
            QVERIFY(window()->RejectStartDialogue);
            QVERIFY(m_f->messages.texts().isEmpty());
            QVERIFY(trainer().StartFile.isEmpty());
        }
        QCOMPARE(user().RecentFiles[0], QStringLiteral("Anna\\Wohnen.lxu"));
    }

    void closeIsRefusedDuringASession() {
        m_f->showLoggedIn();
        QVERIFY(!window()->close());
        QVERIFY(window()->isVisible());
    }

    void logInLogOutAndQuitFromTheLogin() {
        m_f->show();
        // The first login.
        QString statusDuringLogin;
        whenModal<FRMLogin>(m_f->timers.get(), [&](FRMLogin *login) {
            statusDuringLogin = window()->statusLabel()->text();
            QVERIFY(!window()->timeLabel()->isVisible());
            MainWindowFixture::logInAt(login);
        });
        user().WindowSizeControl = true;
        user().HelpTextsActive = true;
        window()->LoginProcess_Begin();
        QCOMPARE(statusDuringLogin, QStringLiteral("> Login..."));
        QCOMPARE(trainer().session.CurrentUser, 1);
        QCOMPARE(window()->windowTitle(), QStringLiteral("Lexitor 2.05 - Anna"));
        QCOMPARE(window()->userLabel()->text(), UserName);
        QCOMPARE(window()->statusLabel()->text(), QString());
        QVERIFY(window()->clockTimer()->isActive());
        QVERIFY(window()->timeLabel()->isVisible());
        // The weekday speaks the interface language, whatever the system's.
        QCOMPARE(window()->timeLabel()->text(), Language_IsGerman(trainer().app.LangPack)
                                                    ? QStringLiteral("Donnerstag, 05.03.26 09:05")
                                                    : QStringLiteral("Thursday, 05.03.26 09:05"));
        QVERIFY(window()->windowControl()->isVisible());
        QVERIFY(window()->captionLabel(0)->isVisible());
        m_f->screenshot(QStringLiteral("afterlogin"));

        // Log-out from the settings page: the page is stored, the login shows again, and
        // ending the program there writes the settings and closes the window.
        click(PageSettings);
        QCheckBox *tour = window()->settingsPage()->settingsCheck(CheckTour);
        const bool tourBefore = tour->isChecked();
        QTest::mouseClick(tour, Qt::LeftButton, {}, QPoint(6, tour->height() / 2));
        QString userDuringLogin;
        int frameDuringLogin = 0;
        whenModal<FRMLogin>(m_f->timers.get(), [&](FRMLogin *login) {
            userDuringLogin = window()->userLabel()->text();
            frameDuringLogin = visibleFrame();
            QVERIFY(!window()->clockTimer()->isActive());
            m_f->messages.answers = {MessageAnswer::Yes}; // "really end?"
            QTest::mouseClick(login->closeButton(), Qt::LeftButton);
        });
        m_f->store.clearOperations();
        click(PageLogOut);
        QCOMPARE(userDuringLogin, QStringLiteral("<Login>"));
        QCOMPARE(frameDuringLogin, -1);
        QCOMPARE(user().ShowTour, !tourBefore);
        QVERIFY(!trainer().isLoggedIn());
        QCOMPARE(m_f->store.value(QStringLiteral("Users"), QStringLiteral("Count")), QStringLiteral("1"));
        QCOMPARE(m_f->store.value(QStringLiteral("Users"), Settings_UserKey(1, QStringLiteral("ShowTour"))),
                 !tourBefore ? QStringLiteral("1") : QStringLiteral("0"));
        QVERIFY(m_f->store.writtenKeys().contains(QStringLiteral("Settings/LastUser")));
        QVERIFY(!window()->isVisible());
    }

    void deletingTheOwnAccountEndsTheSession() {
        m_f->addLearner(QStringLiteral("Ben"));
        m_f->showLoggedIn();
        click(PageSettings);
        QString userDuringLogin;
        whenModal<QInputDialog>(m_f->timers.get(), [&](QInputDialog *prompt) {
            prompt->setTextValue(UserPassword);
            whenModal<FRMLogin>(m_f->timers.get(), [&](FRMLogin *login) {
                userDuringLogin = window()->userLabel()->text();
                QTest::mouseClick(login->closeButton(), Qt::LeftButton); // "really end?" Yes
            });
            prompt->accept();
        });
        QTest::mouseClick(window()->settingsPage()->userDataButton(1), Qt::LeftButton);
        QVERIFY(m_f->messages.texts().contains(LangText(275)));
        QCOMPARE(userDuringLogin, QStringLiteral("<Login>"));
        // The session of the deleted user is gone; nothing of the settings page was
        // written into Ben's record, who now holds slot 1.
        QCOMPARE(trainer().userCount(), 1);
        QCOMPARE(trainer().users[1].Name, QStringLiteral("Ben"));
        QCOMPARE(trainer().session.CurrentPage, int(PageNone));
        QCOMPARE(m_f->store.value(QStringLiteral("Users"), QStringLiteral("Count")), QStringLiteral("1"));
        QVERIFY(!window()->isVisible());
    }
};

QTEST_MAIN(FRMMainTest)
#include "FRMMainTest.moc"
