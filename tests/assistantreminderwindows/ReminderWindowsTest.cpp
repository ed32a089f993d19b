// The reminder page as a learner uses it: a reminder made in the editor appears in the
// list and in the reminder file, the tick of a line is written at once, a due reminder
// rings with its notification (two of them one after the other), nothing falls due while
// a modal window is open, and "start" hands the tasks to the trainer: a params file only
// the learner can read whose one-time token the trainer accepts once, or the line over the
// channel of a trainer that is already running.

#include "assistant/reminders/ModalWindows.h"
#include "assistant/reminders/ReminderFile.h"
#include "assistant/reminders/ReminderTime.h"
#include "assistant/reminders/widgets/ReminderTimer.h"
#include "assistant/reminders/widgets/ReminderWindowPage.h"
#include "assistant/reminders/widgets/frmAppointment.h"
#include "assistant/reminders/widgets/frmNotification.h"
#include "assistant/reminders/widgets/frmSetAppointFiles.h"
#include "assistant/shell/Assistant.h"
#include "shared/handover/HandOver.h"
#include "shared/handover/ParamsFile.h"
#include "shared/ipc/LocalChannel.h"
#include "shared/ipc/TrainerChannel.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/IniSettingsStore.h"
#include "shared/settings/SingleInstance.h"
#include "shared/settings/UserSettings.h"
#include "support/Recorders.h"
#include "support/WhenModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// What the main window gives the page, recorded.
struct TestHost : AssistantPageHost {
    Assistant *record = nullptr;
    QStringList timerPanel;
    QStringList trayMessages;
    int shown = 0;
    void Status_Set(int, const QString &) override {}
    void Status_SetPicture(int panel, const QPixmap &, const QString &meaning) override {
        if (panel == 2)
            timerPanel.append(meaning);
    }
    void Commands_Refresh() override {}
    void Window_Hide() override {}
    void Window_Show() override { ++shown; }
    Assistant *assistantRecord() const override { return record; }
    void Tray_Message(const QString &, const QString &text) override { trayMessages.append(text); }
};

// Monday 6 May 2030.
const QDate Monday(2030, 5, 6);

Reminder onceAt(const QString &description, const QString &date, const QString &time, const QString &unit = {}) {
    Reminder reminder;
    reminder.Active = 1;
    reminder.Description = description;
    reminder.Kind = ReminderOnce;
    reminder.OnceDate = date;
    reminder.OnceTime = time;
    if (!unit.isEmpty())
        reminder.Tasks.append({unit, LangText(140), QStringLiteral("1")});
    return reminder;
}

