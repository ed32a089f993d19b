#include "shared/handover/HandOverToken.h"

#include "shared/settings/UserSettings.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

namespace {

const QString kUsers = QStringLiteral("Users");

// Compares two texts in a time that does not depend on where they differ.
bool sameText(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return false;
    char16_t difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= char16_t(a[i].unicode() ^ b[i].unicode());
    return difference == 0;
}

} // namespace

QString HandOverToken_HashKey() { return QStringLiteral("Assist_HandOverHash"); }
QString HandOverToken_ExpiryKey() { return QStringLiteral("Assist_HandOverExpiry"); }

QString HandOverToken_New() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), sizeof(words));
    return QString::fromLatin1(bytes.toHex());
}

QString HandOverToken_Hash(const QString &token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool HandOverToken_Store(SettingsStore &store, int slot, const QString &token, const QDateTime &now) {
    if (slot < 1 || token.isEmpty())
        return false;
    const qint64 expiry = now.toSecsSinceEpoch() + HandOverToken_LifetimeSeconds;
    bool ok = store.setValue(kUsers, Settings_UserKey(slot, HandOverToken_HashKey()), HandOverToken_Hash(token));
    ok = store.setValue(kUsers, Settings_UserKey(slot, HandOverToken_ExpiryKey()), QString::number(expiry)) && ok;
    return store.sync() && ok;
}

bool HandOverToken_Accept(SettingsStore &store, int slot, const QString &token, const QDateTime &now) {
    if (slot < 1)
        return false;
    // The Assistant wrote the hash after this store was opened: look at the store as it is.
    store.sync();
    const QString hashKey = Settings_UserKey(slot, HandOverToken_HashKey());
    const QString expiryKey = Settings_UserKey(slot, HandOverToken_ExpiryKey());
    const QString storedHash = store.value(kUsers, hashKey);
    const QString storedExpiry = store.value(kUsers, expiryKey);
    if (storedHash.isEmpty() && storedExpiry.isEmpty())
        return false;

    // Used up by this look, whatever it finds.
    bool removed = store.remove(kUsers, hashKey);
    removed = store.remove(kUsers, expiryKey) && removed;
    removed = store.sync() && removed;

    bool number = false;
    const qint64 expiry = storedExpiry.toLongLong(&number);
    const qint64 left = expiry - now.toSecsSinceEpoch();
    const bool inTime = number && left > 0 && left <= HandOverToken_LifetimeSeconds;
    return removed && inTime && !token.isEmpty() && sameText(HandOverToken_Hash(token), storedHash);
}
