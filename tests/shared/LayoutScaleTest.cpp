#include "shared/layout/LayoutScale.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    QSize available;
    double factor;
};

const QSize Design(796, 656);

TEST(LayoutScaleTest, FitsTheDesignToTheAvailableScreen) {
    const FitCase cases[] = {
        {{1024, 600}, 0.91},  // the height decides
        {{1600, 1000}, 1.52},
        {{1920, 1080}, 1.64},
        {{3840, 2160}, 3.29},
        {{800, 1600}, 1.0},   // the width decides
        {{796, 656}, 1.0},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height());
        const double factor = LayoutScale_Fit(c.available, Design);
        EXPECT_DOUBLE_EQ(factor, c.factor);
        EXPECT_LE(Design.width() * factor, c.available.width());
        EXPECT_LE(Design.height() * factor, c.available.height());
    }
}

TEST(LayoutScaleTest, AnEmptySizeGivesOne) {
    EXPECT_DOUBLE_EQ(LayoutScale_Fit(QSize(), Design), 1.0);
    EXPECT_DOUBLE_EQ(LayoutScale_Fit(QSize(1024, 600), QSize(0, 0)), 1.0);
}

TEST(LayoutScaleTest, TheFactorIsOneUntilSetAndNeverZero) {
    EXPECT_DOUBLE_EQ(LayoutScale_Factor(), 1.0);
    LayoutScale_Set(1.5);
    EXPECT_DOUBLE_EQ(LayoutScale_Factor(), 1.5);
    LayoutScale_Set(0);
    EXPECT_DOUBLE_EQ(LayoutScale_Factor(), 1.0);
}

} // namespace
