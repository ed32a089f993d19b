#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/MemorySettingsStore.h"
#include "trainer/startup/widgets/FRMConvert.h"
#include "trainer/startup/widgets/FRMIntro.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/startup/StartupChecks.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/widgets/frmLangSelection.h"
#include "trainer/startup/widgets/frmLoadProc.h"
#include "trainer/startup/widgets/frmUserDirSelect.h"
#include "trainer/ui/widgets/FRMMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace {

const QString kProgramDir = QStringLiteral(LEXITOR_PROGRAM_DIR "/");

// Runs action on the modal dialog of that class once it is open (the code under test is
// inside its exec()). A dialog that never opens fails the test through the flag.
template <class Dialog>
void whenModal(std::function<void(Dialog *)> action, bool *ran) {
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    *ran = false;
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action, ran] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            *ran = true;
            action(dialog);
            return;
        }
        if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            delete clock;
        }
    });
    poll->start(10);
}

struct Message {
    MessageIcon icon;
    QString text;
    QString title;
};

// Records messages and answers questions from a script (Cancel/No when it runs out).
struct ScriptedMessages : MessagePresenter {
    QList<Message> shown;
    QList<MessageAnswer> answers;
    MessageAnswer show(MessageIcon icon, const QString &text, const QString &title,
                       MessageButtons buttons) override {
        shown.append({icon, text, title});
        if (!answers.isEmpty())
            return answers.takeFirst();
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
};

struct RecordingErrors : ErrorPresenter {
    QStringList records;
    QList<bool> endings;
    ErrorChoice presentError(const QString &record, bool ending) override {
        records.append(record);
        endings.append(ending);
        return ending ? ErrorChoice::Quit : ErrorChoice::Continue;
    }
};

template <class T>
T *child(QWidget *parent, const QString &name) {
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A picture of the window for looking at, when LEXITOR_SCREENSHOT_DIR names a folder.
void screenshot(QWidget *window, const QString &name) {
    const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

QByteArray readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class StartupWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageButtonSelectsPackAndItsRegion();
    void storedTimeFormatWinsOnlyAtTheOpening();
    void choosingAPackSelectsItsRegionEachTime();
    void timeFormatPreviewSpeaksThePacksLanguage();
    void incompatiblePackIsRefused();
    void exitLeavesTheChoiceUnchanged_data();
    void exitLeavesTheChoiceUnchanged();
    void noPacksInstalled();

    void progressWindowShowsThePack();

    void conversionWindowConvertsATree();
    void statusBoxStartsAgainWhenFull();

    void userDirDialogReturnsTheChosenFolder();

    void secondInstanceEnds();
    void newerFileFormatIsFatal();
    void olderFormatWithUsersOffersConversion();
    void aKeyOrAClickSkipsTheIntro_data();
    void aKeyOrAClickSkipsTheIntro();

private:
    QString packDir() const { return m_packs.path() + u'/'; }

    QTemporaryDir m_packs;
    ScriptedMessages m_messages;
    RecordingErrors m_errors;
    AppSettings m_app;
};

void StartupWindowsTest::init() {
    QVERIFY(m_packs.isValid());
    // The program folder for the selection: the two real packs and one written for
    // another version.
    for (const char *name : {"english.lng", "german.lng"}) {
        QFile::remove(packDir() + QLatin1String(name));
        QVERIFY(QFile::copy(kProgramDir + QLatin1String(name), packDir() + QLatin1String(name)));
    }
    writeBytes(packDir() + QStringLiteral("old.lng"),
               "ID=Klingon\r\nCOMPATIBILITY=2.5\r\nCOPYRIGHT=nobody\r\nREGION=2\r\n0000 x\r\n");
    m_messages = ScriptedMessages();
    m_errors = RecordingErrors();
    Message_SetPresenter(&m_messages);
    ErrorReport_SetPresenter(&m_errors);
    m_app = AppSettings();
    m_app.ProgramDir = packDir();
}

void StartupWindowsTest::cleanup() {
    Message_SetPresenter(nullptr);
    ErrorReport_SetPresenter(nullptr);
    ErrorReport_Configure(ErrorReportConfig{});
}

void StartupWindowsTest::languageButtonSelectsPackAndItsRegion() {
    bool ran = false;
    QString packShown, formatPreview, copyright, label4, startCaption, exitCaption;
    int format = -1;
    bool panelHiddenBefore = false;
    whenModal<frmLangSelection>(
        [&](frmLangSelection *dialog) {
            panelHiddenBefore = !child<QWidget>(dialog, QStringLiteral("picLangSelect"))->isVisible();
            QVERIFY(!child<QPushButton>(dialog, QStringLiteral("cmdAction"))->isEnabled());
            QTest::mouseClick(child<QToolButton>(dialog, QStringLiteral("cmdLang0")), Qt::LeftButton);
            packShown = child<QComboBox>(dialog, QStringLiteral("cmbLanguages"))->currentText();
            format = child<QComboBox>(dialog, QStringLiteral("cmbDateFormat"))->currentIndex();
            formatPreview = child<QPlainTextEdit>(dialog, QStringLiteral("txtDateFormat"))->toPlainText();
            copyright = child<QPlainTextEdit>(dialog, QStringLiteral("txtCopyright"))->toPlainText();
            label4 = child<QLabel>(dialog, QStringLiteral("lblLabels4"))->text();
            startCaption = child<QPushButton>(dialog, QStringLiteral("cmdAction"))->text();
            exitCaption = child<QPushButton>(dialog, QStringLiteral("cmdExit"))->text();
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdAction")), Qt::LeftButton);
        },
        &ran);
    QVERIFY(frmLangSelection::run(m_app, false, nullptr));
    QVERIFY(ran);
    QVERIFY(panelHiddenBefore);
    QCOMPARE(packShown, QStringLiteral("Deutsch"));
    QCOMPARE(format, 0); // the German pack's REGION
    QVERIFY(formatPreview.startsWith(QStringLiteral("Zeit: HH:MM:SS")));
    QVERIFY(copyright.startsWith(QStringLiteral("Version: 2.05\n")));
    QCOMPARE(label4, QStringLiteral("Programmsprache:"));
    QCOMPARE(startCaption, QStringLiteral("Starten"));
    QCOMPARE(exitCaption, QStringLiteral("Beenden"));
    QCOMPARE(m_app.LangPack, packDir() + QStringLiteral("german.lng"));
    QCOMPARE(int(m_app.TimeFormatID), 0);
    QVERIFY(m_messages.shown.isEmpty());
}

void StartupWindowsTest::storedTimeFormatWinsOnlyAtTheOpening() {
    m_app.LangPack = packDir() + QStringLiteral("german.lng");
    m_app.TimeFormatID = 2;
    bool ran = false;
    QString packAtOpen, packAfter, exitCaption;
    int formatAtOpen = -1, formatAfter = -1;
    whenModal<frmLangSelection>(
        [&](frmLangSelection *dialog) {
            auto *packs = child<QComboBox>(dialog, QStringLiteral("cmbLanguages"));
            auto *formats = child<QComboBox>(dialog, QStringLiteral("cmbDateFormat"));
            packAtOpen = packs->currentText();
            formatAtOpen = formats->currentIndex();
            exitCaption = child<QPushButton>(dialog, QStringLiteral("cmdExit"))->text();
            QTest::mouseClick(child<QToolButton>(dialog, QStringLiteral("cmdLang1")), Qt::LeftButton);
            packAfter = packs->currentText();
            formatAfter = formats->currentIndex();
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdAction")), Qt::LeftButton);
        },
        &ran);
    QVERIFY(frmLangSelection::run(m_app, true, nullptr));
    QVERIFY(ran);
    QCOMPARE(packAtOpen, QStringLiteral("Deutsch")); // the stored pack
    QCOMPARE(formatAtOpen, 2);                       // not the pack's REGION 0
    QCOMPARE(exitCaption, QStringLiteral("Abbrechen / Cancel"));
    QCOMPARE(packAfter, QStringLiteral("English"));
    QCOMPARE(formatAfter, 1); // the language button selects the English pack's REGION
    QCOMPARE(m_app.LangPack, packDir() + QStringLiteral("english.lng"));
    QCOMPARE(int(m_app.TimeFormatID), 1);
}

void StartupWindowsTest::choosingAPackSelectsItsRegionEachTime() {
    bool ran = false;
    int formatAfterButton = -1, formatAfterPack = -1;
    whenModal<frmLangSelection>(
        [&](frmLangSelection *dialog) {
            auto *packs = child<QComboBox>(dialog, QStringLiteral("cmbLanguages"));
            auto *formats = child<QComboBox>(dialog, QStringLiteral("cmbDateFormat"));
            QTest::mouseClick(child<QToolButton>(dialog, QStringLiteral("cmdLang1")), Qt::LeftButton);
            formatAfterButton = formats->currentIndex(); // English REGION 1
            formats->setFocus();
            QTest::keyClick(formats, Qt::Key_Down); // the user picks American
            packs->setFocus();
            QTest::keyClick(packs, Qt::Key_Down); // and then the German pack
            formatAfterPack = formats->currentIndex();
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdAction")), Qt::LeftButton);
        },
        &ran);
    QVERIFY(frmLangSelection::run(m_app, false, nullptr));
    QVERIFY(ran);
    QCOMPARE(formatAfterButton, 1);
    QCOMPARE(formatAfterPack, 0); // the German pack's REGION replaces the pick
    QCOMPARE(m_app.LangPack, packDir() + QStringLiteral("german.lng"));
    QCOMPARE(int(m_app.TimeFormatID), 0);
}

// The example of every time format is worded in the language of the pack chosen: German
// words for the German pack, English words for the English one.
void StartupWindowsTest::timeFormatPreviewSpeaksThePacksLanguage() {
    const QStringList german = {
        QStringLiteral("Zeit: HH:MM:SS (Beispiel: 15:48:32)\nDatum: TT.MM.JJJJ (Beispiel: 16.05.2001)"),
        QStringLiteral("Zeit: HH:MM:SS (Beispiel: 15:48:32)\nDatum: TT/MM/JJJJ (Beispiel: 16/05/2001)"),
        QStringLiteral("Zeit: H:MM:SS xx (Beispiel: 3:48:32 PM)\nDatum: M/T/JJJJ (Beispiel: 05/16/2001)"),
    };
    const QStringList english = {
        QStringLiteral("Time: HH:MM:SS (Example: 15:48:32)\nDate: DD.MM.YYYY (Example: 16.05.2001)"),
        QStringLiteral("Time: HH:MM:SS (Example: 15:48:32)\nDate: DD/MM/YYYY (Example: 16/05/2001)"),
        QStringLiteral("Time: H:MM:SS xx (Example: 3:48:32 PM)\nDate: M/D/YYYY (Example: 05/16/2001)"),
    };
    bool ran = false;
    QStringList shownGerman, shownEnglish;
    QString afterPackChange;
    whenModal<frmLangSelection>(
        [&](frmLangSelection *dialog) {
            auto *packs = child<QComboBox>(dialog, QStringLiteral("cmbLanguages"));
            auto *formats = child<QComboBox>(dialog, QStringLiteral("cmbDateFormat"));
            auto *preview = child<QPlainTextEdit>(dialog, QStringLiteral("txtDateFormat"));
            auto readAll = [&](QStringList &shown) {
                for (int id = 0; id < formats->count(); ++id) {
                    formats->setCurrentIndex(id);
                    shown.append(preview->toPlainText());
                }
            };
            QTest::mouseClick(child<QToolButton>(dialog, QStringLiteral("cmdLang0")), Qt::LeftButton);
            readAll(shownGerman);
            screenshot(dialog, QStringLiteral("language-selection-german"));
            // The British format stays chosen while the pack changes to the English one,
            // whose own format is British too: the words follow the pack all the same.
            formats->setCurrentIndex(1);
            packs->setFocus();
            QTest::keyClick(packs, Qt::Key_Up);
            QCOMPARE(packs->currentText(), QStringLiteral("English"));
            QCOMPARE(formats->currentIndex(), 1);
            afterPackChange = preview->toPlainText();
            readAll(shownEnglish);
            screenshot(dialog, QStringLiteral("language-selection-english"));
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdAction")), Qt::LeftButton);
        },
        &ran);
    QVERIFY(frmLangSelection::run(m_app, false, nullptr));
    QVERIFY(ran);
    QCOMPARE(shownGerman, german);
    QCOMPARE(afterPackChange, english[1]);
    QCOMPARE(shownEnglish, english);
}

void StartupWindowsTest::incompatiblePackIsRefused() {
    m_messages.answers = {MessageAnswer::Cancel};
    bool ran = false;
    bool stillOpen = false;
    whenModal<frmLangSelection>(
        [&](frmLangSelection *dialog) {
            QTest::mouseClick(child<QToolButton>(dialog, QStringLiteral("cmdLang1")), Qt::LeftButton);
            auto *packs = child<QComboBox>(dialog, QStringLiteral("cmbLanguages"));
            packs->setCurrentIndex(packs->findText(QStringLiteral("Klingon")));
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdAction")), Qt::LeftButton);
            stillOpen = dialog->isVisible();
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdExit")), Qt::LeftButton);
        },
        &ran);
    QVERIFY(!frmLangSelection::run(m_app, false, nullptr));
    QVERIFY(ran);
    QVERIFY(stillOpen);
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].icon, MessageIcon::Error);
    QCOMPARE(m_messages.shown[0].text,
             QStringLiteral("The selected language pack is compatible to Lexitor version 2.5.\nYou are using Lexitor "
                            "2.05. Please update your language packs via internet!\n\nDo you want to download the "
                            "latest LanguagePacks now?"));
    QCOMPARE(m_app.LangPack, QStringLiteral("none.lng"));
    QCOMPARE(int(m_app.TimeFormatID), -1);
}

