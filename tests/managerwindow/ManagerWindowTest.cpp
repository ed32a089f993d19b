// The unit manager window driven as a user would: clicking folders and units, typing names
// and properties, pressing the action button, in each mode, over a small user tree.

#include "../manager/ManagerTestSupport.h"

#include "shared/lang/LanguagePack.h"
#include "shared/ui/Twips.h"
#include "trainer/manager/widgets/frmFileHandler.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/study/LearningRecords.h"
#include "support/WhenModal.h"
#include "trainer/units/UnitStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace managertest;

namespace {

// The user tree every test starts from: units with and without a file of unknown words,
// a unit in the oldest format, a damaged header, a sub-folder with its own sub-folder, and
// "options" folders (with a unit inside) at two depths.
struct Tree {
    Tree() {
        env.unit("Verbs.lxu", unitBytes("16.11.2005", 10, "24.12.2007", "Irregular verbs", "Learn them#all"));
        env.unit("Verbs.lx1", unitBytes("24.12.2007", 1, "00.00.0000", "unknown"));
        env.unit("Nouns.lxu", unitBytes("01.02.2003", 9, "00.00.0000"));
        env.unit("Old.lxu", "\"1<;>M<;>a<;>b<;><;>\"\r\n\"2<;>M<;>c<;>d<;><;>\"\r\n");
        env.unit("Broken.lxu", "\"v1.00\"\r\n\"i0;16.11\"\r\n");
        env.unit("English/Travel.lxu", unitBytes("03.04.2005", 4, "00.00.0000", "On the road"));
        env.unit("English/Travel.lx1", unitBytes("03.04.2005", 2, "00.00.0000"));
        env.unit("English/Grammar/Tenses.lxu", unitBytes("03.04.2005", 7, "00.00.0000"));
        env.unit("options/Hidden.lxu", unitBytes("03.04.2005", 1, "00.00.0000"));
        env.unit("English/options/Hidden.lxu", unitBytes("03.04.2005", 1, "00.00.0000"));
    }
    ManagerEnv env;
};

QStringList childTexts(const QTreeWidgetItem *item) {
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

QStringList column(const QTreeWidget *list, int c) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(c));
    return texts;
}

QTreeWidgetItem *findRow(const QTreeWidget *list, const QString &name) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name)
            return list->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem *findNode(const QTreeWidget *tree, const QStringList &path) {
    QTreeWidgetItem *item = tree->topLevelItem(0);
    for (const QString &name : path) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0) == name)
                next = item->child(i);
        item = next;
    }
    return item;
}

