// The Assistant as a program: a learner logs in and finds the name in the caption; the
// end writes the settings; a second start shows the first one's window and ends; a
// signal of the desktop's end runs the end steps without questions.

#include "assistant/shell/widgets/AssistantProgram.h"
#include "assistant/shell/widgets/AssistantTray.h"
#include "assistant/shell/widgets/FRMLogin.h"
#include "assistant/shell/widgets/frmSettings.h"
#include "assistant/shell/widgets/frmMain.h"
#include "shared/settings/UserSettings.h"
#include "support/AssistantData.h"
#include "support/WhenModal.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

class AssistantProgramTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_data = std::make_unique<AssistantData>(2);
        m_program = std::make_unique<AssistantProgram>(*m_data->store);
        QVERIFY(m_program->Start(options()));
    }

    void cleanup() {
        m_program.reset();
        m_data.reset();
    }

    void aLearnerLogsInAndTheCaptionNamesThem() {
        logIn(2);
        frmMain &window = *m_program->mainWindow();
        QCOMPARE(window.windowTitle(), m_program->assistant().app.Title + QStringLiteral(" (learner2)"));
        QCOMPARE(window.currentPage(), int(WordListPageNo));
        // The defaults: auto-insert on at the start, and the window put away.
        QVERIFY(window.autoInsertOn());
        QVERIFY(window.isMinimized());
        QVERIFY(window.toolAction(ToolSettings)->isEnabled());
    }

    void theEndWritesTheSettings() {
        logIn(1);
        frmMain &window = *m_program->mainWindow();
        window.Window_Show();
        window.toolAction(ToolAutoInsert)->trigger(); // off; the learner leaves it so
        QVERIFY(!window.autoInsertOn());
        QSignalSpy ended(m_program.get(), &AssistantProgram::ended);
        window.toolAction(ToolEnd)->trigger();
        QCOMPARE(ended.size(), 1);
        QVERIFY(m_program->assistant().state.QuitRequested);

        const QSettings written(m_data->settingsFile(), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("Settings/LastUser")).toString(), QStringLiteral("1"));
        QCOMPARE(storedKey(1, QStringLiteral("Assist_ManualAutoInsert")), QStringLiteral("0"));
        QCOMPARE(storedKey(1, QStringLiteral("Assist_WinPosX")), QString::number(window.windowLeftTwips()));
    }

    void aSecondStartShowsTheFirstWindowAndEnds() {
        frmMain &window = *m_program->mainWindow();
        window.Window_Hide();
        QVERIFY(window.isMinimized());
        AssistantProgram second(*m_data->store);
        QVERIFY(!second.Start(options()));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.mainWindow());
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void theDesktopsEndRunsTheEndStepsWithoutQuestions() {
        logIn(1);
        QSignalSpy ended(m_program.get(), &AssistantProgram::ended);
        std::raise(SIGTERM);
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(storedKey(1, QStringLiteral("Assist_ManualAutoInsert")), QStringLiteral("1"));
    }

    void theWindowComesBackAfterTheSettingsDialog() {
        logIn(1);
        frmMain &window = *m_program->mainWindow();
        emit window.tray()->available(true); // as with a notification area
        window.Window_Show();
        QVERIFY(window.isVisible());
        whenModal<frmSettings>(this, [](frmSettings *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        window.toolAction(ToolSettings)->trigger();
        QVERIFY(window.isVisible());
        window.Window_Hide();
        QVERIFY(!window.isVisible());
        window.Window_Show();
        QVERIFY(window.isVisible());
    }

private:
    AssistantStartOptions options() const {
        AssistantStartOptions start;
        start.ownDir = m_data->programDir();
        start.lockFolder = m_data->lockFolder();
        start.instanceName = QStringLiteral("lexitor-assistant-test");
        start.trayLookMs = 0;
        return start;
    }

    void logIn(int learner) {
        whenModal<FRMLogin>(this, [learner](FRMLogin *login) {
            login->userBox()->setCurrentIndex(login->userBox()->findText(AssistantData::learnerName(learner)));
            login->passwordBox()->clear();
            QTest::keyClicks(login->passwordBox(), QStringLiteral("secret"));
            login->okButton()->click();
        });
        m_program->Login_Begin();
        QVERIFY(m_program->assistant().isLoggedIn());
    }

    QString storedKey(int learner, const QString &field) const {
        const QSettings written(m_data->settingsFile(), QSettings::IniFormat);
        return written.value(QStringLiteral("Users/") + Settings_UserKey(learner, field)).toString();
    }

    std::unique_ptr<AssistantData> m_data;
    std::unique_ptr<AssistantProgram> m_program;
};

QTEST_MAIN(AssistantProgramTest)
#include "AssistantProgramTest.moc"