void StartupWindowsTest::exitLeavesTheChoiceUnchanged_data() {
    QTest::addColumn<bool>("fromSettingsPage");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("onThePanel"); // a language button was pressed first
    QTest::newRow("cancel button") << true << false << true;
    QTest::newRow("Escape as cancel") << true << true << true;
    QTest::newRow("Escape before a language is picked") << true << true << false;
    QTest::newRow("Escape as exit on the first start") << false << true << true;
}

void StartupWindowsTest::exitLeavesTheChoiceUnchanged() {
    QFETCH(bool, fromSettingsPage);
    QFETCH(bool, byEscape);
    QFETCH(bool, onThePanel);
    m_app.LangPack = packDir() + QStringLiteral("english.lng");
    m_app.TimeFormatID = 1;
    bool ran = false;
    bool closed = false;
    whenModal<frmLangSelection>(
        [&](frmLangSelection *dialog) {
            if (onThePanel)
                QTest::mouseClick(child<QToolButton>(dialog, QStringLiteral("cmdLang0")), Qt::LeftButton);
            if (byEscape)
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdExit")), Qt::LeftButton);
            closed = !dialog->isVisible();
            if (!closed)
                dialog->done(-1);
        },
        &ran);
    QVERIFY(!frmLangSelection::run(m_app, fromSettingsPage, nullptr));
    QVERIFY(ran);
    QVERIFY(closed);
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(m_app.LangPack, packDir() + QStringLiteral("english.lng"));
    QCOMPARE(int(m_app.TimeFormatID), 1);
}