// The trainer's channel answering every line with answer, on a thread of its own (the
// Assistant waits for the answer).
class RunningTrainer {
public:
    RunningTrainer(const QString &lockFolder, const QString &answer) : m_lock(QString::fromLatin1(SingleInstance_TrainerName), lockFolder) {
        QVERIFY(m_lock.acquire());
        m_channel = new LocalChannel(TrainerChannel_Path(lockFolder));
        m_channel->moveToThread(&m_thread);
        m_thread.start();
        bool listening = false;
        QMetaObject::invokeMethod(
            m_channel,
            [this, answer, &listening] {
                m_channel->setAnswerer([this, answer](const QString &line) {
                    lines.append(line);
                    return answer;
                });
                listening = m_channel->listen();
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(listening);
    }
    ~RunningTrainer() {
        QMetaObject::invokeMethod(m_channel, [this] { delete m_channel; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QStringList lines;

private:
    SingleInstance m_lock;
    QThread m_thread;
    LocalChannel *m_channel = nullptr;
};

} // namespace

class ReminderWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/english.lng")).ok);
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("LEXITOR_SETTINGS_FILE", m_dir->filePath(QStringLiteral("Lexitor 2.0.ini")).toUtf8());
        m_store = std::make_unique<IniSettingsStore>(m_dir->filePath(QStringLiteral("Lexitor 2.0.ini")));
        m_store->setValue(QStringLiteral("Users"), QStringLiteral("Count"), QStringLiteral("1"));
        m_store->setValue(QStringLiteral("Users"), Settings_UserKey(1, QStringLiteral("Name")), QStringLiteral("bob"));
        m_store->sync();
        m_assistant = std::make_unique<Assistant>(*m_store);
        AssistantAppSettings &app = m_assistant->app;
        app.DataRoot = m_dir->filePath(QStringLiteral("Lexitor"));
        app.ParamsFile = app.DataRoot + QStringLiteral("/params.txt");
        app.MainAppPath = QStringLiteral("/bin/true");
        app.TimeFormatID = 0;
        AssistantUserSettings bob;
        bob.Name = QStringLiteral("bob");
        bob.UserDir = app.DataRoot + QStringLiteral("/bob/");
        bob.ReminderFile = app.DataRoot + QStringLiteral("/bob.lxp");
        QVERIFY(QDir().mkpath(bob.UserDir + QStringLiteral("options")));
        m_assistant->users.append(bob);
        m_assistant->state.UserNumber = 1;
        m_unit = bob.UserDir + QStringLiteral("verbs.lxu");
        QFile unit(m_unit);
        QVERIFY(unit.open(QIODevice::WriteOnly));
        m_lockFolder = m_dir->filePath(QStringLiteral("locks"));
        QVERIFY(QDir().mkpath(m_lockFolder));

        m_host.record = m_assistant.get();
        m_clock.At = {Monday, QTime(10, 0, 5)};
    }

    void cleanup() {
        m_page.reset();
        m_frame.reset();
        m_host = TestHost{};
        m_assistant.reset();
        m_store.reset();
        m_dir.reset();
    }

    void aReminderMadeInTheEditorIsListedAndInTheFile() {
        login();
        m_page->setUnitDialog([this](const FileDialogRequest &request, QWidget *) {
            FileDialogResult result;
            result.Accepted = request.Purpose == PurposeReminderUnit && request.UserDir == user().UserDir;
            result.Path = m_unit;
            result.LastFolder = user().UserDir;
            return result;
        });
        whenModal<frmAppointment>(this, [this](frmAppointment *editor) {
            QCOMPARE(editor->cboOnceTime->currentText(), QStringLiteral("12:00"));
            QTest::keyClicks(editor->txtDescription, QStringLiteral("Irregular verbs"));
            whenModal<frmSetAppointFiles>(this, [](frmSetAppointFiles *units) {
                units->cmdChoose->click();
                QVERIFY(units->optTest->isChecked());
                units->cmdOK->click();
            });
            editor->cmdAddFile->click();
            QCOMPARE(editor->lvFiles->topLevelItemCount(), 1);
            QCOMPARE(editor->lvFiles->topLevelItem(0)->text(0), QStringLiteral("bob/verbs.lxu"));
            editor->cmdOK->click();
        });
        m_page->cmdNew->click();

        QCOMPARE(m_page->lvAppointments->topLevelItemCount(), 1);
        QTreeWidgetItem *line = m_page->lvAppointments->topLevelItem(0);
        QCOMPARE(line->text(0), QStringLiteral("06.05.2030 12:00"));
        QCOMPARE(line->text(1), QStringLiteral("Irregular verbs"));
        // The date and time are shown whole, beside the tick and the picture.
        QVERIFY(m_page->lvAppointments->columnWidth(0) >
                m_page->lvAppointments->fontMetrics().horizontalAdvance(line->text(0)) + 32);
        QCOMPARE(line->checkState(0), Qt::Checked);
        const QList<Reminder> saved = savedReminders();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].Description, QStringLiteral("Irregular verbs"));
        QCOMPARE(saved[0].OnceTime, QStringLiteral("12:00"));
        QCOMPARE(saved[0].Tasks.size(), 1);
        QCOMPARE(saved[0].Tasks[0].UnitFile, m_unit);
        QCOMPARE(saved[0].Tasks[0].TestType, QStringLiteral("1"));
        QCOMPARE(QFileInfo(user().ReminderFile).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(m_assistant->state.FileDialogPurpose, 0);
    }

    void tickingALineWritesTheFile() {
        writeReminders({onceAt(QStringLiteral("Verbs"), QStringLiteral("07.05.2030"), QStringLiteral("09:00"))});
        login();
        QTreeWidgetItem *line = m_page->lvAppointments->topLevelItem(0);
        line->setCheckState(0, Qt::Unchecked);
        QCOMPARE(savedReminders().value(0).Active, 0);
        line->setCheckState(0, Qt::Checked);
        QCOMPARE(savedReminders().value(0).Active, 1);
    }

    void aDueReminderRingsAndIsWrittenInactiveFirst() {
        writeReminders({onceAt(QStringLiteral("Verbs"), QStringLiteral("06.05.2030"), QStringLiteral("10:15"), m_unit)});
        login();
        m_clock.At = {Monday, QTime(10, 15, 20)};
        int notifications = 0;
        whenModal<frmNotification>(this, [this, &notifications](frmNotification *notification) {
            ++notifications;
            QCOMPARE(notification->lblHeading->text(), LangText(948));
            QCOMPARE(notification->lblDateTime->text(), QStringLiteral("06.05.2030 - 10:15"));
            QCOMPARE(savedReminders().value(0).Active, 0);
            QCOMPARE(m_page->lvAppointments->topLevelItem(0)->checkState(0), Qt::Unchecked);
            QVERIFY(notification->chkRemove->isChecked());
            notification->chkRemove->setChecked(false); // kept in the list
            notification->cmdOK->click();
        });
        m_page->timer()->tickNow();
        QCOMPARE(notifications, 1);
        QCOMPARE(m_host.shown, 1);
        QCOMPARE(m_host.trayMessages, QStringList{QStringLiteral("Verbs")});
        QCOMPARE(savedReminders().size(), 1);
        m_page->timer()->tickNow(); // announced once
        QCOMPARE(notifications, 1);
    }

    void twoDueAtOnceComeOneAfterTheOther() {
        Reminder weekly = onceAt(QStringLiteral("Weekly"), QString(), QString());
        weekly.Kind = ReminderRegular;
        weekly.DayCode = 0; // Mondays
        weekly.RegularTime = QStringLiteral("10:15");
        writeReminders({onceAt(QStringLiteral("Once"), QStringLiteral("06.05.2030"), QStringLiteral("10:15")), weekly});
        login();
        m_clock.At = {Monday, QTime(10, 15, 0)};
        QStringList seen;
        std::function<void(frmNotification *)> answer = [&](frmNotification *notification) {
            seen.append(notification->txtDescription->toPlainText());
            int open = 0;
            for (QWidget *window : QApplication::topLevelWidgets())
                open += qobject_cast<frmNotification *>(window) && window->isVisible();
            QCOMPARE(open, 1);
            QVERIFY(!notification->cmdStart->isEnabled()); // no units
            if (seen.size() == 1)
                whenModal<frmNotification>(this, answer, [&seen](frmNotification *next) {
                    return next->txtDescription->toPlainText() != seen.first();
                });
            notification->cmdOK->click(); // the one-time reminder goes
        };
        whenModal<frmNotification>(this, answer);
        m_page->timer()->tickNow();
        QCOMPARE(seen, (QStringList{QStringLiteral("Once"), QStringLiteral("Weekly")}));
        const QList<Reminder> saved = savedReminders();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].Description, QStringLiteral("Weekly"));
        QCOMPARE(saved[0].Active, 0);
    }

    void nothingFallsDueWhileAModalWindowIsOpen() {
        writeReminders({onceAt(QStringLiteral("Verbs"), QStringLiteral("06.05.2030"), QStringLiteral("10:15"))});
        login();
        QVERIFY(m_page->timer()->isRunning());
        m_clock.At = {Monday, QTime(10, 15, 0)};
        {
            ModalScope dialog;
            QVERIFY(!m_page->timer()->isRunning());
            QCOMPARE(m_host.timerPanel.last(), LangText(2742));
            m_page->timer()->tickNow();
            QCOMPARE(savedReminders().value(0).Active, 1);
        }
        QVERIFY(m_page->timer()->isRunning());
        m_clock.At = {Monday, QTime(10, 17, 0)}; // passed meanwhile: a one-time one comes late
        bool late = false;
        whenModal<frmNotification>(this, [&late](frmNotification *notification) {
            late = notification->lblHeading->text() == LangText(949);
            notification->cmdOK->click();
        });
        m_page->timer()->tickNow();
        QVERIFY(late);
    }

    void startWritesAPrivateParamsFileWhoseTokenTheTrainerTakesOnce() {
        writeReminders({onceAt(QStringLiteral("Verbs"), QStringLiteral("06.05.2030"), QStringLiteral("10:15"), m_unit)});
        login();
        m_clock.At = {Monday, QTime(10, 15, 0)};
        QString line;
        RecordedMessages messages;
        whenModal<frmNotification>(this, [this, &line](frmNotification *notification) {
            notification->cmdStart->click();
            QVERIFY(!notification->cmdStart->isEnabled()); // no second trainer
            const QString params = m_assistant->app.ParamsFile;
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(params).constData(), &status), 0);
            QCOMPARE(int(status.st_mode & 0777), 0600);
            line = ParamsFile_Read(params).Line;
            notification->cmdOK->click();
        });
        m_page->timer()->tickNow();
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(!line.contains(QStringLiteral("secret")));

        QList<UserSettings> users(2);
        users[1].Name = QStringLiteral("bob");
        const HandOverIntake intake = Prog_GetParams(m_assistant->app.ParamsFile, *m_store, users);
        QCOMPARE(intake.Status, ParamsFileStatus::Taken);
        QVERIFY(intake.LoginApproved);
        QCOMPARE(intake.User, QStringLiteral("bob"));
        QCOMPARE(intake.TestTasks.size(), 1);
        QVERIFY(!QFile::exists(m_assistant->app.ParamsFile));
        QVERIFY(!HandOver_ReadLine(line, *m_store, users).LoginApproved); // once
    }

    void aFailedStartSaysSoAndLeavesNoFile() {
        writeReminders({onceAt(QStringLiteral("Verbs"), QStringLiteral("06.05.2030"), QStringLiteral("10:15"), m_unit)});
        m_assistant->app.MainAppPath = m_dir->filePath(QStringLiteral("no-trainer"));
        login();
        m_clock.At = {Monday, QTime(10, 15, 0)};
        RecordedMessages messages;
        whenModal<frmNotification>(this, [](frmNotification *notification) {
            notification->cmdStart->click();
            QVERIFY(notification->cmdStart->isEnabled());
            notification->cmdOK->click();
        });
        m_page->timer()->tickNow();
        QCOMPARE(messages.texts(), QStringList{LangText(1005)});
        QVERIFY(!QFile::exists(m_assistant->app.ParamsFile));
    }

    void aRunningTrainerGetsTheLineOverItsChannel_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("startAgain");
        QTest::newRow("same learner") << QString::fromLatin1(TrainerChannel_Taken) << QStringList() << false;
        QTest::newRow("another learner") << QString::fromLatin1(TrainerChannel_OtherLearner) << QStringList{LangText(2660)}
                                         << true;
        QTest::newRow("nobody logged in") << QString::fromLatin1(TrainerChannel_NobodyLoggedIn)
                                          << QStringList{LangText(2740)} << true;
    }

    void aRunningTrainerGetsTheLineOverItsChannel() {
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        QFETCH(bool, startAgain);
        writeReminders({onceAt(QStringLiteral("Verbs"), QStringLiteral("06.05.2030"), QStringLiteral("10:15"), m_unit)});
        login();
        RunningTrainer trainer(m_lockFolder, answer);
        QVERIFY(SingleInstance_IsHeld(QString::fromLatin1(SingleInstance_TrainerName), m_lockFolder));
        m_clock.At = {Monday, QTime(10, 15, 0)};
        RecordedMessages messages;
        bool enabledAfter = false;
        whenModal<frmNotification>(this, [&enabledAfter](frmNotification *notification) {
            notification->cmdStart->click();
            enabledAfter = notification->cmdStart->isEnabled();
            notification->cmdOK->click();
        });
        m_page->timer()->tickNow();
        QCOMPARE(messages.texts(), shown);
        QCOMPARE(enabledAfter, startAgain);
        QVERIFY(!QFile::exists(m_assistant->app.ParamsFile));
        QCOMPARE(trainer.lines.size(), 1);
        QList<UserSettings> users(2);
        users[1].Name = QStringLiteral("bob");
        const HandOverIntake intake = HandOver_ReadLine(trainer.lines.first(), *m_store, users);
        QCOMPARE(intake.User, QStringLiteral("bob"));
        QCOMPARE(intake.TestTasks.size(), 1);
    }

    void theTrainersLockIsSeenWithoutBeingTaken() {
        const QString name = QString::fromLatin1(SingleInstance_TrainerName);
        QVERIFY(!SingleInstance_IsHeld(name, m_lockFolder)); // no lock file yet
        {
            SingleInstance trainer(name, m_lockFolder);
            QVERIFY(trainer.acquire());
            QVERIFY(SingleInstance_IsHeld(name, m_lockFolder));
        }
        QVERIFY(!SingleInstance_IsHeld(name, m_lockFolder));
        SingleInstance later(name, m_lockFolder);
        QVERIFY(later.acquire()); // looking took nothing
    }

