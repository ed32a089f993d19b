// The Assistant's main window as a learner uses it: the page switch that keeps auto-insert
// and the special characters for the word list page, the window without a notification
// area (offscreen has none: close box and Escape minimise, nothing ends), the tray's
// commands on the toolbar, the keys of the word list page, and the info window.

#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantSettings.h"
#include "assistant/shell/pages/WordListPage.h"
#include "assistant/shell/widgets/AssistantTray.h"
#include "assistant/shell/widgets/frmInfo.h"
#include "assistant/shell/widgets/frmMain.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/ui/Shell.h"
#include "support/WhenModal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// A page that records what the window tells it.
struct PageCalls {
    QList<bool> autoInsert;
    int enter = 0;
};

} // namespace

class FrmMainTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/english.lng")).ok);
    }

    void init() {
        m_assistant.app.Title = QStringLiteral("Lexitor Assistant 2.05");
        m_window = std::make_unique<frmMain>(m_assistant);
        m_window->Tray_Start(0); // offscreen has no notification area: no looking
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->Menues_ChangeMode(true);
        m_window->Caption_Set(QStringLiteral("bob"));
        m_window->Mode_Change(WordListPageNo);
    }

    void cleanup() {
        m_window->setQuitting(true);
        m_window.reset();
    }

    void theReminderPageSwitchesAutoInsertOffAndTheWordListPageBackOn() {
        frmMain &window = *m_window;
        window.toolAction(ToolAutoInsert)->trigger(); // on: the window goes away
        QVERIFY(window.autoInsertOn());
        QVERIFY(window.isMinimized());
        window.Window_Show();
        window.toolAction(ToolSpecialChars)->trigger();
        QVERIFY(window.specialCharsShown());

        window.modeButton(ReminderPageNo)->click();
        QCOMPARE(window.currentPage(), int(ReminderPageNo));
        QVERIFY(!window.autoInsertOn());
        QVERIFY(!window.specialCharsShown());
        QVERIFY(!window.toolAction(ToolAutoInsert)->isEnabled());
        QVERIFY(!window.tray()->actAutoInsert->isEnabled());
        QVERIFY(!window.tray()->actAutoInsert->isChecked());
        QVERIFY(window.pageFrame(ReminderPageNo)->isVisible());
        QVERIFY(!window.pageFrame(WordListPageNo)->isVisible());

        window.modeButton(WordListPageNo)->click();
        QVERIFY(window.autoInsertOn());
        QVERIFY(window.specialCharsShown());
        QVERIFY(window.tray()->actAutoInsert->isChecked());
        QVERIFY(!window.isMinimized()); // back on without hiding the window
        QVERIFY(window.isVisible());
    }

    void withoutATrayClosingAndEscapeMinimiseAndTheProgramGoesOn() {
        frmMain &window = *m_window;
        QVERIFY(!window.hasTray());
        QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Window); // keeps its task-bar entry
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QSignalSpy ends(&window, &frmMain::endRequested);

        QVERIFY(!window.close());
        QVERIFY(window.isMinimized());
        window.Window_Show();
        QVERIFY(!window.isMinimized());
        auto *field = dynamic_cast<WordListPage *>(window.page(WordListPageNo))->txtField[0];
        QTRY_VERIFY(field->hasFocus());

        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(window.isMinimized());
        QCOMPARE(ends.size(), 0);
    }

    void everyTrayCommandIsOnTheToolbar() {
        frmMain &window = *m_window;
        AssistantTray &tray = *window.tray();
        QCOMPARE(tray.menu()->actions().first(), tray.actShow);
        QCOMPARE(tray.actShow->text(), LangText(2440));
        QCOMPARE(tray.actEnd->text(), LangText(1073));

        QSignalSpy settingsFromTray(&window, &frmMain::settingsRequested);
        tray.actSettings->trigger();
        window.toolAction(ToolSettings)->trigger();
        QCOMPARE(settingsFromTray.size(), 2);

        QSignalSpy ends(&window, &frmMain::endRequested);
        tray.actEnd->trigger();
        window.toolAction(ToolEnd)->trigger();
        QCOMPARE(ends.size(), 2);

        tray.actAutoInsert->trigger();
        QVERIFY(window.toolAction(ToolAutoInsert)->isChecked());
        window.Window_Show();
        window.toolAction(ToolAutoInsert)->trigger();
        QVERIFY(!tray.actAutoInsert->isChecked());

        for (QAction *info : {tray.actInfo, window.toolAction(ToolInfo)}) {
            QString title;
            bool commandsWaited = false;
            whenModal<frmInfo>(this, [&](frmInfo *dialog) {
                title = dialog->lblTitle->text();
                commandsWaited = !window.toolAction(ToolSettings)->isEnabled() && !tray.actEnd->isEnabled();
                dialog->cmdOK->click();
            });
            info->trigger();
            QCOMPARE(title, QStringLiteral("Lexitor Assistant 2.05"));
            QVERIFY(commandsWaited);
        }
        QVERIFY(window.toolAction(ToolInfo)->isEnabled()); // the commands are back
    }

    void beforeALoginTheCommandsWaitAndTheCaptionIsTheTitle() {
        frmMain &window = *m_window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Lexitor Assistant 2.05 (bob)"));
        window.Menues_ChangeMode(false);
        window.Caption_Set(QString());
        QCOMPARE(window.windowTitle(), QStringLiteral("Lexitor Assistant 2.05"));
        QVERIFY(!window.toolAction(ToolSettings)->isEnabled());
        QVERIFY(!window.tray()->actEnd->isEnabled());
        QVERIFY(window.tray()->actShow->isEnabled());
    }

    void theWordListKeysWorkOnlyOnTheWordListPage() {
        frmMain &window = *m_window;
        auto *field = dynamic_cast<WordListPage *>(window.page(WordListPageNo))->txtField[1];
        QTest::keyClick(field, Qt::Key_F2);
        QVERIFY(window.specialCharsShown());
        QTest::keyClick(field, Qt::Key_F2);
        QVERIFY(!window.specialCharsShown());
        window.Mode_Change(ReminderPageNo);
        QTest::keyClick(window.page(ReminderPageNo)->focusField(), Qt::Key_F2);
        QVERIFY(!window.specialCharsShown());
    }

    void theLearnersFontsReachTheFields() {
        AssistantUserSettings user;
        user.TrainerFonts[1].Name = QStringLiteral("Liberation Serif");
        user.AssistantFonts[1].Name = QStringLiteral("Liberation Mono");
        auto *page = dynamic_cast<WordListPage *>(m_window->page(WordListPageNo));
        m_window->GUI_SetUserFonts(user);
        QCOMPARE(page->txtField[1]->font().family(), QStringLiteral("Liberation Serif"));
        user.UseTrainerFonts = false;
        m_window->GUI_SetUserFonts(user);
        QCOMPARE(page->txtField[1]->font().family(), QStringLiteral("Liberation Mono"));
    }

    void theModeBarOpensTheWebPage() {
        QList<QUrl> opened;
        Shell_SetOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        m_window->modeButton(3)->click();
        Shell_SetOpener({});
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("https"));
    }

    // A tool button shortens its caption when it is narrower than the caption needs.
    void theModeBarCaptionsAreWholeInBothLanguages() {
        for (const char *pack : {"german.lng", "english.lng"}) {
            QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + QLatin1String(pack)).ok);
            frmMain window(m_assistant);
            window.Tray_Start(0);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            for (int button = 1; button <= 3; ++button) {
                QToolButton *mode = window.modeButton(button);
                QVERIFY2(mode->width() >= mode->sizeHint().width(), qPrintable(pack + (": " + mode->text())));
            }
            QVERIFY(window.pageFrame(WordListPageNo)->width() > 0);
            window.setQuitting(true);
        }
        QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/english.lng")).ok);
    }

private:
    MemorySettingsStore m_store;
    Assistant m_assistant{m_store};
    std::unique_ptr<frmMain> m_window;
};

QTEST_MAIN(FrmMainTest)
#include "FrmMainTest.moc"
