#include "shared/text/Cp1252.h"

#include <array>

namespace {

constexpr char16_t kUndefined = 0xFFFF;

// Characters of the bytes 0x80 to 0x9F; the other bytes equal their Latin-1 character.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178};

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    // Byte of each character below U+0100 (0 where none, except for U+0000 itself).
    std::array<unsigned char, 256> fromLatin{};
    std::array<bool, 256> latinEncodable{};

    Tables() {
        for (int b = 0; b < 256; ++b)
            toUnicode[b] = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
        for (int c = 0; c < 256; ++c) {
            const bool encodable = c < 0x80 || c >= 0xA0;
            latinEncodable[c] = encodable;
            fromLatin[c] = encodable ? static_cast<unsigned char>(c) : 0;
        }
    }
};

const Tables &tables() {
    static const Tables t;
    return t;
}

// Byte of a character above U+00FF, or -1.
int highByte(char16_t c) {
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c && c != kUndefined)
            return 0x80 + i;
    return -1;
}

int byteOf(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x100)
        return tables().latinEncodable[c] ? c : -1;
    return highByte(c);
}

} // namespace

namespace Cp1252 {

bool canEncode(QChar c) { return byteOf(c) >= 0; }

qsizetype firstUnencodable(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (byteOf(text[i]) < 0)
            return i;
    return -1;
}

bool isUndefinedByte(char byte) {
    return tables().toUnicode[static_cast<unsigned char>(byte)] == kUndefined;
}

bool decode(QByteArrayView bytes, QString &out, qsizetype *badIndex) {
    const auto &toUnicode = tables().toUnicode;
    const qsizetype n = bytes.size();
    out.resize(n);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = toUnicode[src[i]];
        if (c == kUndefined) {
            out.truncate(i);
            if (badIndex)
                *badIndex = i;
            return false;
        }
        dst[i] = c;
    }
    return true;
}

bool encodeAppend(QStringView text, QByteArray &out, qsizetype *badIndex) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *dst = out.data() + start;
    const auto &latinEncodable = tables().latinEncodable;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int b = -1;
        if (c < 0x100)
            b = latinEncodable[c] ? c : -1;
        else
            b = highByte(c);
        if (b < 0) {
            out.truncate(start + i);
            if (badIndex)
                *badIndex = i;
            return false;
        }
        dst[i] = static_cast<char>(b);
    }
    return true;
}

QByteArray encodeLossy(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = byteOf(c);
        out.append(b >= 0 ? static_cast<char>(b) : '?');
    }
    return out;
}

} // namespace Cp1252
