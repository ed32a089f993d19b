#pragma once

// Sets the program's scale factor (see LayoutScale.h) and makes the application follow it:
// the application's font and the style's sizes (margins, spacing, check marks, scroll bars,
// icons) grow or shrink with it. Call it before any window is built; calling it again with
// another factor scales from the original sizes, not from the last ones.
void ScreenScale_Apply(double factor);

