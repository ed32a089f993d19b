// The Assistant's file dialog as the learner uses it: opened for each purpose, a file
// picked, OK pressed and the result read; the toolbar's file operations; the places list.

#include "assistant/files/widgets/frmFileHandler.h"

#include "shared/lang/LanguagePack.h"
#include "shared/ui/Twips.h"
#include "support/NumberedTexts.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"
#include "support/WhenModal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using AssistantFiles::frmFileHandler;

namespace {

class RecordedActions : public FileDialogActions {
public:
    bool wordList_Load(const QString &path) override {
        calls.append(QStringLiteral("load ") + path);
        return true;
    }
    bool wordList_Save(const QString &path) override {
        calls.append(QStringLiteral("save ") + path);
        return true;
    }
    bool wordList_Export(const QString &path, const QString &description, const QString &notes) override {
        calls.append(QStringLiteral("export ") + path + u'|' + description + u'|' + notes);
        return true;
    }
    QStringList calls;
};

} // namespace

class FileDialogWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_dataRoot, m_userDir;

    FileDialogRequest request(int purpose) const {
        FileDialogRequest r;
        r.Purpose = purpose;
        r.CurrentFolder = m_userDir;
        r.UserDir = m_userDir;
        r.DataRoot = m_dataRoot;
        r.TimeFormatId = 0;
        return r;
    }

    static void clickFile(frmFileHandler &dialog, const QString &name) {
        QAbstractItemView *list = dialog.fileList();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data().toString() == name) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("not listed: ") + name));
    }

    // A click on the box's square.
    static void tick(QCheckBox *box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(Pixels_Scaled(6), box->height() / 2));
    }

    static QStringList listed(frmFileHandler &dialog) {
        QStringList names;
        QAbstractItemModel *model = dialog.fileList()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data().toString());
        return names;
    }

