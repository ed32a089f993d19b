#include "shared/layout/LayoutScale.h"

#include <algorithm>
#include <cmath>

namespace {
double g_factor = 1.0;
} // namespace

double LayoutScale_Fit(QSize available, QSize design) {
    if (available.isEmpty() || design.isEmpty())
        return 1.0;
    const double fit = std::min(double(available.width()) / design.width(),
                                double(available.height()) / design.height());
    // Rounded down, so the design never grows past the screen.
    return std::max(0.01, std::floor(fit * 100.0 + 1e-9) / 100.0);
}

void LayoutScale_Set(double factor) {
    g_factor = factor > 0 ? factor : 1.0;
}

double LayoutScale_Factor() {
    return g_factor;
}
