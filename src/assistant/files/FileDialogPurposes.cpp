#include "assistant/files/FileDialogPurposes.h"

#include "shared/lang/LangTexts.h"

#include <array>

const FileDialogPurposeInfo &FileDialog_PurposeInfo(int purpose) {
    static const std::array<FileDialogPurposeInfo, 5> table{{
        {TextNo(877), TextNo(885), true, false, QStringLiteral("*.lxa"), 4420, TextNo(903), false, false, false},
        {TextNo(898), TextNo(897), true, true, QStringLiteral("*.lxa"), 4420, TextNo(903), false, false, false},
        {TextNo(899), TextNo(966), true, false, QStringLiteral("*.wav"), 4420, TextNo(904), false, false, false},
        {TextNo(967), TextNo(966), true, false, QStringLiteral("*.lxu"), 4735, TextNo(905), true, false, true},
        {TextNo(968), TextNo(966), false, true, QStringLiteral("*.lxu"), 6100, TextNo(905), false, true, true},
    }};
    if (purpose < PurposeLoadWordList || purpose > PurposeExportUnit)
        return table[0];
    return table[purpose - 1];
}

QString FileDialog_PatternSuffix(const QString &pattern) {
    return pattern.right(4);
}
