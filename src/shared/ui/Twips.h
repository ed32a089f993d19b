#pragma once

// Window layout values in twips (1/1440 inch) turned into device-independent pixels: at
// 96 dots per inch one pixel is 15 twips. Qt's high-density scaling does the rest.
constexpr int Twips_ToPixels(int twips) {
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}
