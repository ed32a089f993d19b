#include "trainer/study/StudyOptions.h"
#include "trainer/startup/SessionState.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kRoot = QStringLiteral("/home/u/Lexitor");

TEST(StudySettings, TestPageStandardGivesTheStandardOptions) {
    const StudySettings s = Study_GetSettings(TestPageState{});
    EXPECT_EQ(s.SessionKind, StudyKind::Test);
    EXPECT_EQ(s.Direction, 0);
    EXPECT_EQ(s.MeaningDisplay, 0);
    EXPECT_EQ(s.VocOrder, VocOrder_Random);
    EXPECT_FALSE(s.SubVocsFollow);
    EXPECT_EQ(s.MeaningsRequired, 0);
    EXPECT_EQ(s.TimeLimit, 0);     // check box off: the slider's 20 does not count
    EXPECT_FALSE(s.ShowTimeBar);
    EXPECT_EQ(s.RepeatCount, 3);
    EXPECT_TRUE(s.ToOptional);
    EXPECT_TRUE(s.BracketsOptional);
    EXPECT_TRUE(s.ShowUserHints);
    EXPECT_TRUE(s.AcousticSignal);
    EXPECT_EQ(s.GradingMode, Grading_Automatic);
    EXPECT_FALSE(s.ShowInputField);
}

TEST(StudySettings, TestPageControlsMapToTheirFields) {
    struct Case {
        const char *what;
        std::function<void(TestPageState &)> set;
        std::function<bool(const StudySettings &)> expect;
    };
    const Case cases[] = {
        {"one meaning", [](TestPageState &p) { p.required = RequiredChoice::One; },
         [](const StudySettings &s) { return s.MeaningsRequired == 1; }},
        {"tolerance", [](TestPageState &p) { p.required = RequiredChoice::Tolerance; p.tolerance = 55; },
         [](const StudySettings &s) { return s.MeaningsRequired == 55; }},
        // The slider's minimum is 10: 0 and 1 only ever mean all and one meaning.
        {"tolerance at minimum", [](TestPageState &p) { p.required = RequiredChoice::Tolerance; p.tolerance = 10; },
         [](const StudySettings &s) { return s.MeaningsRequired == 10; }},
        {"tolerance below range", [](TestPageState &p) { p.required = RequiredChoice::Tolerance; p.tolerance = 1; },
         [](const StudySettings &s) { return s.MeaningsRequired == 10; }},
        {"tolerance above range", [](TestPageState &p) { p.required = RequiredChoice::Tolerance; p.tolerance = 400; },
         [](const StudySettings &s) { return s.MeaningsRequired == 100; }},
        {"tolerance kept but not chosen", [](TestPageState &p) { p.tolerance = 30; },
         [](const StudySettings &s) { return s.MeaningsRequired == 0; }},
        {"time limit on", [](TestPageState &p) { p.timeLimitOn = true; p.timeLimit = 45; },
         [](const StudySettings &s) { return s.TimeLimit == 45; }},
        {"time limit clamped", [](TestPageState &p) { p.timeLimitOn = true; p.timeLimit = 0; },
         [](const StudySettings &s) { return s.TimeLimit == 2; }},
        {"time limit above", [](TestPageState &p) { p.timeLimitOn = true; p.timeLimit = 999; },
         [](const StudySettings &s) { return s.TimeLimit == 120; }},
        {"repetition off", [](TestPageState &p) { p.repeatOn = false; p.repeatTimes = 7; },
         [](const StudySettings &s) { return s.RepeatCount == 0; }},
        {"repetition times", [](TestPageState &p) { p.repeatTimes = 10; },
         [](const StudySettings &s) { return s.RepeatCount == 10; }},
        {"repetition clamped", [](TestPageState &p) { p.repeatTimes = 0; },
         [](const StudySettings &s) { return s.RepeatCount == 1; }},
        {"manual", [](TestPageState &p) { p.grading = Grading_Manual; },
         [](const StudySettings &s) { return s.isManualTest() && !s.isAutomaticTest(); }},
        {"foreign to native, first meaning, fixed order",
         [](TestPageState &p) { p.direction = 1; p.meaningDisplay = 1; p.vocOrder = VocOrder_Fixed; },
         [](const StudySettings &s) { return s.Direction == 1 && s.MeaningDisplay == 1 && s.VocOrder == VocOrder_Fixed; }},
        {"choices out of range fall back",
         [](TestPageState &p) { p.direction = 7; p.meaningDisplay = -1; p.vocOrder = 3; },
         [](const StudySettings &s) { return s.Direction == 0 && s.MeaningDisplay == 0 && s.VocOrder == 0; }},
        {"flags", [](TestPageState &p) {
             p.toOptional = false; p.bracketsOptional = false; p.showUserHints = false; p.acousticSignal = false;
             p.showTimeBar = true; p.subVocsFollow = true; },
         [](const StudySettings &s) {
             return !s.ToOptional && !s.BracketsOptional && !s.ShowUserHints && !s.AcousticSignal && s.ShowTimeBar &&
                    s.SubVocsFollow; }},
    };
    for (const Case &c : cases) {
        TestPageState page;
        c.set(page);
        EXPECT_TRUE(c.expect(Study_GetSettings(page))) << c.what;
    }
}

