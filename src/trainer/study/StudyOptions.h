#pragma once

#include "trainer/units/VocTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The options of a study session as the learning and the test page collect them, the
// material they name (one unit to learn, a series of units to test), and the decisions
// taken when a session starts. The pages hold control values; Study_GetSettings turns
// them into the one StudySettings record that the study window reads.

enum class StudyKind { Learning, Test };

// Values of the numeric fields.
enum : int {
    Direction_NativeToForeign = 0, // the question shows the native text, the answer is the foreign text
    Direction_ForeignToNative = 1,

    MeaningDisplay_All = 0,
    MeaningDisplay_First = 1,
    MeaningDisplay_Random = 2,

    VocOrder_Random = 0,
    VocOrder_Fixed = 1,

    MeaningsRequired_All = 0,
    MeaningsRequired_One = 1, // 10 to 100: that percentage of the meanings

    Grading_Automatic = 0,
    Grading_Manual = 1,
};

// The ranges of the sliders.
constexpr int Tolerance_Min = 10, Tolerance_Max = 100, Tolerance_Standard = 80;
constexpr int TimeLimit_Min = 2, TimeLimit_Max = 120, TimeLimit_Standard = 20;
constexpr int RepeatTimes_Min = 1, RepeatTimes_Max = 10, RepeatTimes_Standard = 3;

// The options of the session now run; the study window, the question list, the answer
// check and the results read them. The next Study_GetSettings overwrites every field.
struct StudySettings {
    StudyKind SessionKind = StudyKind::Test;
    int Direction = Direction_NativeToForeign;
    int MeaningDisplay = MeaningDisplay_All;
    int VocOrder = VocOrder_Random;
    bool SubVocsFollow = false;      // random order: each main entry directly followed by its sub entries
    int MeaningsRequired = MeaningsRequired_All;
    int TimeLimit = 0;               // seconds per question or displayed entry; 0 = no limit
    bool ShowTimeBar = false;
    int RepeatCount = 0;             // times each word not known is queued again; 0 = no repetition
    bool ToOptional = false;         // "to " at the start of an English meaning may be left out
    bool BracketsOptional = false;   // the first bracketed part of a meaning may be left out
    bool ShowUserHints = false;      // the unit's intro before the first question
    bool AcousticSignal = false;     // beep on a wrong or incomplete answer, or "not known"
    int GradingMode = Grading_Automatic;
    bool ShowInputField = false;     // learning only: a box to type along

    bool isTest() const { return SessionKind == StudyKind::Test; }
    bool isManualTest() const { return isTest() && GradingMode == Grading_Manual; }
    bool isAutomaticTest() const { return isTest() && GradingMode != Grading_Manual; }

    bool operator==(const StudySettings &) const = default;
};

// One unit named for study: a unit file, or its unknown-words file (".lx1" in place of
// ".lxu") when OnlyUnknown is set.
struct StudyListEntry {
    QString Path; // full native path of the file
    bool OnlyUnknown = false;

    bool operator==(const StudyListEntry &) const = default;
};

// The units of a test series in the order they are tested; an empty list is no unit.
using TestUnitList = QList<StudyListEntry>;
// The unit chosen for learning; an empty Path is no unit.
using LearnUnit = StudyListEntry;

// The unit now learnt or tested.
struct StudyUnit {
    int UnitIndex = 0;  // position of the unit within the test series (tests only)
    QString FileName;   // stored form, relative to the data root, with its extension
    UnitInfo Info;
};

// ---------------------------------------------------------------------------------------
// The test page's controls. Values of disabled controls are kept too (option sets save
// them). The defaults are the standard option set.

enum class RequiredChoice { All, One, Tolerance };

