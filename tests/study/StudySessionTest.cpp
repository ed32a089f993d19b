#include "StudyTestSupport.h"

#include "trainer/study/StudySession.h"

#include <gtest/gtest.h>

namespace {

QStringList foreignOf(const StudyQuestionList &list) {
    QStringList out;
    for (const StudyVoc &v : list.toList())
        out << v.Foreign;
    return out;
}

StudySettings automaticTest(int repeat = 0, int timeLimit = 0) {
    StudySettings s;
    s.SessionKind = StudyKind::Test;
    s.VocOrder = VocOrder_Fixed;
    s.RepeatCount = repeat;
    s.TimeLimit = timeLimit;
    s.AcousticSignal = true;
    s.ShowUserHints = true;
    return s;
}

StudySettings manualTest(int repeat = 0) {
    StudySettings s = automaticTest(repeat);
    s.GradingMode = Grading_Manual;
    return s;
}

StudySettings learning(int timeLimit = 0, bool inputField = true) {
    StudySettings s;
    s.SessionKind = StudyKind::Learning;
    s.Direction = Direction_ForeignToNative;
    s.VocOrder = VocOrder_Fixed;
    s.TimeLimit = timeLimit;
    s.ShowInputField = inputField;
    s.ShowUserHints = true;
    s.MeaningsRequired = 1;
    return s;
}

// Everything a session needs, with the window faked.
struct Rig {
    explicit Rig(const StudySettings &settings, QList<int> draws = {}, StudyFonts fonts = {})
        : random(std::move(draws)), session(settings, random, port, fonts) {}

    void answer(const QString &typed) {
        session.setInput(typed);
        session.enter();
    }
    QString question() const { return session.screen().question; }
    QString asked() const { return session.currentVoc() ? session.currentVoc()->Foreign : QString(); }