void clickItem(QTreeWidget *view, QTreeWidgetItem *item, bool twice = false) {
    QVERIFY(item);
    view->scrollToItem(item);
    const QPoint at = view->visualItemRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void clickTool(frmFileHandler &dialog, int number) {
    QWidget *button = dialog.tbToolBar->widgetForAction(dialog.toolButton(number));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A check box toggles when its box or its text is clicked.
void clickCheck(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

bool toolEnabled(const frmFileHandler &dialog, int number) { return dialog.toolButton(number)->isEnabled(); }

// The note lies at the name box (just below it, or just above it when there is no room
// below), inside the dialog, leaving the box itself free.
bool noteBesideBox(const frmFileHandler &dialog, const QLabel *note) {
    const QRect box(dialog.txtFileName->mapTo(&dialog, QPoint(0, 0)), dialog.txtFileName->size());
    const QRect at = note->geometry();
    return !at.intersects(box) && (at.top() == box.bottom() + 3 || at.bottom() == box.top() - 3) &&
           dialog.rect().contains(at);
}

} // namespace

class ManagerWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tree> tree;
    std::unique_ptr<RecordingPort> port;
    std::unique_ptr<RecordedMessages> messages;
    std::unique_ptr<RecordedReports> reports;
    LearningRecordsStore records;

    std::unique_ptr<frmFileHandler> open(int mode, int timeFormat = 0) {
        ManagerContext context = tree->env.context(mode);
        context.TimeFormatId = timeFormat;
        context.Records = &records;
        auto dialog = std::make_unique<frmFileHandler>(context, *port, nullptr);
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("the dialog did not become active");
        return dialog;
    }

private slots:
    void init() {
        tree = std::make_unique<Tree>();
        port = std::make_unique<RecordingPort>();
        messages = std::make_unique<RecordedMessages>();
        reports = std::make_unique<RecordedReports>();
    }
    void cleanup() {
        records.reset();
        reports.reset();
        messages.reset();
        port.reset();
        tree.reset();
    }

    void treeAndListShowTheUsersFoldersAndUnits() {
        auto dialog = open(LoadModeEditor, 1);
        QCOMPARE(dialog->windowTitle(), T(540));
        QCOMPARE(dialog->tvTreeView->topLevelItemCount(), 1);
        QTreeWidgetItem *root = dialog->tvTreeView->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("bob"));
        QCOMPARE(childTexts(root), QStringList{"English"}); // "options" never shown
        QTreeWidgetItem *english = root->child(0);
        QCOMPARE(childTexts(english), QStringList{"Grammar"});
        QVERIFY(root->isExpanded());
        QVERIFY(!english->isExpanded());
        QCOMPARE(dialog->tvTreeView->currentItem(), root);

        // Columns: headings, name, dates in the chosen format, count; the old unit was
        // converted and shows its header, the damaged one keeps an item with blank columns.
        const QTreeWidget *list = dialog->lvFileList;
        QCOMPARE(list->headerItem()->text(0), T(536));
        QCOMPARE(list->headerItem()->text(3), T(539));
        QCOMPARE(column(list, 0), (QStringList{"Broken", "Nouns", "Old", "Verbs"}));
        QTreeWidgetItem *verbs = findRow(list, QStringLiteral("Verbs"));
        QCOMPARE(verbs->text(1), QStringLiteral("16/11/2005"));
        QCOMPARE(verbs->text(2), QStringLiteral("24/12/2007"));
        QCOMPARE(verbs->text(3), QStringLiteral("10"));
        QCOMPARE(findRow(list, QStringLiteral("Old"))->text(1), QStringLiteral("05/03/2024"));
        QVERIFY(readBytes(tree->env.path(QStringLiteral("Old.lxu"))).startsWith("\"v1.00\""));
        QVERIFY(port->statuses.contains(586));
        QCOMPARE(findRow(list, QStringLiteral("Broken"))->text(1), QString());
        QCOMPARE(findRow(list, QStringLiteral("Broken"))->text(3), QString());
        QCOMPARE(reports->records.size(), 1); // one report for the damaged header

        // The count column sorts as text: "10" before "9"; blank first.
        QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                          QPoint(list->header()->sectionViewportPosition(3) + 5, 5));
        QCOMPARE(column(list, 0), (QStringList{"Broken", "Verbs", "Old", "Nouns"}));
        QCOMPARE(list->header()->sortIndicatorSection(), 3);

        // Another folder, and back with the parent folder button.
        clickItem(dialog->tvTreeView, english);
        QCOMPARE(column(list, 0), QStringList{"Travel"});
        QVERIFY(toolEnabled(*dialog, ButtonUpperDir));
        QVERIFY(!toolEnabled(*dialog, ButtonCut));
        QVERIFY(toolEnabled(*dialog, ButtonDelete));
        QCOMPARE(dialog->txtFileName->text(), QString());
        QVERIFY(!dialog->cmdAction[0]->isEnabled());
        clickTool(*dialog, ButtonUpperDir);
        QCOMPARE(dialog->tvTreeView->currentItem(), root);
        QVERIFY(!toolEnabled(*dialog, ButtonUpperDir));
        // A folder is listed by name again, and the heading marks the name column.
        QCOMPARE(column(list, 0), (QStringList{"Broken", "Nouns", "Old", "Verbs"}));
        QCOMPARE(list->header()->sortIndicatorSection(), 0);
    }

    void toolbarFollowsTheFocusedPane() {
        auto dialog = open(LoadModeEditor);
        QCOMPARE(dialog->toolButton(3), nullptr);
        for (int n : {1, 2, 4, 5, 6, 7, 8, 10})
            QCOMPARE(dialog->toolButton(n)->toolTip(), T(n == 10 ? 548 : 540 + n - (n > 3 ? 1 : 0)));
        // The list has the focus: cut, copy, delete, rename and records are there.
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Nouns")));
        for (int n : {4, 5, 7, 8, 10})
            QVERIFY2(toolEnabled(*dialog, n), qPrintable(QString::number(n)));
        QVERIFY(!toolEnabled(*dialog, ButtonPaste));
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Nouns"));
        // The tree has the focus with the root chosen: none of them act on a unit or the root.
        dialog->tvTreeView->setFocus(Qt::TabFocusReason);
        for (int n : {1, 4, 5, 7, 8, 10})
            QVERIFY2(!toolEnabled(*dialog, n), qPrintable(QString::number(n)));
        QVERIFY(toolEnabled(*dialog, ButtonNewFolder));
        QCOMPARE(dialog->txtFileName->text(), QString());
        // Records of the chosen unit.
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Verbs")));
        clickTool(*dialog, ButtonRecords);
        QCOMPARE(port->recordsShown, QStringList{tree->env.path(QStringLiteral("Verbs.lxu"))});
    }

    void editorModeOpensTheChosenUnit() {
        auto dialog = open(LoadModeEditor);
        QCOMPARE(dialog->cmdAction[0]->text(), T(552));
        QVERIFY(dialog->txtFileName->isReadOnly());
        QVERIFY(!dialog->CheckTendency->isVisible());
        QVERIFY(!dialog->CheckOnlyUnknown->isVisible());
        clickItem(dialog->tvTreeView, findNode(dialog->tvTreeView, {"English"}));
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Travel")));
        QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(port->calls.mid(0, 2), (QStringList{"editor_New", "editor_ShowUnit"}));
        QCOMPARE(tree->env.editor.FileName, QStringLiteral("bob\\English\\Travel.lxu"));
        QCOMPARE(port->recent, QStringList{"bob\\English\\Travel.lxu"});
        QVERIFY(port->calls.contains(QStringLiteral("editor_ShowFileName")));
    }

    void doubleClickAndEnterRunTheAction() {
        {
            auto dialog = open(LoadModeEditor);
            clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Nouns")), true);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QCOMPARE(tree->env.editor.FileName, QStringLiteral("bob\\Nouns.lxu"));
        }
        {
            auto dialog = open(LoadModeLearning);
            clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Verbs")));
            QTest::keyClick(dialog->lvFileList, Qt::Key_Return);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QCOMPARE(tree->env.study.Learn.Path, tree->env.path(QStringLiteral("Verbs.lxu")));
        }
    }

    void onlyUnknownWordsFollowTheLx1File_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("test list") << int(LoadModeTestList);
        QTest::newRow("learning") << int(LoadModeLearning);
    }
    void onlyUnknownWordsFollowTheLx1File() {
        QFETCH(int, mode);
        auto dialog = open(mode);
        QCheckBox *only = dialog->CheckOnlyUnknown;
        QVERIFY(only->isVisible());
        QVERIFY(!only->isEnabled());
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Verbs")));
        QVERIFY(only->isEnabled());
        clickCheck(only);
        QVERIFY(only->isChecked());
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Nouns")));
        QVERIFY(!only->isEnabled());
        QVERIFY(!only->isChecked());
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Verbs")));
        clickCheck(only);
        // A folder chosen: no unit, no choice.
        clickItem(dialog->tvTreeView, findNode(dialog->tvTreeView, {"English"}));
        QVERIFY(!only->isEnabled());
        QVERIFY(!only->isChecked());
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Travel")));
        QVERIFY(only->isEnabled());
        clickCheck(only);
        QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        const QString lx1 = tree->env.path(QStringLiteral("English/Travel.lx1"));
        if (mode == LoadModeTestList) {
            QCOMPARE(tree->env.study.TestUnits.size(), 1);
            QCOMPARE(tree->env.study.TestUnits[0].Path, lx1);
            QVERIFY(tree->env.study.TestUnits[0].OnlyUnknown);
        } else {
            QCOMPARE(tree->env.study.Learn.Path, lx1);
            QVERIFY(tree->env.study.Learn.OnlyUnknown);
            QVERIFY(port->calls.contains(QStringLiteral("study_TakeUnit")));
        }
    }

    void testListTakesEveryUnitAdded() {
        for (int i = 0; i < 2; ++i) {
            auto dialog = open(LoadModeTestList);
            clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Nouns")));
            QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
        }
        QCOMPARE(tree->env.study.TestUnits.size(), 2);
        for (const auto &entry : tree->env.study.TestUnits) {
            QCOMPARE(entry.Path, tree->env.path(QStringLiteral("Nouns.lxu")));
            QVERIFY(!entry.OnlyUnknown);
        }
    }

    void savingUnderATypedName() {
        port->editorTable[0].Foreign = QStringLiteral("tree");
        port->editorTable[0].Native = QStringLiteral("Baum");
        tree->env.editor.Info = UnitInfo{QStringLiteral("Plants"), QStringLiteral("line 1\nline 2"),
                                         QStringLiteral("01.01.2020"), QStringLiteral("00.00.0000")};
        tree->env.editor.Modified = true;
        auto dialog = open(LoadModeSave);
        QCOMPARE(dialog->cmdAction[0]->text(), T(560));
        QVERIFY(!dialog->txtFileName->isReadOnly());
        QVERIFY(dialog->txtFileName->hasFocus());
        QVERIFY(dialog->CheckTendency->isVisible());
        QVERIFY(!dialog->CheckTendency->isEnabled());
        QVERIFY(dialog->CheckTendency->isChecked());

        // The properties area: hidden, then shown with the editor's properties, editable.
        QVERIFY(!dialog->Frame->isVisible());
        QCOMPARE(dialog->height(), Twips_ToPixels(4485));
        QTest::mouseClick(dialog->cmdAction[2], Qt::LeftButton);
        QVERIFY(dialog->Frame->isVisible());
        QCOMPARE(dialog->height(), Twips_ToPixels(6270));
        QCOMPARE(dialog->cmdAction[2]->text(), T(555));
        QCOMPARE(dialog->txtDescription->text(), QStringLiteral("Plants"));
        QCOMPARE(dialog->txtIntro->toPlainText(), QStringLiteral("line 1\nline 2"));
        QVERIFY(!dialog->txtIntro->isReadOnly());
        dialog->txtDescription->setFocus();
        dialog->txtDescription->end(false);
        QTest::keyClicks(dialog->txtDescription, QStringLiteral(" #\"green\""));
        QCOMPARE(dialog->txtDescription->text(), QStringLiteral("Plants 'green'"));
        dialog->txtIntro->setFocus();
        dialog->txtIntro->moveCursor(QTextCursor::End);
        QTest::keyClick(dialog->txtIntro, Qt::Key_Return);
        QTest::keyClicks(dialog->txtIntro, QStringLiteral("#3"));
        QCOMPARE(dialog->txtIntro->toPlainText(), QStringLiteral("line 1\nline 2\n3"));

        // The name box refuses what a file name cannot hold, as it is typed.
        dialog->txtFileName->setFocus();
        QTest::keyClicks(dialog->txtFileName, QStringLiteral("For:est?*"));
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Forest"));
        QVERIFY(dialog->cmdAction[0]->isEnabled());
        QVERIFY(!dialog->CheckTendency->isEnabled()); // a new name
        QTest::keyClick(dialog->txtFileName, Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        const UnitLoadResult saved = UnitStore_Load(tree->env.path(QStringLiteral("Forest.lxu")));
        QCOMPARE(saved.status, UnitLoadStatus::Ok);
        QCOMPARE(saved.table[0].Foreign, QStringLiteral("tree"));
        QCOMPARE(saved.info.Description, QStringLiteral("Plants 'green'"));
        QCOMPARE(saved.info.Intro, QStringLiteral("line 1\nline 2\n3"));
        QCOMPARE(tree->env.editor.FileName, QStringLiteral("bob\\Forest.lxu"));
        QVERIFY(!tree->env.editor.Modified);
        QCOMPARE(port->recent, QStringList{"bob\\Forest.lxu"});
        QVERIFY(tree->env.details); // the properties area is remembered
    }

    void refusedNameStaysInTheDialog() {
        auto dialog = open(LoadModeSave);
        QTest::keyClicks(dialog->txtFileName, QStringLiteral(".."));
        QVERIFY(dialog->cmdAction[0]->isEnabled());
        QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        QCOMPARE(messages->texts(), QStringList{T(12)});
        QVERIFY(dialog->txtFileName->hasFocus());
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral(".."));
        QCOMPARE(QDir(tree->env.userDir).entryList({QStringLiteral("*.lxu")}, QDir::Files).size(), 4);
        // A valid name then saves.
        QTest::keyClicks(dialog->txtFileName, QStringLiteral("x"));
        QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(QFile::exists(tree->env.path(QStringLiteral("..x.lxu"))));
    }

    void savingOverAListedUnitOffersNewRecords() {
        auto dialog = open(LoadModeSave);
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Verbs")));
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Verbs"));
        QVERIFY(dialog->CheckTendency->isEnabled());
        QVERIFY(dialog->CheckTendency->isChecked());
        // A folder chosen empties the name, not the property boxes.
        dialog->txtDescription->setText(QString()); // (hidden area, unchanged by the folder)
        clickItem(dialog->tvTreeView, findNode(dialog->tvTreeView, {"English"}));
        QCOMPARE(dialog->txtFileName->text(), QString());
        QVERIFY(!dialog->CheckTendency->isEnabled());
        QVERIFY(!dialog->cmdAction[0]->isEnabled());
        // Typing the name of a unit of the folder offers the records again.
        dialog->txtFileName->setFocus();
        QTest::keyClicks(dialog->txtFileName, QStringLiteral("Travel"));
        QVERIFY(dialog->CheckTendency->isEnabled());
        clickCheck(dialog->CheckTendency);
        QVERIFY(!dialog->CheckTendency->isChecked());
        messages->answers = {MessageAnswer::No}; // do not replace it
        QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
        QCOMPARE(messages->messages.size(), 1);
        const QString travel = tree->env.path(QStringLiteral("English/Travel.lxu"));
        const QByteArray before = unitBytes("03.04.2005", 4, "00.00.0000", "On the road");
        QCOMPARE(readBytes(travel), before);
        // Still open, back at the name, to be typed over.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        QVERIFY(dialog->txtFileName->hasFocus());
        QCOMPARE(dialog->txtFileName->selectedText(), QStringLiteral("Travel"));
        QVERIFY(tree->env.editor.FileName.isEmpty());
        // Yes then replaces it.
        messages->answers = {MessageAnswer::Yes};
        QTest::keyClick(dialog->txtFileName, Qt::Key_Return);
        QCOMPARE(messages->messages.size(), 2);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(readBytes(travel) != before);
        QCOMPARE(UnitStore_Load(travel).status, UnitLoadStatus::Ok);
        QCOMPARE(tree->env.editor.FileName, QStringLiteral("bob\\English\\Travel.lxu"));
    }

    // Dates never set read as the pack's "never" in the list, and sort after the dated
    // units; the properties of a never tested unit are shown as for any other.
    void datesNeverSetReadNever() {
        tree->env.details = true;
        auto dialog = open(LoadModeEditor, 2);
        const QTreeWidget *list = dialog->lvFileList;
        QCOMPARE(findRow(list, QStringLiteral("Nouns"))->text(2), T(2140));
        QCOMPARE(findRow(list, QStringLiteral("Nouns"))->text(1), QStringLiteral("2/1/2003"));
        QCOMPARE(findRow(list, QStringLiteral("Verbs"))->text(2), QStringLiteral("12/24/2007"));
        QCOMPARE(findRow(list, QStringLiteral("Broken"))->text(2), QString());
        QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                          QPoint(list->header()->sectionViewportPosition(2) + 5, 5));
        QCOMPARE(column(list, 0), (QStringList{"Broken", "Verbs", "Nouns", "Old"}));
        QCOMPARE(column(list, 2), (QStringList{"", "12/24/2007", T(2140), T(2140)}));
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Nouns")));
        QCOMPARE(dialog->txtDescription->text(), T(572));
        for (const QString &shown : {dialog->txtDescription->text(), dialog->txtIntro->toPlainText()})
            QVERIFY2(!shown.contains(QStringLiteral("0000")), qPrintable(shown));
    }

    // A character the name box refuses brings a note at the box naming what a name cannot
    // hold; the next character the box takes puts it away.
    void refusedCharacterBringsANote() {
        auto dialog = open(LoadModeSave);
        QTest::keyClicks(dialog->txtFileName, QStringLiteral("Plan"));
        QLabel *note = dialog->findChild<QLabel *>(QStringLiteral("refusedCharNote"));
        QVERIFY(!note || !note->isVisible());
        QTest::keyClick(dialog->txtFileName, '?');
        note = dialog->findChild<QLabel *>(QStringLiteral("refusedCharNote"));
        QVERIFY(note);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), T(2190));
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Plan"));
        QVERIFY(noteBesideBox(*dialog, note));
        QTest::keyClick(dialog->txtFileName, 't');
        QVERIFY(!note->isVisible());
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Plant"));
        // Pasting a refused character brings it too; leaving the box puts it away.
        QApplication::clipboard()->setText(QStringLiteral("s|"));
        QTest::keySequence(dialog->txtFileName, QKeySequence::Paste);
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Plants"));
        QVERIFY(note->isVisible());
        dialog->lvFileList->setFocus(Qt::TabFocusReason);
        QVERIFY(!note->isVisible());
        // The real packs name the characters, and their notes fit at the box.
        for (const QString lang : {QStringLiteral("german"), QStringLiteral("english")}) {
            QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + lang + QStringLiteral(".lng")).ok);
            QVERIFY2(LangText(2190).contains(QStringLiteral("/ \\ * \" ? < > : |")), qPrintable(lang));
            dialog->txtFileName->setRefusalNote(LangText(2190));
            dialog->txtFileName->setFocus();
            QTest::keyClick(dialog->txtFileName, '*');
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), LangText(2190));
            QVERIFY2(noteBesideBox(*dialog, note), qPrintable(lang));
        }
    }

    void propertiesOfTheChosenUnit() {
        tree->env.details = true;
        auto dialog = open(LoadModeEditor);
        QVERIFY(dialog->Frame->isVisible());
        QCOMPARE(dialog->height(), Twips_ToPixels(6270));
        QVERIFY(dialog->txtDescription->isReadOnly());
        QVERIFY(dialog->txtIntro->isReadOnly());
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Verbs")));
        QCOMPARE(dialog->txtDescription->text(), QStringLiteral("Irregular verbs"));
        QCOMPARE(dialog->txtIntro->toPlainText(), QStringLiteral("Learn them\nall"));
        clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Nouns")));
        QCOMPARE(dialog->txtDescription->text(), T(572));
        QCOMPARE(dialog->txtIntro->toPlainText(), T(573));
        // Read-only boxes take nothing typed or pasted.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        dialog->txtIntro->setFocus();
        QTest::keyClicks(dialog->txtIntro, QStringLiteral("xy"));
        QTest::keySequence(dialog->txtIntro, QKeySequence::Paste);
        QCOMPARE(dialog->txtIntro->toPlainText(), T(573));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
        // Hidden again, and remembered so.
        QTest::mouseClick(dialog->cmdAction[2], Qt::LeftButton);
        QVERIFY(!dialog->Frame->isVisible());
        QTest::mouseClick(dialog->cmdAction[1], Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!tree->env.details);
        QVERIFY(tree->env.editor.FileName.isEmpty());
    }

    void pastedPropertiesAreFilteredAndTheClipboardKept() {
        auto dialog = open(LoadModeSave);
        QTest::mouseClick(dialog->cmdAction[2], Qt::LeftButton);
        const QString pasted = QStringLiteral("a#b \"c\"\nsecond \u4e00line");
        QApplication::clipboard()->setText(pasted);
        dialog->txtDescription->setFocus();
        QTest::keySequence(dialog->txtDescription, QKeySequence::Paste);
        QCOMPARE(dialog->txtDescription->text(), QStringLiteral("ab 'c'"));
        dialog->txtIntro->setFocus();
        QTest::keySequence(dialog->txtIntro, QKeySequence::Paste);
        QCOMPARE(dialog->txtIntro->toPlainText(), QStringLiteral("ab 'c'\nsecond line"));
        dialog->txtFileName->setFocus();
        QTest::keySequence(dialog->txtFileName, QKeySequence::Paste);
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("a#b c")); // ends at the line break
        QCOMPARE(QApplication::clipboard()->text(), pasted);
        QCOMPARE(dialog->manager().controls().Description, QStringLiteral("ab 'c'"));
        QCOMPARE(dialog->manager().controls().FileName, QStringLiteral("a#b c"));
    }

    // Keys held with Alt, Meta or Ctrl+Alt type nothing in the boxes (they are access keys
    // and keys of the desktop); plain keys go on passing each box's filter.
    void keysWithModifiersPassTheFilters() {
        auto dialog = open(LoadModeSave);
        QTest::mouseClick(dialog->cmdAction[2], Qt::LeftButton);
        const QList<Qt::KeyboardModifiers> commands{Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier,
                                                    Qt::MetaModifier, Qt::ControlModifier | Qt::AltModifier};
        const QList<QWidget *> boxes{dialog->txtDescription, dialog->txtIntro, dialog->txtFileName};
        for (QWidget *box : boxes) {
            box->setFocus();
            for (Qt::KeyboardModifiers held : commands)
                for (char c : {'#', '"', ':', 'x'})
                    QTest::keyClick(box, c, held);
            for (char c : {'#', '"', ':', 'y'})
                QTest::keyClick(box, c);
        }
        QCOMPARE(dialog->txtDescription->text(), QStringLiteral("':y"));
        QCOMPARE(dialog->txtIntro->toPlainText(), QStringLiteral("':y"));
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("#y")); // "#" may stand in a file name
        QCOMPARE(dialog->manager().controls().Description, QStringLiteral("':y"));
        QCOMPARE(dialog->manager().controls().FileName, QStringLiteral("#y"));
    }

    // With LEXITOR_SCREENSHOT_DIR set: the dialog with its properties in both packs.
    // Cut in one folder, paste into another, rename there: the unit, its unknown words
    // and its trend of results travel along, and the list shows each step.
    void cutPasteAndRenameThroughTheToolbar() {
        const Tree &t = *tree;
        QCOMPARE(records.load(t.env.userDir + QStringLiteral("/options"), t.env.dataRoot), RecordsLoadStatus::Ok);
        records.records().addResult(QStringLiteral("bob\\Verbs.lxu"), 70, QStringLiteral("01.02.24 10:00"));
        records.records().addResult(QStringLiteral("bob\\Verbs.lx1"), 40, QStringLiteral("01.02.24 10:00"));
        auto dialog = open(LoadModeEditor);
        QTreeWidget *list = dialog->lvFileList;

        clickItem(list, findRow(list, QStringLiteral("Verbs")));
        QVERIFY(toolEnabled(*dialog, ButtonCut));
        clickTool(*dialog, ButtonCut);
        QCOMPARE(column(list, 0), (QStringList{"Broken", "Nouns", "Old"}));
        QVERIFY(QFileInfo::exists(t.env.path(QStringLiteral("Verbs.lxu"))));

        clickItem(dialog->tvTreeView, findNode(dialog->tvTreeView, {QStringLiteral("English")}));
        QVERIFY(toolEnabled(*dialog, ButtonPaste));
        clickTool(*dialog, ButtonPaste);
        QCOMPARE(column(list, 0), (QStringList{"Travel", "Verbs"}));
        QVERIFY(!QFileInfo::exists(t.env.path(QStringLiteral("Verbs.lxu"))));
        QVERIFY(QFileInfo::exists(t.env.path(QStringLiteral("English/Verbs.lx1"))));
        QVERIFY(!toolEnabled(*dialog, ButtonPaste));

        clickItem(list, findRow(list, QStringLiteral("Verbs")));
        whenModal<QInputDialog>(this, [](QInputDialog *box) {
            QCOMPARE(box->textValue(), QStringLiteral("Verbs"));
            QCOMPARE(box->windowTitle(), T(579));
            QCOMPARE(box->labelText(), T(578) + QStringLiteral("\n\"Verbs\""));
            box->setTextValue(QStringLiteral("Irregular"));
            box->accept();
        });
        clickTool(*dialog, ButtonRename);
        QCOMPARE(column(list, 0), (QStringList{"Irregular", "Travel"}));
        QCOMPARE(list->currentItem()->text(0), QStringLiteral("Irregular"));
        QCOMPARE(dialog->txtFileName->text(), QStringLiteral("Irregular"));
        QVERIFY(QFileInfo::exists(t.env.path(QStringLiteral("English/Irregular.lxu"))));
        QVERIFY(QFileInfo::exists(t.env.path(QStringLiteral("English/Irregular.lx1"))));
        QCOMPARE(records.records().entriesOf(QStringLiteral("bob\\English\\Irregular.lxu")).size(), 1);
        QCOMPARE(records.records().entriesOf(QStringLiteral("bob\\English\\Irregular.lx1")).size(), 1);
        QVERIFY(messages->messages.isEmpty());
        // Only the damaged unit of the user's folder was reported, by its listings.
        for (const QString &record : reports->records)
            QVERIFY2(!record.contains(QStringLiteral("PasteSourceFile")) && !record.contains(QStringLiteral("Rename")),
                     qPrintable(record));
    }

    void screenshots() {
        const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("LEXITOR_SCREENSHOT_DIR not set");
        for (const QString lang : {QStringLiteral("german"), QStringLiteral("english")}) {
            QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + lang + QStringLiteral(".lng")).ok);
            for (int mode : {int(LoadModeSave), int(LoadModeEditor), int(LoadModeTestList)}) {
                tree->env.details = mode != LoadModeEditor;
                tree->env.editor.Info.Description = QStringLiteral("English: general vocabulary");
                tree->env.editor.Info.Intro = QStringLiteral("Learn these words first.\nThen the phrases.");
                auto dialog = open(mode, lang == QStringLiteral("german") ? 0 : 2);
                clickItem(dialog->lvFileList, findRow(dialog->lvFileList, QStringLiteral("Verbs")));
                QTest::qWait(50);
                dialog->grab().save(QDir(dir).filePath(lang + QStringLiteral("-manager-mode%1.png").arg(mode)));
            }
        }
    }
};

QTEST_MAIN(ManagerWindowTest)
#include "ManagerWindowTest.moc"
