#include "assistant/collector/SpecialCharsPlacement.h"
#include "assistant/collector/WordListDisplay.h"

#include <gtest/gtest.h>

// A window 200 high growing to 367 on an area from 0 to 1000.
TEST(SpecialCharsPlacement, MovesUpOnlyWhenTheGrownWindowWouldLeaveTheScreen) {
    struct Case {
        int top;
        int expected;
    };
    const Case cases[] = {
        {100, 0},   // room enough
        {633, 0},   // ends exactly at the bottom
        {634, 167}, // one row too low: up by the panel's height
        {800, 167},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SpecialChars_MoveUp(c.top, 367, 167, 0, 1000), c.expected) << c.top;
    // Never above the area's top: a window near the top of a small area moves only to it.
    EXPECT_EQ(SpecialChars_MoveUp(50, 367, 167, 0, 300), 50);
    EXPECT_EQ(SpecialChars_MoveUp(20, 367, 167, 40, 300), 0);
}

TEST(WordListDisplay, LongPathsShowTheirEnd) {
    const QString untitled = QStringLiteral("Untitled");
    EXPECT_EQ(FileName_OutPut(QString(), untitled), untitled);
    const QString p47 = QStringLiteral("/") + QString(46, u'a');
    EXPECT_EQ(FileName_OutPut(p47, untitled), p47);
    EXPECT_EQ(FileName_OutPut(p47 + u'b', untitled), QStringLiteral("...") + p47.mid(1) + u'b');
}