    StudyRandom_Sequence random;
    RecordingPort port;
    StudySession session;
};

StudyText statusOf(int first, int second = 358) {
    return {StudyTextPart::text(first), StudyTextPart::plain("\n"), StudyTextPart::text(second)};
}

TEST(StudySession, ScriptedAutomaticTestWithHintTimeOutAndRepetition) {
    VocTable t = {testMain("house, home", "Haus"), testMain("cat", "Katze"),
                  testMain("dog", "Hund", "", "note # remark"), testMain("to go", "gehen")};
    StudySettings random = automaticTest(/*repeat*/ 2, /*time limit*/ 3);
    random.VocOrder = VocOrder_Random;
    // Order draws over 4, 3 and 2 entries, then the start slots of seven repetitions.
    Rig r(random, {0, 0, 0, 3, 5, 0, 0, 0, 0, 0});
    StudySession &session = r.session;
    session.start(t, testUnit());
    // Drawing the first of 4, 3 and 2 entries left: house, to go, dog, cat.
    ASSERT_EQ(foreignOf(session.questions()), (QStringList{"house, home", "to go", "dog", "cat"}));
    EXPECT_EQ(session.totalCount(), 4);

    // 1: one meaning of two: incomplete, queued twice, a beep.
    EXPECT_EQ(session.state(), StudyState::Asking);
    EXPECT_EQ(r.question(), "Haus");
    EXPECT_EQ(session.screen().status.text, (StudyText{StudyTextPart::text(345), StudyTextPart::plain(" 2 "),
                                                       StudyTextPart::text(346)}));
    EXPECT_TRUE(session.screen().severalMeanings);
    EXPECT_TRUE(session.questionTimerRunning());
    r.answer("house");
    EXPECT_EQ(session.state(), StudyState::Outcome);
    EXPECT_EQ(session.screen().picture, StudyPicture::Wrong);
    EXPECT_EQ(session.screen().inputText, "house   + [home]");
    EXPECT_FALSE(session.screen().inputEnabled);
    EXPECT_EQ(session.screen().solution, "house, home");
    EXPECT_EQ(session.screen().status.text, statusOf(361));
    EXPECT_EQ(session.screen().status.colour, StudyColour::Red);
    EXPECT_FALSE(session.questionTimerRunning());
    EXPECT_EQ(session.repeatQueue().slotList(), (QList<int>{0, 0}));

    // 2: right after the hint: not counted, queued, among the unknown words.
    session.enter();
    EXPECT_EQ(r.question(), "gehen");
    session.hint();
    EXPECT_TRUE(session.userGotHelp());
    EXPECT_EQ(session.screen().status.text,
              (StudyText{StudyTextPart::text(355), StudyTextPart::plain(" \"to  go\"")}));
    r.answer("to go");
    EXPECT_EQ(session.screen().picture, StudyPicture::Right);
    EXPECT_EQ(session.screen().status.text, statusOf(357));
    EXPECT_EQ(session.rightCount(), 0);
    EXPECT_EQ(session.repeatQueue().slotList(), (QList<int>{0, 0, 1, 1}));

    // 3: a remark instead of the requirement hint; it blinks; the time runs out on the
    // third tick with nothing typed: wrong with nothing listed.
    session.enter();
    EXPECT_EQ(r.question(), "Hund");
    EXPECT_EQ(session.screen().status.text, StudyText{StudyTextPart::plain("remark")});
    EXPECT_EQ(session.screen().status.font, StudyFont::Annotation);
    EXPECT_TRUE(session.remarkTimerRunning());
    session.remarkTick();
    EXPECT_EQ(session.screen().status.colour, StudyColour::Blink);
    session.tick();
    EXPECT_EQ(session.screen().timeBarPercent, 33);
    session.tick();
    EXPECT_EQ(session.screen().timeBarPercent, 67);
    EXPECT_EQ(session.state(), StudyState::Asking);
    session.tick();
    EXPECT_TRUE(session.timedOut());
    EXPECT_EQ(session.screen().timeBarPercent, 100);
    EXPECT_EQ(session.state(), StudyState::Outcome);
    EXPECT_EQ(session.screen().inputText, "");
    EXPECT_EQ(session.screen().status.text, statusOf(362));
    EXPECT_EQ(session.screen().note, "note");
    EXPECT_FALSE(session.remarkTimerRunning()); // the outcome ends the blinking
    session.tick();                             // a late tick changes nothing
    session.remarkTick();
    EXPECT_EQ(session.screen().status.text, statusOf(362));
    EXPECT_EQ(session.repeatQueue().slotList(), (QList<int>{0, 0, 1, 1, 2, 2}));

    // 4: right.
    session.enter();
    EXPECT_EQ(r.question(), "Katze");
    r.answer("cat");
    EXPECT_EQ(session.rightCount(), 1);
    EXPECT_EQ(session.screen().status.text, statusOf(359));
    const StudyText progress = session.screen().progressLabel;
    EXPECT_EQ(progress, (StudyText{StudyTextPart::text(341), StudyTextPart::plain(" (4 "), StudyTextPart::text(350),
                                   StudyTextPart::plain(" 4)")}));
    EXPECT_EQ(session.screen().successPercent, 25);

    // Repetition: start slots drawn among all slots but the last.
    QStringList repeated;
    const QStringList answers = {"to go", "hose", "house, home", "house, home", "to go", "dog", "dog"};
    for (const QString &a : answers) {
        session.enter();
        ASSERT_EQ(session.state(), StudyState::Asking) << a.toStdString();
        EXPECT_TRUE(session.repeatPhase());
        EXPECT_TRUE(session.screen().repeatVisible);
        repeated << r.asked();
        r.answer(a);
        EXPECT_EQ(session.screen().progressLabel, progress); // frozen
    }
    EXPECT_EQ(repeated, (QStringList{"to go", "house, home", "house, home", "house, home", "to go", "dog", "dog"}));
    EXPECT_EQ(session.rightCount(), 1); // never changes in the repetition phase
    EXPECT_FALSE(session.repeatQueue().anyLeft());

    session.enter();
    EXPECT_EQ(session.state(), StudyState::Finished);
    EXPECT_EQ(session.end(), StudyEnd::Results);
    EXPECT_EQ(r.port.results, 1);
    EXPECT_EQ(r.port.count("beep"), 3); // incomplete, time-out, "hose"
    QStringList unknown;
    for (const StudyVoc &v : session.unknownWords().entries())
        unknown << v.Foreign;
    EXPECT_EQ(unknown, (QStringList{"house, home", "to go", "dog"}));
    EXPECT_EQ(r.random.drawsMade(), 11); // the last entry of the order is drawn over one

    session.enter(); // nothing after the end
    session.tick();
    EXPECT_EQ(r.port.results, 1);
}

TEST(StudySession, TwentyEntriesThreeNotKnownRepeatedTwice) {
    Rig r(automaticTest(2), QList<int>(50, 0));
    r.session.start(testTable(20), testUnit());
    int main = 0, repetition = 0;
    StudyText progress, success;
    while (r.session.state() == StudyState::Asking) {
        const QString word = r.asked();
        const bool known = !(word == "f3" || word == "f9" || word == "f17");
        if (r.session.repeatPhase()) {
            ++repetition;
            EXPECT_EQ(r.session.screen().progressLabel, progress);
            EXPECT_EQ(r.session.screen().successLabel, success);
        } else {
            ++main;
        }
        r.answer(r.session.repeatPhase() || known ? word : "wrong");
        if (!r.session.repeatPhase()) {
            progress = r.session.screen().progressLabel;
            success = r.session.screen().successLabel;
        }
        r.session.enter();
    }
    EXPECT_EQ(main, 20);
    EXPECT_EQ(repetition, 6);
    EXPECT_EQ(r.session.rightCount(), 17);
    EXPECT_EQ(r.session.unknownWords().size(), 3);
    EXPECT_EQ(r.port.results, 1);
    EXPECT_EQ(success, (StudyText{StudyTextPart::text(342), StudyTextPart::plain(" (17 "), StudyTextPart::text(351),
                                  StudyTextPart::plain(")")}));
}

TEST(StudySession, KeysDuringTheIntroDoNotAdvance) {
    for (const StudySettings &settings : {automaticTest(1, 5), manualTest(1), learning(5)}) {
        Rig r(settings);
        r.session.start(testTable(1), testUnit("bob\\a.lxu", "Please read this."));
        ASSERT_EQ(r.session.state(), StudyState::Intro);
        EXPECT_TRUE(r.session.screen().introVisible);
        EXPECT_EQ(r.session.screen().introText, "Please read this.");
        EXPECT_FALSE(r.session.screen().inputEnabled);
        EXPECT_FALSE(r.session.padInsertAllowed());
        for (int i = 0; i < 3; ++i) {
            r.session.enter();
            r.session.hint();
            r.session.togglePad();
            r.session.manualShow();
            r.session.manualKnown();
            r.session.manualNotKnown();
            r.session.tick();
            r.session.remarkTick();
        }
        EXPECT_EQ(r.session.state(), StudyState::Intro);
        EXPECT_EQ(r.session.currentIndex(), -1);
        EXPECT_EQ(r.session.currentVoc(), nullptr);
        EXPECT_EQ(r.session.screen().picture, StudyPicture::None) << "nothing judged";
        EXPECT_TRUE(r.port.log.filter("beep").isEmpty());

        r.session.introStart();
        EXPECT_FALSE(r.session.screen().introVisible);
        EXPECT_EQ(r.session.currentIndex(), 0);
        r.session.introStart(); // a second click (or Enter on the button) changes nothing
        EXPECT_EQ(r.session.currentIndex(), 0);
        EXPECT_NE(r.session.state(), StudyState::Finished);
        EXPECT_EQ(r.port.results + r.port.closes, 0);
    }
}

TEST(StudySession, TheIntroIsShownOnlyWithTextAndTheOption) {
    StudySettings off = automaticTest();
    off.ShowUserHints = false;
    Rig a(off);
    a.session.start(testTable(2), testUnit("bob\\a.lxu", "intro"));
    EXPECT_EQ(a.session.state(), StudyState::Asking);
    Rig b(automaticTest());
    b.session.start(testTable(2), testUnit("bob\\a.lxu", ""));
    EXPECT_EQ(b.session.state(), StudyState::Asking);
    EXPECT_EQ(b.session.currentIndex(), 0);
}

TEST(StudySession, ATimerTickRacingEnterJudgesOnce) {
    Rig r(automaticTest(0, 2));
    r.session.start(testTable(2), testUnit());
    // Enter first, then the tick that was already due: the tick is ignored.
    r.answer("f0");
    r.session.tick();
    r.session.tick();
    EXPECT_EQ(r.session.rightCount(), 1);
    EXPECT_EQ(r.session.state(), StudyState::Outcome);
    EXPECT_EQ(r.session.secondsLeft(), 2); // the stopped clock does not run on
    EXPECT_FALSE(r.session.timedOut());
    EXPECT_EQ(r.session.screen().timeBarPercent, 0);
    EXPECT_EQ(r.port.count("timer-"), 1);

    // The time runs out first (on the second tick), then Enter arrives: it goes on from the
    // outcome, the answer is judged once.
    r.session.enter();
    EXPECT_EQ(r.session.currentIndex(), 1);
    r.session.setInput("f1");
    r.session.tick();
    r.session.tick();
    EXPECT_TRUE(r.session.timedOut());
    EXPECT_EQ(r.session.rightCount(), 2); // what was typed is judged at the time-out
    r.session.enter();                    // the racing Enter: last position, no repetition
    EXPECT_EQ(r.session.end(), StudyEnd::Results);
    for (int i = 0; i < 3; ++i) {
        r.session.enter();
        r.session.tick();
        r.session.hint();
    }
    EXPECT_EQ(r.session.rightCount(), 2);
    EXPECT_EQ(r.port.results, 1);
    EXPECT_LE(r.session.rightCount(), r.session.totalCount());
}

TEST(StudySession, TimeOutWithPartOfTheAnswerIsIncompleteWithItsOwnText) {
    Rig r(automaticTest(0, 2));
    r.session.start({testMain("house, home", "Haus")}, testUnit());
    r.session.setInput("home");
    r.session.tick();
    r.session.tick();
    EXPECT_EQ(r.session.screen().status.text, statusOf(360));
    EXPECT_EQ(r.session.screen().inputText, "home   + [house]");
}

TEST(StudySession, EscapeAsksAndResumesOnlyARunningTimer) {
    // No, with the timer running: it runs on with the seconds it had left; a tick while
    // the question is open does nothing.
    Rig r(automaticTest(1, 10));
    r.session.start(testTable(2), testUnit());
    r.session.tick();
    EXPECT_EQ(r.session.secondsLeft(), 9);
    r.port.duringAsk = [&] { r.session.tick(); r.session.enter(); r.session.escape(); };
    r.port.log.clear();
    r.session.escape();
    EXPECT_EQ(r.port.log, (QStringList{"timer-", "ask356", "timer+"}));
    EXPECT_EQ(r.session.secondsLeft(), 9);
    EXPECT_EQ(r.session.state(), StudyState::Asking);
    EXPECT_EQ(r.session.screen().picture, StudyPicture::None) << "nothing judged";

    // No, after the answer (timer stopped): nothing restarts.
    r.port.duringAsk = nullptr;
    r.answer("f0");
    r.port.log.clear();
    r.session.escape();
    EXPECT_EQ(r.port.log, QStringList{"ask356"});
    EXPECT_FALSE(r.session.questionTimerRunning());

    // Yes in the main pass: closed without results.
    r.port.quitAnswer = true;
    r.session.escape();
    EXPECT_EQ(r.session.end(), StudyEnd::Closed);
    EXPECT_EQ(r.port.closes, 1);
    EXPECT_EQ(r.port.results, 0);
}

TEST(StudySession, EscapeDuringTheRepetitionGivesTheResults) {
    Rig r(automaticTest(3));
    r.session.start(testTable(1), testUnit());
    r.answer("nope");
    r.session.enter();
    ASSERT_TRUE(r.session.repeatPhase());
    r.port.quitAnswer = true;
    r.session.escape();
    EXPECT_EQ(r.session.end(), StudyEnd::Results);
    EXPECT_EQ(r.port.results, 1);
    EXPECT_EQ(r.port.closes, 0);
}

TEST(StudySession, ManualTest) {
    Rig r(manualTest(1));
    r.session.start({testMain("a", "A", "ah", "note#remark"), testMain("b", "B"), testMain("c", "C")}, testUnit());
    EXPECT_EQ(r.session.state(), StudyState::ManualQuestion);
    EXPECT_FALSE(r.session.screen().inputVisible);
    EXPECT_TRUE(r.session.screen().manualShowVisible);
    EXPECT_FALSE(r.session.screen().manualJudgeVisible);
    EXPECT_EQ(r.session.screen().solution, "");
    r.session.manualKnown(); // not offered before the solution is shown
    EXPECT_EQ(r.session.rightCount(), 0);

    r.session.enter(); // Enter shows the solution
    EXPECT_EQ(r.session.state(), StudyState::ManualSolution);
    EXPECT_EQ(r.session.screen().solution, "a");
    EXPECT_EQ(r.session.screen().pronunciation, "[ah]");
    EXPECT_EQ(r.session.screen().note, "note");
    EXPECT_FALSE(r.session.screen().manualShowVisible);
    EXPECT_TRUE(r.session.screen().manualJudgeVisible);
    r.session.enter(); // then only beeps
    EXPECT_EQ(r.port.count("beep"), 1);
    EXPECT_EQ(r.session.currentIndex(), 0);
    r.session.manualKnown();
    EXPECT_EQ(r.session.rightCount(), 1);

    r.session.manualShow();
    r.session.manualNotKnown();
    EXPECT_EQ(r.port.count("beep"), 2);
    EXPECT_EQ(r.session.unknownWords().size(), 1);

    r.session.manualShow();
    r.session.manualKnown();
    EXPECT_EQ(r.session.rightCount(), 2);
    // The repetition: "known" no longer counts.
    ASSERT_TRUE(r.session.repeatPhase());
    EXPECT_EQ(r.asked(), "b");
    r.session.manualShow();
    r.session.manualKnown();
    EXPECT_EQ(r.session.rightCount(), 2);
    EXPECT_EQ(r.session.end(), StudyEnd::Results);
}

TEST(StudySession, LearningPagesThroughAndClosesWithoutResults) {
    Rig r(learning(0));
    VocTable t = {testMain("a", "A", "", "before  #  after"), testMain("b", "B, BB")};
    r.session.start(t, testUnit());
    EXPECT_EQ(r.session.state(), StudyState::Learning);
    EXPECT_EQ(r.question(), "a");
    EXPECT_EQ(r.session.screen().solution, "A");
    EXPECT_EQ(r.session.screen().note, "before\n\nafter");
    EXPECT_TRUE(r.session.screen().noteVisible);
    EXPECT_TRUE(r.session.screen().inputVisible);
    EXPECT_TRUE(r.session.backspaceClearsInput());
    r.session.setInput("typing along");
    r.session.enter(); // nothing is judged
    EXPECT_EQ(r.session.screen().picture, StudyPicture::None);
    EXPECT_EQ(r.session.screen().solution, "B, BB");
    EXPECT_EQ(r.session.screen().inputText, "");
    r.session.enter();
    EXPECT_EQ(r.session.end(), StudyEnd::Closed);
    EXPECT_EQ(r.port.closes, 1);
    EXPECT_EQ(r.port.results, 0);
    EXPECT_EQ(r.session.rightCount(), 0);
    r.session.enter();
    EXPECT_EQ(r.port.closes, 1);
}

TEST(StudySession, LearningTimeOutActsAsEnter) {
    Rig r(learning(2, false));
    r.session.start(testTable(2), testUnit());
    EXPECT_FALSE(r.session.screen().inputVisible);
    r.session.tick();
    EXPECT_EQ(r.session.currentIndex(), 0);
    r.session.tick();
    EXPECT_EQ(r.session.currentIndex(), 1);
    EXPECT_TRUE(r.session.questionTimerRunning()); // restarted for the next entry
    r.session.tick();
    r.session.tick();
    EXPECT_EQ(r.session.end(), StudyEnd::Closed);
    r.session.tick();
    EXPECT_EQ(r.port.closes, 1);
}

TEST(StudySession, UnknownWordsFileCollectsNoUnknownWords) {
    Rig r(automaticTest(1));
    r.session.start(testTable(2), testUnit("bob\\unit.lx1"));
    r.answer("wrong");
    EXPECT_TRUE(r.session.repeatQueue().anyLeft());
    EXPECT_TRUE(r.session.unknownWords().isEmpty());
}

TEST(StudySession, NothingToAskEndsWithText352BeforeTheIntro) {
    for (const VocTable &t : {VocTable{testMain({}, {}, "p", "a")}, VocTable{testMain(" , ", "A"), testMain("", "B")}}) {
        Rig r(automaticTest());
        r.session.start(t, testUnit("bob\\unit.lxu", "An intro"));
        EXPECT_EQ(r.session.end(), StudyEnd::NoMeaning);
        EXPECT_FALSE(r.session.screen().introVisible);
        EXPECT_EQ(r.port.log, (QStringList{"status353", "status354", "status0", "message352", "close"}));
    }
}

TEST(StudySession, EntriesWithoutAnAnswerAreLeftOutAndCounted) {
    for (StudySettings s : {automaticTest(), manualTest(), learning()}) {
        s.Direction = Direction_NativeToForeign; // the foreign text is the answer
        Rig r(s);
        r.session.start({testMain("a", "A"), testMain(" , ", "B"), testMain("", "C"), testMain("d", "D")}, testUnit());
        EXPECT_EQ(r.session.totalCount(), 2);
        const StudyText notice{StudyTextPart::text(2060), StudyTextPart::plain(" 2")};
        EXPECT_EQ(r.session.screen().notice, notice); // with the first entry
        if (s.isAutomaticTest()) {
            r.answer("a");
            EXPECT_EQ(r.session.screen().notice, notice); // still with its outcome
            r.session.enter();
            r.answer("d");
            EXPECT_TRUE(r.session.screen().notice.isEmpty()); // gone with the next entry
            r.session.enter();
            EXPECT_EQ(r.session.end(), StudyEnd::Results);
            EXPECT_EQ(r.session.rightCount(), 2);
            EXPECT_EQ(r.port.count("message352"), 0);
        } else if (s.isManualTest()) {
            r.session.manualShow();
            r.session.manualKnown();
            EXPECT_TRUE(r.session.screen().notice.isEmpty());
            EXPECT_EQ(r.session.screen().question, "D");
        } else {
            r.session.enter();
            EXPECT_TRUE(r.session.screen().notice.isEmpty());
            EXPECT_EQ(r.session.screen().question, "D");
        }
    }
    Rig all(automaticTest());
    all.session.start(testTable(2), testUnit());
    EXPECT_TRUE(all.session.screen().notice.isEmpty()) << "nothing left out, nothing said";
}

TEST(StudySession, RequirementHints) {
    struct Case {
        int required;
        QString answer;
        StudyText expected;
        bool several;
    };
    const Case cases[] = {
        {0, "a", {StudyTextPart::text(344)}, false},
        {0, "a, b", {StudyTextPart::text(345), StudyTextPart::plain(" 2 "), StudyTextPart::text(346)}, true},
        {1, "a, b, c", {StudyTextPart::text(347)}, false},
        {50, "a, b, c", {StudyTextPart::text(348), StudyTextPart::plain(" 2 "), StudyTextPart::text(349)}, true},
        {10, "a, b, c", {StudyTextPart::text(348), StudyTextPart::plain(" 1 "), StudyTextPart::text(349)}, false},
    };
    for (const Case &c : cases) {
        StudySettings s = automaticTest();
        s.MeaningsRequired = c.required;
        Rig r(s);
        r.session.start({testMain(c.answer, "q")}, testUnit());
        EXPECT_EQ(r.session.screen().status.text, c.expected) << c.required;
        EXPECT_EQ(r.session.screen().severalMeanings, c.several) << c.required;
        EXPECT_EQ(r.session.screen().status.colour, StudyColour::Teal);
    }
}

TEST(StudySession, MeaningShownByTheOption) {
    VocTable t = {testMain("x", "one, two, three")};
    for (auto [display, expected] : {std::pair{0, "one, two, three"}, {1, "one"}, {2, "three"}}) {
        StudySettings s = automaticTest();
        s.MeaningDisplay = display;
        Rig r(s, {2});
        r.session.start(t, testUnit());
        EXPECT_EQ(r.question(), expected);
    }
}

TEST(StudySession, RemarkBlinksFourTimesAndEndsWhite) {
    Rig r(automaticTest());
    r.session.start({testMain("a", "A", "", "#   look")}, testUnit());
    EXPECT_EQ(r.session.screen().status.text, StudyText{StudyTextPart::plain("look")});
    const QList<StudyColour> colours = {StudyColour::Blink, StudyColour::White, StudyColour::Blink, StudyColour::White};
    for (int i = 0; i < 4; ++i) {
        r.session.remarkTick();
        EXPECT_EQ(r.session.screen().status.colour, colours[i]) << i;
        EXPECT_EQ(r.session.screen().status.bold, colours[i] == StudyColour::Blink);
    }
    EXPECT_FALSE(r.session.remarkTimerRunning());
    EXPECT_EQ(r.session.remarkLoopNo(), 0);
    EXPECT_EQ(r.port.count("remark-"), 1);
    r.session.remarkTick();
    EXPECT_EQ(r.session.screen().status.colour, StudyColour::White);
    EXPECT_EQ(r.session.remarkLoopNo(), 0);
}

TEST(StudySession, HintInTheAnswerFont) {
    Rig r(automaticTest(), {}, StudyFonts{false, true, false});
    r.session.start({testMain("house", "Haus", "haus")}, testUnit());
    r.session.hint();
    EXPECT_EQ(r.session.screen().status.text, StudyText{StudyTextPart::plain("hou**")});
    EXPECT_EQ(r.session.screen().status.font, StudyFont::Foreign);
    r.answer("house");
    EXPECT_EQ(r.session.screen().pronunciation, "haus"); // no brackets in a font of its own
    EXPECT_EQ(r.session.rightCount(), 0);
    EXPECT_EQ(r.session.unknownWords().size(), 1);
}

TEST(StudySession, PadTogglesWhileTheInputIsOpenAndStaysOpen) {
    Rig r(automaticTest());
    r.session.start(testTable(2), testUnit());
    EXPECT_TRUE(r.session.padInsertAllowed());
    r.session.togglePad();
    EXPECT_TRUE(r.session.screen().padVisible);
    r.answer("f0");
    EXPECT_FALSE(r.session.screen().padVisible); // hidden with the outcome
    EXPECT_FALSE(r.session.padInsertAllowed());
    r.session.togglePad(); // not while the outcome is shown
    EXPECT_TRUE(r.session.keysTableIsLoaded());
    r.session.enter();
    EXPECT_TRUE(r.session.screen().padVisible); // back with the next question
}

TEST(StudySession, ASeriesStartsAgainFromTheResults) {
    int units = 0;
    struct SeriesPort : RecordingPort {
        std::function<void()> next;
        void results_Open() override {
            RecordingPort::results_Open();
            if (next)
                next();
        }
    };
    StudyRandom_Sequence random;
    SeriesPort port;
    StudySession session(automaticTest(), random, port);
    port.next = [&] {
        if (++units < 2)
            session.start(testTable(1), testUnit("bob\\second.lxu"));
    };
    session.start(testTable(2), testUnit("bob\\first.lxu"));
    session.togglePad();
    EXPECT_TRUE(session.screen().padVisible);
    session.setInput("f0");
    session.enter();
    session.enter();
    session.setInput("wrong");
    session.enter();
    EXPECT_EQ(session.unknownWords().size(), 1);
    session.enter(); // results of the first unit; the second starts
    EXPECT_EQ(port.results, 1);
    EXPECT_EQ(session.state(), StudyState::Asking);
    EXPECT_EQ(session.currentIndex(), 0);
    EXPECT_EQ(session.totalCount(), 1);
    EXPECT_EQ(session.rightCount(), 0);
    EXPECT_TRUE(session.unknownWords().isEmpty());
    EXPECT_FALSE(session.screen().padVisible) << "the next unit starts with the pad closed";
    EXPECT_FALSE(session.keysTableIsLoaded());
    session.setInput("f0");
    session.enter();
    session.enter();
    EXPECT_EQ(port.results, 2);
    EXPECT_EQ(session.state(), StudyState::Finished);
}

TEST(RepeatQueue, SlotsAndDraws) {
    StudyRepeatQueue q;
    EXPECT_EQ(q.slotList(), QList<int>{-1});
    EXPECT_FALSE(q.anyLeft());
    q.add(4, 3);
    EXPECT_EQ(q.slotList(), (QList<int>{4, 4, 4}));
    q.add(7, 2);
    EXPECT_EQ(q.slotList(), (QList<int>{4, 4, 4, 7, 7}));
    StudyRandom_Sequence draws({3, 9, 0});
    EXPECT_EQ(q.takeNext(draws), 7); // start slot 3
    EXPECT_EQ(q.takeNext(draws), 4); // 9 of 4 slots -> slot 1
    EXPECT_EQ(q.slotList(), (QList<int>{4, -1, 4, -1, 7}));
    q.add(5, 1); // slot 0 is taken: appended
    EXPECT_EQ(q.slotList().last(), 5);
    EXPECT_EQ(q.takeNext(draws), 4); // slot 0
    q.add(6, 1); // slot 0 is empty again: written there
    EXPECT_EQ(q.slotList().first(), 6);
    int left = 0;
    StudyRandom_Sequence zeros;
    while (q.anyLeft()) {
        ASSERT_NE(q.takeNext(zeros), -1);
        ++left;
    }
    EXPECT_EQ(left, 4);
    EXPECT_EQ(q.takeNext(zeros), -1);

    // One slot: the start is slot 0 without a draw; the last slot is never a start.
    StudyRepeatQueue single;
    single.add(2, 1);
    StudyRandom_Sequence counted({1});
    EXPECT_EQ(single.takeNext(counted), 2);
    StudyRepeatQueue two;
    two.add(1, 1);
    two.add(8, 1);
    StudyRandom_Sequence any({1});
    EXPECT_EQ(two.takeNext(any), 1); // a draw over one slot gives slot 0
}

TEST(HelpHint, Masking) {
    struct Case {
        QString in;
        int keep;
        QString out;
    };
    const Case masks[] = {
        {"house", 4, "hou**"}, {"cat", 4, "***"}, {"", 4, ""}, {"a (b), c", 1, "* (*), *"}, {"abcd", 1, "****"},
    };
    for (const Case &c : masks)
        EXPECT_EQ(Help_MaskText(c.in, c.keep), c.out) << c.in.toStdString();

    const std::pair<QString, QString> hints[] = {
        {"to go, to walk", "to  go, ** ****"},
        {"house", "hou**"},
        {"cat", "cat"},
        {"the big house", "the  big  hou**"},
        {"(sich) erinnern", "(si**)  eri*****"},
        {" lead", "lea*"},
    };
    for (const auto &[answer, hint] : hints)
        EXPECT_EQ(Study_HelpHint(answer), hint) << answer.toStdString();
    EXPECT_EQ(Study_InputCharacter(u'"'), QChar(u'\''));
    EXPECT_EQ(Study_InputCharacter(u'a'), QChar(u'a'));
}

TEST(StudyLayout, TestsLearningAndTheUnitLabel) {
    const QString root = "/d/Lexitor";
    StudySettings test = automaticTest(0, 10);
    test.ShowTimeBar = true;
    StudyLayout l = Study_Layout(test, 1280, true, root + "/bob/units/verbs.lxu", root);
    EXPECT_TRUE(l.backgroundVisible);
    EXPECT_TRUE(l.keyHelpVisible);
    EXPECT_TRUE(l.timeBarVisible);
    EXPECT_EQ(l.keyHelpTexts, (QList<int>{300, 302, 301, 303}));
    EXPECT_EQ(l.unitLabel, StudyText{StudyTextPart::plain("bob\\units\\verbs")});

    l = Study_Layout(manualTest(), 800, true, root + "/bob/verbs.lx1", root);
    EXPECT_FALSE(l.backgroundVisible);
    EXPECT_FALSE(l.keyHelpVisible);
    EXPECT_FALSE(l.keyHelpToggleAllowed);
    EXPECT_FALSE(l.inputVisible);
    EXPECT_FALSE(l.keyHelpHintVisible);
    EXPECT_EQ(l.unitLabel, (StudyText{StudyTextPart::plain("bob\\verbs"), StudyTextPart::plain(" "),
                                      StudyTextPart::text(343)}));

    l = Study_Layout(learning(5, false), 1024, false, root + "/bob/verbs.lxu", root);
    EXPECT_FALSE(l.keyHelpVisible);
    EXPECT_TRUE(l.keyHelpToggleAllowed);
    EXPECT_FALSE(l.successVisible);
    EXPECT_FALSE(l.statusVisible);
    EXPECT_FALSE(l.pronunciationLineVisible);
    EXPECT_FALSE(l.inputVisible);
    EXPECT_FALSE(l.keyHelpPadVisible);
    EXPECT_EQ(l.keyHelpTexts, (QList<int>{304, 305, 301, 303}));
}

} // namespace

