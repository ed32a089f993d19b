#pragma once

#include "shared/layout/LayoutScale.h"

#include <cmath>

// Window layout values in twips (1/1440 inch) turned into device-independent pixels: at
// 96 dots per inch one pixel is 15 twips, times the program's scale factor that fits the
// main window's design to the screen. Qt's high-density scaling does the rest.
inline int Twips_ToPixels(int twips) {
    const int scaled = int(std::lround(twips * LayoutScale_Factor()));
    return (scaled >= 0 ? scaled + 7 : scaled - 7) / 15;
}

// A size the design gives in pixels (at 96 dots per inch), scaled the same way.
inline int Pixels_Scaled(int designPixels) {
    return Twips_ToPixels(designPixels * 15);
}

// A font size of the design in points, scaled the same way.
inline double Points_Scaled(double designPoints) {
    return designPoints * LayoutScale_Factor();
}
