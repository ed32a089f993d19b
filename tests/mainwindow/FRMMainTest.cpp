#include "shared/Deployment.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/Passwords.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/Shell.h"
#include "support/TestFiles.h"
#include "support/WhenModal.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/UnitRecovery.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/InfoPage.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/ui/widgets/SettingsPage.h"
#include "trainer/units/UnitStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString UserName = QStringLiteral("Anna");
const QString UserPassword = QStringLiteral("geheim");

const QString &passwordHash() {
    static const QString hash = Password_Hash(UserPassword);
    return hash;
}

// Records every message; questions get the queued answers (Yes when none is left).
class RecordedMessages : public MessagePresenter {
public:
    RecordedMessages() { Message_SetPresenter(this); }
    ~RecordedMessages() override { Message_SetPresenter(nullptr); }
    MessageAnswer show(MessageIcon, const QString &text, const QString &, MessageButtons buttons) override {
        texts.append(text);
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answers.isEmpty() ? MessageAnswer::Yes : answers.takeFirst();
    }
    QStringList texts;
    QList<MessageAnswer> answers;
};

// Logs in at the open login dialog by typing the name and the password.
void logInAt(FRMLogin *login) {
    login->userBox()->setEditText(UserName);
    login->passwordBox()->clear();
    QTest::keyClicks(login->passwordBox(), UserPassword);
    QTest::mouseClick(login->okButton(), Qt::LeftButton);
}

} // namespace

class FRMMainTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_base;
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<Trainer> m_trainer;
    std::unique_ptr<RecordedMessages> m_messages;
    std::unique_ptr<FRMMain> m_main;
    std::unique_ptr<QObject> m_timers;
    QStringList m_opened;

    void loadPack(const QString &name) {
        const QString pack = QStringLiteral(LEXITOR_PROGRAM_DIR "/") + name;
        QVERIFY(LanguagePack_Load(pack).ok);
        m_trainer->app.LangPack = pack;
    }

    // A trainer with one user, logged in, and its main window on the screen.
    void buildLoggedIn() {
        m_trainer->session.CurrentUser = 1;
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_trainer->session.CurrentPage = PageNone;
    }

    PageButton *button(int i) { return m_main->pageButton(i); }
    void click(int i) { QTest::mouseClick(button(i), Qt::LeftButton); }
    int visibleFrame() {
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (m_main->pageFrame(i)->isVisible()) {
                if (shown != -1)
                    return -2; // more than one
                shown = i;
            }
        return shown;
    }
    UserSettings &user() { return m_trainer->users[1]; }

    void screenshot(const QString &name) {
        const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(50);
        m_main->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }

