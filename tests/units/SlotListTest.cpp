// The list of slots behind a unit's table: an empty slot holds nothing until it is
// written into, and otherwise the list behaves as a list of values.

#include "trainer/units/VocTable.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(SlotList, ReadingLeavesEmptySlotsEmptyWritingGivesThemAValue) {
    VocTable table = DataBase_New();
    table.resize(5);
    const VocTable &read = table;
    EXPECT_TRUE(read[3].isEmptyRow());
    EXPECT_EQ(read[3].Subs.size(), 2);
    for (const MainVoc &entry : read)
        EXPECT_TRUE(entry.isBlank());
    for (qsizetype i = 0; i < table.size(); ++i)
        EXPECT_FALSE(table.holdsValue(i));

    MainVoc &third = table[2];
    third.Foreign = QStringLiteral("dog");
    EXPECT_TRUE(table.holdsValue(2));
    table.resize(10000); // growing keeps references to slots valid
    third.Native = QStringLiteral("Hund");
    EXPECT_EQ(std::as_const(table)[2].Native, QStringLiteral("Hund"));

    // An appended value that is no more than an empty slot is not kept.
    table.append(MainVoc_Empty());
    EXPECT_FALSE(table.holdsValue(table.size() - 1));
    MainVoc onlyPronunciation = MainVoc_Empty();
    onlyPronunciation.Pronunciation = QStringLiteral("p");
    table.append(onlyPronunciation);
    EXPECT_TRUE(table.holdsValue(table.size() - 1));
}

TEST(SlotList, CopiesAreIndependent) {
    VocTable original = {MainVoc_Empty(), MainVoc_Empty()};
    original[0].Foreign = QStringLiteral("cat");
    original[0].Subs[1].Native = QStringLiteral("Kätzchen");
    VocTable copy = original;
    copy[0].Foreign = QStringLiteral("dog");
    copy[0].Subs[1].Native.clear();
    EXPECT_EQ(original[0].Foreign, QStringLiteral("cat"));
    EXPECT_EQ(original[0].Subs[1].Native, QStringLiteral("Kätzchen"));
    EXPECT_EQ(copy.toList().size(), 2);
}

} // namespace
