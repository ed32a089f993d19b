#include "ExchangeWindowSteps.h"
#include "shared/lang/LangTexts.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"
#include "support/WhenModal.h"
#include "trainer/exchange/SampleUnits.h"
#include "trainer/exchange/widgets/frmFileExchange.h"
#include "trainer/exchange/widgets/frmImport.h"
#include "trainer/exchange/widgets/frmPrintPreview.h"
#include "trainer/exchange/widgets/frmPrinter.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/units/UnitStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

MainVoc entry(const QString &foreign, const QString &native, const QString &annotation = QString()) {
    MainVoc m = MainVoc_Empty();
    m.Foreign = foreign;
    m.Native = native;
    m.Annotation = annotation;
    return m;
}

// A unit of count numbered entries.
VocTable numberedUnit(int count) {
    VocTable table;
    for (int i = 1; i <= count; ++i)
        table.append(entry(QStringLiteral("word %1").arg(i), QStringLiteral("Wort %1").arg(i)));
    return table;
}

// The pages of a PDF file: its page objects.
int pdfPages(const QString &path) {
    const QByteArray bytes = readBytes(path);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(bytes).count(page));
}

void clickItem(QListWidget *list, const QString &text) {
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    const QRect rect = list->visualItemRect(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QTreeWidgetItem *treeItem(QTreeWidget *tree, const QString &key) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

void clickTreeItem(QTreeWidget *tree, const QString &key) {
    QTreeWidgetItem *item = treeItem(tree, key);
    QVERIFY2(item, qPrintable(key));
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

} // namespace

class ExchangeWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_outside; // a folder outside the data root

    EditorFrame *editor() { return m_f->window->editorFrame(); }
    QString mainCell(int row, int col) {
        return editor()->editorPage()->grid(EditorMainList)->model()->index(row, col).data().toString();
    }
    const EditorState &editorState() { return m_f->trainer.session.Editor; }

    // Anna's unit of that name, opened in the editor.
    void openUnit(const QString &name, const VocTable &table, const UnitInfo &info = {}) {
        const QString path = m_f->userDir() + u'/' + name + QStringLiteral(".lxu");
        UnitInfo written = info;
        if (written.Created.isEmpty())
            written.Created = QStringLiteral("05.03.2026");
        QVERIFY(UnitStore_Save(path, table, written).ok);
        m_f->clickPage(PageEditor);
        QVERIFY(editor()->Editor_OpenFile(path));
    }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        m_outside = std::make_unique<QTemporaryDir>();
        m_f->showLoggedIn();
    }
    void cleanup() {
        m_f.reset();
        m_outside.reset();
    }

    // The web page of the editor's unit: written where the learner chose, under the name
    // typed (its extension not doubled), with the unit's texts escaped, and opened.
    void unitIsExportedAsAWebPageAndOpened() {
        openUnit(QStringLiteral("Haus"), {entry(QStringLiteral("house"), QStringLiteral("Haus"), QStringLiteral("a < b & c")),
                                          entry(QStringLiteral("tree"), QStringLiteral("Baum"))},
                 UnitInfo{QStringLiteral("Zuhause"), QStringLiteral("Erste Wörter"), {}, {}});
        bool checked = false;
        whenModal<frmFileExchange>(m_f->timers.get(), [&](frmFileExchange *dialog) {
            QCOMPARE(dialog->mode(), frmFileExchange::Mode::Export);
            QVERIFY(!dialog->cmdButton[3]->isVisible());
            dialog->cmbFormat->setCurrentIndex(frmFileExchange::FormatHtml);
            emit dialog->cmbFormat->activated(frmFileExchange::FormatHtml);
            QVERIFY(dialog->Frame_Props[1]->isVisible());
            QVERIFY(!dialog->Frame_Props[0]->isVisible());
            QCOMPARE(dialog->txtTitle->text(), QStringLiteral("Zuhause"));
            QVERIFY(!dialog->cmbTypeFace->isEnabled());
            dialog->Folder_Choose(m_outside->path());
            QVERIFY(!dialog->cmdButton[1]->isEnabled());
            typeInto(dialog->txtFileName, QStringLiteral("liste.htm"));
            QVERIFY(dialog->cmdButton[1]->isEnabled());
            shoot(dialog, QStringLiteral("exchange_export_html"));
            QTest::mouseClick(dialog->cmdButton[1], Qt::LeftButton);
            checked = true;
        });
        m_f->clickToolbar(5);
        QVERIFY(checked);
        const QString page = m_outside->filePath(QStringLiteral("liste.htm"));
        QVERIFY(QFileInfo::exists(page));
        QVERIFY(!QFileInfo::exists(page + QStringLiteral(".htm")));
        const QString html = QString::fromUtf8(readBytes(page));
        QVERIFY(html.contains(QStringLiteral("a &lt; b &amp; c")));
        QVERIFY(html.contains(QStringLiteral("Zuhause")));
        QVERIFY(html.contains(LangText(528)));
        QVERIFY(html.contains(MainWindowFixture::UserName));
        QVERIFY(m_f->messages.texts().contains(LangText(517)));
        QCOMPARE(m_f->opened.size(), 1);
        QVERIFY(m_f->opened[0].endsWith(QStringLiteral("liste.htm")));
    }

    // A colour that is not "#" and six hex digits writes nothing and says so.
    void customStyleThatIsNotAColourWritesNothing() {
        openUnit(QStringLiteral("Haus"), {entry(QStringLiteral("house"), QStringLiteral("Haus"))});
        whenModal<frmFileExchange>(m_f->timers.get(), [&](frmFileExchange *dialog) {
            dialog->cmbFormat->setCurrentIndex(frmFileExchange::FormatHtml);
            emit dialog->cmbFormat->activated(frmFileExchange::FormatHtml);
            dialog->Folder_Choose(m_outside->path());
            QTest::mouseClick(dialog->optFont[1], Qt::LeftButton, {}, QPoint(4, dialog->optFont[1]->height() / 2));
            QVERIFY(dialog->cmbTypeColour->isEnabled());
            dialog->cmbTypeColour->setEditText(QStringLiteral("red;}</style>"));
            typeInto(dialog->txtFileName, QStringLiteral("liste"));
            QTest::mouseClick(dialog->cmdButton[1], Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        m_f->clickToolbar(5);
        QVERIFY(m_f->messages.texts().contains(LangText(2540)));
        QVERIFY(!QFileInfo::exists(m_outside->filePath(QStringLiteral("liste.htm"))));
    }

    // A unit file goes out to a folder outside the data root, with the dialog's
    // description, and never into the data root; the editor keeps its own unit.
    void unitFileIsExportedOutsideTheDataRootOnly() {
        openUnit(QStringLiteral("Haus"), {entry(QStringLiteral("house"), QStringLiteral("Haus"))},
                 UnitInfo{QStringLiteral("Zuhause"), {}, {}, {}});
        whenModal<frmFileExchange>(m_f->timers.get(), [&](frmFileExchange *dialog) {
            QCOMPARE(dialog->txtDescription->text(), QStringLiteral("Zuhause"));
            dialog->Folder_Choose(m_f->userDir());
            typeInto(dialog->txtFileName, QStringLiteral("weitergeben"));
            QTest::mouseClick(dialog->cmdButton[1], Qt::LeftButton);
            QVERIFY(dialog->isVisible()); // refused: text 514
            dialog->Folder_Choose(m_outside->path());
            typeInto(dialog->txtDescription, QStringLiteral("For Ben"));
            shoot(dialog, QStringLiteral("exchange_export_unit"));
            QTest::mouseClick(dialog->cmdButton[1], Qt::LeftButton);
        });
        m_f->clickToolbar(5);
        QVERIFY(m_f->messages.texts().contains(LangText(514)));
        QVERIFY(!QFileInfo::exists(m_f->userDir() + QStringLiteral("/weitergeben.lxu")));
        const UnitLoadResult loaded = UnitStore_Load(m_outside->filePath(QStringLiteral("weitergeben.lxu")));
        QCOMPARE(loaded.status, UnitLoadStatus::Ok);
        QCOMPARE(loaded.info.Description, QStringLiteral("For Ben"));
        QCOMPARE(loaded.table[0].Foreign, QStringLiteral("house"));
        QCOMPARE(editorState().FileName, QStringLiteral("Anna\\Haus.lxu"));
        QCOMPARE(editorState().Info.Description, QStringLiteral("Zuhause"));
        QVERIFY(!editorState().Modified);
    }

    // A unit file from any folder becomes the editor's new, unsaved unit without a file name.
    void unitFileFromAnyFolderIsImportedIntoTheEditor() {
        const VocTable table{entry(QStringLiteral("river"), QStringLiteral("Fluss")),
                             entry(QStringLiteral("lake"), QStringLiteral("See"))};
        QVERIFY(UnitStore_Save(m_outside->filePath(QStringLiteral("Wasser.lxu")), table,
                               UnitInfo{QStringLiteral("Gewässer"), QStringLiteral("Zeile 1\nZeile 2"),
                                        QStringLiteral("01.02.2026"), {}})
                    .ok);
        m_f->clickPage(PageEditor);
        whenModal<frmFileExchange>(m_f->timers.get(), [&](frmFileExchange *dialog) {
            QCOMPARE(dialog->mode(), frmFileExchange::Mode::Import);
            QVERIFY(dialog->txtFileName->isReadOnly());
            dialog->Folder_Choose(m_outside->path());
            clickItem(dialog->lstFileList, QStringLiteral("Wasser"));
            QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Wasser"));
            QCOMPARE(dialog->txtDescription->text(), QStringLiteral("Gewässer"));
            QCOMPARE(dialog->txtIntro->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
            shoot(dialog, QStringLiteral("exchange_import"));
            QTest::mouseClick(dialog->cmdButton[1], Qt::LeftButton);
        });
        m_f->clickToolbar(4);
        QVERIFY(editorState().UnitShown);
        QCOMPARE(mainCell(0, 0), QStringLiteral("river"));
        QCOMPARE(mainCell(1, 1), QStringLiteral("See"));
        QVERIFY(editorState().FileName.isEmpty());
        QVERIFY(!editorState().Modified);
        QCOMPARE(editorState().Info.Description, QStringLiteral("Gewässer"));
    }

    // Importing gives up unsaved changes only when the learner says so.
    void importAsksBeforeUnsavedChangesAreLost() {
        openUnit(QStringLiteral("Haus"), {entry(QStringLiteral("house"), QStringLiteral("Haus"))});
        editor()->editorPage()->editor().setModified(true);
        m_f->messages.answers = {MessageAnswer::Cancel};
        m_f->clickToolbar(4);
        QCOMPARE(m_f->messages.texts(), QStringList{LangText(231)});
        QVERIFY(editorState().UnitShown);
        QVERIFY(editorState().Modified);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The sample collection: a folder node offers no import; a unit goes into the editor.
    void sampleUnitIsImportedIntoTheEditor() {
        m_f->clickPage(PageEditor);
        whenModal<frmImport>(m_f->timers.get(), [&](frmImport *dialog) {
            clickTreeItem(dialog->TreeView, QStringLiteral("englisch_voclists"));
            QVERIFY(!dialog->cmdAction[0]->isEnabled());
            QVERIFY(!dialog->cmdAction[1]->isEnabled());
            QVERIFY(dialog->txtInfo->toPlainText().isEmpty());
            clickTreeItem(dialog->TreeView, QStringLiteral("E003"));
            QVERIFY(dialog->cmdAction[0]->isEnabled());
            QCOMPARE(dialog->txtInfo->toPlainText(), Samples_Credit(QStringLiteral("E003")).join(u'\n'));
            shoot(dialog, QStringLiteral("sample_collection"));
            QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
        });
        editor()->toolbarAction(4)->menu()->actions().at(0)->trigger();
        QVERIFY(editorState().UnitShown);
        QVERIFY(!mainCell(0, 0).isEmpty());
        const UnitLoadResult sample = UnitStore_Load(Samples_ResourcePath(QStringLiteral("E003")));
        QCOMPARE(mainCell(0, 0), sample.table[0].Foreign);
        QCOMPARE(mainCell(0, 1), sample.table[0].Native);
        QVERIFY(editorState().FileName.isEmpty());
        QVERIFY(!editorState().Modified);
    }

    // The exchange dialog's import leads to the sample collection; a sample copied into the
    // learner's folder is told with its path, and the collection stays open.
    void sampleUnitIsCopiedIntoTheLearnersFolder() {
        m_f->clickPage(PageEditor);
        bool copied = false;
        whenModal<frmFileExchange>(m_f->timers.get(), [&](frmFileExchange *dialog) {
            QVERIFY(dialog->cmdButton[3]->isVisible());
            whenModal<frmImport>(m_f->timers.get(), [&](frmImport *samples) {
                clickTreeItem(samples->TreeView, QStringLiteral("E006"));
                QTest::mouseClick(samples->cmdAction[1], Qt::LeftButton);
                copied = samples->isVisible();
                QTest::mouseClick(samples->cmdAction[2], Qt::LeftButton);
            });
            QTest::mouseClick(dialog->cmdButton[3], Qt::LeftButton);
        });
        m_f->clickToolbar(4);
        QVERIFY(copied);
        const QString target = m_f->userDir() + QStringLiteral("/e_usage of 'since' and 'for'.lxu");
        QVERIFY(QFileInfo::exists(target));
        QCOMPARE(m_f->messages.texts().last(),
                 LangText(648) + QStringLiteral("\n\"Anna/e_usage of 'since' and 'for'.lxu\""));
        QVERIFY(!editorState().UnitShown);
    }

    void unitIsPrintedToAPdfFile_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("perPage");
        QTest::addColumn<int>("pages");
        // 70 entries: 50 a page in portrait, 33 in landscape, 50 on a test sheet.
        QTest::newRow("portrait") << int(PrintPresetPortrait) << QString() << 2;
        QTest::newRow("landscape") << int(PrintPresetLandscape) << QString() << 3;
        QTest::newRow("test sheet") << int(PrintPresetTestSheet) << QString() << 2;
        QTest::newRow("ten a page") << int(PrintPresetCustom) << QStringLiteral("10") << 7;
    }

    // The unit printed into a PDF file: the preview shows the pages first, and the file
    // holds as many pages.
    void unitIsPrintedToAPdfFile() {
        QFETCH(int, preset);
        QFETCH(QString, perPage);
        QFETCH(int, pages);
        openUnit(QStringLiteral("Zahlen"), numberedUnit(70));
        const QString pdf = m_outside->filePath(QStringLiteral("zahlen.pdf"));
        int previewPages = -1;
        whenModal<frmPrinter>(m_f->timers.get(), [&](frmPrinter *dialog) {
            dialog->cmbPrinters->setCurrentIndex(dialog->cmbPrinters->count() - 1);
            QVERIFY(dialog->pdfChosen());
            QVERIFY(dialog->txtPdfFile->isEnabled());
            typeInto(dialog->txtPdfFile, pdf);
            dialog->cmbOptionFile->setCurrentIndex(preset);
            emit dialog->cmbOptionFile->activated(preset);
            if (!perPage.isEmpty())
                typeInto(dialog->txtPages, perPage);
            QCOMPARE(dialog->options().TestSheet, preset == PrintPresetTestSheet);
            shoot(dialog, QStringLiteral("printer_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
            whenModal<frmPrintPreview>(m_f->timers.get(), [&](frmPrintPreview *preview) {
                previewPages = preview->pageCount();
                shoot(preview, QStringLiteral("preview_") +
                                   QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
                QTest::mouseClick(preview->cmdPrint, Qt::LeftButton);
            });
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        m_f->clickToolbar(6);
        QCOMPARE(previewPages, pages);
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(pdfPages(pdf), pages);
        // On request, the file goes beside the screenshots, to be looked at.
        if (const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR"); !dir.isEmpty())
            QFile::copy(pdf, QDir(dir).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') +
                                                 QStringLiteral(".pdf")));
    }

    // A PDF file that cannot be written is reported, and the dialog stays open.
    void failedPrintIsReportedAndTheDialogStays() {
        RecordedReports reports;
        openUnit(QStringLiteral("Zahlen"), numberedUnit(3));
        const QString pdf = m_outside->filePath(QStringLiteral("missing/zahlen.pdf"));
        bool stayed = false;
        whenModal<frmPrinter>(m_f->timers.get(), [&](frmPrinter *dialog) {
            dialog->cmbPrinters->setCurrentIndex(dialog->cmbPrinters->count() - 1);
            typeInto(dialog->txtPdfFile, pdf);
            whenModal<frmPrintPreview>(m_f->timers.get(), [&](frmPrintPreview *preview) {
                QTest::mouseClick(preview->cmdPrint, Qt::LeftButton);
            });
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            stayed = dialog->isVisible() && dialog->isEnabled();
            dialog->reject();
        });
        m_f->clickToolbar(6);
        QVERIFY(stayed);
        QCOMPARE(reports.records.size(), 1);
        QVERIFY(reports.records[0].contains(QStringLiteral("Printing failed!")));
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // Orientation, extra columns and a count of 0 follow the dialog's rules; nothing is
    // printed for a count that is not 1 to 100.
    void printOptionsFollowTheDialogsRules() {
        openUnit(QStringLiteral("Zahlen"), numberedUnit(3));
        whenModal<frmPrinter>(m_f->timers.get(), [&](frmPrinter *dialog) {
            QVERIFY(dialog->optOrientation[0]->isChecked());
            QVERIFY(!dialog->chkOutput[0]->isEnabled());
            QCOMPARE(dialog->txtPages->text(), QStringLiteral("50"));
            QTest::mouseClick(dialog->optOrientation[1], Qt::LeftButton, {}, QPoint(4, dialog->optOrientation[1]->height() / 2));
            QVERIFY(dialog->chkOutput[0]->isEnabled());
            QCOMPARE(dialog->txtPages->text(), QStringLiteral("33"));
            QTest::mouseClick(dialog->cmdChange[0], Qt::LeftButton);
            QCOMPARE(dialog->txtPages->text(), QStringLiteral("34"));
            QVERIFY(!dialog->cmbMargin->isEnabled() == !dialog->CheckMargin->isChecked());
            typeInto(dialog->txtPages, QStringLiteral("0"));
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        m_f->clickToolbar(6);
        QVERIFY(m_f->messages.texts().contains(LangText(739)));
    }
};

QTEST_MAIN(ExchangeWindowsTest)
#include "ExchangeWindowsTest.moc"