struct TestPageState {
    int direction = Direction_NativeToForeign;     // optOption(0) / (1)
    int meaningDisplay = MeaningDisplay_All;       // optOption(2) / (3) / (4)
    int vocOrder = VocOrder_Random;                // optOption(7) random / (6) fixed
    bool subVocsFollow = false;                    // chkCheck(0)
    RequiredChoice required = RequiredChoice::All; // optOption(8) / (5) / (9)
    int tolerance = Tolerance_Standard;            // Slider(0), percent
    bool timeLimitOn = false;                      // chkCheck(2)
    int timeLimit = TimeLimit_Standard;            // Slider(1), seconds
    bool showTimeBar = false;                      // chkCheck(7)
    bool repeatOn = true;                          // chkCheck(3)
    int repeatTimes = RepeatTimes_Standard;        // Slider(3)
    bool toOptional = true;                        // chkCheck(4)
    bool bracketsOptional = true;                  // chkCheck(5)
    bool showUserHints = true;                     // chkCheck(6)
    bool acousticSignal = true;                    // chkCheck(1)
    int grading = Grading_Automatic;               // optOption(11) / (10)

    bool operator==(const TestPageState &) const = default;
};

// The learning page's controls; the defaults are the standard option set.
struct LearnPageState {
    int direction = Direction_ForeignToNative; // OPTOption2(1) / (0)
    int meaningDisplay = MeaningDisplay_All;   // OPTOption2(2) / (3) / (4)
    int vocOrder = VocOrder_Random;            // OPTOption2(5) random / (6) fixed
    bool subVocsFollow = false;                // chkCheck2(1)
    bool timed = false;                        // OPTOption2(7) "automatic"; OPTOption2(8) confirm each with Enter
    int timeLimit = TimeLimit_Standard;        // Slider(2), seconds
    bool showTimeBar = false;                  // chkCheck2(5)
    bool showInputField = true;                // chkCheck2(10)
    bool showUserHints = true;                 // chkCheck2(4)

    bool operator==(const LearnPageState &) const = default;
};

// A slider holds only values of its range: a value from elsewhere (an option set file)
// is brought into it.
int StudySlider_Clamp(int value, int min, int max);

// Study_GetSettings of the test page: every field from the page's controls.
StudySettings Study_GetSettings(const TestPageState &page);
// Study_GetSettings of the learning page: the learning controls, the rest fixed (no
// tolerances, no repetition, one meaning, automatic, no signal).
StudySettings Study_GetSettings(const LearnPageState &page);

// Which controls of the test page take input, and which frames are visible.
struct TestPageEnablement {
    bool tolerance = false;      // Slider(0): only with "set tolerance"
    bool subVocsFollow = false;  // chkCheck(0): only in random order
    bool timeLimit = false;      // Slider(1): while the time limit is on
    bool showTimeBar = false;    // chkCheck(7): exactly while Slider(1) is enabled
    bool repeatTimes = false;    // Slider(3): while repetition is on
    bool requirementsFrame = false; // meanings required and time limit: automatic tests only
    bool toleranceFrame = false;    // "to" and brackets: automatic tests only

    bool operator==(const TestPageEnablement &) const = default;
};
TestPageEnablement TestPage_Enablement(const TestPageState &page);

struct LearnPageEnablement {
    bool subVocsFollow = false; // chkCheck2(1): only in random order
    bool timeLimit = false;     // Slider(2): only with "automatic"
    bool showTimeBar = false;   // chkCheck2(5): exactly while Slider(2) is enabled

    bool operator==(const LearnPageEnablement &) const = default;
};
LearnPageEnablement LearnPage_Enablement(const LearnPageState &page);

// Choosing the order: the fixed order ticks "sub entries follow" (they then follow anyway).
void TestPage_SelectOrder(TestPageState &page, int vocOrder);
void LearnPage_SelectOrder(LearnPageState &page, int vocOrder);

// A piece of an interface text: a language-pack text by number, or a literal (a number,
// a name, punctuation). The window joins the pieces in order.
struct StudyTextPart {
    int textNo = -1; // -1: the literal
    QString literal;

