#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the Assistant's main window goes on the screens. Its place is stored in twips
// (WindowLeft, WindowTop), screen coordinates at 15 twips a pixel.

// A stored edge in pixels and back. A position is a place on the screen, so it is not
// grown with the program's scale factor as sizes are.
int WindowPlacement_PixelsFromTwips(int twips);
int WindowPlacement_TwipsFromPixels(int pixels);

// The top-left corner, in pixels, for a window of frameSize whose stored corner is
// leftTwips, topTwips (WindowPlacement_NotStored: never stored). areas are the screens'
// available areas, the primary screen first.
// A window with no stored place sits at the bottom right of the primary screen; one whose
// place lies off every screen (a screen removed, another resolution) moves onto the
// screen it overlaps most, else the primary one, and wholly inside it where it fits.
QPoint WindowPlacement_Place(int leftTwips, int topTwips, QSize frameSize, const QList<QRect> &areas);

// The stored edge of a window that was never placed.
inline constexpr int WindowPlacement_NotStored = -1;