TEST(StudySettings, LearningPageFixesWhatLearningDoesNotUse) {
    LearnPageState page;
    page.timed = true;
    page.timeLimit = 7;
    page.showTimeBar = true;
    page.showInputField = true;
    const StudySettings s = Study_GetSettings(page);
    EXPECT_EQ(s.SessionKind, StudyKind::Learning);
    EXPECT_EQ(s.Direction, 1); // the learning standard: foreign to native
    EXPECT_EQ(s.TimeLimit, 7);
    EXPECT_TRUE(s.ShowTimeBar);
    EXPECT_TRUE(s.ShowInputField);
    EXPECT_FALSE(s.ToOptional);
    EXPECT_FALSE(s.BracketsOptional);
    EXPECT_EQ(s.RepeatCount, 0);
    EXPECT_EQ(s.MeaningsRequired, 1);
    EXPECT_EQ(s.GradingMode, Grading_Automatic);
    EXPECT_FALSE(s.AcousticSignal);

    page.timed = false; // "confirm each entry with Enter"
    EXPECT_EQ(Study_GetSettings(page).TimeLimit, 0);
}

TEST(StudySettings, LearningAfterAManualTestTakesNothingFromTheTest) {
    TestPageState test;
    test.grading = Grading_Manual;
    test.acousticSignal = true;
    StudySettings s = Study_GetSettings(test);
    ASSERT_TRUE(s.isManualTest());
    LearnPageState learn;
    learn.showInputField = true;
    learn.showTimeBar = false;
    s = Study_GetSettings(learn);
    EXPECT_FALSE(s.isTest());
    EXPECT_FALSE(s.isManualTest());
    EXPECT_TRUE(s.ShowInputField);
    EXPECT_FALSE(s.ShowTimeBar);
    EXPECT_FALSE(s.AcousticSignal);
    EXPECT_EQ(s.GradingMode, Grading_Automatic);
}

TEST(StudyPages, EnablementFollowsTheChosenOptions) {
    TestPageState p;
    TestPageEnablement e = TestPage_Enablement(p);
    EXPECT_FALSE(e.tolerance);
    EXPECT_TRUE(e.subVocsFollow);
    EXPECT_FALSE(e.timeLimit);
    EXPECT_FALSE(e.showTimeBar);
    EXPECT_TRUE(e.repeatTimes);
    EXPECT_TRUE(e.requirementsFrame);
    EXPECT_TRUE(e.toleranceFrame);

    p.required = RequiredChoice::Tolerance;
    p.timeLimitOn = true;
    p.repeatOn = false;
    p.grading = Grading_Manual;
    TestPage_SelectOrder(p, VocOrder_Fixed);
    e = TestPage_Enablement(p);
    EXPECT_TRUE(e.tolerance);
    EXPECT_FALSE(e.subVocsFollow);
    EXPECT_TRUE(p.subVocsFollow); // the fixed order ticks it
    EXPECT_TRUE(e.timeLimit);
    EXPECT_TRUE(e.showTimeBar);
    EXPECT_FALSE(e.repeatTimes);
    EXPECT_FALSE(e.requirementsFrame); // manual grading hides the frames but keeps their values
    EXPECT_FALSE(e.toleranceFrame);
    EXPECT_EQ(Study_GetSettings(p).TimeLimit, 20);

    LearnPageState l;
    LearnPageEnablement le = LearnPage_Enablement(l);
    EXPECT_TRUE(le.subVocsFollow);
    EXPECT_FALSE(le.timeLimit);
    EXPECT_FALSE(le.showTimeBar);
    l.timed = true;
    LearnPage_SelectOrder(l, VocOrder_Fixed);
    le = LearnPage_Enablement(l);
    EXPECT_FALSE(le.subVocsFollow);
    EXPECT_TRUE(l.subVocsFollow);
    EXPECT_TRUE(le.timeLimit);
    EXPECT_TRUE(le.showTimeBar);
}

