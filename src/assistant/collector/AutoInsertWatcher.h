#pragma once

#include "assistant/collector/AutoInsertFilter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the clipboard holds, as far as it can be told without fetching its text: the formats
// offered, whether the content is the Assistant's own copy, and the size of the text in
// bytes where the clipboard tells it.
struct ClipboardOffer {
    QStringList formats;   // MIME types, "text/plain" among them for text
    bool ownedByUs = false;
    qint64 textSize = -1;  // -1: not known
};

// The format a password manager adds to content it marks as secret.
inline constexpr const char *kClipboardSecretFormat = "x-kde-passwordManagerHint";

// Content whose text is larger than this is never fetched: far more than kAutoInsertMaxLength
// characters as a reader sees them take (an accented letter or a flag takes at most 8 bytes,
// the longest emoji sequences about 25), far less than a copied page.
inline constexpr qint64 kClipboardMaxTextBytes = 32 * kAutoInsertMaxLength;

enum class ClipboardLook {
    ReadText,  // text of a size that may pass the filters
    NotText,   // nothing to read
    Secret,    // marked secret: never looked at
    TooLarge,  // over the limit before its text is read
};

// Decides from the offer alone whether the text is to be fetched at all.
ClipboardLook ClipboardOffer_Look(const ClipboardOffer &offer);

// Auto-insert's watch on the clipboard, without any window: the adapter calls
// AutoInsert_Check whenever the clipboard changes (or on its timer) and hands the text it
// returns to the foreign-word field.
//
// The text last seen (trimmed of blanks) is remembered: the same text is taken once, and
// again only after another text was on the clipboard. Content marked secret and content
// too large for the filters are skipped unread; they count as another content, since
// their text is not known. Content without text changes nothing.
class AutoInsertWatcher {
public:
    // Fetches the clipboard's text; std::nullopt when it cannot be read now (another
    // program holds the clipboard): that look is skipped.
    using TextReader = std::function<std::optional<QString>()>;

    void setFilter(const AutoInsertFilter &filter) { m_filter = filter; }
    const AutoInsertFilter &filter() const { return m_filter; }

    // Switching on remembers what the clipboard holds now, so that it is not taken;
    // switching off forgets it. read is called only when the offer allows it.
    void AutoInsert_Activate(bool on, const ClipboardOffer &offer = {}, const TextReader &read = {});
    bool isOn() const { return m_on; }

    // One look at the clipboard: the text for the foreign-word field when a new text that
    // passes the filters is there (AutoInsert_FieldText), otherwise std::nullopt. The
    // Assistant's own copies are remembered and never taken.
    std::optional<QString> AutoInsert_Check(const ClipboardOffer &offer, const TextReader &read);

    // Remembers a text as seen (the Assistant's own cut and copy).
    void Clipboard_Remember(const QString &text);

    // The trimmed text last seen; std::nullopt when none is known.
    const std::optional<QString> &lastContent() const { return m_last; }

private:
    // Reads and remembers the text of an offer; false when there was nothing to read.
    bool look(const ClipboardOffer &offer, const TextReader &read, QString &trimmed);

    AutoInsertFilter m_filter;
    bool m_on = false;
    std::optional<QString> m_last;
};
