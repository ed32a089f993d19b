// The study window driven as a learner would: typing answers, pressing Enter, Escape and the
// function keys, clicking the start and manual buttons, learning and testing a unit, with a
// temporary data root, an in-memory settings store and a scripted random sequence.

#include "StudyWindowsFixture.h"

#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"

#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

void fireTick(QTimer &timer) { QMetaObject::invokeMethod(&timer, "timeout"); }

// Learning of one entry, with the answer box to type along.
void prepareLearningWithTyping(Env &env) {
    env.writeUnit(QStringLiteral("Tiere"), {{QStringLiteral("dog"), QStringLiteral("Hund")}}, QStringLiteral("Animals"));
    StudySettings s;
    s.SessionKind = StudyKind::Learning;
    s.Direction = Direction_ForeignToNative;
    s.ShowInputField = true;
    env.prepare({QStringLiteral("Tiere")}, s);
}

} // namespace

class StudyWindowTest : public StudyWindowsTestBase {
    Q_OBJECT

private slots:
    // A test of three words: right, incomplete, wrong; both words not known come back in
    // the repetition phase; the results show 1 of 3 and write the unknown words.
    void testOfOneUnitThroughToTheResults() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("green, verdant"), QStringLiteral("grün")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        StudySettings s = automaticTest();
        s.RepeatCount = 1;
        env.prepare({QStringLiteral("Farben")}, s);
        StudyRandom_Sequence random({0});
        frmStudyMain w(env.trainer, env.table, nullptr, &random);