void StartupWindowsTest::noPacksInstalled() {
    QTemporaryDir empty;
    m_app.ProgramDir = empty.path() + u'/';
    QVERIFY(!frmLangSelection::run(m_app, false, nullptr));
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].icon, MessageIcon::Error);
    QVERIFY(m_messages.shown[0].text.startsWith(
        QStringLiteral("English: There are no language packs installed! Please go to https://")));
    QVERIFY(m_messages.shown[0].text.contains(QStringLiteral(" und reinstallieren Sie Lexitor!")));
}

void StartupWindowsTest::progressWindowShowsThePack() {
    QString label;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<frmLoadProc *>(widget); window && window->isVisible()) {
                seen = true;
                label = window->labelText();
                QCOMPARE(window->windowTitle(), QStringLiteral("Lexitor 2.0"));
            }
        }
    });
    QVERIFY(LanguagePack_LoadWithProgress(kProgramDir + QStringLiteral("german.lng")));
    QVERIFY(seen);
    QCOMPARE(label, QStringLiteral("Loading Language Pack: Deutsch"));
    QCOMPARE(LangTexts_Current().ID, QStringLiteral("Deutsch"));
    // The window is gone after the load.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmLoadProc *>(widget));
}

void StartupWindowsTest::conversionWindowConvertsATree() {
    QVERIFY(LanguagePack_Load(kProgramDir + QStringLiteral("english.lng")).ok);
    QTemporaryDir base;
    const QString dataRoot = base.filePath(QStringLiteral("Lexitor"));
    const QByteArray oldUnit = "\"house<;>Haus<;><;><;><;>\"\r\n\"tree<;>Baum<;><;><;><;>\"\r\n";
    const QByteArray currentUnit = "\"v1.00\"\r\n\"i0;01.01.2020;0;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n";
    writeBytes(dataRoot + QStringLiteral("/bob/old.lxu"), oldUnit);
    writeBytes(dataRoot + QStringLiteral("/bob/sub/current.lxu"), currentUnit);
    writeBytes(dataRoot + QStringLiteral("/loose.lxu"), oldUnit); // in the data root itself: not searched

    FRMConvert window(dataRoot);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), LangText(450));
    QCOMPARE(window.statusText(), LangText(463) + u'\n');
    auto *start = child<QPushButton>(&window, QStringLiteral("cmdAction0"));
    auto *cancel = child<QPushButton>(&window, QStringLiteral("cmdAction1"));
    QCOMPARE(start->text(), LangText(455));
    QTest::mouseClick(start, Qt::LeftButton);

    const QStringList lines = window.statusText().split(u'\n');
    QCOMPARE(lines.value(0), LangText(457));
    QVERIFY2(lines.value(1).startsWith(LangText(461) + QStringLiteral(" \"") + base.path() + QStringLiteral("/Backup [")),
             qPrintable(lines.value(1)));
    QVERIFY(lines.value(1).endsWith(QStringLiteral("]\"!")));
    QCOMPARE(lines.value(2), LangText(458));
    QCOMPARE(lines.value(3), QStringLiteral("2 ") + LangText(465));
    QCOMPARE(lines.value(4), QStringLiteral("bob/old.lxu"));
    QCOMPARE(lines.value(5), LangText(459) + QStringLiteral(" 1"));
    QCOMPARE(child<QLabel>(&window, QStringLiteral("lblPercent"))->text(), QStringLiteral("100%"));
    QVERIFY(readBytes(dataRoot + QStringLiteral("/bob/old.lxu")).startsWith("\"v1.00\""));
    QCOMPARE(readBytes(dataRoot + QStringLiteral("/bob/sub/current.lxu")), currentUnit);
    QCOMPARE(readBytes(dataRoot + QStringLiteral("/loose.lxu")), oldUnit);

    // The backup holds the user's folder as it was.
    const QStringList backups = QDir(base.path()).entryList({QStringLiteral("Backup*")}, QDir::Dirs);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(readBytes(base.filePath(backups[0] + QStringLiteral("/bob/old.lxu"))), oldUnit);

    QCOMPARE(start->text(), LangText(460));
    QVERIFY(start->isEnabled());
    QVERIFY(!cancel->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void StartupWindowsTest::statusBoxStartsAgainWhenFull() {
    FRMConvert window(QDir::tempPath() + QStringLiteral("/no-such-root"));
    // Exactly 24000 characters: the box is kept.
    window.Status_Print(QString(24000 - window.statusText().size() - 1, u'x'));
    QCOMPARE(window.statusText().size(), 24000);
    window.Status_Print(QStringLiteral("still kept")); // more than 24000 now
    QVERIFY(window.statusText().endsWith(QStringLiteral("still kept\n")));
    window.Status_Print(QStringLiteral("after"));
    QCOMPARE(window.statusText(), QStringLiteral("after\n"));
}

void StartupWindowsTest::userDirDialogReturnsTheChosenFolder() {
    QTemporaryDir base;
    QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("inner"))));
    bool ran = false;
    QString caption, label;
    bool hasCancel = true;
    whenModal<frmUserDirSelect>(
        [&](frmUserDirSelect *dialog) {
            caption = dialog->windowTitle();
            label = child<QLabel>(dialog, QStringLiteral("lblInfo"))->text();
            hasCancel = false;
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() != QStringLiteral("OK"))
                    hasCancel = true;
            QTest::keyClick(dialog, Qt::Key_Escape); // no way to cancel
            QVERIFY(dialog->isVisible());
            dialog->selectFolder(base.filePath(QStringLiteral("inner")));
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
        },
        &ran);
    const QString chosen = frmUserDirSelect::choose(base.path() + u'/', false);
    QVERIFY(ran);
    QCOMPARE(caption, QStringLiteral("Select User Directory"));
    QVERIFY(label.startsWith(QStringLiteral("Please select an accessible user directory")));
    QVERIFY(!hasCancel);
    QCOMPARE(chosen, base.filePath(QStringLiteral("inner")) + u'/');
}

