#pragma once

// Where the main window goes while the special-character panel is shown: the window grows
// by the panel's height; when it would then reach below the usable area of its screen, it
// moves up by that height first (never above the area's top), and moves back down by the
// same distance when the panel is hidden again. All values in the same unit (pixels).

// How far the window moves up when it grows by growBy: 0 when the grown window still ends
// above areaBottom (the first row below the area).
int SpecialChars_MoveUp(int windowTop, int grownHeight, int growBy, int areaTop, int areaBottom);
