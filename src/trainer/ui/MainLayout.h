#pragma once

#include <QSize>

// The main window's design in twips (15 twips are one pixel at 96 dots per inch, before the
// program's scale factor).
namespace MainLayout {

// The page area with the page buttons, the status line, the name bar and the five pages.
constexpr int PageAreaWidth = 11940;
constexpr int PageAreaHeight = 8940;
constexpr int FrameLeft = 1380;
constexpr int FrameTop = 240;
constexpr int FrameWidth = 10215;
constexpr int FrameHeight = 8460;
constexpr int ButtonLeft = 330;
constexpr int ButtonPitch = 1200; // from the top of one page button to the next
constexpr int StatusLeft = 60;
constexpr int UpperBarWidth = 3600;

// The editor's key bar, directly below the page area.
constexpr int KeyBarGap = 10;
constexpr int KeyBarHeight = 480;

// The row at the top of the window with the clock and the minimise picture. The page area
// stays below it, so that the name bar and the clock never meet on a narrow screen.
constexpr int ClockTop = 50;
constexpr int ClockHeight = 330;
constexpr int ClockWidth = 4800;
constexpr int ClockGap = 50;  // between the clock and the minimise picture
constexpr int WinControlSize = 330;
constexpr int WinControlRight = 100; // from the window's right edge
constexpr int ClockRowHeight = ClockTop + ClockHeight + 40;

constexpr int DesignWidthTwips = PageAreaWidth;
constexpr int DesignHeightTwips = ClockRowHeight + PageAreaHeight + KeyBarGap + KeyBarHeight;

} // namespace MainLayout

// The size the whole design needs, in pixels at scale factor 1: what the scale factor fits
// to the available screen.
inline QSize MainLayout_DesignSize() {
    return {(MainLayout::DesignWidthTwips + 14) / 15, (MainLayout::DesignHeightTwips + 14) / 15};
}
