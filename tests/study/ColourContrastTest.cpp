// The contrast ratio of two colours, checked with pairs whose ratio is known.

#include "trainer/study/ColourContrast.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourContrast, KnownPairs) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},     // either order
        {{128, 128, 128}, {128, 128, 128}, 1.0}, // equal colours
        {{119, 119, 119}, {255, 255, 255}, 4.48}, // the grey just below 4.5 on white
        {{118, 118, 118}, {255, 255, 255}, 4.54},
        {{255, 0, 0}, {255, 255, 255}, 4.0},
        {{0, 0, 255}, {255, 255, 255}, 8.59},
        {{0, 128, 0}, {255, 255, 255}, 5.14},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Colour_ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.r << "," << c.a.g << "," << c.a.b;
    EXPECT_DOUBLE_EQ(Colour_RelativeLuminance({0, 0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(Colour_RelativeLuminance({255, 255, 255}), 1.0);
}

} // namespace
