#pragma once

#include <QSize>

// One scale factor for every window of a program: the main window's design is made to
// fill the available screen, and text, controls and artwork grow or shrink with it. It is
// set once at start-up, before any window is built; until then it is 1.

// The largest factor, in steps of a hundredth, at which the design fits the available size
// (1 when either size is empty).
double LayoutScale_Fit(QSize available, QSize design);

void LayoutScale_Set(double factor);
double LayoutScale_Factor();
