#pragma once

#include "shared/lang/LangTexts.h"

#include <QString>

// A stand-in language pack whose text n reads "T<n>", so tests can tell which text was shown.

inline QString T(int n) { return QStringLiteral("T") + QString::number(n); }

// Installs the stand-in pack with the texts 0 to last.
inline void installNumberedTexts(int last = 830) {
    LangTexts texts;
    for (int i = 0; i <= last; ++i)
        texts.Texts.append(T(i));
    LangTexts_Set(texts);
}
