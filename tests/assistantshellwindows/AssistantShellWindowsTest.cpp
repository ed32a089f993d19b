#include "assistant/shell/Assistant.h"
#include "assistant/shell/Autostart.h"
#include "assistant/shell/widgets/FRMLogin.h"
#include "assistant/shell/widgets/frmSettings.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/SavedLogin.h"
#include "shared/ui/frmFontSettings.h"
#include "support/NumberedTexts.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

AssistantUserSettings learner(const QString &name, const QString &password, bool stays) {
    AssistantUserSettings user;
    user.Name = name;
    user.Password = password;
    user.SavePassword = stays;
    return user;
}

} // namespace

class AssistantShellWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<Assistant> m_assistant;
    std::unique_ptr<RecordedMessages> m_messages;
    std::unique_ptr<QObject> m_timers;

    Assistant &assistant() { return *m_assistant; }

private slots:
    void init() {
        installNumberedTexts(2500);
        m_root = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_root->filePath(QStringLiteral("config")).toUtf8());
        m_store = std::make_unique<MemorySettingsStore>();
        m_assistant = std::make_unique<Assistant>(*m_store);
        m_messages = std::make_unique<RecordedMessages>();
        m_timers = std::make_unique<QObject>();
        assistant().app.DataRoot = m_root->filePath(QStringLiteral("Lexitor"));
        QDir().mkpath(assistant().app.DataRoot);
        assistant().users = {AssistantUserSettings{}, learner(QStringLiteral("ann"), QStringLiteral("pw-ann"), false),
                             learner(QStringLiteral("bob"), QStringLiteral("pw-bob"), true)};
        assistant().app.InstalledFonts = {QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    }
    void cleanup() {
        m_timers.reset();
        m_messages.reset();
        qunsetenv("XDG_CONFIG_HOME");
    }

    // ---- Login -------------------------------------------------------------------------

    void loginListsTheLearnersAndNeedsAPassword() {
        assistant().app.LastUser = 1;
        FRMLogin login(assistant(), nullptr);
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        QCOMPARE(login.userBox()->count(), 2);
        QVERIFY(!login.userBox()->isEditable());
        QCOMPARE(login.userBox()->currentText(), QStringLiteral("ann"));
        QCOMPARE(login.label(2)->text(), T(900));
        QCOMPARE(login.windowTitle(), T(30));
        QVERIFY(!login.okButton()->isEnabled());

        QTest::keyClicks(login.passwordBox(), QStringLiteral("wrong"));
        QVERIFY(login.okButton()->isEnabled());
        QTest::mouseClick(login.okButton(), Qt::LeftButton);
        QCOMPARE(m_messages->texts(), QStringList{T(37)});
        QVERIFY(login.isVisible());
        QCOMPARE(assistant().state.UserNumber, 0);

        login.passwordBox()->clear();
        QTest::keyClicks(login.passwordBox(), QStringLiteral("pw-ann"));
        QTest::mouseClick(login.okButton(), Qt::LeftButton);
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QCOMPARE(assistant().state.UserNumber, 1);
        QCOMPARE(assistant().app.LastUser, 1);
        QVERIFY(QFileInfo(assistant().app.DataRoot + QStringLiteral("/ann/options")).isDir());
    }

    void aLearnerWhoStaysFindsTheRememberedLogin() {
        FRMLogin login(assistant(), nullptr);
        login.show();
        login.userBox()->setCurrentIndex(1);
        QVERIFY(login.showsSavedPassword());
        QCOMPARE(login.passwordBox()->text(), Login_SavedPasswordPlaceholder());
        login.userBox()->setCurrentIndex(0);
        QVERIFY(login.passwordBox()->text().isEmpty());
        login.userBox()->setCurrentIndex(1);
        QTest::mouseClick(login.okButton(), Qt::LeftButton);
        QCOMPARE(assistant().state.UserNumber, 2);
    }

    void theCommandLineLogsInOnlyALearnerWhoStaysAndOnlyOnce() {
        assistant().app.CommandLineUser = QStringLiteral("bob");
        {
            FRMLogin login(assistant(), nullptr);
            login.show();
            QTRY_COMPARE(login.result(), int(QDialog::Accepted));
            QCOMPARE(assistant().state.UserNumber, 2);
        }
        // The next login (a user change) does nothing by itself.
        assistant().state.UserNumber = 0;
        assistant().app.LastUser = 1;
        FRMLogin again(assistant(), nullptr);
        again.show();
        QTest::qWait(50);
        QVERIFY(again.isVisible());
        QCOMPARE(again.userBox()->currentText(), QStringLiteral("ann"));

        assistant().app.CommandLineUser = QStringLiteral("ann");
        assistant().app.LastUser = 2;
        FRMLogin preselect(assistant(), nullptr);
        preselect.show();
        QTRY_COMPARE(preselect.userBox()->currentText(), QStringLiteral("ann"));
        QTest::qWait(50);
        QVERIFY(preselect.isVisible());
        QCOMPARE(assistant().state.UserNumber, 0);
    }

    void closingTheLoginAsksFirst() {
        FRMLogin login(assistant(), nullptr);
        login.show();
        m_messages->answers = {MessageAnswer::No};
        QTest::mouseClick(login.closeButton(), Qt::LeftButton);
        QCOMPARE(m_messages->texts(), QStringList{T(901)});
        QVERIFY(login.isVisible());
        QVERIFY(!assistant().state.QuitRequested);
        m_messages->answers = {MessageAnswer::Yes};
        QTest::keyClick(&login, Qt::Key_Escape);
        QVERIFY(!login.isVisible());
        QCOMPARE(login.result(), int(QDialog::Rejected));
        QVERIFY(assistant().state.QuitRequested);
    }

    void withoutLearnersOkStaysDisabled() {
        assistant().users = {AssistantUserSettings{}};
        FRMLogin login(assistant(), nullptr);
        login.show();
        QTest::keyClicks(login.passwordBox(), QStringLiteral("anything"));
        QVERIFY(!login.okButton()->isEnabled());
    }

    // ---- Settings ----------------------------------------------------------------------

    void theSettingsAreShownAndTakenOver() {
        assistant().state.UserNumber = 1;
        AssistantUserSettings &ann = assistant().currentUser();
        ann.AutoInsertType = 0;
        ann.MinWordLength = 4;
        frmSettings dialog(assistant(), {}, nullptr);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), T(1030));
        QVERIFY(dialog.detectionOption(0)->isChecked());
        QCOMPARE(dialog.numberBox(0)->value(), 4);
        QCOMPARE(dialog.checkBox(12)->text(), T(2421));

        dialog.detectionOption(1)->click();
        dialog.checkBox(0)->click();
        QSpinBox *box = dialog.numberBox(1);
        QLineEdit *number = box->findChild<QLineEdit *>();
        box->setFocus();
        number->selectAll();
        QTest::keyClicks(box, QStringLiteral("2x34"));
        QCOMPARE(box->value(), 23);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(number->text(), QStringLiteral("2"));
        QTest::keyClicks(box, QStringLiteral("0"));
        QTest::mouseClick(dialog.takeOverButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(ann.AutoInsertType, 1);
        QCOMPARE(ann.MinimizeAtStart, 0);
        QCOMPARE(ann.MaxWordLength, 20);
        QVERIFY(m_messages->texts().isEmpty());
    }

    void aNumberBoxLeavesTheClipboardAlone() {
        assistant().state.UserNumber = 1;
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        frmSettings dialog(assistant(), {}, nullptr);
        dialog.show();
        QLineEdit *number = dialog.numberBox(0)->findChild<QLineEdit *>();
        QTest::mouseClick(number, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void badValuesAreRefusedAndNothingIsTaken() {
        assistant().state.UserNumber = 1;
        AssistantUserSettings &ann = assistant().currentUser();
        const QString wave = m_root->filePath(QStringLiteral("Lexitor/ann/ring.wav"));
        writeBytes(wave, QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
        int purpose = -1;
        QString offered = m_root->filePath(QStringLiteral("song.mp3"));
        frmSettings dialog(assistant(), [&](QWidget *) {
            purpose = assistant().state.FileDialogPurpose;
            return offered;
        }, nullptr);
        dialog.show();
        QVERIFY(!dialog.soundFileButton()->isEnabled());
        dialog.checkBox(4)->click();
        QVERIFY(dialog.soundFileBox()->isEnabled());
        QTest::mouseClick(dialog.soundFileButton(), Qt::LeftButton);
        QCOMPARE(purpose, 3);
        QCOMPARE(dialog.soundFileBox()->text(), offered);
        QTest::mouseClick(dialog.takeOverButton(), Qt::LeftButton);
        QCOMPARE(m_messages->texts(), QStringList{T(1060)});
        QVERIFY(dialog.isVisible());
        QVERIFY(ann.AlarmSoundFile.isEmpty());

        offered = wave;
        QTest::mouseClick(dialog.soundFileButton(), Qt::LeftButton);
        dialog.numberBox(0)->setValue(20);
        dialog.numberBox(1)->setValue(5);
        QTest::mouseClick(dialog.takeOverButton(), Qt::LeftButton);
        QCOMPARE(m_messages->texts().last(), T(2420));
        QVERIFY(dialog.isVisible());
        dialog.checkBox(6)->click(); // the maximum no longer applies
        QTest::mouseClick(dialog.takeOverButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(ann.AlarmSoundFile, wave);
        QCOMPARE(ann.UseMaxWordLength, 0);
    }

    void theFontRowsFollowTheFontChoice() {
        assistant().state.UserNumber = 1;
        AssistantUserSettings &ann = assistant().currentUser();
        frmSettings dialog(assistant(), {}, nullptr);
        dialog.show();
        QVERIFY(dialog.fontOption(0)->isChecked());
        QVERIFY(!dialog.fontButton(0)->isEnabled());
        QVERIFY(!dialog.defaultFontsButton()->isEnabled());
        dialog.fontOption(1)->click();
        QVERIFY(dialog.fontButton(2)->isEnabled());

        whenModal<frmFontSettings>(m_timers.get(), [](frmFontSettings *font) {
            font->list(0)->setCurrentIndex(font->list(0)->findText(QStringLiteral("DejaVu Sans")));
            font->styleBox(0)->setChecked(true);
            QTest::keyClick(font, Qt::Key_Return);
        });
        QTest::mouseClick(dialog.fontButton(2), Qt::LeftButton);
        QCOMPARE(ann.AssistantFonts[2].Name, QStringLiteral("DejaVu Sans"));
        QVERIFY(ann.AssistantFonts[2].Bold);
        QVERIFY(dialog.fontNameBox(2)->text().startsWith(QStringLiteral("DejaVu Sans")));
        QVERIFY(dialog.fontBoldBox(2)->isChecked());

        QTest::mouseClick(dialog.defaultFontsButton(), Qt::LeftButton);
        QCOMPARE(ann.AssistantFonts[2], AssistantFont_Default());
        QTest::mouseClick(dialog.takeOverButton(), Qt::LeftButton);
        QVERIFY(!ann.UseTrainerFonts);
    }

    void theDesktopSessionBoxWritesTheAutostartEntry() {
        assistant().state.UserNumber = 1;
        {
            frmSettings dialog(assistant(), {}, nullptr);
            dialog.setProgramPath(QStringLiteral("/opt/lexitor/lexitor-assistant"));
            dialog.show();
            QVERIFY(!dialog.checkBox(12)->isChecked());
            dialog.checkBox(12)->click();
            QTest::mouseClick(dialog.takeOverButton(), Qt::LeftButton);
            QVERIFY(Autostart_IsEnabled());
            QVERIFY(readBytes(Autostart_EntryPath()).contains("Exec=\"/opt/lexitor/lexitor-assistant\""));
        }
        frmSettings dialog(assistant(), {}, nullptr);
        dialog.show();
        QVERIFY(dialog.checkBox(12)->isChecked());
        dialog.checkBox(12)->click();
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(Autostart_IsEnabled());
        frmSettings last(assistant(), {}, nullptr);
        last.show();
        last.checkBox(12)->click();
        QTest::mouseClick(last.takeOverButton(), Qt::LeftButton);
        QVERIFY(!Autostart_IsEnabled());
    }
};

QTEST_MAIN(AssistantShellWindowsTest)
#include "AssistantShellWindowsTest.moc"