namespace {

TEST(StudySession, WithTheProgramsAnswerCheck) {
    StudySettings s = automaticTest(1);
    s.ToOptional = true;
    s.BracketsOptional = true;
    StudyRandom_Sequence random;
    RecordingPort port;
    StudySession session(s, random, port);
    session.start({testMain("to take (sth, sb) away, to remove", "wegnehmen"), testMain("(sich) erinnern", "remember")},
                  testUnit());
    // The comma inside the brackets does not split.
    EXPECT_EQ(session.screen().status.text, (StudyText{StudyTextPart::text(345), StudyTextPart::plain(" 2 "),
                                                       StudyTextPart::text(346)}));
    session.setInput("take away");
    session.enter();
    EXPECT_EQ(session.screen().picture, StudyPicture::Wrong);
    EXPECT_EQ(session.screen().status.text, statusOf(362));
    session.enter();
    session.setInput("erinnern");
    session.enter();
    EXPECT_EQ(session.screen().picture, StudyPicture::Right);
    EXPECT_EQ(session.rightCount(), 1);
    EXPECT_EQ(session.screen().solution, "(sich) erinnern");
    session.enter(); // the repetition of the first entry
    EXPECT_TRUE(session.repeatPhase());
    session.setInput("remove");
    session.enter();
    EXPECT_EQ(session.screen().inputText, "remove   + [to take (sth, sb) away]");
    EXPECT_EQ(session.screen().status.text, statusOf(361));
}

// An answer wrong only in its capitals is wrong, counted and queued as such, and the
// status line says to check the capital letters between the outcome and text 358.
TEST(StudySession, CapitalsOnlyAreNamedInTheOutcome) {
    Rig r(automaticTest(1));
    r.session.start({testMain("London", "London"), testMain("house", "Haus")}, testUnit());
    r.answer("london");
    EXPECT_EQ(r.session.screen().picture, StudyPicture::Wrong);
    EXPECT_EQ(r.session.rightCount(), 0);
    EXPECT_EQ(r.session.screen().status.text,
              (StudyText{StudyTextPart::text(362), StudyTextPart::plain("\n"), StudyTextPart::text(2120),
                         StudyTextPart::plain("\n"), StudyTextPart::text(358)}));
    EXPECT_EQ(r.session.repeatQueue().slotList(), QList<int>{0});
    r.session.enter();
    r.answer("hut");
    EXPECT_EQ(r.session.screen().status.text, statusOf(362)); // another word: no such hint
}

// The progress label names the entry being asked ("1 of 3" on the first), while its bar
// shows the entries answered; during the repetition the label keeps its main-pass value
// and the questions left are counted down, the one asked included.
TEST(StudySession, ProgressNamesTheQuestionAskedAndRepetitionsLeft) {
    Rig r(automaticTest(2));
    r.session.start(testTable(3), testUnit());
    const auto progress = [](int n) {
        return StudyText{StudyTextPart::text(341), StudyTextPart::plain(QStringLiteral(" (%1 ").arg(n)),
                         StudyTextPart::text(350), StudyTextPart::plain(" 3)")};
    };
    const auto left = [](int n) { return StudyText{StudyTextPart::plain(QStringLiteral("%1 ").arg(n)), StudyTextPart::text(2121)}; };
    EXPECT_EQ(r.session.screen().progressLabel, progress(1));
    EXPECT_EQ(r.session.screen().progressPercent, 0);
    EXPECT_TRUE(r.session.screen().repeatLeft.isEmpty());
    r.answer("f0");
    EXPECT_EQ(r.session.screen().progressLabel, progress(1));
    EXPECT_EQ(r.session.screen().progressPercent, 33);
    r.session.enter();
    EXPECT_EQ(r.session.screen().progressLabel, progress(2));
    EXPECT_EQ(r.session.screen().progressPercent, 33);
    r.answer("wrong"); // queued twice
    r.session.enter();
    EXPECT_EQ(r.session.screen().progressLabel, progress(3));
    r.answer("f2");
    EXPECT_EQ(r.session.screen().progressPercent, 100);

    r.session.enter();
    ASSERT_TRUE(r.session.repeatPhase());
    EXPECT_EQ(r.session.screen().progressLabel, progress(3));
    EXPECT_EQ(r.session.screen().repeatLeft, left(2));
    r.answer("wrong"); // once more
    EXPECT_EQ(r.session.screen().repeatLeft, left(2));
    r.session.enter();
    EXPECT_EQ(r.session.screen().repeatLeft, left(2));
    r.answer("f1");
    EXPECT_EQ(r.session.screen().repeatLeft, left(1));
    r.session.enter();
    r.answer("f1");
    EXPECT_EQ(r.session.screen().repeatLeft, left(0));
    EXPECT_EQ(r.session.screen().progressLabel, progress(3));
    r.session.enter();
    EXPECT_EQ(r.session.end(), StudyEnd::Results);
}

// Learning names the entry shown as well.
TEST(StudySession, LearningProgressNamesTheEntryShown) {
    Rig r(learning(0));
    r.session.start(testTable(2), testUnit());
    EXPECT_EQ(r.session.screen().progressLabel,
              (StudyText{StudyTextPart::text(341), StudyTextPart::plain(" (1 "), StudyTextPart::text(350),
                         StudyTextPart::plain(" 2)")}));
    r.session.enter();
    EXPECT_EQ(r.session.screen().progressLabel,
              (StudyText{StudyTextPart::text(341), StudyTextPart::plain(" (2 "), StudyTextPart::text(350),
                         StudyTextPart::plain(" 2)")}));
    EXPECT_EQ(r.session.screen().progressPercent, 50);
}

} // namespace
