// The spreadsheet import as a learner uses it: a file or the copied cells chosen, the sheet,
// columns and rows set while the preview shows what comes, the import into the editor; a
// damaged file, and the spreadsheet program chosen and started.
#include "ExchangeWindowSteps.h"
#include "shared/lang/LangTexts.h"
#include "support/MainWindowFixture.h"
#include "support/SheetFiles.h"
#include "support/TestFiles.h"
#include "support/WhenModal.h"
#include "trainer/exchange/widgets/frmImportExcel.h"
#include "trainer/exchange/widgets/frmPathRequest.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/SettingsPage.h"
#include "trainer/units/UnitStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const SheetRows Words{
    {"English", "Deutsch", "Aussprache", "Notiz"},
    {"house", "das Haus", "haus", ""},
    {"tree", "der Baum", "tri:", "a <big> one"},
    {"to run", "laufen", "", "ran, run"},
};

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A path pasted into a box (keys cannot type every character of a file name).
void pasteInto(QLineEdit *box, const QString &text) {
    box->setFocus();
    box->selectAll();
    box->insert(text);
}

void clickBox(QAbstractButton *box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

QString previewCell(frmImportExcel *dialog, int row, int column) {
    return dialog->tblPreview->model()->index(row, column).data().toString();
}

QString previewRowHeader(frmImportExcel *dialog, int row) {
    return dialog->tblPreview->model()->headerData(row, Qt::Vertical).toString();
}

} // namespace

class SheetImportWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_files;

    EditorFrame *editor() { return m_f->window->editorFrame(); }
    QString mainCell(int row, int col) {
        return editor()->editorPage()->grid(EditorMainList)->model()->index(row, col).data().toString();
    }
    const EditorState &editorState() { return m_f->trainer.session.Editor; }
    void openImport() { editor()->toolbarAction(4)->menu()->actions().at(1)->trigger(); }
    QString file(const QString &name) { return m_files->filePath(name); }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        m_files = std::make_unique<QTemporaryDir>();
        m_f->showLoggedIn();
        m_f->clickPage(PageEditor);
    }
    void cleanup() {
        m_f.reset();
        m_files.reset();
    }

    void sheetFileIsImportedAfterItsPreview_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("sheets");
        const SheetRows notes{{"nothing to learn here"}};
        QTest::newRow("csv") << QStringLiteral("Vokabeln.csv") << csvFile(Words) << QStringList{"Vokabeln"};
        QByteArray tsv;
        for (const QStringList &row : Words)
            tsv += row.join(u'\t').toUtf8() + '\n';
        QTest::newRow("tsv") << QStringLiteral("Vokabeln.tsv") << tsv << QStringList{"Vokabeln"};
        QTest::newRow("xlsx") << QStringLiteral("Wörter.xlsx") << xlsxFile({{"Notizen", notes}, {"Vokabeln", Words}})
                              << QStringList{"Notizen", "Vokabeln"};
        QTest::newRow("ods") << QStringLiteral("Wörter.ods") << odsFile({{"Notizen", notes}, {"Vokabeln", Words}})
                             << QStringList{"Notizen", "Vokabeln"};
    }

    // The file's sheets are listed; the rows that hold text are chosen; the preview follows
    // the boxes; the import makes the rows the editor's new, changed unit.
    void sheetFileIsImportedAfterItsPreview() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sheets);
        writeFile(file(name), bytes);
        bool checked = false;
        whenModal<frmImportExcel>(m_f->timers.get(), [&](frmImportExcel *dialog) {
            QCOMPARE(dialog->windowTitle(), LangText(655));
            QCOMPARE(dialog->tblPreview->model()->rowCount(), 0);
            pasteInto(dialog->txtFile, file(name));
            QTest::keyClick(dialog->txtFile, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QStringList listed;
            for (int i = 0; i < dialog->cmbSheetName->count(); ++i)
                listed.append(dialog->cmbSheetName->itemText(i));
            QCOMPARE(listed, sheets);
            if (sheets.size() > 1) {
                dialog->cmbSheetName->setCurrentIndex(1);
                emit dialog->cmbSheetName->activated(1);
            }
            QCOMPARE(dialog->txtRow[0]->text(), QStringLiteral("1"));
            QCOMPARE(dialog->txtRow[1]->text(), QStringLiteral("4"));
            QCOMPARE(dialog->tblPreview->model()->rowCount(), 4);
            QCOMPARE(previewCell(dialog, 0, 0), QStringLiteral("English"));

            // The heading row stays out; the pronunciation column is not taken.
            typeInto(dialog->txtRow[0], QStringLiteral("2"));
            clickBox(dialog->chkCheck[0]);
            QVERIFY(!dialog->txtColumn[2]->isEnabled());
            QCOMPARE(dialog->tblPreview->model()->rowCount(), 3);
            QCOMPARE(previewRowHeader(dialog, 0), QStringLiteral("2"));
            QCOMPARE(previewCell(dialog, 0, 0), QStringLiteral("house"));
            QCOMPARE(previewCell(dialog, 0, 2), QString());
            QCOMPARE(previewCell(dialog, 1, 3), QStringLiteral("a big one"));
            // Meaning and foreign word taken the other way round.
            typeInto(dialog->txtColumn[0], QStringLiteral("2"));
            typeInto(dialog->txtColumn[1], QStringLiteral("1"));
            QCOMPARE(previewCell(dialog, 2, 0), QStringLiteral("laufen"));
            typeInto(dialog->txtColumn[0], QStringLiteral("1"));
            typeInto(dialog->txtColumn[1], QStringLiteral("2"));
            shoot(dialog, QStringLiteral("sheet_import_") + QString::fromLatin1(QTest::currentDataTag()));
            QTest::mouseClick(dialog->cmdCommand[1], Qt::LeftButton);
            checked = true;
        });
        openImport();
        QVERIFY(checked);
        QVERIFY(editorState().UnitShown);
        QCOMPARE(mainCell(0, 0), QStringLiteral("house"));
        QCOMPARE(mainCell(0, 1), QStringLiteral("das Haus"));
        QCOMPARE(mainCell(0, 2), QString());
        QCOMPARE(mainCell(1, 3), QStringLiteral("a big one"));
        QCOMPARE(mainCell(2, 0), QStringLiteral("to run"));
        QVERIFY(editorState().FileName.isEmpty());
        QVERIFY(editorState().Modified);
        m_f->screenshot(QStringLiteral("editor_after_sheet_import_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // A file that breaks off in its second row is told with its name and the row; the
    // editor keeps the unit it showed, unchanged.
    void damagedFileLeavesTheEditorsUnitAsItWas() {
        const QString unitPath = m_f->userDir() + QStringLiteral("/Haus.lxu");
        MainVoc house = MainVoc_Empty();
        house.Foreign = QStringLiteral("house");
        house.Native = QStringLiteral("Haus");
        QVERIFY(UnitStore_Save(unitPath, {house, MainVoc_Empty()}, UnitInfo{{}, {}, QStringLiteral("05.03.2026"), {}}).ok);
        QVERIFY(editor()->Editor_OpenFile(unitPath));
        const QByteArray broken = makeZip(
            {{"xl/workbook.xml", R"(<workbook><sheets><sheet name="Vokabeln" sheetId="1"/></sheets></workbook>)"},
             {"xl/worksheets/sheet1.xml",
              R"(<worksheet><sheetData><row r="1"><c t="inlineStr"><is><t>dog</t></is></c></row><row r="2"><c)"}});
        writeFile(file(QStringLiteral("kaputt.xlsx")), broken);
        bool stayed = false;
        QString status;
        whenModal<frmImportExcel>(m_f->timers.get(), [&](frmImportExcel *dialog) {
            pasteInto(dialog->txtFile, file(QStringLiteral("kaputt.xlsx")));
            QTest::keyClick(dialog->txtFile, Qt::Key_Return);
            QCOMPARE(dialog->cmbSheetName->count(), 0);
            QTest::mouseClick(dialog->cmdCommand[1], Qt::LeftButton);
            stayed = dialog->isVisible() && dialog->cmdCommand[1]->isEnabled();
            status = dialog->txtStatus->toPlainText();
            shoot(dialog, QStringLiteral("sheet_import_damaged"));
            QTest::mouseClick(dialog->cmdCommand[0], Qt::LeftButton);
        });
        openImport();
        QVERIFY(stayed);
        const QString told = m_f->messages.texts().last();
        QVERIFY2(told.contains(QStringLiteral("kaputt.xlsx")) && told.contains(QStringLiteral(" 2 ")), qPrintable(told));
        QVERIFY(status.contains(LangText(684)));
        QCOMPARE(editorState().FileName, QStringLiteral("Anna\\Haus.lxu"));
        QCOMPARE(mainCell(0, 0), QStringLiteral("house"));
        QVERIFY(!editorState().Modified);
    }

    // Cells copied in a spreadsheet program come from the clipboard, which the window
    // only reads: giving a digit box the focus and importing leave it as it was.
    void copiedCellsAreImportedAndTheClipboardKept() {
        const QString copied = QStringLiteral("dog\tHund\r\ncat\t\"die \"\"Katze\"\"\"\r\n");
        QApplication::clipboard()->setText(copied);
        QString refused;
        whenModal<frmImportExcel>(m_f->timers.get(), [&](frmImportExcel *dialog) {
            clickBox(dialog->optSource[1]);
            QVERIFY(!dialog->txtFile->isEnabled());
            QCOMPARE(dialog->cmbSheetName->currentText(), LangText(2530));
            QCOMPARE(dialog->txtRow[1]->text(), QStringLiteral("2"));
            QTest::mouseClick(dialog->txtColumn[0], Qt::LeftButton);
            QTest::keyClicks(dialog->txtColumn[0], QStringLiteral("x")); // a letter is refused
            refused = dialog->txtColumn[0]->text();
            QCOMPARE(previewCell(dialog, 1, 1), QStringLiteral("die 'Katze'"));
            clickBox(dialog->chkCheck[0]);
            clickBox(dialog->chkCheck[1]);
            shoot(dialog, QStringLiteral("sheet_import_clipboard"));
            QTest::mouseClick(dialog->cmdCommand[1], Qt::LeftButton);
        });
        openImport();
        QCOMPARE(refused, QStringLiteral("1"));
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(mainCell(0, 0), QStringLiteral("dog"));
        QCOMPARE(mainCell(1, 1), QStringLiteral("die 'Katze'"));
        QVERIFY(editorState().Modified);
    }

    // The settings page's path dialog: a path without a program is refused; the search
    // finds the spreadsheet program in PATH; the import window's start button opens the
    // chosen file with it, the file given as it is (no shell reads it).
    void spreadsheetProgramIsFoundAndOpensTheFile() {
        QDir().mkpath(file(QStringLiteral("bin")));
        const QString program = file(QStringLiteral("bin/localc"));
        const QString arguments = file(QStringLiteral("arguments.txt"));
        writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments.toUtf8() + "'\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", file(QStringLiteral("bin")).toUtf8());
        const auto restore = qScopeGuard([path] { qputenv("PATH", path); });

        // Without a program, the start button asks for one.
        m_f->messages.answers = {MessageAnswer::No};
        whenModal<frmImportExcel>(m_f->timers.get(), [&](frmImportExcel *dialog) {
            QTest::mouseClick(dialog->cmdCommand[2], Qt::LeftButton);
            QTest::mouseClick(dialog->cmdCommand[0], Qt::LeftButton);
        });
        openImport();
        QCOMPARE(m_f->messages.texts(), QStringList{LangText(686)});

        m_f->clickPage(PageSettings);
        whenModal<frmPathRequest>(m_f->timers.get(), [&](frmPathRequest *dialog) {
            typeInto(dialog->txtPath, file(QStringLiteral("no-program")));
            QTest::mouseClick(dialog->cmdCommand[1], Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->txtPath->text().isEmpty());
            QTest::mouseClick(dialog->cmdCommand[2], Qt::LeftButton);
            QCOMPARE(dialog->lblSearch->text(), LangText(723));
            QCOMPARE(dialog->lstFound->item(0)->text(), program);
            QCOMPARE(dialog->txtPath->text(), program);
            shoot(dialog, QStringLiteral("path_request"));
            QTest::mouseClick(dialog->cmdCommand[1], Qt::LeftButton);
        });
        QTest::mouseClick(m_f->window->settingsPage()->setPathButton(), Qt::LeftButton);
        QVERIFY(m_f->messages.texts().contains(LangText(726)));
        QCOMPARE(m_f->trainer.app.ExcelPath, program);
        QCOMPARE(m_f->window->settingsPage()->excelPathLabel()->text(), LangText(727));

        const QString sheet = file(QStringLiteral("Liste; \"mit\" $(Zeichen).csv"));
        writeFile(sheet, csvFile(Words));
        m_f->clickPage(PageEditor);
        whenModal<frmImportExcel>(m_f->timers.get(), [&](frmImportExcel *dialog) {
            pasteInto(dialog->txtFile, sheet);
            QTest::mouseClick(dialog->cmdCommand[2], Qt::LeftButton);
            QTRY_VERIFY(QFileInfo::exists(arguments));
            QTest::mouseClick(dialog->cmdCommand[0], Qt::LeftButton);
        });
        openImport();
        QTRY_COMPARE(QString::fromUtf8(readBytes(arguments)), sheet + u'\n');
        QVERIFY(!editorState().UnitShown);

        // An empty box clears the program.
        m_f->clickPage(PageSettings);
        whenModal<frmPathRequest>(m_f->timers.get(), [&](frmPathRequest *dialog) {
            QCOMPARE(dialog->txtPath->text(), program);
            typeInto(dialog->txtPath, QString());
            QTest::mouseClick(dialog->cmdCommand[1], Qt::LeftButton);
        });
        QTest::mouseClick(m_f->window->settingsPage()->setPathButton(), Qt::LeftButton);
        QVERIFY(m_f->trainer.app.ExcelPath.isEmpty());
        QCOMPARE(m_f->window->settingsPage()->excelPathLabel()->text(), LangText(728));
    }
};

QTEST_MAIN(SheetImportWindowsTest)
#include "SheetImportWindowsTest.moc"
