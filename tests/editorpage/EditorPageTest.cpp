// The editor page of the main window, driven as a user drives it: clicks into the
// lists, typing, F2, Enter, Tab and Shift+Tab, the toolbar and its menus. The unit
// manager's dialog is stood in for by its own logic (UnitManager) acting on the same
// context and port the window passes to the dialog.

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/MessageBoxPresenter.h"
#include "support/MainWindowFixture.h"
#include "support/WhenModal.h"
#include "trainer/manager/UnitManager.h"
#include "trainer/manager/widgets/frmFileHandler.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/units/UnitStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString &UserName = MainWindowFixture::UserName;

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

MainVoc entry(const QString &foreign, const QString &native, const QStringList &subs = {}) {
    MainVoc m;
    m.Foreign = foreign;
    m.Native = native;
    for (const QString &sub : subs)
        m.Subs.append(SubVoc{sub, sub + QStringLiteral("-meaning"), QString(), QString()});
    return m;
}

} // namespace

class EditorPageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;
    int m_beeps = 0;

    FRMMain *window() { return m_f->window.get(); }
    Trainer &trainer() { return m_f->trainer; }
    RecordedMessages &messages() { return m_f->messages; }
    // Whether a message held the text textNo.
    bool asked(int textNo) {
        for (const QString &text : m_f->messages.texts())
            if (text.contains(LangText(textNo)))
                return true;
        return false;
    }
    EditorPage *page() { return window()->editorFrame()->editorPage(); }
    EditorController &editor() { return page()->editor(); }
    EditorGrid *grid(int list) { return page()->grid(list); }
    EditorInputBox *box(int list) { return page()->inputBox(list); }
    const EditorState &state() { return trainer().session.Editor; }
    UserSettings &user() { return m_f->user(); }
    QString userDir() { return m_f->userDir(); }
    QString cell(int list, int row, int col) {
        return grid(list)->model()->index(row, col).data().toString();
    }

    void clickToolbar(int button) { m_f->clickToolbar(button); }
    void clickCell(int list, int row, int col) {
        EditorGrid *g = grid(list);
        const QModelIndex at = g->model()->index(row, col);
        g->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
    }
    // Keys go to the widget with the focus, as the keyboard sends them.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, k, modifiers);
    }
    void type(const QString &text) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, text);
    }
    void clickPage(int p) { m_f->clickPage(p); }

    // A new unit on the editor page.
    void openNewUnit() {
        clickPage(PageEditor);
        clickToolbar(1);
        QVERIFY(page()->isVisible());
        QCOMPARE(QApplication::focusWidget(), grid(0));
    }

    // The stand-in for the dialog saves under name in the user's own folder.
    void saveAsScript(const QString &name) {
        m_f->managerScript = [name](UnitManager &manager) {
            manager.fileNameEdited(name);
            QVERIFY(manager.action());
        };
    }

    QString writeUnit(const QString &name, const VocTable &table) {
        const QString path = userDir() + u'/' + name + QStringLiteral(".lxu");
        const UnitInfo info{QStringLiteral("About ") + name, QString(), QStringLiteral("01.02.2024"),
                            QStringLiteral("00.00.0000")};
        [&] { QVERIFY(UnitStore_Save(path, table, info).ok); }();
        return path;
    }
    QString stored(const QString &name) { return UserName + u'\\' + name + QStringLiteral(".lxu"); }

    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
    static bool isGrey(QRgb c) {
        return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 100 && qRed(c) < 200;
    }
    static int countPixels(const QImage &image, bool (*matches)(QRgb)) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += matches(image.pixel(x, y));
        return n;
    }

    // A new unit "Nouns" saved in the user's folder, with a result recorded for it and for
    // its file of unknown words.
    void saveNounsWithResults() {
        LearningRecordsStore &records = trainer().session.Records;
        records.load(Users_OptionsDir(trainer().app, UserName), trainer().app.DataRoot);
        openNewUnit();
        type(QStringLiteral("word"));
        saveAsScript(QStringLiteral("Nouns"));
        clickToolbar(3);
        QCOMPARE(records.addResult(UserName + QStringLiteral("\\Nouns.lxu"), 80, QStringLiteral("24.12.26 10:00")),
                 RecordsSaveStatus::Ok);
        QCOMPARE(records.addResult(UserName + QStringLiteral("\\Nouns.lx1"), 50, QStringLiteral("24.12.26 10:05")),
                 RecordsSaveStatus::Ok);
    }

    // Answers the next count questions in real message boxes with Enter, as a learner
    // does who presses Enter without reading; their texts are collected in asked.
    void pressEnterInQuestions(int count, QStringList *asked) {
        if (count == 0)
            return;
        whenModal<QMessageBox>(m_f->timers.get(), [this, count, asked](QMessageBox *question) {
            asked->append(question->text());
            pressEnterInQuestions(count - 1, asked);
            QTest::keyClick(question, Qt::Key_Return);
        });
    }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        m_beeps = 0;
        page()->onBeep = [this] { ++m_beeps; };
        m_f->standInForTheUnitManager();
        m_f->showLoggedIn();
    }

    void cleanup() { m_f.reset(); }

    // A unit typed with a gap, sub entries, a dropped half sub entry and an edit in the
    // input box; saved under a name, closed, opened from the recent files and saved in
    // place again: the file is the same to the byte.
    void typedUnitSavesAndReopensByteForByte() {
        user().Fonts[0] = FontSetting{QStringLiteral("DejaVu Serif"), true, false, 11};
        openNewUnit();
        QCOMPARE(grid(0)->model()->rowCount(), 2);
        QCOMPARE(grid(0)->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
        QCOMPARE(grid(0)->model()->headerData(0, Qt::Horizontal).toString(), LangText(215) + u' ');
        const QFont foreignFont = grid(0)->model()->index(0, 0).data(Qt::FontRole).value<QFont>();
        QCOMPARE(foreignFont.family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(foreignFont.bold());

        type(QStringLiteral("house"));
        key(Qt::Key_Tab);
        type(QStringLiteral("Haus"));
        QCOMPARE(cell(0, 0, 1), QStringLiteral("Haus"));
        QVERIFY(grid(0)->model()->index(0, 1).data(EditorListModel::CurrentCellRole).toBool());
        QCOMPARE(box(0)->toPlainText(), QStringLiteral("Haus|"));
        QCOMPARE(page()->cellLabel(0)->text(), LangText(216) + QStringLiteral("  [1]:"));
        QVERIFY(window()->statusLabel()->text().endsWith(QStringLiteral(" *")));
        // Enter goes to the next row (which grows the list below the filled row); row 2
        // stays empty, the unit continues in row 3.
        key(Qt::Key_Return);
        QCOMPARE(editor().cursorRow(EditorMainList), 1);
        QCOMPARE(grid(0)->model()->rowCount(), 3);
        key(Qt::Key_Down);
        type(QStringLiteral("to go"));
        key(Qt::Key_Tab);
        type(QStringLiteral("gehen"));
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(QStringLiteral("irregular \"x\" <"));
        QCOMPARE(m_beeps, 1);
        QCOMPARE(cell(0, 2, 3), QStringLiteral("irregular 'x' "));
        key(Qt::Key_Tab); // the last column: a beep
        QCOMPARE(m_beeps, 2);
        QCOMPARE(editor().cursorCol(EditorMainList), 3);

        // Sub entries of row 1: one whole, one with a word only (dropped on write-back).
        clickCell(0, 0, 0);
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid(1));
        type(QStringLiteral("the house is big"));
        key(Qt::Key_Tab);
        type(QStringLiteral("das Haus ist gro\u00df"));
        key(Qt::Key_Return);
        type(QStringLiteral("orphan"));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid(0));

        // The meaning of row 3 edited in the input box.
        clickCell(0, 2, 1);
        QCOMPARE(cell(1, 0, 0), QString()); // row 3 has no sub entries
        key(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), box(0));
        QVERIFY(!box(0)->isReadOnly());
        QCOMPARE(box(0)->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
        type(QStringLiteral(", ging"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), grid(0));
        QVERIFY(box(0)->isReadOnly());
        QCOMPARE(cell(0, 2, 1), QStringLiteral("gehen, ging"));
        m_f->screenshot(QStringLiteral("editor-typed"));

        // Save: no file yet, so the unit manager opens for a name.
        saveAsScript(QStringLiteral("Verbs"));
        clickToolbar(3);
        QCOMPARE(m_f->managerModes, QList<int>{LoadModeSave});
        const QString path = userDir() + QStringLiteral("/Verbs.lxu");
        QVERIFY(QFile::exists(path));
        QCOMPARE(state().FileName, stored(QStringLiteral("Verbs")));
        QVERIFY(!state().Modified);
        QCOMPARE(window()->statusLabel()->text(),
                 QStringLiteral("> ") + LangText(606) + u' ' + UserName + QStringLiteral("/Verbs"));
        QCOMPARE(user().RecentFiles[0], stored(QStringLiteral("Verbs")));
        QCOMPARE(window()->editorFrame()->loadMenu()->actions().size(), 1);

        // The file: Windows-1252, CR LF, the empty row 2 kept as a gap in the numbers, the
        // half sub entry dropped.
        const QByteArray created = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        const QByteArray head = "\"v1.00\"\r\n\"i0;" + created + ";3;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n"
                                "\"1<;>M<;>house<;>Haus<;><;>\"\r\n"
                                "\"1.0<;>S<;>the house is big<;>das Haus ist gro\xdf<;><;>\"\r\n";
        const QByteArray last = "<;>M<;>to go<;>gehen, ging<;><;>irregular 'x' \"\r\n";
        QCOMPARE(fileBytes(path), head + "\"3" + last);

        clickToolbar(10); // close: nothing to ask
        QVERIFY(!page()->isVisible());
        QVERIFY(messages().texts().isEmpty());

        // Opened again from the recent files, without the dialog, and saved in place.
        window()->editorFrame()->toolbarAction(2)->menu()->actions().at(0)->trigger();
        QVERIFY(page()->isVisible());
        QCOMPARE(m_f->managerModes.size(), 1);
        // Readers ignore the entry numbers: the reloaded unit has no gap any more.
        QCOMPARE(cell(0, 1, 1), QStringLiteral("gehen, ging"));
        QCOMPARE(grid(0)->model()->rowCount(), 4);
        QCOMPARE(cell(1, 0, 0), QStringLiteral("the house is big"));
        QVERIFY(!state().Modified);
        QFile::remove(path);
        clickToolbar(3);
        QVERIFY(asked(226));
        QCOMPARE(m_f->managerModes.size(), 1); // saved in place
        QCOMPARE(fileBytes(path), head + "\"2" + last);
        QCOMPARE(trainer().session.UnitLoadMode, int(LoadModeImport));
    }

    // An edit still in the input box goes into the file, whether saved under a name or in
    // place, and the unit is not left marked as changed with an edit missing.
    void editInTheInputBoxSurvivesSave() {
        openNewUnit();
        type(QStringLiteral("word"));
        key(Qt::Key_F2);
        type(QStringLiteral("s"));
        saveAsScript(QStringLiteral("Plural"));
        clickToolbar(3);
        const QString path = userDir() + QStringLiteral("/Plural.lxu");
        QCOMPARE(UnitStore_Load(path).table[0].Foreign, QStringLiteral("words"));
        QVERIFY(!state().Modified);
        QCOMPARE(editor().inputMode(), int(InputModeInput));
        box(0)->setFocus();
        type(QStringLiteral("!"));
        QVERIFY(state().Modified);
        clickToolbar(3); // 226: Yes, in place
        QCOMPARE(UnitStore_Load(path).table[0].Foreign, QStringLiteral("words!"));
        QVERIFY(!state().Modified);
        QCOMPARE(m_f->managerModes.size(), 1);
        box(0)->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(cell(0, 0, 0), QStringLiteral("words!"));
        QVERIFY(!state().Modified);

        // Save as always asks the unit manager for a name.
        window()->editorFrame()->saveAsAction()->trigger();
        QCOMPARE(m_f->managerModes, (QList<int>{LoadModeSave, LoadModeSave}));
    }

    // Saving in place over a unit asks whether its learning records are to be renewed:
    // Yes removes the records of the unit and of its file of unknown words, No keeps them.
    void saveInPlaceRenewsLearningRecordsOnlyOnYes() {
        LearningRecordsStore &records = trainer().session.Records;
        saveNounsWithResults();
        const QString unit = UserName + QStringLiteral("\\Nouns.lxu");
        const QString lx1 = UserName + QStringLiteral("\\Nouns.lx1");

        messages().answers = {MessageAnswer::Yes, MessageAnswer::No}; // 226 in place, 563 keep
        clickToolbar(3);
        QVERIFY(asked(563));
        QVERIFY(records.Tendencies_Find(unit) >= 0);
        QVERIFY(records.Tendencies_Find(lx1) >= 0);

        messages().answers = {MessageAnswer::Yes, MessageAnswer::Yes}; // 226 in place, 563 renew
        clickToolbar(3);
        QCOMPARE(records.Tendencies_Find(unit), -1);
        QCOMPARE(records.Tendencies_Find(lx1), -1);
        LearningRecordsStore reloaded;
        reloaded.load(Users_OptionsDir(trainer().app, UserName), trainer().app.DataRoot);
        QCOMPARE(reloaded.Tendencies_Find(unit), -1);
    }

    // Enter in a question whose Yes would throw the unsaved changes away keeps them: a new
    // unit, closing it and leaving the editor each keep the unit as it is.
    void enterInTheDiscardQuestionsKeepsTheChanges() {
        MessageBoxPresenter::install();
        openNewUnit();
        type(QStringLiteral("word"));
        QVERIFY(state().Modified);
        const struct {
            int textNo;
            std::function<void()> command;
        } commands[] = {
            {225, [this] { clickToolbar(1); }},
            {230, [this] { clickToolbar(10); }},
            {224, [this] { clickPage(PageLearning); }},
        };
        for (const auto &c : commands) {
            QStringList asked;
            pressEnterInQuestions(1, &asked);
            c.command();
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked[0].contains(LangText(c.textNo)), qPrintable(asked[0]));
            QVERIFY(page()->isVisible());
            QVERIFY(state().UnitShown);
            QVERIFY(state().Modified);
            QCOMPARE(cell(0, 0, 0), QStringLiteral("word"));
        }
    }

    // Saving a unit in its own file with Enter twice saves it and keeps its learning
    // records: renewing them needs a Yes of its own.
    void enterTwiceOnSaveInPlaceKeepsTheLearningRecords() {
        LearningRecordsStore &records = trainer().session.Records;
        saveNounsWithResults();
        const QString unit = UserName + QStringLiteral("\\Nouns.lxu");
        const QString lx1 = UserName + QStringLiteral("\\Nouns.lx1");
        key(Qt::Key_Down);
        type(QStringLiteral("more"));
        QVERIFY(state().Modified);

        MessageBoxPresenter::install();
        QStringList asked;
        pressEnterInQuestions(2, &asked);
        clickToolbar(3);
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked[0].contains(LangText(226)), qPrintable(asked[0]));
        QCOMPARE(asked[1], LangText(563));
        QVERIFY(!state().Modified);
        QVERIFY(records.Tendencies_Find(unit) >= 0);
        QVERIFY(records.Tendencies_Find(lx1) >= 0);
        QVERIFY(fileBytes(userDir() + QStringLiteral("/Nouns.lxu")).contains("more"));
    }

    // Typed and pasted text in the boxes goes through the filter; the clipboard keeps
    // what it held.
    void typingAndPastingAreFiltered() {
        openNewUnit();
        type(QStringLiteral("a"));
        // Characters composed by the system: one Windows-1252 cannot hold is refused.
        for (const QString &composed : {QStringLiteral("\u0151"), QStringLiteral("\u00e9")}) {
            QInputMethodEvent commit;
            commit.setCommitString(composed);
            QApplication::sendEvent(grid(0), &commit);
        }
        type(QStringLiteral("b"));
        QCOMPARE(cell(0, 0, 0), QStringLiteral("a\u00e9b"));
        QCOMPARE(m_beeps, 1);
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(cell(0, 0, 0), QStringLiteral("a\u00e9b"));
        key(Qt::Key_F2);
        const QString clip = QStringLiteral("x\"y<z>|w\nsecond line");
        QApplication::clipboard()->setText(clip);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box(0)->toPlainText(), QStringLiteral("a\u00e9bx'y(z) w"));
        QCOMPARE(QApplication::clipboard()->text(), clip);
        key(Qt::Key_Return, Qt::ShiftModifier); // never a line break: back to list mode
        QCOMPARE(cell(0, 0, 0), QStringLiteral("a\u00e9bx'y(z) w"));
        QCOMPARE(editor().inputMode(), int(InputModeList));
    }

    // Keys held with Alt, Meta or Ctrl+Alt are access keys and keys of the desktop: they
    // type nothing in the lists nor in the input box and leave the unit unchanged. Plain
    // keys go on passing the filter.
    void keysWithAltTypeNothing() {
        const QList<Qt::KeyboardModifiers> commands{Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier,
                                                    Qt::MetaModifier, Qt::ControlModifier | Qt::AltModifier};
        openNewUnit();
        for (Qt::KeyboardModifiers held : commands)
            for (char c : {'q', '#', '"', '<'})
                QTest::keyClick(grid(0), c, held);
        QCOMPARE(cell(0, 0, 0), QString());
        QCOMPARE(box(0)->toPlainText(), QStringLiteral("|"));
        QVERIFY(!state().Modified);
        QCOMPARE(m_beeps, 0);

        for (char c : {'x', '"', '<'})
            QTest::keyClick(grid(0), c);
        QCOMPARE(cell(0, 0, 0), QStringLiteral("x'"));
        QCOMPARE(m_beeps, 1);
        editor().setModified(false);

        key(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), box(0));
        for (Qt::KeyboardModifiers held : commands)
            for (char c : {'q', '#', '"', '<'})
                QTest::keyClick(box(0), c, held);
        QCOMPARE(box(0)->toPlainText(), QStringLiteral("x'"));
        QVERIFY(!state().Modified);
        QTest::keyClick(box(0), '>');
        QTest::keyClick(box(0), '"');
        QCOMPARE(box(0)->toPlainText(), QStringLiteral("x''"));
        QCOMPARE(m_beeps, 2);
        key(Qt::Key_Return);
        QCOMPARE(cell(0, 0, 0), QStringLiteral("x''"));
    }

    // A loaded unit's sub entry with a word but no meaning: a save keeps the file as it
    // was while the sub list stays unvisited; once the sub list was entered and left
    // (nothing typed), it goes back into the table like a typed one and the entry is
    // dropped.
    void halfSubEntryOfALoadedUnit() {
        VocTable table{entry(QStringLiteral("word"), QStringLiteral("Wort")),
                       entry(QStringLiteral("second"), QStringLiteral("zweites"), {QStringLiteral("s")})};
        table[0].Subs = {SubVoc{QStringLiteral("half"), QString(), QStringLiteral("p"), QString()},
                         SubVoc{QStringLiteral("whole"), QStringLiteral("ganz"), QString(), QString()}};
        VocTable whole = table;
        whole[0].Subs.removeAt(0);
        const QString path = writeUnit(QStringLiteral("Half"), whole);
        const QByteArray withoutHalf = fileBytes(path);
        writeUnit(QStringLiteral("Half"), table);
        const QByteArray original = fileBytes(path);
        QVERIFY(original.contains("\"1.0<;>S<;>half<;><;>p<;>\""));

        clickPage(PageEditor);
        m_f->chooseUnit(QStringLiteral("Half"));
        clickToolbar(2);
        QCOMPARE(QApplication::focusWidget(), grid(0));
        QCOMPARE(cell(1, 0, 0), QStringLiteral("half"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(cell(1, 0, 0), QStringLiteral("half"));
        messages().answers = {MessageAnswer::Yes, MessageAnswer::No}; // 226 in place, 563 keep the records
        clickToolbar(3);
        QCOMPARE(fileBytes(path), original);

        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid(1));
        key(Qt::Key_Down);
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid(0));
        QVERIFY(!state().Modified);
        messages().answers = {MessageAnswer::Yes, MessageAnswer::No};
        clickToolbar(3);
        QCOMPARE(fileBytes(path), withoutHalf);

        // Saved from inside the sub list: the same for a sub entry with a meaning only.
        table[0].Subs[0] = SubVoc{QString(), QStringLiteral("meaning only"), QString(), QString()};
        writeUnit(QStringLiteral("Half"), table);
        QVERIFY(window()->editorFrame()->Editor_OpenFile(path));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid(1));
        messages().answers = {MessageAnswer::Yes, MessageAnswer::No};
        clickToolbar(3);
        QCOMPARE(fileBytes(path), withoutHalf);
    }

    // Enter on a filled last row (below an empty one) gets a row to move into.
    void enterOnAFilledLastRow() {
        openNewUnit();
        key(Qt::Key_Down);
        QCOMPARE(grid(0)->model()->rowCount(), 2); // row 1 is empty: no growth
        type(QStringLiteral("late"));
        key(Qt::Key_Return);
        // A row to move into, and (the cursor being on the last row below a filled one)
        // the usual one more.
        QCOMPARE(grid(0)->model()->rowCount(), 4);
        QCOMPARE(editor().cursorRow(EditorMainList), 2);
        QCOMPARE(grid(0)->currentIndex().row(), 2);
        key(Qt::Key_Return); // an empty row: Enter stays
        QCOMPARE(editor().cursorRow(EditorMainList), 2);
    }

    // Leaving the page with unsaved changes: No keeps the unit with its name, Yes closes it.
    void leavingThePageAsksFirst() {
        openNewUnit();
        type(QStringLiteral("Tisch"));
        saveAsScript(QStringLiteral("Moebel"));
        clickToolbar(3);
        type(QStringLiteral("e"));
        QVERIFY(state().Modified);
        messages().answers = {MessageAnswer::No};
        clickPage(PageSettings);
        QVERIFY(asked(224));
        QCOMPARE(trainer().session.CurrentPage, int(PageEditor));
        QVERIFY(page()->isVisible());
        QCOMPARE(cell(0, 0, 0), QStringLiteral("Tische"));
        QCOMPARE(state().FileName, stored(QStringLiteral("Moebel")));
        QVERIFY(window()->statusLabel()->text().contains(QStringLiteral("Moebel")));
        // Ending the session asks the same.
        messages().messages.clear();
        messages().answers = {MessageAnswer::No};
        clickPage(PageLogOut);
        QVERIFY(asked(224));
        QCOMPARE(trainer().session.CurrentUser, 1);
        QVERIFY(page()->isVisible());
        // Yes closes the unit and shows the other page.
        messages().answers = {MessageAnswer::Yes};
        clickPage(PageSettings);
        QCOMPARE(trainer().session.CurrentPage, int(PageSettings));
        QVERIFY(!state().UnitShown);
        QVERIFY(!window()->editorFrame()->keyBar()->isVisible());
        QCOMPARE(UnitStore_Load(userDir() + QStringLiteral("/Moebel.lxu")).table[0].Foreign,
                 QStringLiteral("Tisch"));
    }

    // New, Load and Close ask before they discard changes; No keeps the unit.
    void commandsAskBeforeDiscarding() {
        openNewUnit();
        type(QStringLiteral("Stuhl"));
        const struct {
            int button;
            int textNo;
        } cases[] = {{1, 225}, {2, 228}, {10, 230}};
        for (const auto &c : cases) {
            messages().messages.clear();
            messages().answers = {MessageAnswer::No};
            clickToolbar(c.button);
            QVERIFY2(asked(c.textNo), qPrintable(QString::number(c.textNo)));
            QCOMPARE(cell(0, 0, 0), QStringLiteral("Stuhl"));
            QVERIFY(page()->isVisible());
        }
        QVERIFY(m_f->managerModes.isEmpty());
        messages().answers = {MessageAnswer::Yes};
        clickToolbar(1);
        QCOMPARE(cell(0, 0, 0), QString());
        QVERIFY(!state().Modified);
    }

    // The recent files: every unit opened goes to the top, an eleventh pushes out the
    // oldest, reopening moves one up, and a unit gone since the menu was built is told
    // with text 232 and leaves the editor as it was.
    void recentFilesMenu() {
        clickPage(PageEditor);
        for (int i = 1; i <= 11; ++i)
            writeUnit(QStringLiteral("u%1").arg(i, 2, 10, QChar(u'0')), {entry(QStringLiteral("w%1").arg(i), QStringLiteral("m"))});
        for (int i = 1; i <= 11; ++i)
            QVERIFY(window()->editorFrame()->Editor_OpenFile(userDir() + QStringLiteral("/u%1.lxu").arg(i, 2, 10, QChar(u'0'))));
        QCOMPARE(user().RecentFiles[0], stored(QStringLiteral("u11")));
        QCOMPARE(user().RecentFiles[9], stored(QStringLiteral("u02")));
        QMenu *menu = window()->editorFrame()->loadMenu();
        QCOMPARE(menu->actions().size(), 10);
        QCOMPARE(menu->actions().at(0)->text(), UserName + QStringLiteral("/u11.lxu"));

        // Reopening u05 from the menu moves it to the top.
        menu->actions().at(6)->trigger();
        QCOMPARE(state().FileName, stored(QStringLiteral("u05")));
        QCOMPARE(cell(0, 0, 0), QStringLiteral("w5"));
        QCOMPARE(user().RecentFiles[0], stored(QStringLiteral("u05")));
        QCOMPARE(user().RecentFiles[1], stored(QStringLiteral("u11")));
        QCOMPARE(user().RecentFiles[9], stored(QStringLiteral("u02")));
        QCOMPARE(menu->actions().at(0)->text(), UserName + QStringLiteral("/u05.lxu"));

        // A modified unit: the load asks first, No keeps it.
        clickCell(0, 0, 0);
        type(QStringLiteral("!"));
        messages().answers = {MessageAnswer::No};
        menu->actions().at(1)->trigger();
        QVERIFY(asked(228));
        QCOMPARE(cell(0, 0, 0), QStringLiteral("w5!"));

        // A unit deleted after the menu was built.
        QVERIFY(QFile::remove(userDir() + QStringLiteral("/u03.lxu")));
        messages().messages.clear();
        QAction *gone = nullptr;
        for (QAction *item : menu->actions())
            if (item->data().toString() == stored(QStringLiteral("u03")))
                gone = item;
        QVERIFY(gone);
        gone->trigger();
        QVERIFY(asked(232));
        QVERIFY(!asked(228));
        QCOMPARE(state().FileName, stored(QStringLiteral("u05")));
        QCOMPARE(cell(0, 0, 0), QStringLiteral("w5!"));
        // Entering the page builds the menu without it.
        window()->editorFrame()->Editor_AddRecentFilesToLoadMenue();
        QCOMPARE(menu->actions().size(), 9);
    }

    // After another unit is opened the sub list shows and writes back that unit's sub
    // entries, never those of the unit before.
    void subListAfterOpeningAnotherUnit() {
        writeUnit(QStringLiteral("A"), {entry(QStringLiteral("a"), QStringLiteral("1"), {QStringLiteral("a-sub")})});
        writeUnit(QStringLiteral("B"), {entry(QStringLiteral("b"), QStringLiteral("2"),
                                              {QStringLiteral("b-sub1"), QStringLiteral("b-sub2")}),
                                        entry(QStringLiteral("c"), QStringLiteral("3"), {QStringLiteral("c-sub")})});
        clickPage(PageEditor);
        QVERIFY(window()->editorFrame()->Editor_OpenFile(userDir() + QStringLiteral("/A.lxu")));
        QCOMPARE(cell(1, 0, 0), QStringLiteral("a-sub"));
        key(Qt::Key_Backtab);
        type(QStringLiteral("x"));
        QCOMPARE(cell(1, 0, 0), QStringLiteral("a-subx"));

        m_f->chooseUnit(QStringLiteral("B"));
        clickToolbar(2); // 228: Yes
        QVERIFY(asked(228));
        QCOMPARE(m_f->managerModes, QList<int>{LoadModeEditor});
        QCOMPARE(state().FileName, stored(QStringLiteral("B")));
        QCOMPARE(cell(0, 0, 0), QStringLiteral("b"));
        QCOMPARE(cell(1, 0, 0), QStringLiteral("b-sub1"));
        QCOMPARE(cell(1, 1, 0), QStringLiteral("b-sub2"));
        QCOMPARE(QApplication::focusWidget(), grid(0));

        key(Qt::Key_Backtab);
        type(QStringLiteral("!"));
        key(Qt::Key_Backtab);
        key(Qt::Key_Down);
        QCOMPARE(cell(1, 0, 0), QStringLiteral("c-sub"));
        messages().answers = {MessageAnswer::Yes};
        clickToolbar(3); // in place
        const UnitLoadResult b = UnitStore_Load(userDir() + QStringLiteral("/B.lxu"));
        QCOMPARE(b.table[0].Subs[0].Foreign, QStringLiteral("b-sub1!"));
        QCOMPARE(b.table[0].Subs[1].Foreign, QStringLiteral("b-sub2"));
        QCOMPARE(b.table[1].Subs[0].Foreign, QStringLiteral("c-sub"));
        QCOMPARE(UnitStore_CountEntries(b.table), 5);
        QCOMPARE(UnitStore_Load(userDir() + QStringLiteral("/A.lxu")).table[0].Subs[0].Foreign,
                 QStringLiteral("a-sub"));
    }

    // A unit of a newer format (565) leaves nothing in the editor or the recent files.
    void tooNewUnitIsNotKept() {
        const QString path = writeUnit(QStringLiteral("Future"), {entry(QStringLiteral("f"), QStringLiteral("g"))});
        QByteArray bytes = fileBytes(path);
        bytes.replace("v1.00", "v9.00");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        writeUnit(QStringLiteral("Now"), {entry(QStringLiteral("n"), QStringLiteral("o"))});
        clickPage(PageEditor);
        QVERIFY(window()->editorFrame()->Editor_OpenFile(userDir() + QStringLiteral("/Now.lxu")));
        QVERIFY(!window()->editorFrame()->Editor_OpenFile(path));
        QVERIFY(asked(565));
        QVERIFY(!state().UnitShown);
        QVERIFY(!page()->isVisible());
        QVERIFY(state().FileName.isEmpty());
        QCOMPARE(user().RecentFiles[0], stored(QStringLiteral("Now")));
        QVERIFY(user().RecentFiles[1].isEmpty());
    }

    // Saving under a name and opening again through the unit manager's own dialog.
    void throughTheUnitManagerDialog() {
        window()->unitManager().setFileHandlerRunner({});
        openNewUnit();
        type(QStringLiteral("Baum"));
        key(Qt::Key_Tab);
        type(QStringLiteral("tree"));
        bool saved = false;
        whenModal<frmFileHandler>(window(), [&](frmFileHandler *dialog) {
            QTest::keyClicks(dialog->txtFileName, QStringLiteral("Natur"));
            m_f->screenshot(QStringLiteral("manager-save"));
            QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
            saved = true;
        });
        clickToolbar(3);
        QVERIFY(saved);
        QCOMPARE(state().FileName, stored(QStringLiteral("Natur")));
        QVERIFY(!state().Modified);
        QCOMPARE(UnitStore_Load(userDir() + QStringLiteral("/Natur.lxu")).table[0].Native, QStringLiteral("tree"));
        clickToolbar(1);
        QCOMPARE(cell(0, 0, 0), QString());

        bool opened = false;
        whenModal<frmFileHandler>(window(), [&](frmFileHandler *dialog) {
            QTreeWidget *list = dialog->lvFileList;
            QTreeWidgetItem *unit = nullptr;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->text(0) == QStringLiteral("Natur"))
                    unit = list->topLevelItem(i);
            if (unit)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(unit).center());
            QTest::mouseClick(dialog->cmdAction[0], Qt::LeftButton);
            opened = unit != nullptr;
        });
        clickToolbar(2);
        QVERIFY(opened);
        QCOMPARE(state().FileName, stored(QStringLiteral("Natur")));
        QCOMPARE(cell(0, 0, 1), QStringLiteral("tree"));
        QCOMPARE(window()->statusLabel()->text(),
                 QStringLiteral("> ") + LangText(606) + u' ' + UserName + QStringLiteral("/Natur"));
    }

    // The editor's unit renamed and then deleted in the unit manager: the editor's file
    // name and the recent files follow the new name; after the delete the words stay, the
    // name goes and the unit counts as changed, so that leaving asks first.
    void theEditorsUnitRenamedAndDeletedInTheUnitManager() {
        window()->unitManager().setFileHandlerRunner({});
        writeUnit(QStringLiteral("Natur"), {entry(QStringLiteral("Baum"), QStringLiteral("tree"))});
        clickPage(PageEditor);
        QVERIFY(window()->editorFrame()->Editor_OpenFile(userDir() + QStringLiteral("/Natur.lxu")));
        QString nameAfterRename;
        QString recentAfterRename;
        bool done = false;
        whenModal<frmFileHandler>(window(), [&](frmFileHandler *dialog) {
            QTreeWidget *list = dialog->lvFileList;
            const auto clickRow = [list](const QString &name) {
                for (int i = 0; i < list->topLevelItemCount(); ++i)
                    if (list->topLevelItem(i)->text(0) == name)
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                          list->visualItemRect(list->topLevelItem(i)).center());
            };
            const auto clickTool = [dialog](int number) {
                QTest::mouseClick(dialog->tbToolBar->widgetForAction(dialog->toolButton(number)), Qt::LeftButton);
            };
            clickRow(QStringLiteral("Natur"));
            whenModal<QInputDialog>(dialog, [](QInputDialog *box) {
                box->setTextValue(QStringLiteral("Wald"));
                box->accept();
            });
            clickTool(ButtonRename);
            nameAfterRename = state().FileName;
            recentAfterRename = user().RecentFiles[0];
            clickRow(QStringLiteral("Wald"));
            clickTool(ButtonDelete);
            done = true;
            dialog->reject();
        });
        clickToolbar(2);
        QVERIFY(done);
        QCOMPARE(nameAfterRename, stored(QStringLiteral("Wald")));
        QCOMPARE(recentAfterRename, stored(QStringLiteral("Wald")));
        QVERIFY(asked(582));
        QVERIFY(!QFileInfo::exists(userDir() + QStringLiteral("/Wald.lxu")));
        QVERIFY(state().FileName.isEmpty());
        QVERIFY(state().Modified);
        QCOMPARE(cell(0, 0, 1), QStringLiteral("tree"));
    }

    // The current cell of the list being typed in is framed in red, empty or not; the other
    // list's current cell has a grey frame and text of the usual colour.
    void onlyTheActiveListShowsItsCurrentCellInRed() {
        openNewUnit();
        struct Step {
            const char *what;
            std::function<void()> act;
            int active;
        } const steps[] = {
            {"new unit, both cells empty", [] {}, EditorMainList},
            {"typed into the main list", [this] { type(QStringLiteral("tree")); }, EditorMainList},
            {"clicked into the sub list", [this] { clickCell(EditorSubList, 0, 0); }, EditorSubList},
            {"typed into the sub list", [this] { type(QStringLiteral("trees")); }, EditorSubList},
            {"input mode in the sub list", [this] { key(Qt::Key_F2); }, EditorSubList},
            {"back to the main list", [this] { key(Qt::Key_F2); clickCell(EditorMainList, 0, 0); }, EditorMainList},
        };
        int shot = 0;
        for (const Step &step : steps) {
            step.act();
            m_f->screenshot(QStringLiteral("editor-current-cells-%1").arg(++shot));
            for (int list = 0; list < 2; ++list) {
                const QString where = QString::fromLatin1(step.what) + QStringLiteral(", list ") + QString::number(list);
                EditorGrid *g = grid(list);
                const int row = editor().cursorRow(list), col = editor().cursorCol(list);
                const bool active = list == step.active;
                QVERIFY2(g->cellLook(row, col) == (active ? CurrentCellLook::Active : CurrentCellLook::Inactive),
                         qPrintable(where));
                // The frame runs along the cell's edges; red text only in the active list.
                const QImage image = g->viewport()->grab(g->visualRect(g->model()->index(row, col))).toImage();
                const QRgb top = image.pixel(image.width() / 2, 0);
                const QRgb left = image.pixel(0, image.height() / 2);
                if (active)
                    QVERIFY2(isRed(top) && isRed(left), qPrintable(where));
                else
                    QVERIFY2(isGrey(top) && isGrey(left) && countPixels(image, isRed) == 0, qPrintable(where));
            }
        }
    }

    // F3 shows and hides the key bar; in input mode it shows only the Enter and F2 hints.
    void keyBar() {
        user().ButtonHelpActive = true;
        openNewUnit();
        QWidget *bar = window()->editorFrame()->keyBar();
        QVERIFY(bar->isVisible());
        auto *enterHint = bar->findChild<QLabel *>(QStringLiteral("lblbtnhelp_2"));
        auto *tabHint = bar->findChild<QLabel *>(QStringLiteral("lblbtnhelp_0"));
        QCOMPARE(enterHint->text(), LangText(290));
        key(Qt::Key_F2);
        QCOMPARE(enterHint->text(), LangText(295));
        QVERIFY(!tabHint->isVisible());
        key(Qt::Key_F2);
        QVERIFY(tabHint->isVisible());
        key(Qt::Key_F3);
        QVERIFY(!bar->isVisible());
        key(Qt::Key_F3);
        QVERIFY(bar->isVisible());
        m_f->screenshot(QStringLiteral("editor-keybar"));
    }
};

QTEST_MAIN(EditorPageTest)
#include "EditorPageTest.moc"
