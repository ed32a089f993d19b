#include "shared/settings/Passwords.h"

#include <QByteArray>

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// A hash string in a zero-filled buffer of the size the library reads from.
struct HashBuffer {
    char text[crypto_pwhash_STRBYTES] = {};
    explicit HashBuffer(const QString &hash) {
        const QByteArray bytes = hash.toLatin1();
        std::memcpy(text, bytes.constData(),
                    std::min(static_cast<size_t>(bytes.size()), sizeof text - 1));
    }
};

} // namespace

QString Password_Hash(const QString &plain) {
    if (!sodiumReady())
        return QString();
    QByteArray bytes = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                                     kOpsLimit, kMemLimit);
    sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    if (rc != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool Password_IsHash(const QString &stored) {
    if (!stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) ||
        stored.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES) || !sodiumReady())
        return false;
    for (const QChar c : stored)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    const HashBuffer hash(stored);
    // Parses the parameters of the string; -1 when it is not a well-formed hash string.
    return crypto_pwhash_str_needs_rehash(hash.text, kOpsLimit, kMemLimit) != -1;
}

bool Password_Verify(const QString &stored, const QString &typed) {
    if (stored.isEmpty() || typed.isEmpty())
        return false;
    QByteArray typedBytes = typed.toUtf8();
    bool match = false;
    if (Password_IsHash(stored)) {
        const HashBuffer hash(stored);
        match = crypto_pwhash_str_verify(hash.text, typedBytes.constData(),
                                         static_cast<unsigned long long>(typedBytes.size())) == 0;
    } else {
        QByteArray storedBytes = stored.toUtf8();
        match = storedBytes.size() == typedBytes.size() &&
                sodium_memcmp(storedBytes.constData(), typedBytes.constData(),
                              static_cast<size_t>(storedBytes.size())) == 0;
        sodium_memzero(storedBytes.data(), static_cast<size_t>(storedBytes.size()));
    }
    sodium_memzero(typedBytes.data(), static_cast<size_t>(typedBytes.size()));
    return match;
}
