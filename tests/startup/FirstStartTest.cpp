#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/IniSettingsStore.h"
#include "trainer/startup/widgets/FRMIntro.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/widgets/frmLangSelection.h"
#include "trainer/ui/widgets/FRMMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

const QString kProgramDir = QStringLiteral(LEXITOR_PROGRAM_DIR "/");

// Runs action on the modal dialog of that class once it is open.
template <class Dialog>
void whenModal(std::function<void(Dialog *)> action) {
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            action(dialog);
        } else if (clock->elapsed() > 10000) {
            poll->stop();
            poll->deleteLater();
            delete clock;
        }
    });
    poll->start(10);
}

// Answers every question with Yes/OK and records the texts.
struct AgreeingMessages : MessagePresenter {
    QStringList texts;
    MessageAnswer show(MessageIcon, const QString &text, const QString &, MessageButtons buttons) override {
        texts.append(text);
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

struct RecordingErrors : ErrorPresenter {
    QStringList records;
    ErrorChoice presentError(const QString &record, bool) override {
        records.append(record);
        return ErrorChoice::Continue;
    }
};

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private slots:
    void languageSelectionLeadsToTheLogin();
};

// A fresh system: no language chosen, no data root. The language selection comes first,
// then the intro, the main window behind it and the login; ending the program from the
// login stores the chosen language.
void FirstStartTest::languageSelectionLeadsToTheLogin() {
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString settingsFile = temp.filePath(QStringLiteral("Lexitor 2.0.ini"));
    const QString base = temp.filePath(QStringLiteral("documents/"));
    QVERIFY(QDir().mkpath(base));
    {
        QSettings seed(settingsFile, QSettings::IniFormat);
        seed.setValue(QStringLiteral("Settings/UserBaseDir"), base);
    }
    AgreeingMessages messages;
    RecordingErrors errors;
    Message_SetPresenter(&messages);
    ErrorReport_SetPresenter(&errors);

    IniSettingsStore store(settingsFile);
    Trainer trainer(store);
    trainer.app.ProgramDir = kProgramDir;

    bool selectionShown = false;
    whenModal<frmLangSelection>([&](frmLangSelection *dialog) {
        selectionShown = true;
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("cmdLang1")), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdAction")), Qt::LeftButton);
    });

    StartupSequence startup(trainer, FRMMain_ForStartup(), {temp.filePath(QStringLiteral("runtime")), 50, 50});
    QVERIFY(startup.begin());
    QVERIFY(selectionShown);
    QCOMPARE(LangTexts_Current().ID, QStringLiteral("English"));
    QVERIFY(startup.intro()->isVisible());
    QVERIFY(QFileInfo(base + QStringLiteral("Lexitor/error-files")).isDir());
    QVERIFY(messages.texts.isEmpty()); // no users yet: no conversion offered

    bool loginShown = false;
    bool mainBehind = false;
    bool introGone = false;
    QString version;
    whenModal<FRMLogin>([&](FRMLogin *login) {
        loginShown = true;
        version = login->versionLabel()->text();
        mainBehind = startup.mainWindow() && startup.mainWindow()->isVisible();
        introGone = !startup.intro()->isVisible();
        // Ending the program from the login (confirmed) writes the settings.
        QTest::mouseClick(login->closeButton(), Qt::LeftButton);
    });
    QTRY_VERIFY_WITH_TIMEOUT(loginShown, 10000);
    QVERIFY(mainBehind);
    QVERIFY(introGone);
    QVERIFY(version.contains(ProgramVersion_Current()));
    QTRY_VERIFY(!startup.mainWindow() || !startup.mainWindow()->isVisible());

    QSettings written(settingsFile, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("Settings/LangPack")).toString(), kProgramDir + QStringLiteral("english.lng"));
    QCOMPARE(written.value(QStringLiteral("Settings/TimeFormatID")).toString(), QStringLiteral("1"));
    QCOMPARE(written.value(QStringLiteral("Settings/UserBaseDir")).toString(), base);
    QVERIFY2(errors.records.isEmpty(), qPrintable(errors.records.join(u'\n')));

    Message_SetPresenter(nullptr);
    ErrorReport_SetPresenter(nullptr);
}

QTEST_MAIN(FirstStartTest)
#include "FirstStartTest.moc"