void StartupWindowsTest::secondInstanceEnds() {
    QVERIFY(LanguagePack_Load(kProgramDir + QStringLiteral("english.lng")).ok);
    QTemporaryDir runtime, base;
    SingleInstance running(QString::fromLatin1(SingleInstance_TrainerName), runtime.path());
    QVERIFY(running.acquire());

    MemorySettingsStore store;
    store.setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), kProgramDir + QStringLiteral("english.lng"));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base.path() + u'/');
    Trainer trainer(store);
    trainer.app.ProgramDir = kProgramDir;
    StartupSequence startup(trainer, FRMMain_ForStartup(), {runtime.path(), 10, 10});
    QVERIFY(!startup.begin());
    QCOMPARE(startup.exitCode(), 0);
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].icon, MessageIcon::Warning);
    QCOMPARE(m_messages.shown[0].text, LangText(14));
    // Nothing else happened: no data root was made.
    QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("Lexitor"))));
}

void StartupWindowsTest::newerFileFormatIsFatal() {
    QTemporaryDir runtime, base;
    MemorySettingsStore store;
    store.setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), kProgramDir + QStringLiteral("english.lng"));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base.path() + u'/');
    store.setValue(QStringLiteral("VersionInfo"), QStringLiteral("FileData"), QStringLiteral("1.01"));
    bool ended = false;
    ErrorReportConfig config;
    config.endProgram = [&ended] { ended = true; };
    ErrorReport_Configure(config);

    Trainer trainer(store);
    trainer.app.ProgramDir = kProgramDir;
    StartupSequence startup(trainer, FRMMain_ForStartup(), {runtime.path(), 10, 10});
    QVERIFY(!startup.begin());
    QCOMPARE(startup.exitCode(), 1);
    QVERIFY(ended);
    QCOMPARE(m_errors.records.size(), 1);
    QVERIFY(m_errors.endings[0]);
    QVERIFY(m_errors.records[0].contains(FileFormat_FatalMessage()));
    QVERIFY(m_errors.records[0].contains(QStringLiteral("FRMIntro_Form_Load()")));
    QVERIFY(m_errors.records[0].contains(QStringLiteral("File version: 1.01")));
    QVERIFY(!startup.intro() || !startup.intro()->isVisible());
}

