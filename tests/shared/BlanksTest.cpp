#include "shared/text/Blanks.h"

#include <gtest/gtest.h>

TEST(TrimBlanks, RemovesOnlyBlanksAtBothEnds) {
    EXPECT_EQ(Text_TrimBlanks(u"  a  b  "), QStringLiteral("a  b"));
    EXPECT_EQ(Text_TrimBlanks(u"   "), QString());
    EXPECT_EQ(Text_TrimBlanks(u""), QString());
    EXPECT_EQ(Text_TrimBlanks(u"\t a \n"), QStringLiteral("\t a \n"));
    EXPECT_EQ(Text_TrimBlanks(u"\u00a0word "), QStringLiteral("\u00a0word"));
}
