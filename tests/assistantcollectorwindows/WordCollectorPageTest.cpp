// The word list page as a learner uses it in the Assistant's main window: typing entries
// and saving them with Enter, a word copied in another program arriving in a new entry,
// the word list's files through the file dialog, what happens to unsaved changes on
// leaving, and the special-character panel.

#include "FileDialogAnswers.h"

#include "assistant/collector/WordListRecovery.h"
#include "assistant/collector/widgets/SpecialCharsPanel.h"
#include "assistant/collector/widgets/WordCollectorPage.h"
#include "assistant/files/FileDialogPurposes.h"
#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantModes.h"
#include "assistant/shell/widgets/frmMain.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/ui/Twips.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class WordCollectorPageTest : public QObject {
    Q_OBJECT

    QLineEdit *field(int i) const { return m_page->txtField[i]; }

    // Types an entry into the four fields and presses Enter in the meaning field.
    void typeEntry(const QString &foreign, const QString &native) {
        field(0)->setFocus();
        QTest::keyClicks(field(0), foreign);
        QTest::keyClicks(field(1), native);
        QTest::keyClick(field(1), Qt::Key_Return);
    }

    QStringList listed() const {
        QStringList items;
        for (int row = 1; row < m_page->lstEntries->count(); ++row)
            items.append(m_page->lstEntries->item(row)->text());
        return items;
    }

    QString userDir() const { return m_assistant->currentUser().UserDir; }

    void login() {
        m_assistant->state.UserNumber = 1;
        m_window->Menues_ChangeMode(true);
        m_window->Mode_Change(WordListPageNo);
        m_page->User_LoggedIn();
    }

