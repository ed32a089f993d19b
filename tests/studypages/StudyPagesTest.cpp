// The learning and test pages of the main window, driven as a user drives them: clicks on
// the option buttons, check boxes and sliders, the unit list and its buttons, the option
// set box; what the pages show and what they hand to the session is read back.

#include "StudyPagesSupport.h"

#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "trainer/study/OptionSets.h"
#include "trainer/study/widgets/LearningPage.h"
#include "trainer/study/widgets/StudyPageParts.h"
#include "trainer/study/widgets/TestPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The option set dialog, scripted: save answers with a name (or cancels), manage deletes
// what it is told to.
class ScriptedDialogs : public StudyPageOptionDialogs {
public:
    std::optional<QString> OptionHandler_LoadSave(OptionSetKind kind, const QString &optionsDir,
                                                  const QString &line, QWidget *) override {
        ++saves;
        if (!saveAs)
            return std::nullopt;
        const OptionSaveResult r = OptionFile_Save(optionsDir, kind, *saveAs, line);
        return r.status == OptionSaveStatus::Saved ? std::optional<QString>(r.savedName) : std::nullopt;
    }
    void OptionHandler_LoadManager(OptionSetKind kind, const QString &optionsDir, QWidget *) override {
        ++manages;
        if (!deleteName.isEmpty())
            OptionFile_Delete(optionsDir, kind, deleteName, false);
    }
    std::optional<QString> saveAs;
    QString deleteName;
    int saves = 0;
    int manages = 0;
};

