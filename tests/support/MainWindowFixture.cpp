#include "support/MainWindowFixture.h"

#include "shared/lang/LanguagePack.h"
#include "shared/settings/Passwords.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/Shell.h"
#include "support/WhenModal.h"
#include "trainer/manager/UnitManager.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

const QString MainWindowFixture::UserName = QStringLiteral("Anna");
const QString MainWindowFixture::UserPassword = QStringLiteral("geheim");

namespace {

// Hashing takes a noticeable moment: the password is hashed once per test program.
const QString &passwordHash() {
    static const QString hash = Password_Hash(MainWindowFixture::UserPassword);
    return hash;
}

// A failed set-up leaves nothing to test.
void require(bool done, const char *what) {
    if (!done)
        qFatal("the main window fixture cannot %s", what);
}

} // namespace

MainWindowFixture::MainWindowFixture(const QString &pack) : trainer(store), m_settingsFile(qgetenv("LEXITOR_SETTINGS_FILE")) {
    require(base.isValid(), "make its temporary folder");
    qputenv("LEXITOR_SETTINGS_FILE", QFile::encodeName(base.filePath(QStringLiteral("Lexitor 2.0.ini"))));
    AppSettings &app = trainer.app;
    app.ProgramVersion = QStringLiteral("2.05");
    app.ProgramTitle = QStringLiteral("Lexitor 2.05");
    app.ProgramDir = QStringLiteral(LEXITOR_PROGRAM_DIR "/");
    app.TimeFormatID = 0;
    AppSettings_SetUserBaseDir(app, base.path());
    require(Settings_CheckUserDirs(app), "make the data root");
    const QString packPath =
        app.ProgramDir + (pack.isEmpty() ? qEnvironmentVariable("LEXITOR_TEST_PACK", QStringLiteral("german.lng")) : pack);
    require(LanguagePack_Load(packPath).ok, "load the language pack");
    app.LangPack = packPath;
    addLearner(UserName);
    Shell_SetOpener([this](const QUrl &url) {
        opened.append(url.toString());
        return true;
    });
    window = std::make_unique<FRMMain>(trainer);
}

MainWindowFixture::~MainWindowFixture() {
    timers.reset();
    window.reset();
    Shell_SetOpener({});
    if (m_settingsFile.isNull())
        qunsetenv("LEXITOR_SETTINGS_FILE");
    else
        qputenv("LEXITOR_SETTINGS_FILE", m_settingsFile);
}

QString MainWindowFixture::userDir() const { return Users_UserDir(trainer.app, UserName); }

int MainWindowFixture::addLearner(const QString &name) {
    UserSettings user = User_NewRecord(name, passwordHash(), false, trainer.app.DefaultFont);
    // The tips, the start dialog and the tour that come up after a login would cover what a
    // test looks at: they are off unless the test turns them on.
    user.ShowVocHints = false;
    user.ShowStartDialogue = false;
    user.ShowTour = false;
    trainer.users.append(user);
    require(Users_CreateDir(trainer.app, name), "make the learner's folder");
    return trainer.userCount();
}

void MainWindowFixture::showLoggedIn() {
    trainer.session.CurrentUser = 1;
    show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void MainWindowFixture::show() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (windowSize.isValid()) {
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(QRect(QPoint(0, 0), windowSize));
        QTRY_COMPARE(window->size(), windowSize);
    }
}

void MainWindowFixture::logIn(const QString &name) {
    show();
    whenModal<FRMLogin>(timers.get(), [this, name](FRMLogin *login) {
        loginSize = login->frameGeometry().size();
        QApplication::setActiveWindow(login);
        logInAt(login, name);
    });
    window->LoginProcess_Begin();
}

void MainWindowFixture::logInAt(FRMLogin *login, const QString &name) {
    login->userBox()->setEditText(name);
    login->passwordBox()->clear();
    QTest::keyClicks(login->passwordBox(), UserPassword);
    QTest::mouseClick(login->okButton(), Qt::LeftButton);
}

void MainWindowFixture::restart() {
    window.reset();
    Session_End(trainer);
    window = std::make_unique<FRMMain>(trainer);
}

void MainWindowFixture::clickPage(int i) { QTest::mouseClick(window->pageButton(i), Qt::LeftButton); }

void MainWindowFixture::clickToolbar(int i) {
    QAction *action = window->editorFrame()->toolbarAction(i);
    QVERIFY(action->isEnabled());
    QToolButton *toolButton = nullptr;
    for (QObject *object : action->associatedObjects())
        if (auto *b = qobject_cast<QToolButton *>(object))
            toolButton = b;
    QVERIFY(toolButton);
    QTest::mouseClick(toolButton, Qt::LeftButton, {}, QPoint(6, toolButton->height() / 2));
}

void MainWindowFixture::screenshot(const QString &name) {
    const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(50);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void MainWindowFixture::standInForTheUnitManager() {
    managerModes.clear();
    managerScript = nullptr;
    window->unitManager().setFileHandlerRunner([this](const ManagerContext &context, UnitManagerPort &port) {
        managerModes.append(context.Mode);
        UnitManager manager(context, port);
        manager.open();
        if (managerScript)
            managerScript(manager);
        manager.close();
    });
}

void MainWindowFixture::chooseUnit(const QString &name, bool onlyUnknown) {
    managerScript = [name, onlyUnknown](UnitManager &manager) {
        int found = -1;
        for (int i = 0; i < manager.items().size(); ++i)
            if (manager.items()[i].Name == name)
                found = i;
        QVERIFY2(found >= 0, qPrintable(name));
        manager.itemClicked(found);
        if (onlyUnknown)
            manager.onlyUnknownToggled(true);
        QVERIFY(manager.action());
    };
}
