#pragma once

// Colours as red, green and blue values from 0 to 255, and how well two of them can be
// told apart when one is text on the other.

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb &) const = default;
};

// The relative luminance of a colour (0 for black to 1 for white), from its sRGB values
// made linear and weighted 0.2126, 0.7152 and 0.0722.
double Colour_RelativeLuminance(Rgb colour);

// The contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) with L1 the luminance of
// the lighter one; 1 for equal colours, 21 for black on white. Text is comfortably
// readable from 4.5 on.
double Colour_ContrastRatio(Rgb a, Rgb b);