private slots:
    void initTestCase() {
        installNumberedTexts(2470);
        m_dataRoot = m_dir.filePath(QStringLiteral("Lexitor"));
        m_userDir = m_dataRoot + QStringLiteral("/Bob");
        QDir().mkpath(m_userDir + QStringLiteral("/English"));
        writeBytes(m_userDir + QStringLiteral("/words.lxa"), "w");
        writeBytes(m_userDir + QStringLiteral("/ring.wav"), "RIFF");
        writeBytes(m_userDir + QStringLiteral("/unit.lxu"), "u");
        writeBytes(m_userDir + QStringLiteral("/unit.lx1"), "u");
    }

    void eachPurpose_data() {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("file");  // clicked in the list
        QTest::addColumn<QString>("typed"); // typed into the name box instead
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("call");
        QTest::newRow("load") << 1 << "words.lxa" << "" << "words.lxa" << "load words.lxa";
        QTest::newRow("save") << 2 << "" << "new" << "new" << "save new";
        QTest::newRow("sound") << 3 << "ring.wav" << "" << "ring.wav" << "";
        QTest::newRow("unit") << 4 << "unit.lxu" << "" << "unit.lxu*" << "";
        QTest::newRow("export") << 5 << "" << "out" << "out" << "export out|say 'hi'|one#two";
    }

    void eachPurpose() {
        QFETCH(int, purpose);
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QFETCH(QString, call);
        RecordedActions actions;
        frmFileHandler dialog(request(purpose), &actions);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), T(FileDialog_PurposeInfo(purpose).CaptionTextNo));
        QCOMPARE(dialog.cmdOK->text(), T(FileDialog_PurposeInfo(purpose).OkTextNo));
        QVERIFY(!dialog.cmdOK->isEnabled());

        if (!file.isEmpty())
            clickFile(dialog, file);
        if (!typed.isEmpty())
            QTest::keyClicks(dialog.txtFileName, typed);
        QVERIFY(dialog.cmdOK->isEnabled());
        if (purpose == PurposeReminderUnit) {
            QVERIFY(dialog.CheckOnlyUnknown->isEnabled());
            tick(dialog.CheckOnlyUnknown);
        }
        if (purpose == PurposeExportUnit) {
            QTest::keyClicks(dialog.txtDescription, QStringLiteral("say \"hi\""));
            QCOMPARE(dialog.txtDescription->text(), QStringLiteral("say 'hi'"));
            QTest::keyClicks(dialog.txtNotes, QStringLiteral("one"));
            QTest::keyClick(dialog.txtNotes, Qt::Key_Return);
            QTest::keyClicks(dialog.txtNotes, QStringLiteral("t#wo"));
        }
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const FileDialogResult result = dialog.fileResult();
        QVERIFY(result.Accepted);
        QCOMPARE(result.Path, m_userDir + u'/' + path);
        QCOMPARE(result.LastFolder, m_userDir);
        QCOMPARE(actions.calls, call.isEmpty() ? QStringList() : QStringList{call.section(u' ', 0, 0) + u' ' + m_userDir + u'/' + call.section(u' ', 1)});
    }

    void renameAndDeleteThroughTheToolbar() {
        writeBytes(m_userDir + QStringLiteral("/English/old.lxa"), "x");
        RecordedMessages messages;
        FileDialogRequest r = request(PurposeLoadWordList);
        r.CurrentFolder = m_userDir + QStringLiteral("/English");
        frmFileHandler dialog(r);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.toolButton(ButtonRename)->isEnabled());
        clickFile(dialog, QStringLiteral("old.lxa"));
        QVERIFY(dialog.toolButton(ButtonRename)->isEnabled());

        whenModal<QInputDialog>(this, [](QInputDialog *box) {
            QCOMPARE(box->labelText(), T(972));
            box->setTextValue(QStringLiteral("new"));
            box->accept();
        });
        dialog.toolButton(ButtonRename)->trigger();
        QCOMPARE(listed(dialog), QStringList{"new.lxa"});

        clickFile(dialog, QStringLiteral("new.lxa"));
        dialog.toolButton(ButtonDelete)->trigger();
        QCOMPARE(messages.texts(), QStringList{T(976) + QStringLiteral("\nnew.lxa")});
        QVERIFY(listed(dialog).isEmpty());
        QVERIFY(!QFile::exists(m_userDir + QStringLiteral("/English/new.lxa")));
    }

    void reminderUnitStaysInTheLearnersFolder() {
        writeBytes(m_userDir + QStringLiteral("/plain.lxu"), "u");
        RecordedMessages messages;
        FileDialogRequest r = request(PurposeReminderUnit);
        r.CurrentFolder = m_dataRoot; // outside: the dialog opens in the learner's folder
        frmFileHandler dialog(r);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.handler().folder(), m_userDir);
        QVERIFY(!dialog.toolButton(ButtonUp)->isEnabled());

        emit dialog.cboPlaces->activated(1); // the data root
        QCOMPARE(messages.texts(), QStringList{T(969) + u'\n' + m_userDir});
        QCOMPARE(dialog.handler().folder(), m_userDir);
        QCOMPARE(dialog.cboPlaces->currentIndex(), 2);

        // Without the unknown words' file the box cannot be ticked.
        clickFile(dialog, QStringLiteral("unit.lxu"));
        tick(dialog.CheckOnlyUnknown);
        QVERIFY(dialog.CheckOnlyUnknown->isChecked());
        clickFile(dialog, QStringLiteral("plain.lxu"));
        QVERIFY(!dialog.CheckOnlyUnknown->isEnabled());
        QVERIFY(!dialog.CheckOnlyUnknown->isChecked());
    }

    void doubleClickTakesTheSoundAndCancelKeepsTheFolder() {
        frmFileHandler dialog(request(PurposeAlarmSound));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QAbstractItemView *list = dialog.fileList();
        const QModelIndex ring = list->model()->index(0, 0);
        QCOMPARE(ring.data().toString(), QStringLiteral("ring.wav"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(ring).center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(ring).center());
        QCOMPARE(dialog.fileResult().Path, m_userDir + QStringLiteral("/ring.wav"));

        frmFileHandler other(request(PurposeAlarmSound));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        emit other.cboPlaces->activated(1); // the data root
        QTest::mouseClick(other.cmdCancel, Qt::LeftButton);
        QVERIFY(!other.fileResult().Accepted);
        QCOMPARE(other.fileResult().LastFolder, m_dataRoot);
    }

    void viewsFromTheDropDown() {
        frmFileHandler dialog(request(PurposeLoadWordList));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.lvDetails->isVisible());
        dialog.cmdView->menu()->actions()[0]->trigger();
        QVERIFY(dialog.lvIcons->isVisible());
        QCOMPARE(dialog.lvIcons->viewMode(), QListView::IconMode);
        QCOMPARE(listed(dialog), QStringList{"words.lxa"});
        clickFile(dialog, QStringLiteral("words.lxa"));
        QCOMPARE(dialog.txtFileName->text(), QStringLiteral("words.lxa"));
    }

    // With LEXITOR_SCREENSHOT_DIR set: the dialog for each purpose in both packs.
    void screenshots() {
        const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("LEXITOR_SCREENSHOT_DIR not set");
        for (const QString lang : {QStringLiteral("german"), QStringLiteral("english")}) {
            QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + lang + QStringLiteral(".lng")).ok);
            for (int purpose = 1; purpose <= 5; ++purpose) {
                FileDialogRequest r = request(purpose);
                r.ExportDescription = QStringLiteral("Words of the week");
                r.ExportNotes = QStringLiteral("Learn them first.#Then the phrases.");
                frmFileHandler dialog(r);
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                if (purpose != PurposeSaveWordList && purpose != PurposeExportUnit)
                    clickFile(dialog, listed(dialog).value(0));
                QTest::qWait(100);
                dialog.grab().save(QDir(dir).filePath(lang + QStringLiteral("-assistant-files-%1.png").arg(purpose)));
            }
        }
        installNumberedTexts(2470);
    }
};

QTEST_MAIN(FileDialogWindowTest)
#include "FileDialogWindowTest.moc"