    static StudyTextPart text(int no) { return {no, {}}; }
    static StudyTextPart plain(const QString &s) { return {-1, s}; }
    bool operator==(const StudyTextPart &) const = default;
};
using StudyText = QList<StudyTextPart>;

// The pieces joined in order, the pack texts looked up by number.
QString StudyText_Join(const StudyText &text);

// The label beside each slider: Slider(0) "80 %", Slider(1) and Slider(2) the bare value,
// Slider(3) the value, a blank and text 145.
StudyText StudySlider_LabelPercent(int value);
StudyText StudySlider_LabelSeconds(int value);
StudyText StudySlider_LabelTimes(int value);

// ---------------------------------------------------------------------------------------
// The units named on the pages.

// The name a unit is shown by: its path below the data root ("\" separated); when longer
// than 40 characters, "..." and the last 37 characters of the path; without the
// extension; "*" appended for only the unknown words. A path outside the data root
// shows as the empty name (with its "*").
QString Study_UnitDisplayName(const QString &fullPath, const QString &dataRoot, bool onlyUnknown);

// What the test page shows of its list (Settings_ShowSelectedUnit).
struct TestListView {
    QStringList items;       // display names in list order; empty: the list shows text 103 alone
    int placeholderText = 0; // 103 when the list is empty, else 0
    bool startEnabled = false;
    bool removeEnabled = false; // every refill clears the selection, so remove waits for a click
    bool addEnabled = true;
};
TestListView TestPage_ListView(const TestUnitList &list, const QString &dataRoot);

// A click on row of the list box enables remove when the row names an entry.
bool TestPage_RemoveEnabledAfterClick(const TestUnitList &list, int row);

// Remove: only the entry at a valid selected row; the entries behind it move up. False
// (nothing changed) without a valid selection.
bool TestUnitList_Remove(TestUnitList &list, int selectedRow);

// What the learning page shows of its unit.
struct LearnUnitView {
    QString name;            // display name; empty when no unit is chosen
    int placeholderText = 0; // 153 when no unit is chosen, else 0
    bool startEnabled = false;
};
LearnUnitView LearnPage_UnitView(const LearnUnit &unit, const QString &dataRoot);

// ---------------------------------------------------------------------------------------
// Study_ProcessBegin: what happens when a page's start button is pressed.

struct StudyBeginPlan {
    bool start = false;       // false: no unit is chosen, nothing happens
    bool loadUnit = false;    // the test page loads the first unit of the series now
    QString loadPath;         // full path of the file to load
    StudyUnit unit;           // the study unit to use when the session starts
    StudySettings settings;   // the page's options
};

// The test page loads the first entry of the series (UnitIndex 0, FileName relative to
// the data root, Info cleared so that a failed load cannot show the previous unit's
// intro); the learning page keeps the unit loaded when it was chosen (current).
StudyBeginPlan Study_ProcessBegin_Plan(StudyKind page, const TestPageState &testPage,
                                       const LearnPageState &learnPage, const TestUnitList &series,
                                       const LearnUnit &learnUnit, const StudyUnit &current,
                                       const QString &dataRoot);

// What Study_ProcessBegin asks of the program.
class StudyBeginPort {
public:
    virtual ~StudyBeginPort() = default;
    // Loads the unit file into the vocabulary table and fills info; false when it failed
    // (the loader has reported why and left an empty table).
    virtual bool unit_Load(const QString &fullPath, UnitInfo &info) = 0;
    // Shows the study window modally; returns when it has closed.
    virtual void studyWindow_Run() = 0;
};

// Runs the plan: sets the unit-load purpose to the test list for the call (restored
// afterwards), loads the first unit of a series, stores the study unit and the settings,
// then runs the study window. A failed load still runs the window, which ends the session
// at once because the table holds nothing to ask. Returns false when nothing was started.
bool Study_ProcessBegin(const StudyBeginPlan &plan, StudyUnit &unit, StudySettings &settings,
                        int &unitLoadMode, StudyBeginPort &port);
