#include "shared/text/Numbers.h"

#include <QString>
#include <gtest/gtest.h>

#include <clocale>

TEST(Numbers, ValReadsTheLeadingNumber) {
    const struct {
        const char16_t *text;
        double value;
    } cases[] = {
        {u"1.01", 1.01}, {u"1.00", 1.0}, {u"0.50", 0.5}, {u" 12ab", 12}, {u"1 2", 12},
        {u"x", 0},       {u"", 0},       {u"-3", -3},    {u"2.5.1", 2.5}, {u"  7  ", 7},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Number_Val(QStringView(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

// Qt programs set the C locale from the environment; the reader must not follow it.
TEST(Numbers, ValIgnoresTheCLocale) {
    const char *german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(Number_Val(u"1.01"), 1.01);
    if (german)
        std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, ToIntFallsBackOnAnythingButAWholeNumber) {
    EXPECT_EQ(Number_ToInt(u" 14 ", -1), 14);
    EXPECT_EQ(Number_ToInt(u"-1", 0), -1);
    EXPECT_EQ(Number_ToInt(u"5x", 4), 4);
    EXPECT_EQ(Number_ToInt(u"", 4), 4);
    EXPECT_EQ(Number_ToInt(u"2.5", 4), 4);
}

TEST(Numbers, RoundHalfEven) {
    const struct {
        qint64 num, den, expected;
    } cases[] = {
        {5, 2, 2},  {7, 2, 4},   {3, 2, 2},  {1, 2, 0},  {-1, 2, 0}, {-3, 2, -2},
        {-5, 2, -2}, {10, 3, 3}, {11, 3, 4}, {-11, 3, -4}, {6, 4, 2}, {2, -4, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Round_HalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

TEST(Numbers, PercentRound) {
    EXPECT_EQ(Percent_Round(15, 24), 62); // 62.5: a floating-point port gives 63
    EXPECT_EQ(Percent_Round(1, 8), 12);   // 12.5
    EXPECT_EQ(Percent_Round(3, 8), 38);   // 37.5
    EXPECT_EQ(Percent_Round(24, 24), 100);
    EXPECT_EQ(Percent_Round(0, 0), 0);
    EXPECT_EQ(Percent_Round(2, 3), 67);
}