template <typename W> W *child(QWidget *page, const QString &name) {
    W *w = page->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

QStringList listTexts(QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

class StudyPagesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_base;
    QString m_dataRoot;
    QString m_optionsDir;
    TestUnitList m_units;
    LearnUnit m_learnUnit;
    std::unique_ptr<StudyPageHost> m_host;
    TestPage *m_test = nullptr;
    LearningPage *m_learn = nullptr;
    ScriptedDialogs m_dialogs;
    UserSettings m_user;

    template <typename W> W *t(const QString &name) { return child<W>(m_test, name); }
    template <typename W> W *l(const QString &name) { return child<W>(m_learn, name); }
    QString unitPath(const QString &rel) const { return m_dataRoot + QStringLiteral("/anna/") + rel; }

    // The user clicks on row of the unit list.
    void clickRow(QListWidget *list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    void showTestPage() {
        m_host->show(m_test);
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }
    void showLearningPage() {
        m_host->show(m_learn);
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

private slots:
    void init() {
        m_base = std::make_unique<QTemporaryDir>();
        m_dataRoot = m_base->path() + QStringLiteral("/Lexitor");
        m_optionsDir = m_dataRoot + QStringLiteral("/anna/options");
        QVERIFY(QDir().mkpath(m_optionsDir));
        QVERIFY(StudyPages_LoadPack(QStringLiteral("german.lng")));
        m_units.clear();
        m_learnUnit = {};
        m_user = UserSettings{};
        m_dialogs = ScriptedDialogs{};
        m_host = std::make_unique<StudyPageHost>();
        m_test = new TestPage(m_units, m_host->body());
        m_learn = new LearningPage(m_learnUnit, m_host->body());
        for (auto *page : {static_cast<QWidget *>(m_test), static_cast<QWidget *>(m_learn)})
            m_host->add(page);
        m_test->setOptionDialogs(&m_dialogs);
        m_learn->setOptionDialogs(&m_dialogs);
        m_test->GUI_ApplyTexts();
        m_learn->GUI_ApplyTexts();
        m_test->Settings_ShowSelectedUnit(m_dataRoot);
        m_learn->Settings_ShowSelectedUnit(m_dataRoot);
    }
    void cleanup() {
        m_host.reset();
        m_base.reset();
    }

    // --- the test page's options -------------------------------------------------------

    void testPage_clickedOptionsReachTheSettings() {
        showTestPage();
        QCOMPARE(m_test->state(), TestPageState{}); // the standard set on a new page
        click(t<QRadioButton>("optOption_1"));
        click(t<QRadioButton>("optOption_4"));
        click(t<QRadioButton>("optOption_9"));
        QSlider *tolerance = t<QSlider>("Slider_0");
        QVERIFY(tolerance->isEnabled());
        tolerance->setFocus();
        QTest::keyClick(tolerance, Qt::Key_Home); // its minimum
        click(t<QCheckBox>("chkCheck_2"));        // time limit on
        QSlider *seconds = t<QSlider>("Slider_1");
        seconds->setFocus();
        QTest::keyClick(seconds, Qt::Key_End);
        click(t<QCheckBox>("chkCheck_7"));
        click(t<QCheckBox>("chkCheck_3")); // repetition off
        click(t<QCheckBox>("chkCheck_4"));
        click(t<QCheckBox>("chkCheck_1"));

        const StudySettings s = m_test->Study_GetSettings();
        QCOMPARE(s.SessionKind, StudyKind::Test);
        QCOMPARE(s.Direction, Direction_ForeignToNative);
        QCOMPARE(s.MeaningDisplay, MeaningDisplay_Random);
        QCOMPARE(s.VocOrder, VocOrder_Random);
        QCOMPARE(s.MeaningsRequired, 10); // the minimum of the tolerance, never "one meaning"
        QCOMPARE(s.TimeLimit, 120);
        QVERIFY(s.ShowTimeBar);
        QCOMPARE(s.RepeatCount, 0);
        QVERIFY(!s.ToOptional);
        QVERIFY(s.BracketsOptional);
        QVERIFY(s.ShowUserHints);
        QVERIFY(!s.AcousticSignal);
        QCOMPARE(s.GradingMode, Grading_Automatic);

        // "one meaning" and back to "all": the slider keeps its value but counts no more.
        click(t<QRadioButton>("optOption_5"));
        QCOMPARE(m_test->Study_GetSettings().MeaningsRequired, MeaningsRequired_One);
        QVERIFY(!tolerance->isEnabled());
        click(t<QRadioButton>("optOption_8"));
        QCOMPARE(m_test->Study_GetSettings().MeaningsRequired, MeaningsRequired_All);
        QCOMPARE(m_test->state().tolerance, 10);
    }

    void testPage_enabledStatesFollowTheControls() {
        showTestPage();
        QCheckBox *subs = t<QCheckBox>("chkCheck_0");
        QVERIFY(subs->isEnabled() && !subs->isChecked());
        click(t<QRadioButton>("optOption_6")); // fixed order ticks and locks "sub entries follow"
        QVERIFY(subs->isChecked());
        QVERIFY(!subs->isEnabled());
        QCOMPARE(m_test->Study_GetSettings().VocOrder, VocOrder_Fixed);
        QVERIFY(m_test->Study_GetSettings().SubVocsFollow);
        click(t<QRadioButton>("optOption_7"));
        QVERIFY(subs->isEnabled() && subs->isChecked());

        QSlider *seconds = t<QSlider>("Slider_1");
        QCheckBox *timeBar = t<QCheckBox>("chkCheck_7");
        QVERIFY(!seconds->isEnabled() && !timeBar->isEnabled());
        click(t<QCheckBox>("chkCheck_2"));
        QVERIFY(seconds->isEnabled() && timeBar->isEnabled());
        QVERIFY(!t<QSlider>("Slider_0")->isEnabled());

        QSlider *times = t<QSlider>("Slider_3");
        QVERIFY(times->isEnabled());
        click(t<QCheckBox>("chkCheck_3"));
        QVERIFY(!times->isEnabled());

        // Manual grading hides what only an automatic test uses; the values stay.
        QGroupBox *required = t<QGroupBox>("frmAbfrage_5");
        QGroupBox *tolerance = t<QGroupBox>("frmAbfrage_8");
        QVERIFY(required->isVisible() && tolerance->isVisible());
        click(t<QRadioButton>("optOption_10"));
        QVERIFY(!required->isVisible() && !tolerance->isVisible());
        QCOMPARE(m_test->Study_GetSettings().GradingMode, Grading_Manual);
        QVERIFY(m_test->state().timeLimitOn);
        click(t<QRadioButton>("optOption_11"));
        QVERIFY(required->isVisible() && tolerance->isVisible());
    }

    void sliderLabels_followTheirSliders() {
        showTestPage();
        struct Case {
            const char *slider;
            const char *label;
            int value;
            const char *german;
            const char *english;
        };
        const Case cases[] = {
            {"Slider_0", "lblLabel_0", 55, "55 %", "55 %"},
            {"Slider_1", "lblLabel_2", 37, "37", "37"},
            {"Slider_3", "lblLabel_1", 4, "4 Mal", "4 times"},
        };
        click(t<QRadioButton>("optOption_9"));
        click(t<QCheckBox>("chkCheck_2"));
        for (const Case &c : cases) {
            t<QSlider>(c.slider)->setValue(c.value);
            QCOMPARE(t<QLabel>(c.label)->text(), QString::fromUtf8(c.german));
        }
        QCOMPARE(t<QLabel>("lblLabel_0")->text(), QStringLiteral("55 %"));
        QVERIFY(StudyPages_LoadPack(QStringLiteral("english.lng")));
        m_test->GUI_ApplyTexts();
        for (const Case &c : cases)
            QCOMPARE(t<QLabel>(c.label)->text(), QString::fromUtf8(c.english));

        showLearningPage();
        click(l<QRadioButton>("OPTOption2_7"));
        QSlider *learnSeconds = l<QSlider>("Slider_2");
        QVERIFY(learnSeconds->isEnabled());
        learnSeconds->setFocus();
        QTest::keyClick(learnSeconds, Qt::Key_Home);
        QCOMPARE(l<QLabel>("lblLabel_4")->text(), QStringLiteral("2"));
        QCOMPARE(m_learn->Study_GetSettings().TimeLimit, 2);
    }

    // --- the unit list of the test page ------------------------------------------------

    void unitList_removeActsOnlyOnASelection() {
        showTestPage();
        QListWidget *list = t<QListWidget>("lstListFiles_0");
        QPushButton *remove = t<QPushButton>("CMDAction_19");
        QPushButton *start = t<QPushButton>("CMDAction_6");
        QCOMPARE(listTexts(list), QStringList{LangText(103)});
        QVERIFY(!start->isEnabled() && !remove->isEnabled());
        clickRow(list, 0); // the placeholder is no unit
        QVERIFY(!remove->isEnabled());

        m_units = {{unitPath(QStringLiteral("Englisch/Lektion 1.lxu")), false},
                   {unitPath(QStringLiteral("Englisch/Lektion 2.lx1")), true}};
        m_test->Settings_ShowSelectedUnit(m_dataRoot);
        QCOMPARE(listTexts(list),
                 (QStringList{QStringLiteral("anna\\Englisch\\Lektion 1"), QStringLiteral("anna\\Englisch\\Lektion 2*")}));
        QVERIFY(start->isEnabled());
        QVERIFY(!remove->isEnabled()); // nothing selected yet

        // A selection made before a refill is gone with the refill: remove waits again.
        clickRow(list, 1);
        QVERIFY(remove->isEnabled());
        m_test->Settings_ShowSelectedUnit(m_dataRoot);
        QVERIFY(!remove->isEnabled());
        QVERIFY(list->selectedItems().isEmpty());
        remove->setEnabled(true); // even a stale enabled button removes nothing without a selection
        click(remove);
        QCOMPARE(m_units.size(), 2);

        clickRow(list, 1);
        click(remove);
        QCOMPARE(m_units, (TestUnitList{{unitPath(QStringLiteral("Englisch/Lektion 1.lxu")), false}}));
        QCOMPARE(listTexts(list), QStringList{QStringLiteral("anna\\Englisch\\Lektion 1")});
        QVERIFY(!remove->isEnabled());

        clickRow(list, 0);
        click(remove);
        QVERIFY(m_units.isEmpty());
        QCOMPARE(listTexts(list), QStringList{LangText(103)});
        QVERIFY(!start->isEnabled() && !remove->isEnabled());
        QVERIFY(t<QPushButton>("CMDAction_7")->isEnabled());
    }

    void commandButtons_areSignalled() {
        showTestPage();
        QSignalSpy add(m_test, &TestPage::addUnitClicked);
        QSignalSpy start(m_test, &TestPage::startClicked);
        QSignalSpy tasks(m_test, &TestPage::tasksClicked);
        click(t<QPushButton>("CMDAction_7"));
        QCOMPARE(add.count(), 1);
        click(t<QPushButton>("CMDAction_6")); // disabled: no unit
        QCOMPARE(start.count(), 0);
        m_units = {{unitPath(QStringLiteral("a.lxu")), false}};
        m_test->Settings_ShowSelectedUnit(m_dataRoot);
        click(m_test->cmdStart());
        QCOMPARE(start.count(), 1);
        QPushButton *taskButton = t<QPushButton>("CMDAction_20");
        QVERIFY(!taskButton->isVisible());
        m_test->setTasksVisible(true);
        QVERIFY(taskButton->isVisible());
        click(taskButton);
        QCOMPARE(tasks.count(), 1);

        showLearningPage();
        QSignalSpy choose(m_learn, &LearningPage::chooseUnitClicked);
        QSignalSpy learnStart(m_learn, &LearningPage::startClicked);
        click(l<QPushButton>("CMDAction_9"));
        QCOMPARE(choose.count(), 1);
        QLabel *unit = l<QLabel>("lblLabel_3");
        QCOMPARE(unit->text(), LangText(153));
        QVERIFY(!m_learn->cmdStart()->isEnabled());
        m_learnUnit = {unitPath(QStringLiteral("Französisch/Verben.lx1")), true};
        m_learn->Settings_ShowSelectedUnit(m_dataRoot);
        QCOMPARE(unit->text(), QStringLiteral("anna\\Französisch\\Verben*"));
        click(m_learn->cmdStart());
        QCOMPARE(learnStart.count(), 1);
    }

    // Enter on a page starts the session as its start button does, whichever option has
    // the focus; not while the option set list is open (Enter picks a set there), not from
    // a key still held, not without a unit; a focused button of the page takes it itself.
    void enter_startsTheSessionLikeTheStartButton() {
        showTestPage();
        QApplication::setActiveWindow(m_host.get());
        QSignalSpy start(m_test, &TestPage::startClicked);
        QSignalSpy add(m_test, &TestPage::addUnitClicked);
        QCheckBox *signal = t<QCheckBox>("chkCheck_1");
        signal->setFocus();
        QTest::keyClick(signal, Qt::Key_Return);
        QCOMPARE(start.count(), 0); // no unit yet: the start button is disabled
        QVERIFY(signal->isChecked());

        m_units = {{unitPath(QStringLiteral("a.lxu")), false}};
        m_test->Settings_ShowSelectedUnit(m_dataRoot);
        QTest::keyClick(signal, Qt::Key_Return);
        QCOMPARE(start.count(), 1);
        QVERIFY(signal->isChecked()); // Enter is no click on the focused option
        QSlider *times = t<QSlider>("Slider_3");
        times->setFocus();
        QTest::keyClick(times, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(start.count(), 2);

        // A key held down from before repeats: nothing starts.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(times, &repeated);
        QCOMPARE(start.count(), 2);

        // The open option set list takes Enter to pick a set.
        QComboBox *box = t<QComboBox>("cmbOptionSheets_0");
        box->setFocus();
        box->showPopup();
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
        QCOMPARE(start.count(), 2);
        // Closed, it does not use Enter: the session starts.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(start.count(), 3);

        // The focused "add" button is pressed, not the start button.
        QPushButton *addButton = t<QPushButton>("CMDAction_7");
        addButton->setFocus();
        QTest::keyClick(addButton, Qt::Key_Return);
        QCOMPARE(add.count(), 1);
        QCOMPARE(start.count(), 3);

        showLearningPage();
        QApplication::setActiveWindow(m_host.get());
        QSignalSpy learnStart(m_learn, &LearningPage::startClicked);
        m_learnUnit = {unitPath(QStringLiteral("Verben.lxu")), false};
        m_learn->Settings_ShowSelectedUnit(m_dataRoot);
        QRadioButton *order = l<QRadioButton>("OPTOption2_6");
        order->setFocus();
        QTest::keyClick(order, Qt::Key_Return);
        QCOMPARE(learnStart.count(), 1);
    }

    // --- the learning page ---------------------------------------------------------------

    void learningPage_clickedOptionsReachTheSettings() {
        showLearningPage();
        QCOMPARE(m_learn->state(), LearnPageState{});
        QCheckBox *subs = l<QCheckBox>("chkCheck2_1");
        QSlider *seconds = l<QSlider>("Slider_2");
        QCheckBox *timeBar = l<QCheckBox>("chkCheck2_5");
        QVERIFY(!seconds->isEnabled() && !timeBar->isEnabled());
        click(l<QRadioButton>("OPTOption2_0"));
        click(l<QRadioButton>("OPTOption2_3"));
        click(l<QRadioButton>("OPTOption2_6"));
        QVERIFY(subs->isChecked() && !subs->isEnabled());
        click(l<QRadioButton>("OPTOption2_7"));
        QVERIFY(seconds->isEnabled() && timeBar->isEnabled());
        seconds->setValue(45);
        click(timeBar);
        click(l<QCheckBox>("chkCheck2_10")); // input field off
        click(l<QCheckBox>("chkCheck2_4"));  // user hints off

        const StudySettings s = m_learn->Study_GetSettings();
        QCOMPARE(s.SessionKind, StudyKind::Learning);
        QCOMPARE(s.Direction, Direction_NativeToForeign);
        QCOMPARE(s.MeaningDisplay, MeaningDisplay_First);
        QCOMPARE(s.VocOrder, VocOrder_Fixed);
        QVERIFY(s.SubVocsFollow);
        QCOMPARE(s.TimeLimit, 45);
        QVERIFY(s.ShowTimeBar);
        QVERIFY(!s.ShowInputField);
        QVERIFY(!s.ShowUserHints);
        // Nothing is judged while learning.
        QCOMPARE(s.MeaningsRequired, MeaningsRequired_One);
        QCOMPARE(s.RepeatCount, 0);
        QVERIFY(!s.AcousticSignal && !s.ToOptional && !s.BracketsOptional);

        click(l<QRadioButton>("OPTOption2_8")); // confirm each entry: no time limit
        QCOMPARE(m_learn->Study_GetSettings().TimeLimit, 0);
        QVERIFY(!seconds->isEnabled() && !timeBar->isEnabled());
    }

    // --- option sets ---------------------------------------------------------------------

    void optionSets_enterApplyCustomLeave() {
        // A saved test set: direction foreign to native, fixed order, 7 repetitions.
        TestPageState saved;
        saved.direction = Direction_ForeignToNative;
        saved.vocOrder = VocOrder_Fixed;
        saved.subVocsFollow = true;
        saved.repeatTimes = 7;
        QCOMPARE(OptionFile_Save(m_optionsDir, QStringLiteral("Vokabeltest"), saved).status, OptionSaveStatus::Saved);
        // A learning set is never offered on the test page.
        QCOMPARE(OptionFile_Save(m_optionsDir, QStringLiteral("Lernen"), LearnPageState{}).status,
                 OptionSaveStatus::Saved);

        showTestPage();
        QComboBox *box = t<QComboBox>("cmbOptionSheets_0");
        QPushButton *save = t<QPushButton>("CMDAction_5");
        m_user.HelpTextsActive = true;
        m_user.LastOptionFileTest = QStringLiteral("Vokabeltest");
        m_test->Page_Enter(m_optionsDir, m_user);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("Vokabeltest"));
        QCOMPARE(m_test->state(), saved);
        QCOMPARE(t<QLabel>("lblLabel_1")->text(), QStringLiteral("7 Mal"));
        QVERIFY(save->isEnabled());
        QVERIFY(t<QGroupBox>("frmHelp_0")->isVisible());

        // Any change by the user shows the custom entry; leaving then remembers no set.
        click(t<QCheckBox>("chkCheck_5"));
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(box->currentText(), LangText(141));
        m_test->Page_Leave(m_user);
        QCOMPARE(m_user.LastOptionFileTest, QString());

        // The standard entry applies the standard values and cannot be saved over.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(m_test->state(), TestPageState{});
        QVERIFY(!save->isEnabled());

        // Choosing the saved set again, and leaving: it is the user's last set.
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->currentText(), QStringLiteral("Vokabeltest"));
        QCOMPARE(m_test->state(), saved);
        m_test->Page_Leave(m_user);
        QCOMPARE(m_user.LastOptionFileTest, QStringLiteral("Vokabeltest"));

        // A remembered set deleted meanwhile: the standard entry and values; no help frame.
        QVERIFY(QFile::remove(OptionSet_FilePath(m_optionsDir, QStringLiteral("Vokabeltest"), OptionSetKind::Test)));
        m_user.HelpTextsActive = false;
        m_test->Page_Enter(m_optionsDir, m_user);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(m_test->state(), TestPageState{});
        QVERIFY(!t<QGroupBox>("frmHelp_0")->isVisible());
    }

    void optionSets_saveAndManageThroughTheDialog() {
        showLearningPage();
        m_learn->Page_Enter(m_optionsDir, m_user);
        QComboBox *box = l<QComboBox>("cmbOptionSheets_1");
        QPushButton *save = l<QPushButton>("CMDAction_12");
        QVERIFY(!save->isEnabled()); // the standard set is shown
        click(l<QCheckBox>("chkCheck2_10")); // input field off: custom
        QVERIFY(save->isEnabled());

        // Cancelled: nothing changes.
        click(save);
        QCOMPARE(m_dialogs.saves, 1);
        QCOMPARE(box->currentIndex(), 1);

        m_dialogs.saveAs = QStringLiteral("Ohne Eingabe.lxo2");
        click(save);
        QCOMPARE(box->currentText(), QStringLiteral("Ohne Eingabe"));
        QVERIFY(!m_learn->state().showInputField); // applied again from the file
        QVERIFY(!m_learn->Study_GetSettings().ShowInputField);

        // Managing keeps the set shown, unless it was deleted there.
        click(l<QPushButton>("CMDAction_11"));
        QCOMPARE(m_dialogs.manages, 1);
        QCOMPARE(box->currentText(), QStringLiteral("Ohne Eingabe"));
        m_dialogs.deleteName = QStringLiteral("Ohne Eingabe");
        click(l<QPushButton>("CMDAction_11"));
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(m_learn->state(), LearnPageState{});
    }

    // --- the frames both pages carry -----------------------------------------------------

    void sharedFrames_showTheirControlsInOrderWithTheirCaptions() {
        // Each frame of a page with its title and its controls as they are read, top to
        // bottom and left to right; an empty caption is a control without one. Each frame
        // of the test page is followed by its twin on the learning page.
        struct Frame {
            bool learning;
            const char *name;
            const char *title;
            std::vector<std::pair<const char *, const char *>> controls;
        };
        const std::vector<Frame> frames = {
            {false, "frmHelp_0", "So geht's",
             {{"lblhelp_0", "1. Fügen Sie mit „Hinzu...“ Lektionen hinzu."},
              {"lblhelp_1", "2. Wählen Sie die Optionen oder einen Optionssatz."},
              {"lblhelp_2", "3. Klicken Sie auf „Start“."}}},
            {true, "frmHelp_1", "So geht's",
             {{"lblhelp_3", "1. Wählen Sie mit „Laden...“ eine Lektion."},
              {"lblhelp_4", "2. Wählen Sie die Optionen oder einen Optionssatz."},
              {"lblhelp_5", "3. Klicken Sie auf „Start“."}}},
            {false, "frmAbfrage_7", "Optionssatz",
             {{"cmbOptionSheets_0", ""}, {"CMDAction_8", "&Verwalten..."}, {"CMDAction_5", "&Speichern..."}}},
            {true, "frmAbfrage_14", "Optionssatz",
             {{"cmbOptionSheets_1", ""}, {"CMDAction_11", "&Verwalten..."}, {"CMDAction_12", "&Speichern..."}}},
            {false, "frmAbfrage_1", "Starten", {{"CMDAction_20", "&Aufgaben"}, {"CMDAction_6", "S&tart"}}},
            {true, "frmAbfrage_20", "Starten", {{"CMDAction_21", "&Aufgaben"}, {"CMDAction_10", "S&tart"}}},
            {false, "frmAbfrage_0", "Optionen der Abfrage",
             {{"frmAbfrage_2", "Abfragerichtung"},
              {"frmAbfrage_3", "Angezeigte Bedeutungen"},
              {"frmAbfrage_4", "Reihenfolge der Vokabeln"}}},
            {true, "frmAbfrage_9", "Optionen zum Lernen",
             {{"frmAbfrage_10", "Lernrichtung"},
              {"frmAbfrage_11", "Angezeigte Bedeutungen"},
              {"frmAbfrage_12", "Reihenfolge der Vokabeln"}}},
            {false, "frmAbfrage_2", "Abfragerichtung",
             {{"optOption_0", "Muttersprache --> Fremdsprache"}, {"optOption_1", "Fremdsprache --> Muttersprache"}}},
            {true, "frmAbfrage_10", "Lernrichtung",
             {{"OPTOption2_1", "Fremdsprache --> Muttersprache"}, {"OPTOption2_0", "Muttersprache --> Fremdsprache"}}},
            {false, "frmAbfrage_3", "Angezeigte Bedeutungen",
             {{"optOption_2", "Alle"}, {"optOption_3", "Nur erste Bedeutung"}, {"optOption_4", "Zufällige Bedeutung"}}},
            {true, "frmAbfrage_11", "Angezeigte Bedeutungen",
             {{"OPTOption2_2", "Alle"}, {"OPTOption2_3", "Nur erste Bedeutung"}, {"OPTOption2_4", "Zufällige Bedeutung"}}},
            {false, "frmAbfrage_4", "Reihenfolge der Vokabeln",
             {{"optOption_7", "Zufällig (empfohlen)"},
              {"optOption_6", "Fest vorgegebene"},
              {"chkCheck_0", "Nebenvokabeln immer folgend auf Hauptvokabel"}}},
            {true, "frmAbfrage_12", "Reihenfolge der Vokabeln",
             {{"OPTOption2_5", "Zufällig (empfohlen)"},
              {"OPTOption2_6", "Fest vorgegebene"},
              {"chkCheck2_1", "Nebenvokabeln immer folgend auf Hauptvokabel"}}},
        };
        m_user.HelpTextsActive = true;
        m_test->Page_Enter(m_optionsDir, m_user);
        m_learn->Page_Enter(m_optionsDir, m_user);
        m_test->setTasksVisible(true);
        m_learn->setTasksVisible(true);
        for (QWidget *page : {static_cast<QWidget *>(m_test), static_cast<QWidget *>(m_learn)}) {
            m_host->show(page);
            QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
            for (const Frame &f : frames) {
                if (f.learning != (page == m_learn))
                    continue;
                QGroupBox *frame = child<QGroupBox>(page, QString::fromLatin1(f.name));
                QCOMPARE(frame->title(), QString::fromUtf8(f.title));
                QPoint previous(-1, -1);
                for (const auto &[name, text] : f.controls) {
                    QWidget *control = child<QWidget>(page, QString::fromLatin1(name));
                    QVERIFY2(frame->isAncestorOf(control), name);
                    QVERIFY2(control->isVisible(), name);
                    QString shown;
                    if (auto *b = qobject_cast<QAbstractButton *>(control))
                        shown = b->text();
                    else if (auto *g = qobject_cast<QGroupBox *>(control))
                        shown = g->title();
                    else if (auto *label = qobject_cast<QLabel *>(control))
                        shown = label->text();
                    QCOMPARE(shown, QString::fromUtf8(text));
                    const QPoint at = control->mapTo(page, QPoint(0, 0));
                    QVERIFY2(at.y() > previous.y() || (at.y() == previous.y() && at.x() > previous.x()), name);
                    previous = at;
                }
            }
        }
    }

    // --- texts and layout ----------------------------------------------------------------

    void texts_appliedAndFittingInBothLanguages() {
        QStringList german;
        for (const char *pack : {"german.lng", "english.lng"}) {
            QVERIFY(StudyPages_LoadPack(QString::fromLatin1(pack)));
            m_test->GUI_ApplyTexts();
            m_learn->GUI_ApplyTexts();
            m_test->setTasksVisible(true);
            m_learn->setTasksVisible(true);
            QStringList shown;
            for (QWidget *page : {static_cast<QWidget *>(m_test), static_cast<QWidget *>(m_learn)}) {
                m_host->show(page);
                QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
                QTest::qWait(20); // the layouts take the new texts in
                const QString problems = StudyPages_LayoutProblems(page);
                QVERIFY2(problems.isEmpty(), qPrintable(QString::fromLatin1(pack) + u'\n' + problems));
                shown += StudyPages_ShownTexts(page);
            }
            QVERIFY(!shown.contains(QString())); // every caption came from the pack
            if (german.isEmpty())
                german = shown;
            else
                QVERIFY(shown != german);
        }
        QCOMPARE(t<QRadioButton>("optOption_0")->text(), QStringLiteral("Native language --> foreign language"));
        QCOMPARE(l<QRadioButton>("OPTOption2_8")->text(), QStringLiteral("confirm each word with \"Enter\""));
        QCOMPARE(listTexts(t<QListWidget>("lstListFiles_0")), QStringList{LangText(103)});
        QCOMPARE(t<QComboBox>("cmbOptionSheets_0")->itemText(0), QStringLiteral("<Standard settings>"));
    }
};

QTEST_MAIN(StudyPagesTest)
#include "StudyPagesTest.moc"