void StartupWindowsTest::olderFormatWithUsersOffersConversion() {
    QTemporaryDir runtime, base;
    MemorySettingsStore store;
    store.setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), kProgramDir + QStringLiteral("german.lng"));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base.path());
    store.setValue(QStringLiteral("Users"), QStringLiteral("Count"), QStringLiteral("1"));
    store.setValue(QStringLiteral("Users"), QStringLiteral("User#1.Name"), QStringLiteral("bob"));
    m_messages.answers = {MessageAnswer::Cancel};

    Trainer trainer(store);
    trainer.app.ProgramDir = kProgramDir;
    StartupSequence startup(trainer, FRMMain_ForStartup(), {runtime.path(), 60000, 60000});
    QVERIFY(startup.begin());
    QCOMPARE(m_messages.shown.size(), 2);
    QCOMPARE(m_messages.shown[0].text, LangText(21));
    QCOMPARE(m_messages.shown[0].title, LangText(22));
    QCOMPARE(m_messages.shown[0].icon, MessageIcon::Information);
    QCOMPARE(m_messages.shown[1].text, LangText(23));
    QCOMPARE(trainer.userCount(), 1);
    QCOMPARE(trainer.app.UserBaseDir, base.path() + u'/');
    QVERIFY(QFileInfo(base.filePath(QStringLiteral("Lexitor/error-files"))).isDir());
    QVERIFY(startup.intro()->isVisible());
    QVERIFY(startup.intro()->TimerIntro->isActive());
    QCOMPARE(startup.intro()->versionText(), LangText(2) + QStringLiteral(" 2.05"));
    QVERIFY(!trainer.app.InstalledFonts.isEmpty());
    QVERIFY(m_errors.records.isEmpty());
}