        bool resultsChecked = false;
        runStudy(w, [&] {
            QCOMPARE(w.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
            QCOMPARE(w.unitLabel()->text(), QStringLiteral("anna\\Englisch\\Farben"));
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("rot"));
            QCOMPARE(w.cardLine(1)->text(), QString());
            QCOMPARE(w.statusLine()->text(), T(344));
            QCOMPARE(w.barLabel(0)->text(), T(341) + QStringLiteral(" (1 ") + T(350) + QStringLiteral(" 3)"));
            QVERIFY(!w.severalMeaningsPicture()->isVisible());

            answer(w, QStringLiteral("red"));
            QCOMPARE(w.shownPicture(), StudyPicture::Right);
            QCOMPARE(w.statusLine()->text(), T(359) + u'\n' + T(358));
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(0, 160, 0));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("red"));
            QVERIFY(!w.inputBox()->isEnabled());
            QCOMPARE(w.barLabel(1)->text(), T(342) + QStringLiteral(" (1 ") + T(351) + QStringLiteral(")"));
            QCOMPARE(w.bar(1)->percent(), 33);
            QCOMPARE(w.beeps(), 0);

            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("grün"));
            QVERIFY(w.severalMeaningsPicture()->isVisible());
            QCOMPARE(w.statusLine()->text(), T(345) + QStringLiteral(" 2 ") + T(346));
            QCOMPARE(w.inputBox()->text(), QString());
            answer(w, QStringLiteral("green"));
            QCOMPARE(w.shownPicture(), StudyPicture::Wrong);
            QCOMPARE(w.inputBox()->text(), QStringLiteral("green   + [verdant]"));
            QCOMPARE(w.statusLine()->text(), T(361) + u'\n' + T(358));
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(235, 85, 85));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("green, verdant"));
            QCOMPARE(w.beeps(), 1);

            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            // A typed double quote becomes an apostrophe.
            answer(w, QStringLiteral("\"bleu\""));
            QCOMPARE(w.inputBox()->text(), QStringLiteral("'bleu'"));
            QCOMPARE(w.statusLine()->text(), T(362) + u'\n' + T(358));
            QCOMPARE(w.beeps(), 2);
            const QString progress = w.barLabel(0)->text();
            QCOMPARE(progress, T(341) + QStringLiteral(" (3 ") + T(350) + QStringLiteral(" 3)"));

            // The repetition phase: the two words not known, the statistics frozen.
            press(w, Qt::Key_Return);
            QVERIFY(w.session().repeatPhase());
            QVERIFY(w.repeatPicture()->isVisible());
            QVERIFY(w.repeatLeftLabel()->isVisible());
            QCOMPARE(w.repeatLeftLabel()->text(), QStringLiteral("2 ") + T(2121));
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("grün"));
            answer(w, QStringLiteral("verdant, green"));
            QCOMPARE(w.shownPicture(), StudyPicture::Right);
            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            answer(w, QStringLiteral("blue"));
            QCOMPARE(w.repeatLeftLabel()->text(), QStringLiteral("0 ") + T(2121));
            QCOMPARE(w.barLabel(0)->text(), progress);
            QCOMPARE(w.barLabel(1)->text(), T(342) + QStringLiteral(" (1 ") + T(351) + QStringLiteral(")"));

            whenResults([&](frmResult *r) {
                QCOMPARE(r->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
                QCOMPARE(r->frame(0)->title(), T(751) + QStringLiteral(" (anna\\Englisch\\Farben)"));
                QCOMPARE(r->label(0)->text(), T(752));
                QCOMPARE(r->label(1)->text(), QStringLiteral("3"));
                QCOMPARE(r->label(3)->text(), QStringLiteral("1"));
                QCOMPARE(r->label(5)->text(), T(761)); // 33 %
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("33%"));
                QCOMPARE(r->PBTendenzValue(), 33);
                QCOMPARE(r->trendGraph()->trend().count, 1);
                QVERIFY(!r->notKeptLabel()->isVisible());
                QCOMPARE(r->closeButton()->text(), T(756));
                // Shown again (after a message, say): nothing is stored twice.
                QShowEvent again;
                QApplication::sendEvent(r, &again);
                QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).size(), 1);
                resultsChecked = true;
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            press(w, Qt::Key_Return);
        });
        QVERIFY(resultsChecked);
        QVERIFY(!w.isVisible());

        const QList<RecordEntry> recorded = env.records.records().entriesOf(Env::stored(QStringLiteral("Farben")));
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.first().Value, 33);
        const UnitLoadResult unit = UnitStore_Load(env.path(QStringLiteral("Farben")));
        QCOMPARE(unit.info.LastTest, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        const UnitLoadResult unknown = loadUnknown(env, QStringLiteral("Farben"));
        QCOMPARE(unknown.status, UnitLoadStatus::Ok);
        QCOMPARE(foreignTexts(unknown.table), (QStringList{QStringLiteral("green, verdant"), QStringLiteral("blue")}));
        QCOMPARE(unknown.info.Description, QStringLiteral("Description of Farben"));
    }

    // An entry without an answer in the direction asked is left out, and the status line
    // says how many were; the others are asked and recorded.
    void entriesWithoutAnAnswerAreLeftOut() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QString(), QStringLiteral("leer")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        env.prepare({QStringLiteral("Farben")}, automaticTest());
        frmStudyMain w(env.trainer, env.table);
        PaintedTexts status(w.statusLine());

        runStudy(w, [&] {
            QVERIFY(status.showed({T(353), T(354)}));
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("rot"));
            QCOMPARE(w.statusLine()->text(), T(344) + u'\n' + T(2060) + QStringLiteral(" 1"));
            QCOMPARE(w.barLabel(0)->text(), T(341) + QStringLiteral(" (1 ") + T(350) + QStringLiteral(" 2)"));
            answer(w, QStringLiteral("red"));
            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            QCOMPARE(w.statusLine()->text(), T(344));
            whenResults([&](frmResult *r) {
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("100%"));
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            answer(w, QStringLiteral("blue"));
            press(w, Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
        QVERIFY(!env.messages.texts().contains(T(352)));
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).value(0).Value, 100);
    }

    // A unit without any entry to ask: text 352 before the intro, no results.
    void nothingToAskEndsBeforeTheIntro() {
        Env env;
        env.writeUnit(QStringLiteral("Leer"), {{QString(), QStringLiteral("leer")}}, QStringLiteral("Intro"));
        StudySettings s = automaticTest();
        s.ShowUserHints = true;
        env.prepare({QStringLiteral("Leer")}, s);
        frmStudyMain w(env.trainer, env.table);
        bool introSeen = false;
        env.messages.onShow = [&] { introSeen = w.introPanel()->isVisible(); };
        runStudy(w, [] {});
        QVERIFY(!w.isVisible());
        QCOMPARE(env.messages.texts(), QStringList{T(352)});
        QVERIFY(!introSeen);
        QCOMPARE(w.session().end(), StudyEnd::NoMeaning);
        QVERIFY(env.records.records().isEmpty());
    }

    // Escape asks text 356: No goes on with the question timer running again, Yes closes
    // the window without results. The window's close does the same.
    void escapeAsksBeforeQuitting() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        StudySettings s = automaticTest();
        s.TimeLimit = 5;
        s.ShowTimeBar = true;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(w.questionTimer().isActive());
            bool timerStoppedWhileAsked = false;
            env.messages.onShow = [&] { timerStoppedWhileAsked = !w.questionTimer().isActive(); };
            env.messages.answers = {MessageAnswer::No};
            QTest::keyClicks(w.inputBox(), QStringLiteral("re"));
            QTest::keyClick(w.inputBox(), Qt::Key_Escape);
            QCOMPARE(env.messages.texts(), QStringList{T(356)});
            // Quitting ends the main pass without results: Enter goes on with the session.
            QCOMPARE(env.messages.buttons(), QList<MessageButtons>{MessageButtons::YesNoDefaultNo});
            QVERIFY(timerStoppedWhileAsked);
            QVERIFY(w.isVisible());
            QVERIFY(w.questionTimer().isActive());
            QCOMPARE(w.session().state(), StudyState::Asking);
            QCOMPARE(w.inputBox()->text(), QStringLiteral("re"));

            env.messages.answers = {MessageAnswer::No};
            w.close(); // the window's own close asks too
            QCOMPARE(env.messages.texts().size(), 2);
            QVERIFY(w.isVisible());

            env.messages.onShow = nullptr;
            env.messages.answers = {MessageAnswer::Yes};
            press(w, Qt::Key_Escape);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(env.messages.texts().size(), 3);
        QCOMPARE(w.session().end(), StudyEnd::Closed);
        QVERIFY(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).isEmpty());
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Farben"), QStringLiteral(".lx1"))));
        QCOMPARE(UnitStore_Load(env.path(QStringLiteral("Farben"))).info.LastTest, QStringLiteral("00.00.0000"));
    }

    // A tick that arrives right behind Enter judges nothing a second time; a question
    // whose time runs out is judged with what was typed (incomplete with text 360).
    void timerTickRacingEnter() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("green, verdant"), QStringLiteral("grün")}});
        StudySettings s = automaticTest();
        s.TimeLimit = 3;
        s.ShowTimeBar = true;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(w.bar(2)->isVisible());
            fireTick(w.questionTimer());
            QCOMPARE(w.bar(2)->percent(), 33);
            QTest::keyClicks(w.inputBox(), QStringLiteral("red"));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
            fireTick(w.questionTimer()); // queued before the timer was stopped
            fireTick(w.questionTimer());
            QCOMPARE(w.session().rightCount(), 1);
            QCOMPARE(w.session().state(), StudyState::Outcome);
            QCOMPARE(w.statusLine()->text(), T(359) + u'\n' + T(358));
            QVERIFY(!w.questionTimer().isActive());

            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("grün"));
            QCOMPARE(w.bar(2)->percent(), 0);
            QTest::keyClicks(w.inputBox(), QStringLiteral("green"));
            for (int i = 0; i < 3; ++i)
                fireTick(w.questionTimer());
            QVERIFY(w.session().timedOut());
            QCOMPARE(w.bar(2)->percent(), 100);
            QCOMPARE(w.inputBox()->text(), QStringLiteral("green   + [verdant]"));
            QCOMPARE(w.statusLine()->text(), T(360) + u'\n' + T(358));
            // Enter right behind the time-out goes on to the results, once.
            whenResults([&](frmResult *r) {
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("50%"));
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            press(w, Qt::Key_Return);
            press(w, Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).size(), 1);
    }

    // Learning with the intro and the input box: keys do not leave the intro, its start
    // button does; each entry is shown with its solution; Backspace empties the box; Enter
    // at the last entry closes the window without results. Shown again meanwhile, the
    // window does not start the session anew.
    void learningAUnit() {
        Env env;
        env.writeUnit(QStringLiteral("Tiere"),
                      {{QStringLiteral("dog"), QStringLiteral("Hund")}, {QStringLiteral("cat"), QStringLiteral("Katze")}},
                      QStringLiteral("Animals\nat home"));
        StudySettings s;
        s.SessionKind = StudyKind::Learning;
        s.Direction = Direction_ForeignToNative;
        s.VocOrder = VocOrder_Fixed;
        s.ShowInputField = true;
        s.ShowUserHints = true;
        s.MeaningsRequired = MeaningsRequired_One;
        env.prepare({QStringLiteral("Tiere")}, s);
        // The card shows the learner's fonts, enlarged for learning.
        env.trainer.currentUser().Fonts[0] = FontSetting{QStringLiteral("Liberation Serif"), true, false, 14};
        env.trainer.currentUser().BiggerFont = 4;
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(w.introPanel()->isVisible());
            QCOMPARE(w.introText()->toPlainText(), QStringLiteral("Animals\nat home"));
            QCOMPARE(w.startButton()->text(), T(364));
            QTest::keyClick(&w, Qt::Key_Return);
            QTest::keyClick(&w, Qt::Key_F1);
            QCOMPARE(w.session().state(), StudyState::Intro);
            QCOMPARE(w.session().currentIndex(), -1);
            QTest::mouseClick(w.startButton(), Qt::LeftButton);
            QVERIFY(!w.introPanel()->isVisible());
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("dog"));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("Hund"));
            QCOMPARE(w.cardLine(0)->font().family(), QStringLiteral("Liberation Serif"));
            QCOMPARE(w.cardLine(0)->font().pointSize(), 18);
            QVERIFY(w.cardLine(0)->font().bold());
            QCOMPARE(w.cardLine(1)->font().pointSize(), 14);
            QVERIFY(!w.statusLine()->isVisible());
            QVERIFY(!w.bar(1)->isVisible());

            QShowEvent again;
            QApplication::sendEvent(&w, &again);
            QTest::qWait(20);
            QCOMPARE(w.session().currentIndex(), 0);

            QTest::keyClicks(w.inputBox(), QStringLiteral("Hun"));
            QCOMPARE(w.inputBox()->text(), QStringLiteral("Hun"));
            QTest::keyClick(w.inputBox(), Qt::Key_Backspace);
            QCOMPARE(w.inputBox()->text(), QString());
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("cat"));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("Katze"));
            QCOMPARE(w.barLabel(0)->text(), T(341) + QStringLiteral(" (2 ") + T(350) + QStringLiteral(" 2)"));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(w.session().end(), StudyEnd::Closed);
        QVERIFY(env.records.records().isEmpty());
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Tiere"), QStringLiteral(".lx1"))));
    }

    // A manual test: the solution shown by its button, "known" and "not known" judged by
    // the learner; Enter while the judging buttons are shown only beeps.
    void manualTest() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        StudySettings s = automaticTest();
        s.GradingMode = Grading_Manual;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(!w.inputBox()->isVisible());
            QVERIFY(w.manualButton(0)->isVisible());
            QVERIFY(!w.manualButton(1)->isVisible());
            press(w, Qt::Key_Return); // shows the solution
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("red"));
            QVERIFY(!w.manualButton(0)->isVisible());
            const int beeps = w.beeps();
            press(w, Qt::Key_Return);
            QCOMPARE(w.beeps(), beeps + 1);
            QTest::mouseClick(w.manualButton(1), Qt::LeftButton);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            QTest::mouseClick(w.manualButton(0), Qt::LeftButton);
            whenResults([&](frmResult *r) {
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("50%"));
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            QTest::mouseClick(w.manualButton(2), Qt::LeftButton);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(foreignTexts(loadUnknown(env, QStringLiteral("Farben")).table), QStringList{QStringLiteral("blue")});
    }

    // A remark after "#" blinks in the status line four times and ends in white; F1 shows
    // the hint and a right answer after it is queued (text 357); F2 opens the pad, whose
    // buttons type at the caret and which stays open for the next question.
    void remarkHintAndPad() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("house"), QStringLiteral("Haus")},
                                                 {QStringLiteral("café"), QStringLiteral("Café")}});
        {
            UnitLoadResult u = UnitStore_Load(env.path(QStringLiteral("Farben")));
            u.table[0].Annotation = QStringLiteral("note # think of home");
            QVERIFY(UnitStore_Save(env.path(QStringLiteral("Farben")), u.table, u.info).ok);
        }
        StudySettings s = automaticTest();
        s.RepeatCount = 1;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QCOMPARE(w.statusLine()->text(), QStringLiteral("think of home"));
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(70, 160, 146));
            QVERIFY(w.remarkTimer().isActive());
            fireTick(w.remarkTimer());
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(140, 173, 227));
            QVERIFY(w.statusLine()->font().bold());
            for (int i = 0; i < 3; ++i)
                fireTick(w.remarkTimer());
            QVERIFY(!w.remarkTimer().isActive());
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(Qt::white));

            QTest::keyClick(w.inputBox(), Qt::Key_F1);
            QCOMPARE(w.statusLine()->text(), T(355) + QStringLiteral(" \"hou**\""));
            answer(w, QStringLiteral("house"));
            QCOMPARE(w.statusLine()->text(), T(357) + u'\n' + T(358));
            QCOMPARE(w.session().rightCount(), 0);

            press(w, Qt::Key_Return);
            QVERIFY(!w.keyPad()->isVisible());
            QTest::keyClicks(w.inputBox(), QStringLiteral("caf"));
            QTest::keyClick(w.inputBox(), Qt::Key_F2);
            QVERIFY(w.keyPad()->isVisible());
            QTest::mouseClick(static_cast<QToolButton *>(w.keyPad()->button(19)), Qt::LeftButton); // é
            QCOMPARE(w.inputBox()->text(), QStringLiteral("café"));
            QCOMPARE(w.keyPad()->button(19)->toolTip(), T(389));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
            QVERIFY(!w.keyPad()->isVisible()); // hidden with the outcome
            QCOMPARE(w.shownPicture(), StudyPicture::Right);

            press(w, Qt::Key_Return); // the repetition of "house": the pad opens again
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("Haus"));
            QVERIFY(w.keyPad()->isVisible());
            env.messages.answers = {MessageAnswer::Yes};
            whenResults([&](frmResult *r) { QTest::mouseClick(r->closeButton(), Qt::LeftButton); });
            press(w, Qt::Key_Escape); // Yes in the repetition phase: the results
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(w.session().end(), StudyEnd::Results);
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).value(0).Value, 50);
        QCOMPARE(foreignTexts(loadUnknown(env, QStringLiteral("Farben")).table), QStringList{QStringLiteral("house")});
    }

    // Keys held with Alt, Meta or Ctrl+Alt type nothing in the answer box, so no double
    // quote gets in past its filter; plain keys go on passing it.
    void answerBoxKeysWithModifiers() {
        Env env;
        prepareLearningWithTyping(env);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QTest::mouseClick(w.startButton(), Qt::LeftButton);
            QShowEvent again;
            QApplication::sendEvent(&w, &again);
            QTest::qWait(20);
            QVERIFY(w.inputBox()->isEnabled());
            for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier),
                                               Qt::ControlModifier | Qt::AltModifier})
                for (char c : {'"', 'x'})
                    QTest::keyClick(w.inputBox(), c, held);
            QCOMPARE(w.inputBox()->text(), QString());
            QTest::keyClick(w.inputBox(), '"');
            QTest::keyClick(w.inputBox(), 'y');
            QCOMPARE(w.inputBox()->text(), QStringLiteral("'y"));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
    }

    // Accented letters composed in the answer box: a chord arms the accent, the next letter
    // takes it; AltGr with the tilde key arms the tilde without typing it; the system's
    // input method commits through the same composition.
    void accentsComposedInTheAnswerBox() {
        Env env;
        prepareLearningWithTyping(env);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QTest::mouseClick(w.startButton(), Qt::LeftButton);
            QTest::qWait(20);
            QLineEdit *box = w.inputBox();
            QVERIFY(box->isEnabled());
            const Qt::KeyboardModifiers ctrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
            QTest::keyClick(box, Qt::Key_Period, ctrlAltShift);
            QTest::keyClicks(box, QStringLiteral("uu"));
            QKeyEvent altGrDown(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
            QApplication::sendEvent(box, &altGrDown);
            QTest::keyClick(box, '~');
            QKeyEvent altGrUp(QEvent::KeyRelease, Qt::Key_AltGr, Qt::NoModifier);
            QApplication::sendEvent(box, &altGrUp);
            QTest::keyClicks(box, QStringLiteral("n"));
            QTest::keyClick(box, Qt::Key_Exclam, ctrlAltShift);
            QTest::keyClick(box, Qt::Key_Comma, Qt::ControlModifier);
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("c"));
            QApplication::sendEvent(box, &commit);
            QCOMPARE(box->text(), QStringLiteral("üuñ¡ç"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
    }

    // Pictures of both windows in both packs, on request (LEXITOR_SCREENSHOT_DIR): a
    // question, an outcome, a learning entry with its note, and the results with a trend.
    void screenshots() {
        const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("screenshots only on request");
        for (const QString pack : {QStringLiteral("german"), QStringLiteral("english")}) {
            Env env;
            env.trainer.app.LangPack = QStringLiteral(LEXITOR_PROGRAM_DIR "/") + pack + QStringLiteral(".lng");
            QVERIFY(LanguagePack_Load(env.trainer.app.LangPack).ok);
            auto shot = [&](QWidget *w, const QString &name) {
                QTest::qWait(60);
                w->grab().save(QDir(dir).filePath(pack + u'_' + name + QStringLiteral(".png")));
            };
            env.writeUnit(QStringLiteral("Verben"),
                          {{QStringLiteral("to take (sth, sb) away, to remove"), QStringLiteral("wegnehmen, entfernen")},
                           {QStringLiteral("to remember"), QStringLiteral("(sich) erinnern")}});
            // A pronunciation and a note with a remark for the first entry.
            {
                UnitLoadResult u = UnitStore_Load(env.path(QStringLiteral("Verben")));
                u.table[0].Pronunciation = QStringLiteral("teik e'wei");
                u.table[0].Annotation = QStringLiteral("irregular: took, taken # Think of a thief.");
                QVERIFY(UnitStore_Save(env.path(QStringLiteral("Verben")), u.table, u.info).ok);
            }
            const QString unit = Env::stored(QStringLiteral("Verben"));
            const int earlier[] = {35, 50, 45, 70, 65, 80};
            for (int i = 0; i < 6; ++i)
                env.records.addResult(unit, earlier[i], QStringLiteral("0%1.03.24 18:00").arg(i + 1));
            StudySettings s = automaticTest();
            s.TimeLimit = 20;
            s.ShowTimeBar = true;
            s.RepeatCount = 1;
            env.prepare({QStringLiteral("Verben")}, s);
            frmStudyMain w(env.trainer, env.table);
            runStudy(w, [&] {
                shot(&w, QStringLiteral("question"));
                answer(w, QStringLiteral("to take away"));
                shot(&w, QStringLiteral("outcome"));
                press(w, Qt::Key_Return);
                answer(w, QStringLiteral("To remember"));
                shot(&w, QStringLiteral("outcome_capitals"));
                press(w, Qt::Key_Return);
                shot(&w, QStringLiteral("repetition"));
                whenResults([&](frmResult *r) {
                    shot(r, QStringLiteral("results"));
                    QTest::mouseClick(r->closeButton(), Qt::LeftButton);
                });
                press(w, Qt::Key_Escape); // Yes: the results
            });

            StudySettings learn;
            learn.SessionKind = StudyKind::Learning;
            learn.Direction = Direction_ForeignToNative;
            learn.VocOrder = VocOrder_Fixed;
            learn.ShowInputField = true;
            env.prepare({QStringLiteral("Verben")}, learn);
            frmStudyMain l(env.trainer, env.table);
            runStudy(l, [&] {
                QTest::keyClick(&l, Qt::Key_F2);
                shot(&l, QStringLiteral("learning"));
                press(l, Qt::Key_Escape);
            });
        }
    }

    // The bars fill Int(percent / 100 x width) and never leave 0 to 100; a trend without
    // records draws nothing but its scale.
    void barsAndEmptyTrend() {
        StudyBar bar(Qt::blue);
        bar.resize(202, 12);
        for (auto [percent, filled] : {std::pair{0, 0}, {50, 100}, {33, 66}, {100, 200}, {140, 200}, {-5, 0}}) {
            bar.setPercent(percent);
            QCOMPARE(bar.filledWidth(), filled);
        }
        ResultsTrendGraph graph;
        graph.setTrend(Trend_Compute({}), 0);
        QCOMPARE(graph.trend().count, 0);
        QVERIFY(!graph.grab().isNull()); // paints without dividing by zero
    }
};

QTEST_MAIN(StudyWindowTest)
#include "StudyWindowTest.moc"
