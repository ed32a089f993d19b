#include "shared/lang/LangTexts.h"

#include <utility>

namespace {
LangTexts &currentTable() {
    static LangTexts table;
    return table;
}
} // namespace

const LangTexts &LangTexts_Current() {
    return currentTable();
}

void LangTexts_Set(LangTexts texts) {
    currentTable() = std::move(texts);
}

QString LangText(int n) {
    const QStringList &texts = currentTable().Texts;
    if (n < 0 || n >= texts.size())
        return QString();
    return texts.at(n);
}
