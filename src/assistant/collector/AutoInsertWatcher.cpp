#include "assistant/collector/AutoInsertWatcher.h"

#include "shared/text/Blanks.h"

namespace {

bool isTextFormat(const QString &format) {
    return format == u"text/plain" || format.startsWith(u"text/plain;");
}

} // namespace

ClipboardLook ClipboardOffer_Look(const ClipboardOffer &offer) {
    if (offer.formats.contains(QLatin1String(kClipboardSecretFormat)))
        return ClipboardLook::Secret;
    bool text = false;
    for (const QString &format : offer.formats)
        text = text || isTextFormat(format);
    if (!text)
        return ClipboardLook::NotText;
    if (offer.textSize > kClipboardMaxTextBytes)
        return ClipboardLook::TooLarge;
    return ClipboardLook::ReadText;
}

void AutoInsertWatcher::AutoInsert_Activate(bool on, const ClipboardOffer &offer, const TextReader &read) {
    m_on = on;
    m_last.reset();
    QString ignored;
    if (on)
        look(offer, read, ignored);
}

std::optional<QString> AutoInsertWatcher::AutoInsert_Check(const ClipboardOffer &offer, const TextReader &read) {
    if (!m_on)
        return std::nullopt;
    const std::optional<QString> before = m_last;
    QString trimmed;
    if (!look(offer, read, trimmed) || offer.ownedByUs || trimmed == before)
        return std::nullopt;
    if (!AutoInsert_TextValid(trimmed, m_filter))
        return std::nullopt;
    return AutoInsert_FieldText(trimmed);
}

void AutoInsertWatcher::Clipboard_Remember(const QString &text) { m_last = Text_TrimBlanks(text); }

bool AutoInsertWatcher::look(const ClipboardOffer &offer, const TextReader &read, QString &trimmed) {
    switch (ClipboardOffer_Look(offer)) {
    case ClipboardLook::NotText:
        return false;
    case ClipboardLook::Secret:
    case ClipboardLook::TooLarge:
        m_last.reset();
        return false;
    case ClipboardLook::ReadText:
        break;
    }
    const std::optional<QString> text = read ? read() : std::nullopt;
    if (!text)
        return false;
    trimmed = Text_TrimBlanks(*text);
    m_last = trimmed;
    return true;
}
