#include "shared/settings/SavedLogin.h"

namespace {

// A character of the Unicode private use area: no keyboard layout types it.
constexpr char16_t PlaceholderChar = 0xE000;
constexpr int PlaceholderLength = 8;

} // namespace

bool Login_InputComplete(const QString &name, const QString &passwordBox) {
    return !name.isEmpty() && !passwordBox.isEmpty();
}

QString Login_SavedPasswordPlaceholder() {
    return QString(PlaceholderLength, QChar(PlaceholderChar));
}

QString Login_ReplacePlaceholder(const QString &editedText) {
    QString typed = editedText;
    typed.remove(QChar(PlaceholderChar));
    return typed;
}
