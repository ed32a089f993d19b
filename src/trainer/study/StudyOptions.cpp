#include "trainer/study/StudyOptions.h"

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "trainer/units/UnitLoadMode.h"

#include <algorithm>

int StudySlider_Clamp(int value, int min, int max) { return std::clamp(value, min, max); }

namespace {

int clampChoice(int value, int last, int fallback) { return value >= 0 && value <= last ? value : fallback; }

} // namespace

StudySettings Study_GetSettings(const TestPageState &page) {
    StudySettings s;
    s.SessionKind = StudyKind::Test;
    s.Direction = clampChoice(page.direction, 1, Direction_NativeToForeign);
    s.MeaningDisplay = clampChoice(page.meaningDisplay, 2, MeaningDisplay_All);
    s.VocOrder = clampChoice(page.vocOrder, 1, VocOrder_Random);
    s.SubVocsFollow = page.subVocsFollow;
    switch (page.required) {
    case RequiredChoice::All: s.MeaningsRequired = MeaningsRequired_All; break;
    case RequiredChoice::One: s.MeaningsRequired = MeaningsRequired_One; break;
    case RequiredChoice::Tolerance:
        // The slider's minimum is 10: the values 0 and 1 only ever mean all and one meaning.
        s.MeaningsRequired = StudySlider_Clamp(page.tolerance, Tolerance_Min, Tolerance_Max);
        break;
    }
    s.TimeLimit = page.timeLimitOn ? StudySlider_Clamp(page.timeLimit, TimeLimit_Min, TimeLimit_Max) : 0;
    s.ShowTimeBar = page.showTimeBar;
    s.RepeatCount = page.repeatOn ? StudySlider_Clamp(page.repeatTimes, RepeatTimes_Min, RepeatTimes_Max) : 0;
    s.ToOptional = page.toOptional;
    s.BracketsOptional = page.bracketsOptional;
    s.ShowUserHints = page.showUserHints;
    s.AcousticSignal = page.acousticSignal;
    s.GradingMode = page.grading == Grading_Manual ? Grading_Manual : Grading_Automatic;
    s.ShowInputField = false;
    return s;
}

StudySettings Study_GetSettings(const LearnPageState &page) {
    StudySettings s;
    s.SessionKind = StudyKind::Learning;
    s.Direction = clampChoice(page.direction, 1, Direction_ForeignToNative);
    s.MeaningDisplay = clampChoice(page.meaningDisplay, 2, MeaningDisplay_All);
    s.VocOrder = clampChoice(page.vocOrder, 1, VocOrder_Random);
    s.SubVocsFollow = page.subVocsFollow;
    s.TimeLimit = page.timed ? StudySlider_Clamp(page.timeLimit, TimeLimit_Min, TimeLimit_Max) : 0;
    s.ShowInputField = page.showInputField;
    s.ShowTimeBar = page.showTimeBar;
    s.ShowUserHints = page.showUserHints;
    // Fixed for learning: nothing is judged or repeated.
    s.ToOptional = false;
    s.BracketsOptional = false;
    s.RepeatCount = 0;
    s.MeaningsRequired = MeaningsRequired_One;
    s.GradingMode = Grading_Automatic;
    s.AcousticSignal = false;
    return s;
}

TestPageEnablement TestPage_Enablement(const TestPageState &page) {
    TestPageEnablement e;
    e.tolerance = page.required == RequiredChoice::Tolerance;
    e.subVocsFollow = page.vocOrder == VocOrder_Random;
    e.timeLimit = page.timeLimitOn;
    e.showTimeBar = e.timeLimit;
    e.repeatTimes = page.repeatOn;
    e.requirementsFrame = page.grading != Grading_Manual;
    e.toleranceFrame = e.requirementsFrame;
    return e;
}

LearnPageEnablement LearnPage_Enablement(const LearnPageState &page) {
    LearnPageEnablement e;
    e.subVocsFollow = page.vocOrder == VocOrder_Random;
    e.timeLimit = page.timed;
    e.showTimeBar = e.timeLimit;
    return e;
}

void TestPage_SelectOrder(TestPageState &page, int vocOrder) {
    page.vocOrder = vocOrder == VocOrder_Fixed ? VocOrder_Fixed : VocOrder_Random;
    if (page.vocOrder == VocOrder_Fixed)
        page.subVocsFollow = true;
}