TEST(StudyPages, SliderLabels) {
    EXPECT_EQ(StudySlider_LabelPercent(80), StudyText{StudyTextPart::plain("80 %")});
    EXPECT_EQ(StudySlider_LabelSeconds(20), StudyText{StudyTextPart::plain("20")});
    EXPECT_EQ(StudySlider_LabelTimes(3), (StudyText{StudyTextPart::plain("3 "), StudyTextPart::text(145)}));
}

TEST(StudyUnits, DisplayNames) {
    struct Case {
        QString path;
        bool onlyUnknown;
        QString expected;
    };
    const QString x29(29, u'x'), x32(32, u'x');
    ASSERT_EQ(QString("bob/" + x32 + ".lxu").size(), 40);
    ASSERT_EQ(QString("bob/dir/" + x29 + ".lxu").size(), 41);
    const Case cases[] = {
        {kRoot + "/bob/french.lxu", false, "bob\\french"},
        {kRoot + "/bob/french.lx1", true, "bob\\french*"},
        {kRoot + "/bob/" + x32 + ".lxu", false, "bob\\" + x32},              // 40 characters: shown whole
        {kRoot + "/bob/dir/" + x29 + ".lxu", false, "...dir\\" + x29},       // 41: "..." and the last 37
        {kRoot + "/bob/dir/" + x29 + ".lx1", true, "...dir\\" + x29 + "*"},
        {"/elsewhere/x.lxu", false, ""}, // outside the data root
        {"/elsewhere/x.lx1", true, "*"},
        {kRoot + "Old/bob/x.lxu", false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Study_UnitDisplayName(c.path, kRoot, c.onlyUnknown), c.expected) << c.path.toStdString();
}

TEST(StudyUnits, TestListViewAndRemove) {
    TestUnitList list;
    TestListView v = TestPage_ListView(list, kRoot);
    EXPECT_TRUE(v.items.isEmpty());
    EXPECT_EQ(v.placeholderText, 103);
    EXPECT_FALSE(v.startEnabled);
    EXPECT_FALSE(v.removeEnabled);
    EXPECT_TRUE(v.addEnabled);
    EXPECT_FALSE(TestPage_RemoveEnabledAfterClick(list, 0));

    list = {{kRoot + "/bob/a.lxu", false}, {kRoot + "/bob/b.lx1", true}, {kRoot + "/bob/c.lxu", false}};
    v = TestPage_ListView(list, kRoot);
    EXPECT_EQ(v.items, (QStringList{"bob\\a", "bob\\b*", "bob\\c"}));
    EXPECT_EQ(v.placeholderText, 0);
    EXPECT_TRUE(v.startEnabled);
    EXPECT_FALSE(v.removeEnabled); // a refill clears the selection
    EXPECT_TRUE(TestPage_RemoveEnabledAfterClick(list, 2));
    EXPECT_FALSE(TestPage_RemoveEnabledAfterClick(list, 3));
    EXPECT_FALSE(TestPage_RemoveEnabledAfterClick(list, -1));

    // A stale or missing selection removes nothing.
    for (int row : {-1, 3, 99}) {
        EXPECT_FALSE(TestUnitList_Remove(list, row));
        EXPECT_EQ(list.size(), 3);
    }
    EXPECT_TRUE(TestUnitList_Remove(list, 1));
    EXPECT_EQ(TestPage_ListView(list, kRoot).items, (QStringList{"bob\\a", "bob\\c"}));

    TestUnitList one = {{kRoot + "/bob/a.lxu", false}};
    EXPECT_FALSE(TestUnitList_Remove(one, -1));
    EXPECT_TRUE(TestUnitList_Remove(one, 0));
    v = TestPage_ListView(one, kRoot);
    EXPECT_EQ(v.placeholderText, 103);
    EXPECT_FALSE(v.startEnabled);
    EXPECT_FALSE(v.removeEnabled);
    EXPECT_TRUE(v.addEnabled);
}

TEST(StudyUnits, LearnUnitView) {
    LearnUnitView v = LearnPage_UnitView(LearnUnit{}, kRoot);
    EXPECT_EQ(v.placeholderText, 153);
    EXPECT_FALSE(v.startEnabled);
    v = LearnPage_UnitView(LearnUnit{kRoot + "/bob/x.lx1", true}, kRoot);
    EXPECT_EQ(v.name, "bob\\x*");
    EXPECT_EQ(v.placeholderText, 0);
    EXPECT_TRUE(v.startEnabled);
}

class BeginPort : public StudyBeginPort {
public:
    bool unit_Load(const QString &fullPath, UnitInfo &info) override {
        loaded << fullPath;
        modeDuringLoad = mode ? *mode : -1;
        if (!loadSucceeds)
            return false;
        info.Intro = "fresh intro";
        return true;
    }
    void studyWindow_Run() override {
        ++runs;
        modeDuringRun = mode ? *mode : -1;
    }
    QStringList loaded;
    bool loadSucceeds = true;
    int runs = 0;
    int *mode = nullptr;
    int modeDuringLoad = -1, modeDuringRun = -1;
};

TEST(StudyBegin, TestPageLoadsTheFirstUnitOfTheSeries) {
    TestPageState page;
    page.repeatTimes = 5;
    const TestUnitList series = {{kRoot + "/bob/one.lxu", false}, {kRoot + "/bob/two.lx1", true}};
    StudyUnit previous;
    previous.UnitIndex = 4;
    previous.FileName = "bob\\old.lxu";
    previous.Info.Intro = "stale intro";

    const StudyBeginPlan plan =
        Study_ProcessBegin_Plan(StudyKind::Test, page, LearnPageState{}, series, LearnUnit{}, previous, kRoot);
    ASSERT_TRUE(plan.start);
    EXPECT_TRUE(plan.loadUnit);
    EXPECT_EQ(plan.loadPath, kRoot + "/bob/one.lxu");
    EXPECT_EQ(plan.unit.UnitIndex, 0);
    EXPECT_EQ(plan.unit.FileName, "bob\\one.lxu");
    EXPECT_TRUE(plan.unit.Info.Intro.isEmpty());
    EXPECT_EQ(plan.settings, Study_GetSettings(page));
    EXPECT_EQ(plan.settings.RepeatCount, 5);

    // A failed load leaves no intro of the previous unit behind; the window still runs
    // (and ends the session at once, having nothing to ask).
    for (bool succeeds : {true, false}) {
        BeginPort port;
        port.loadSucceeds = succeeds;
        int mode = LoadModeEditor;
        port.mode = &mode;
        StudyUnit unit = previous;
        StudySettings settings;
        EXPECT_TRUE(Study_ProcessBegin(plan, unit, settings, mode, port));
        EXPECT_EQ(port.loaded, QStringList{kRoot + "/bob/one.lxu"});
        EXPECT_EQ(port.runs, 1);
        EXPECT_EQ(port.modeDuringLoad, LoadModeTestList);
        EXPECT_EQ(port.modeDuringRun, LoadModeTestList);
        EXPECT_EQ(mode, LoadModeEditor);
        EXPECT_EQ(unit.Info.Intro, succeeds ? "fresh intro" : "");
        EXPECT_EQ(unit.FileName, "bob\\one.lxu");
        EXPECT_EQ(settings, plan.settings);
    }
}

TEST(StudyBegin, LearningKeepsTheUnitLoadedWhenChosen) {
    StudyUnit chosen;
    chosen.FileName = "bob\\verbs.lxu";
    chosen.Info.Intro = "hello";
    LearnPageState learn;
    learn.timed = true;
    const StudyBeginPlan plan = Study_ProcessBegin_Plan(StudyKind::Learning, TestPageState{}, learn, TestUnitList{},
                                                        LearnUnit{kRoot + "/bob/verbs.lxu", false}, chosen, kRoot);
    ASSERT_TRUE(plan.start);
    EXPECT_FALSE(plan.loadUnit);
    EXPECT_EQ(plan.unit.FileName, "bob\\verbs.lxu");
    EXPECT_EQ(plan.unit.Info.Intro, "hello");
    EXPECT_EQ(plan.settings.SessionKind, StudyKind::Learning);
    EXPECT_EQ(plan.settings.TimeLimit, 20);

    BeginPort port;
    int mode = 0;
    StudyUnit unit;
    StudySettings settings;
    EXPECT_TRUE(Study_ProcessBegin(plan, unit, settings, mode, port));
    EXPECT_TRUE(port.loaded.isEmpty());
    EXPECT_EQ(port.runs, 1);
}

TEST(StudyBegin, NothingStartsWithoutAUnit) {
    const StudyUnit none;
    EXPECT_FALSE(Study_ProcessBegin_Plan(StudyKind::Test, {}, {}, TestUnitList{}, LearnUnit{}, none, kRoot).start);
    EXPECT_FALSE(Study_ProcessBegin_Plan(StudyKind::Test, {}, {}, TestUnitList{StudyListEntry{}}, LearnUnit{}, none, kRoot)
                     .start);
    EXPECT_FALSE(Study_ProcessBegin_Plan(StudyKind::Learning, {}, {}, TestUnitList{{kRoot + "/bob/a.lxu", false}},
                                         LearnUnit{}, none, kRoot)
                     .start);
    BeginPort port;
    int mode = 0;
    StudyUnit unit;
    StudySettings settings;
    EXPECT_FALSE(Study_ProcessBegin(StudyBeginPlan{}, unit, settings, mode, port));
    EXPECT_EQ(port.runs, 0);
}

} // namespace
