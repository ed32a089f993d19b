#include "assistant/collector/SpecialCharsPlacement.h"

#include <algorithm>

int SpecialChars_MoveUp(int windowTop, int grownHeight, int growBy, int areaTop, int areaBottom) {
    if (windowTop + grownHeight <= areaBottom)
        return 0;
    return std::clamp(windowTop - areaTop, 0, growBy);
}