private slots:
    void initTestCase() {
        QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/english.lng")).ok);
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_assistant = std::make_unique<Assistant>(m_store);
        m_assistant->app.Title = QStringLiteral("Lexitor Assistant 2.05");
        m_assistant->app.DataRoot = m_dir->filePath(QStringLiteral("Lexitor"));
        AssistantUserSettings bob;
        bob.Name = QStringLiteral("bob");
        bob.UserDir = m_assistant->app.DataRoot + QStringLiteral("/bob/");
        bob.AutoInsertType = 0;
        m_assistant->users.append(bob);
        QDir().mkpath(bob.UserDir + QStringLiteral("options"));
        m_assistant->state.CurrentFolder = bob.UserDir;

        m_window = std::make_unique<frmMain>(*m_assistant);
        m_window->Tray_Start(0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_page = dynamic_cast<WordCollectorPage *>(m_window->page(WordListPageNo));
        QVERIFY(m_page);
        login();
    }

    void cleanup() {
        m_window->setQuitting(true);
        m_window.reset();
        m_assistant.reset();
        m_dir.reset();
    }

    void enterSavesTheTypedEntry() {
        RecordedMessages messages;
        QCOMPARE(m_window->statusPanel(1)->text(), LangText(934));
        typeEntry(QStringLiteral("maison"), QStringLiteral("house"));
        QCOMPARE(listed(), QStringList{QStringLiteral("maison")});
        QCOMPARE(m_page->wordList().at(0).Native, QStringLiteral("house"));
        QVERIFY(field(0)->text().isEmpty() && field(1)->text().isEmpty());
        QVERIFY(field(0)->hasFocus());
        QCOMPARE(m_window->statusPanel(3)->text(), QStringLiteral("1"));
        QVERIFY(m_assistant->state.WordListChanged);
        QVERIFY(m_window->toolAction(ToolSave)->isEnabled());

        // The file's quotes and separators cannot be typed; Backspace in an empty field
        // goes back to the field above.
        QTest::keyClicks(field(0), QStringLiteral("chat"));
        QTest::keyClicks(field(3), QStringLiteral("say \"<hi>\""));
        QCOMPARE(field(3)->text(), QStringLiteral("say '(hi)'"));
        field(2)->setFocus();
        QTest::keyClick(field(2), Qt::Key_Backspace);
        QVERIFY(field(1)->hasFocus());
        // An accent armed by its chord, as in the trainer.
        QTest::keyClick(field(1), Qt::Key_Colon, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClicks(field(1), QStringLiteral("a"));
        QCOMPARE(field(1)->text(), QStringLiteral("ä"));
        QTest::keyClick(field(1), Qt::Key_Return);
        QCOMPARE(listed(), (QStringList{QStringLiteral("maison"), QStringLiteral("chat")}));

        // The same foreign word again is refused with its message.
        typeEntry(QStringLiteral("maison"), QStringLiteral("home"));
        QCOMPARE(messages.texts(), QStringList{LangText(946) + QStringLiteral("\nmaison")});
        QCOMPARE(m_page->wordList().slotCount(), 2);

        // A chosen entry is shown, changed and stored into its place; delete removes it.
        m_page->lstEntries->setCurrentRow(1);
        QCOMPARE(field(1)->text(), QStringLiteral("house"));
        field(2)->setFocus();
        QTest::keyClicks(field(2), QStringLiteral("me-zon"));
        m_page->lstEntries->setCurrentRow(2);
        QCOMPARE(field(0)->text(), QStringLiteral("chat"));
        m_page->cmdDeleteEntry->click();
        QCOMPARE(listed(), QStringList{QStringLiteral("maison")});
    }

    void theFiftyFirstEntryWarns() {
        RecordedMessages messages;
        for (int i = 1; i <= 51; ++i)
            typeEntry(QStringLiteral("word%1").arg(i), QStringLiteral("meaning"));
        QCOMPARE(messages.texts(), QStringList{LangText(947)});
        QCOMPARE(m_window->statusPanel(3)->text(), QStringLiteral("51"));
    }

    void aCopiedWordArrivesInANewEntry() {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("already"));
        typeEntry(QStringLiteral("maison"), QStringLiteral("house"));
        m_window->AutoInsert_Activate(true, true);
        QTest::qWait(150);
        QVERIFY(field(0)->text().isEmpty()); // what was there at switch-on is not taken

        // The learner looks at an entry when the word comes: it starts a new entry.
        m_page->lstEntries->setCurrentRow(1);
        clipboard->setText(QStringLiteral("  chien  "));
        QTRY_COMPARE(field(0)->text(), QStringLiteral("chien"));
        QCOMPARE(m_page->selectedEntry(), -1);
        QVERIFY(field(1)->text().isEmpty());
        QTRY_VERIFY(field(1)->hasFocus());
        QTest::keyClicks(field(1), QStringLiteral("dog"));
        QTest::keyClick(field(1), Qt::Key_Return);
        QCOMPARE(listed(), (QStringList{QStringLiteral("maison"), QStringLiteral("chien")}));
        QCOMPARE(m_page->wordList().at(0).Native, QStringLiteral("house"));

        // A text the filters refuse, and the Assistant's own copy, are not taken.
        clipboard->setText(QStringLiteral("two words"));
        QTest::qWait(150);
        QVERIFY(field(0)->text().isEmpty());
        field(3)->setFocus();
        QTest::keyClicks(field(3), QStringLiteral("oiseau"));
        field(3)->selectAll();
        QTest::keyClick(field(3), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("oiseau"));
        QTest::qWait(150);
        QVERIFY(field(0)->text().isEmpty());
        // Paste from the toolbar into the field active last, without line breaks.
        clipboard->setText(QStringLiteral("a\nb"));
        m_window->AutoInsert_Activate(false, true);
        field(2)->setFocus();
        m_window->toolAction(ToolPaste)->trigger();
        QCOMPARE(field(2)->text(), QStringLiteral("a b"));

        // Content a password manager marks as secret is never looked at.
        m_window->AutoInsert_Activate(true, true);
        auto *secret = new QMimeData;
        secret->setText(QStringLiteral("hunter"));
        secret->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
        clipboard->setMimeData(secret);
        QTest::qWait(150);
        QVERIFY(field(0)->text().isEmpty());
    }

    void underWaylandTheWordIsTakenOnRequest() {
        RecordedMessages messages;
        m_page->setPlatformName(QStringLiteral("wayland"));
        m_page->User_LoggedIn();
        QAction *take = m_window->clipboardTakeAction();
        QVERIFY(take);
        QCOMPARE(take->text(), LangText(2641));
        m_window->AutoInsert_Activate(true, true);
        m_window->AutoInsert_Activate(false, true);
        m_window->AutoInsert_Activate(true, true);
        QCOMPARE(messages.texts(), QStringList{LangText(2640)}); // said once

        QGuiApplication::clipboard()->setText(QStringLiteral("chien"));
        m_window->AutoInsert_Activate(true, true); // seen now: auto-insert leaves it
        take->trigger();
        QTRY_COMPARE(field(0)->text(), QStringLiteral("chien"));
        QTRY_VERIFY(field(1)->hasFocus());
    }

    void savesLoadsAndExportsThroughTheFileDialog() {
        RecordedMessages messages;
        typeEntry(QStringLiteral("maison"), QStringLiteral("house"));
        typeEntry(QStringLiteral("chien"), QStringLiteral("dog"));

        FileDialog_AnswerOk(this, QStringLiteral("french"));
        m_window->toolAction(ToolSave)->trigger(); // untitled: saved under a name
        const QString path = userDir() + QStringLiteral("french.lxa");
        QCOMPARE(readBytes(path), QByteArray("\"v1.00\"\r\n\"maison<;>house<;><;>\"\r\n\"chien<;>dog<;><;>\"\r\n"));
        QCOMPARE(m_assistant->state.WordListFile, path);
        QCOMPARE(m_assistant->currentUser().LastWordListFile, path);
        QVERIFY(!m_assistant->state.WordListChanged);
        QVERIFY(!m_window->toolAction(ToolSave)->isEnabled());
        QVERIFY(m_window->statusPanel(1)->text().endsWith(QStringLiteral("french.lxa")));

        m_window->toolAction(ToolNew)->trigger();
        QVERIFY(listed().isEmpty());
        QCOMPARE(m_window->statusPanel(1)->text(), LangText(934));
        FileDialog_AnswerOk(this, QStringLiteral("french.lxa"));
        m_window->toolAction(ToolLoad)->trigger();
        QCOMPARE(listed(), (QStringList{QStringLiteral("maison"), QStringLiteral("chien")}));
        QCOMPARE(m_assistant->state.WordListFile, path);

        // A named list is saved to its file at once; saving under an existing name asks.
        typeEntry(QStringLiteral("chat"), QStringLiteral("cat"));
        m_window->toolAction(ToolSave)->trigger();
        QVERIFY(readBytes(path).contains("chat<;>cat"));
        messages.answers = {MessageAnswer::No};
        bool stayed = false;
        FileDialog_AnswerOk(this, QStringLiteral("french"), QString(), &stayed);
        m_window->saveUnderNameAction()->trigger();
        QVERIFY(stayed);
        QCOMPARE(messages.texts().value(0), LangText(982) + QStringLiteral(" \"french.lxa\" ") + LangText(984));

        // The export writes a unit; onto that unit again it is refused (the learner's folder).
        FileDialog_AnswerOk(this, QStringLiteral("french"), QStringLiteral("Animals"));
        m_window->toolAction(ToolExport)->trigger();
        const QByteArray unit = readBytes(userDir() + QStringLiteral("french.lxu"));
        QVERIFY2(unit.contains("\"i1;Animals\"") && unit.contains("\"1<;>M<;>maison<;>house<;><;>\"") &&
                     unit.contains("\"3<;>M<;>chat<;>cat<;><;>\""),
                 unit.constData());
        QCOMPARE(m_page->exportDescription(), QStringLiteral("Animals"));
        FileDialog_AnswerOk(this, QStringLiteral("french"), QStringLiteral("Animals"), &stayed);
        m_window->toolAction(ToolExport)->trigger();
        QVERIFY(stayed);
        QCOMPARE(messages.texts().last(), LangText(982) + QStringLiteral(" \"french.lxu\" ") + LangText(983));
        QCOMPARE(FileDialog_OpenPurpose(), 0);
    }

    void aFileThatCannotBeReadLeavesAnEmptyList() {
        RecordedMessages messages;
        writeBytes(userDir() + QStringLiteral("broken.lxa"), "\"v1.00\"\r\n\"\x81\"\r\n");
        typeEntry(QStringLiteral("maison"), QStringLiteral("house"));
        FileDialog_AnswerOk(this, QStringLiteral("broken.lxa"));
        m_window->toolAction(ToolLoad)->trigger(); // asks first: Yes
        QCOMPARE(messages.texts().value(0), LangText(950));
        QVERIFY(messages.texts().value(1).startsWith(LangText(2501)));
        QVERIFY(listed().isEmpty());
        QVERIFY(m_assistant->state.WordListFile.isEmpty());
    }

    void leavingKeepsTheChanges_data() {
        QTest::addColumn<int>("autoSave");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("why");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked"); // empty: nothing asked
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<bool>("saved");
        const int end = int(SessionLeave::End), change = int(SessionLeave::UserChange);
        const int yes = int(MessageAnswer::Yes), no = int(MessageAnswer::No);
        QTest::newRow("auto-save, named") << 1 << true << end << yes << QString() << true << true;
        QTest::newRow("auto-save, untitled: asked") << 1 << false << end << no << LangText(944) << false << false;
        QTest::newRow("no auto-save, end, yes") << 0 << true << end << yes << LangText(944) << true << false;
        QTest::newRow("no auto-save, user change, no") << 0 << true << change << no << LangText(945) << false << false;
    }

    void leavingKeepsTheChanges() {
        QFETCH(int, autoSave);
        QFETCH(bool, named);
        QFETCH(int, why);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(bool, leaves);
        QFETCH(bool, saved);
        RecordedMessages messages;
        messages.answers = {MessageAnswer(answer)};
        m_assistant->currentUser().AutoSaveFile = autoSave;
        const QString path = userDir() + QStringLiteral("list.lxa");
        if (named) {
            writeBytes(path, "\"v1.00\"\r\n\"maison<;>house<;><;>\"\r\n");
            FileDialog_AnswerOk(this, QStringLiteral("list.lxa"));
            m_window->toolAction(ToolLoad)->trigger();
            QCOMPARE(listed(), QStringList{QStringLiteral("maison")});
        }
        typeEntry(QStringLiteral("chien"), QStringLiteral("dog"));
        QCOMPARE(m_page->Session_Leave(SessionLeave(why)), leaves);
        QCOMPARE(messages.texts(), asked.isEmpty() ? QStringList() : QStringList{asked});
        if (named)
            QCOMPARE(readBytes(path).contains("chien"), saved);
    }

    void theDesktopsEndKeepsAnUnsavedListForTheNextLogin() {
        RecordedMessages messages;
        typeEntry(QStringLiteral("chien"), QStringLiteral("dog"));
        QVERIFY(m_page->Session_Leave(SessionLeave::DesktopEnd));
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(QFileInfo::exists(WordListRecovery_Path(userDir())));

        m_page->File_New(false, true);
        messages.answers = {MessageAnswer::Yes};
        m_page->User_LoggedIn();
        QCOMPARE(messages.texts(), QStringList{LangText(2500)});
        QCOMPARE(listed(), QStringList{QStringLiteral("chien")});
        QVERIFY(m_assistant->state.WordListChanged);
        QVERIFY(m_assistant->state.WordListFile.isEmpty());
        QVERIFY(!QFileInfo::exists(WordListRecovery_Path(userDir())));

        // A named list is saved to its file, nothing kept; the next login opens it.
        const QString path = userDir() + QStringLiteral("list.lxa");
        FileDialog_AnswerOk(this, QStringLiteral("list"));
        m_window->saveUnderNameAction()->trigger();
        typeEntry(QStringLiteral("chat"), QStringLiteral("cat"));
        QVERIFY(m_page->Session_Leave(SessionLeave::DesktopEnd));
        QVERIFY(readBytes(path).contains("chat<;>cat"));
        QVERIFY(!QFileInfo::exists(WordListRecovery_Path(userDir())));
        m_page->User_LoggedIn();
        QCOMPARE(listed(), (QStringList{QStringLiteral("chien"), QStringLiteral("chat")}));
    }

    void theSpecialCharacterPanelTypesIntoTheFieldActiveLast() {
        frmMain &window = *m_window;
        const int height = window.height();
        const int growBy = Twips_ToPixels(2500);
        field(2)->setFocus();
        QTest::keyClick(field(2), Qt::Key_F2);
        QVERIFY(m_page->charPanel()->isVisible());
        QCOMPARE(window.height(), height + growBy);
        QTest::mouseClick(m_page->charPanel()->button(0), Qt::LeftButton);
        QCOMPARE(field(2)->text(), QStringLiteral("À"));
        QVERIFY(field(2)->hasFocus());
        QCOMPARE(m_page->charPanel()->button(0)->toolTip(), LangText(370));
        QTest::keyClick(field(2), Qt::Key_F2);
        QVERIFY(!m_page->charPanel()->isVisible());
        QCOMPARE(window.height(), height);

        // Near the bottom of the screen the window moves up while the panel is shown.
        const QRect area = window.screen()->availableGeometry();
        window.move(window.x(), area.bottom() + 1 - window.frameGeometry().height());
        QTRY_COMPARE(window.frameGeometry().bottom(), area.bottom());
        const int top = window.y();
        window.toolAction(ToolSpecialChars)->trigger();
        QTRY_COMPARE(window.y(), top - growBy);
        window.toolAction(ToolSpecialChars)->trigger();
        QTRY_COMPARE(window.y(), top);
    }

private:
    MemorySettingsStore m_store;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Assistant> m_assistant;
    std::unique_ptr<frmMain> m_window;
    WordCollectorPage *m_page = nullptr;
};

QTEST_MAIN(WordCollectorPageTest)
#include "WordCollectorPageTest.moc"
