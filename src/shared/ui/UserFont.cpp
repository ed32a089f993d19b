#include "shared/ui/UserFont.h"

#include "shared/ui/Twips.h"

#include <algorithm>

QFont UserFont(const FontSetting &setting, int extraPoints) {
    QFont font(setting.Name);
    font.setPointSizeF(Points_Scaled(std::max(6, setting.Size + extraPoints)));
    font.setBold(setting.Bold);
    font.setItalic(setting.Italic);
    return font;
}