private slots:
    void init() {
        m_timers = std::make_unique<QObject>();
        m_base = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<MemorySettingsStore>();
        m_trainer = std::make_unique<Trainer>(*m_store);
        m_messages = std::make_unique<RecordedMessages>();
        AppSettings &app = m_trainer->app;
        app.ProgramVersion = QStringLiteral("2.05");
        app.ProgramTitle = QStringLiteral("Lexitor 2.05");
        app.ProgramDir = QStringLiteral(LEXITOR_PROGRAM_DIR "/");
        app.TimeFormatID = 0;
        AppSettings_SetUserBaseDir(app, m_base->path());
        QVERIFY(Settings_CheckUserDirs(app));
        loadPack(qEnvironmentVariable("LEXITOR_TEST_PACK", QStringLiteral("german.lng")));
        m_trainer->users.append(User_NewRecord(UserName, passwordHash(), false, app.DefaultFont));
        QVERIFY(Users_CreateDir(app, UserName));
        m_opened.clear();
        Shell_SetOpener([this](const QUrl &url) {
            m_opened.append(url.toString());
            return true;
        });
        m_main = std::make_unique<FRMMain>(*m_trainer);
        m_main->setClockSource([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 5)); });
    }

    void cleanup() {
        m_timers.reset();
        m_main.reset();
        Shell_SetOpener({});
        m_messages.reset();
        m_trainer.reset();
        m_store.reset();
        m_base.reset();
    }

    void loadsWithoutPageAndWithItsTexts() {
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Lexitor 2.05"));
        QCOMPARE(m_main->userLabel()->text(), QStringLiteral("<Login>"));
        QCOMPARE(m_main->statusLabel()->text(), QStringLiteral("> ") + LangText(6));
        QVERIFY(m_main->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(visibleFrame(), -1);
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(button(i)->toolTip(), LangText(329 + i));
        QCOMPARE(m_main->captionLabel(13)->text(), LangText(323));
        QCOMPARE(m_main->editorFrame()->toolbarAction(1)->text(), LangText(193));
        QCOMPARE(m_main->editorFrame()->toolbarAction(10)->toolTip(), LangText(214));
        // Without a unit, only new, load and import can be used.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(m_main->editorFrame()->toolbarAction(i)->isEnabled(), i == 1 || i == 2 || i == 4);
    }

    void pageButtonsShowTheirPage() {
        buildLoggedIn();
        for (int page = PageEditor; page <= PageInfo; ++page) {
            click(page);
            QCOMPARE(m_trainer->session.CurrentPage, page);
            QCOMPARE(visibleFrame(), page - 1);
            for (int i = 1; i <= 7; ++i) {
                QCOMPARE(button(i)->isEnabled(), i != page);
                QCOMPARE(button(i)->look(), i == page ? PageButtonLook::Selected : PageButtonLook::Normal);
            }
        }
        // The shown page's button takes no click.
        click(PageInfo);
        QCOMPARE(m_trainer->session.CurrentPage, int(PageInfo));
        QCOMPARE(visibleFrame(), 4);

        // The "x" of a page closes every page and frees every button.
        QTest::mouseClick(m_main->pageCloseButton(4), Qt::LeftButton);
        QCOMPARE(m_trainer->session.CurrentPage, int(PageClosed));
        QCOMPARE(visibleFrame(), -1);
        for (int i = 1; i <= 7; ++i)
            QVERIFY(button(i)->isEnabled());
    }

    void homePageButtonOpensTheHomePage() {
        buildLoggedIn();
        click(PageSettings);
        click(PageHomePage);
        QCOMPARE(m_opened, QStringList{QString::fromLatin1(Deployment::WebPageHome)});
        QCOMPARE(visibleFrame(), -1);
        QCOMPARE(button(PageHomePage)->look(), PageButtonLook::Selected);
        QVERIFY(!button(PageHomePage)->isEnabled());
        QVERIFY(button(PageSettings)->isEnabled());
    }

    void infoPageShowsVersionAndLinks() {
        buildLoggedIn();
        click(PageInfo);
        QCOMPARE(m_main->infoPage()->infoLabel(0)->text(), QStringLiteral("Lexitor"));
        QCOMPARE(m_main->infoPage()->infoLabel(8)->text(), QStringLiteral("Version 2.05"));
        QCOMPARE(m_main->infoPage()->infoLabel(1)->text(), LangText(90));
        QCOMPARE(m_main->infoPage()->infoLabel(11)->text(), LangText(94));
        QVERIFY(m_main->infoPage()->infoLabel(9)->text().contains(QStringLiteral("LGPL")));
        QCOMPARE(m_main->infoPage()->infoLabel(7)->text(), QString::fromLatin1(Deployment::SupportEmail));
        screenshot(QStringLiteral("info"));
        QTest::mouseClick(m_main->infoPage()->infoLabel(4), Qt::LeftButton);
        QCOMPARE(m_opened, QStringList{QString::fromLatin1(Deployment::WebPageHome)});
    }

    void settingsPageRoundTrip() {
        user().ShowTime = true;
        user().ShowTour = true;
        user().ShowVocHints = false;
        user().BiggerFont = 5; // not in the list
        user().Fonts[1] = FontSetting{QStringLiteral("Courier New"), true, false, 12};
        m_trainer->app.ExcelPath = m_base->filePath(QStringLiteral("no-such-program"));
        buildLoggedIn();
        click(PageSettings);
        QCOMPARE(m_main->settingsPage()->settingsCheck(CheckShowTime)->isChecked(), true);
        QCOMPARE(m_main->settingsPage()->settingsCheck(CheckVocHints)->isChecked(), false);
        QCOMPARE(m_main->settingsPage()->biggerFontList()->currentText(), QStringLiteral("0"));
        QCOMPARE(m_main->settingsPage()->fontLabel(1)->text(), QStringLiteral("Courier New"));
        QVERIFY(m_main->settingsPage()->fontStyleBox(2)->isChecked());
        QVERIFY(!m_main->settingsPage()->fontStyleBox(3)->isChecked());
        QVERIFY(!m_main->settingsPage()->fontStyleBox(2)->isEnabled());
        QCOMPARE(m_main->settingsPage()->excelPathLabel()->text(), LangText(259));
        QVERIFY(m_trainer->app.ExcelPath.isEmpty());
        screenshot(QStringLiteral("settings"));

        // The user ticks boxes as shown on the page.
        for (int check : {int(CheckShowTime), int(CheckTour), int(CheckVocHints)}) {
            QCheckBox *box = m_main->settingsPage()->settingsCheck(check);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        // Nothing reaches the record until the page is left.
        QVERIFY(user().ShowTime);
        click(PageInfo);
        QVERIFY(!user().ShowTime);
        QVERIFY(!user().ShowTour);
        QVERIFY(user().ShowVocHints);
        QCOMPARE(user().BiggerFont, qint16(0));
        QVERIFY(!m_main->timeLabel()->isVisible()); // the clock follows at once
        QCOMPARE(m_store->operations().size(), 0); // the store is written at the end only

        // Coming back shows what was stored.
        click(PageSettings);
        QVERIFY(!m_main->settingsPage()->settingsCheck(CheckShowTime)->isChecked());
        QVERIFY(m_main->settingsPage()->settingsCheck(CheckVocHints)->isChecked());
        m_main->settingsPage()->biggerFontList()->setCurrentIndex(7);
        click(PageEditor);
        QCOMPARE(user().BiggerFont, qint16(14));
    }

    void restoreDefaultsKeepsTheTicks() {
        user().Fonts[0] = FontSetting{QStringLiteral("Courier New"), true, true, 14};
        user().BiggerFont = 10;
        buildLoggedIn();
        click(PageSettings);
        QCheckBox *help = m_main->settingsPage()->settingsCheck(CheckHelpTexts);
        QVERIFY(help->isChecked());
        QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(6, help->height() / 2));
        QTest::mouseClick(m_main->settingsPage()->fontButton(4), Qt::LeftButton);
        QCOMPARE(m_main->settingsPage()->fontLabel(0)->text(), m_trainer->app.DefaultFont.Name);
        QVERIFY(!m_main->settingsPage()->fontStyleBox(0)->isChecked());
        QCOMPARE(m_main->settingsPage()->biggerFontList()->currentText(), QStringLiteral("4"));
        QVERIFY(!help->isChecked());
        QCOMPARE(user().Fonts[0], m_trainer->app.DefaultFont);
        // Leaving the page stores the tick: the button captions are hidden then.
        for (int i = 0; i < 14; ++i)
            m_main->captionLabel(i)->show();
        click(PageInfo);
        QVERIFY(!user().HelpTextsActive);
        QVERIFY(!m_main->captionLabel(0)->isVisible());
    }

    void resizeKeepsThePageShown() {
        buildLoggedIn();
        click(PageSettings);
        m_main->showNormal();
        m_main->resize(900, 700);
        QTest::qWait(20);
        m_main->resize(1000, 760);
        QTest::qWait(20);
        QCOMPARE(visibleFrame(), 3);
        QCOMPARE(m_trainer->session.CurrentPage, int(PageSettings));
        // The page area stays centred.
        const QRect area = m_main->pageArea()->geometry();
        QCOMPARE(area.center().x(), m_main->centralWidget()->width() / 2 - 1 + (area.width() % 2));
    }

    void windowKeys() {
        buildLoggedIn();
        int startScreen = 0;
        m_main->onStartScreen = [&] { ++startScreen; };
        click(PageSettings);
        QWidget *focus = m_main->settingsPage()->settingsCheck(CheckHelpTexts);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F3);
        QVERIFY(!m_main->editorFrame()->keyBar()->isVisible()); // F3 acts on the editor page only
        QTest::keyClick(focus, Qt::Key_F1);
        QCOMPARE(startScreen, 1);
        click(PageEditor);
        QTest::keyClick(m_main.get(), Qt::Key_F3);
        QVERIFY(m_main->editorFrame()->keyBar()->isVisible());
        screenshot(QStringLiteral("editor"));
        QTest::keyClick(m_main.get(), Qt::Key_F3);
        QVERIFY(!m_main->editorFrame()->keyBar()->isVisible());
        // Esc is consumed before a control sees it.
        QComboBox *list = m_main->settingsPage()->biggerFontList();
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
        buildLoggedIn();
        QWidget keys;
        keys.setObjectName(QStringLiteral("frmKeys"));
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        m_main->windowControl()->show();
        QTest::mouseClick(m_main->windowControl(), Qt::LeftButton);
        QTRY_VERIFY(m_main->isMinimized());
        QVERIFY(!keys.isVisible());
        click(PageSettings); // nothing else changes while minimised
        m_main->showFullScreen();
        QTRY_VERIFY(keys.isVisible());
        QCOMPARE(visibleFrame(), 3);
    }

    // The window's input mode is the editor's own: F2 switches it, closing the unit ends it.
    void inputModeFollowsTheEditor() {
        buildLoggedIn();
        click(PageEditor);
        QCOMPARE(m_main->InputMode(), -1);
        m_main->editorFrame()->toolbarAction(1)->trigger();                     // a new unit, in list mode
        QCOMPARE(m_main->InputMode(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(m_main->InputMode(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(m_main->InputMode(), 0);
        m_main->editorFrame()->toolbarAction(10)->trigger(); // close the unit
        QCOMPARE(m_main->InputMode(), -1);
    }

    QString userDir() { return Users_UserDir(m_trainer->app, UserName); }
    const EditorState &editorState() { return m_trainer->session.Editor; }
    QString mainCell(int row, int col) {
        return m_main->editorFrame()->editorPage()->grid(EditorMainList)->model()->index(row, col).data().toString();
    }
    // The program starts again, nobody logged in, and the learner logs in.
    void restartAndLogIn(QList<MessageAnswer> answers) {
        m_main.reset();
        Session_End(*m_trainer);
        m_main = std::make_unique<FRMMain>(*m_trainer);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_messages->texts.clear();
        m_messages->answers = answers;
        whenModal<FRMLogin>(m_timers.get(), [](FRMLogin *login) { logInAt(login); });
        m_main->LoginProcess_Begin();
        QVERIFY(m_trainer->isLoggedIn());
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
        buildLoggedIn();
        click(PageEditor);
        QVERIFY(m_main->editorFrame()->Editor_OpenFile(unitPath));
        // Nothing unsaved: nothing is kept.
        QVERIFY(m_main->Desktop_SessionEnd());
        QVERIFY(!UnitRecovery_Exists(userDir()));

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("chen"));
        QCOMPARE(mainCell(0, 0), QStringLiteral("Hauschen"));
        QVERIFY(editorState().Modified);
        m_store->clearOperations();
        QVERIFY(m_main->Desktop_SessionEnd()); // what SIGTERM, SIGHUP and the session manager call
        QVERIFY(UnitRecovery_Exists(userDir()));
        QCOMPARE(readBytes(unitPath), saved); // the unit's own file is untouched
        QVERIFY(m_store->writtenKeys().contains(QStringLiteral("Settings/LastUser")));

        restartAndLogIn({MessageAnswer::Yes});
        QCOMPARE(m_messages->texts.size(), 1);
        QVERIFY(m_messages->texts[0].startsWith(LangText(2100)));
        QVERIFY(m_messages->texts[0].contains(QStringLiteral("\"Anna/Wohnen.lxu\"")));
        QVERIFY(m_messages->texts[0].endsWith(LangText(2101)));
        QCOMPARE(m_trainer->session.CurrentPage, int(PageEditor));
        QCOMPARE(visibleFrame(), 0);
        QVERIFY(editorState().UnitShown);
        QVERIFY(editorState().Modified);
        QCOMPARE(editorState().FileName, QStringLiteral("Anna\\Wohnen.lxu"));
        QCOMPARE(mainCell(0, 0), QStringLiteral("Hauschen"));
        QCOMPARE(mainCell(0, 1), QStringLiteral("house"));
        QVERIFY(m_main->RejectStartDialogue);
        QVERIFY(m_main->editorFrame()->toolbarAction(3)->isEnabled()); // it can be saved
        QVERIFY(!UnitRecovery_Exists(userDir()));       // the editor holds the words now
    }

    // A desktop log-out that was cancelled leaves the session running: the copy it kept is
    // out of date once the learner logs out as usual.
    void copyOfACancelledDesktopLogOutGoesAtTheNextLogOut() {
        buildLoggedIn();
        click(PageEditor);
        m_main->editorFrame()->toolbarAction(1)->trigger();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Baum"));
        QVERIFY(m_main->Desktop_SessionEnd());
        QVERIFY(UnitRecovery_Exists(userDir()));
        whenModal<FRMLogin>(m_timers.get(), [this](FRMLogin *login) {
            m_messages->answers = {MessageAnswer::Yes}; // "really end?"
            QTest::mouseClick(login->closeButton(), Qt::LeftButton);
        });
        m_messages->answers = {MessageAnswer::Yes}; // leave the editor without saving
        click(PageLogOut);
        QVERIFY(!m_trainer->isLoggedIn());
        QVERIFY(!UnitRecovery_Exists(userDir()));
    }

    // Declining keeps the copy for the next login until the learner deletes it.
    void declinedCopyIsKeptUntilTheLearnerDeletesIt() {
        buildLoggedIn();
        click(PageEditor);
        m_main->editorFrame()->toolbarAction(1)->trigger(); // a new unit, without a file
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Baum"));
        QVERIFY(m_main->Desktop_SessionEnd());

        restartAndLogIn({MessageAnswer::No, MessageAnswer::No});
        QCOMPARE(m_messages->texts.size(), 2);
        QVERIFY(m_messages->texts[0].contains(LangText(605))); // the unit has no file yet
        QCOMPARE(m_messages->texts[1], LangText(2102));
        QCOMPARE(m_trainer->session.CurrentPage, int(PageNone));
        QVERIFY(!editorState().UnitShown);
        QVERIFY(UnitRecovery_Exists(userDir()));

        restartAndLogIn({MessageAnswer::No, MessageAnswer::Yes});
        QCOMPARE(m_messages->texts.size(), 2);
        QVERIFY(!UnitRecovery_Exists(userDir()));

        restartAndLogIn({});
        QVERIFY(m_messages->texts.isEmpty()); // nothing left to offer
    }

    void closeIsRefusedDuringASession() {
        buildLoggedIn();
        QVERIFY(!m_main->close());
        QVERIFY(m_main->isVisible());
    }

    void logInLogOutAndQuitFromTheLogin() {
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // The first login.
        QString statusDuringLogin;
        whenModal<FRMLogin>(m_timers.get(), [&](FRMLogin *login) {
            statusDuringLogin = m_main->statusLabel()->text();
            QVERIFY(!m_main->timeLabel()->isVisible());
            logInAt(login);
        });
        user().WindowSizeControl = true;
        user().HelpTextsActive = true;
        m_main->LoginProcess_Begin();
        QCOMPARE(statusDuringLogin, QStringLiteral("> Login..."));
        QCOMPARE(m_trainer->session.CurrentUser, 1);
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Lexitor 2.05 - Anna"));
        QCOMPARE(m_main->userLabel()->text(), UserName);
        QCOMPARE(m_main->statusLabel()->text(), QString());
        QVERIFY(m_main->clockTimer()->isActive());
        QVERIFY(m_main->timeLabel()->isVisible());
        QCOMPARE(m_main->timeLabel()->text(),
                 clockText(QDateTime(QDate(2026, 3, 5), QTime(9, 5)), 0, QLocale()));
        QVERIFY(m_main->windowControl()->isVisible());
        QVERIFY(m_main->captionLabel(0)->isVisible());
        screenshot(QStringLiteral("afterlogin"));

        // Log-out from the settings page: the page is stored, the login shows again, and
        // ending the program there writes the settings and closes the window.
        click(PageSettings);
        QCheckBox *tour = m_main->settingsPage()->settingsCheck(CheckTour);
        const bool tourBefore = tour->isChecked();
        QTest::mouseClick(tour, Qt::LeftButton, {}, QPoint(6, tour->height() / 2));
        QString userDuringLogin;
        int frameDuringLogin = 0;
        whenModal<FRMLogin>(m_timers.get(), [&](FRMLogin *login) {
            userDuringLogin = m_main->userLabel()->text();
            frameDuringLogin = visibleFrame();
            QVERIFY(!m_main->clockTimer()->isActive());
            m_messages->answers = {MessageAnswer::Yes}; // "really end?"
            QTest::mouseClick(login->closeButton(), Qt::LeftButton);
        });
        m_store->clearOperations();
        click(PageLogOut);
        QCOMPARE(userDuringLogin, QStringLiteral("<Login>"));
        QCOMPARE(frameDuringLogin, -1);
        QCOMPARE(user().ShowTour, !tourBefore);
        QVERIFY(!m_trainer->isLoggedIn());
        QCOMPARE(m_store->value(QStringLiteral("Users"), QStringLiteral("Count")), QStringLiteral("1"));
        QCOMPARE(m_store->value(QStringLiteral("Users"), Settings_UserKey(1, QStringLiteral("ShowTour"))),
                 !tourBefore ? QStringLiteral("1") : QStringLiteral("0"));
        QVERIFY(m_store->writtenKeys().contains(QStringLiteral("Settings/LastUser")));
        QVERIFY(!m_main->isVisible());
    }

    void deletingTheOwnAccountEndsTheSession() {
        m_trainer->users.append(User_NewRecord(QStringLiteral("Ben"), passwordHash(), false,
                                               m_trainer->app.DefaultFont));
        buildLoggedIn();
        click(PageSettings);
        QString userDuringLogin;
        whenModal<QInputDialog>(m_timers.get(), [&](QInputDialog *prompt) {
            prompt->setTextValue(UserPassword);
            whenModal<FRMLogin>(m_timers.get(), [&](FRMLogin *login) {
                userDuringLogin = m_main->userLabel()->text();
                QTest::mouseClick(login->closeButton(), Qt::LeftButton); // "really end?" Yes
            });
            prompt->accept();
        });
        QTest::mouseClick(m_main->settingsPage()->userDataButton(1), Qt::LeftButton);
        QVERIFY(m_messages->texts.contains(LangText(275)));
        QCOMPARE(userDuringLogin, QStringLiteral("<Login>"));
        // The session of the deleted user is gone; nothing of the settings page was
        // written into Ben's record, who now holds slot 1.
        QCOMPARE(m_trainer->userCount(), 1);
        QCOMPARE(m_trainer->users[1].Name, QStringLiteral("Ben"));
        QCOMPARE(m_trainer->session.CurrentPage, int(PageNone));
        QCOMPARE(m_store->value(QStringLiteral("Users"), QStringLiteral("Count")), QStringLiteral("1"));
        QVERIFY(!m_main->isVisible());
    }
};

QTEST_MAIN(FRMMainTest)
#include "FRMMainTest.moc"