void StartupWindowsTest::aKeyOrAClickSkipsTheIntro_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("afterTheFirstTick");
    QTest::newRow("key at once") << true << false;
    QTest::newRow("click at once") << false << false;
    QTest::newRow("key with the main window behind") << true << true;
}

void StartupWindowsTest::aKeyOrAClickSkipsTheIntro() {
    QFETCH(bool, byKey);
    QFETCH(bool, afterTheFirstTick);
    QTemporaryDir runtime, base;
    MemorySettingsStore store;
    store.setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), kProgramDir + QStringLiteral("english.lng"));
    store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), base.path() + u'/');
    Trainer trainer(store);
    trainer.app.ProgramDir = kProgramDir;
    // Without a key or a click the login would open only after a minute.
    StartupSequence startup(trainer, FRMMain_ForStartup(), {runtime.path(), afterTheFirstTick ? 10 : 60000, 60000});
    QVERIFY(startup.begin());
    QVERIFY(startup.intro()->isVisible());
    if (afterTheFirstTick)
        QTRY_VERIFY(startup.mainWindow() && startup.mainWindow()->isVisible());
    else
        QVERIFY(!startup.mainWindow());

    bool loginShown = false, mainBehind = false, introGone = false;
    bool ran = false;
    whenModal<FRMLogin>(
        [&](FRMLogin *login) {
            loginShown = true;
            mainBehind = startup.mainWindow() && startup.mainWindow()->isVisible();
            introGone = !startup.intro()->isVisible();
            login->done(QDialog::Rejected);
        },
        &ran);
    // With the main window behind, the key reaches it rather than the intro.
    QWidget *target = afterTheFirstTick ? static_cast<QWidget *>(startup.mainWindow()) : startup.intro();
    if (byKey)
        QTest::keyClick(target, Qt::Key_Space);
    else
        QTest::mouseClick(target, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(loginShown, 3000);
    QVERIFY(mainBehind);
    QVERIFY(introGone);
    QVERIFY(m_messages.shown.isEmpty());
    QVERIFY(m_errors.records.isEmpty());
}

QTEST_MAIN(StartupWindowsTest)
#include "StartupWindowsTest.moc"