private:
    AssistantUserSettings &user() { return m_assistant->currentUser(); }

    void writeReminders(const QList<Reminder> &reminders) {
        QString error;
        QVERIFY2(AppointmentsFile_Save(user().ReminderFile, reminders, m_assistant->app.ReminderFileVersion, &error),
                 qPrintable(error));
    }

    QList<Reminder> savedReminders() const {
        return AppointmentsFile_Load(m_assistant->currentUser().ReminderFile).Reminders;
    }

    void login() {
        m_frame = std::make_unique<QWidget>();
        m_page = std::make_unique<ReminderWindowPage>(m_host);
        auto *layoutless = m_page->Page_Build(m_frame.get());
        layoutless->resize(600, 200);
        m_page->Texts_Apply();
        m_page->setClock(&m_clock);
        m_page->setTrainerPlace({m_lockFolder});
        m_frame->resize(600, 200);
        m_frame->show();
        m_page->User_LoggedIn();
        m_page->Timers_Set(true);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<IniSettingsStore> m_store;
    std::unique_ptr<Assistant> m_assistant;
    TestHost m_host;
    FixedClock m_clock;
    QString m_unit;
    QString m_lockFolder;
    std::unique_ptr<QWidget> m_frame;
    std::unique_ptr<ReminderWindowPage> m_page;
};

QTEST_MAIN(ReminderWindowsTest)
#include "ReminderWindowsTest.moc"