void LearnPage_SelectOrder(LearnPageState &page, int vocOrder) {
    page.vocOrder = vocOrder == VocOrder_Fixed ? VocOrder_Fixed : VocOrder_Random;
    if (page.vocOrder == VocOrder_Fixed)
        page.subVocsFollow = true;
}

QString StudyText_Join(const StudyText &text) {
    QString joined;
    for (const StudyTextPart &part : text)
        joined += part.textNo >= 0 ? LangText(part.textNo) : part.literal;
    return joined;
}

StudyText StudySlider_LabelPercent(int value) { return {StudyTextPart::plain(QString::number(value) + QStringLiteral(" %"))}; }

StudyText StudySlider_LabelSeconds(int value) { return {StudyTextPart::plain(QString::number(value))}; }

StudyText StudySlider_LabelTimes(int value) {
    return {StudyTextPart::plain(QString::number(value) + u' '), StudyTextPart::text(145)};
}

QString Study_UnitDisplayName(const QString &fullPath, const QString &dataRoot, bool onlyUnknown) {
    QString name = Path_RelativeToDataRoot(fullPath, dataRoot);
    if (name.size() > 40)
        name = QStringLiteral("...") + Path_ToStored(QStringView(fullPath).right(37));
    name.chop(std::min<qsizetype>(4, name.size())); // the extension with its dot
    if (onlyUnknown)
        name += u'*';
    return name;
}

TestListView TestPage_ListView(const TestUnitList &list, const QString &dataRoot) {
    TestListView v;
    if (list.isEmpty()) {
        v.placeholderText = TextNo(103);
        return v;
    }
    v.items.reserve(list.size());
    for (const StudyListEntry &e : list)
        v.items.append(Study_UnitDisplayName(e.Path, dataRoot, e.OnlyUnknown));
    v.startEnabled = true;
    return v;
}

bool TestPage_RemoveEnabledAfterClick(const TestUnitList &list, int row) {
    return row >= 0 && row < list.size();
}

bool TestUnitList_Remove(TestUnitList &list, int selectedRow) {
    if (selectedRow < 0 || selectedRow >= list.size())
        return false;
    list.removeAt(selectedRow);
    return true;
}

LearnUnitView LearnPage_UnitView(const LearnUnit &unit, const QString &dataRoot) {
    LearnUnitView v;
    if (unit.Path.isEmpty()) {
        v.placeholderText = TextNo(153);
        return v;
    }
    v.name = Study_UnitDisplayName(unit.Path, dataRoot, unit.OnlyUnknown);
    v.startEnabled = true;
    return v;
}

StudyBeginPlan Study_ProcessBegin_Plan(StudyKind page, const TestPageState &testPage,
                                       const LearnPageState &learnPage, const TestUnitList &series,
                                       const LearnUnit &learnUnit, const StudyUnit &current,
                                       const QString &dataRoot) {
    StudyBeginPlan plan;
    if (page == StudyKind::Test) {
        if (series.isEmpty() || series.first().Path.isEmpty())
            return plan;
        plan.start = true;
        plan.loadUnit = true;
        plan.loadPath = series.first().Path;
        plan.unit.UnitIndex = 0;
        plan.unit.FileName = Path_RelativeToDataRoot(series.first().Path, dataRoot);
        plan.unit.Info = UnitInfo{}; // filled by the load; a failed load leaves no stale intro
        plan.settings = Study_GetSettings(testPage);
        return plan;
    }
    if (learnUnit.Path.isEmpty())
        return plan;
    plan.start = true;
    plan.unit = current; // loaded when the unit was chosen
    plan.settings = Study_GetSettings(learnPage);
    return plan;
}

bool Study_ProcessBegin(const StudyBeginPlan &plan, StudyUnit &unit, StudySettings &settings,
                        int &unitLoadMode, StudyBeginPort &port) {
    if (!plan.start)
        return false;
    const int previousMode = unitLoadMode;
    unitLoadMode = LoadModeTestList;
    unit = plan.unit;
    if (plan.loadUnit && !port.unit_Load(plan.loadPath, unit.Info))
        unit.Info = UnitInfo{};
    settings = plan.settings;
    port.studyWindow_Run();
    unitLoadMode = previousMode;
    return true;
}
