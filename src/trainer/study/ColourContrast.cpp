#include "trainer/study/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double Colour_RelativeLuminance(Rgb colour) {
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double Colour_ContrastRatio(Rgb a, Rgb b) {
    const double la = Colour_RelativeLuminance(a);
    const double lb = Colour_RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
