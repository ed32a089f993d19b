#pragma once

#include "trainer/study/StudyOptions.h"

// What the unit manager fills for the study pages: the unit now studied (StudyUnit), the
// units of the test series (TestUnitList) and the unit chosen for learning (LearnUnit).
struct StudyChoice {
    StudyUnit Unit;
    TestUnitList TestUnits;
    LearnUnit Learn;
};

// Appends a unit to the test series. A list whose only entry has an empty path (the
// form in which the list is empty in older records) gets the unit in that entry.
void TestUnitList_Add(TestUnitList &list, const StudyListEntry &entry);
