#include "trainer/manager/StudyChoice.h"

void TestUnitList_Add(TestUnitList &list, const StudyListEntry &entry) {
    if (list.size() == 1 && list.front().Path.isEmpty())
        list.front() = entry;
    else
        list.append(entry);
}
