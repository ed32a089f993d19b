#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: the input as bytes, and the check of a property that must
// hold besides "no crash". A failed check ends the run like a crash, so libFuzzer keeps
// the input that broke it.

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "Fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

inline QByteArray Fuzz_Bytes(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input up to the first byte 0, and the rest after it: targets that read two things
// take them so.
struct FuzzParts {
    QByteArray first;
    QByteArray second;
};

inline FuzzParts Fuzz_Split(const QByteArray &bytes) {
    const qsizetype at = bytes.indexOf('\0');
    if (at < 0)
        return {bytes, QByteArray()};
    return {bytes.left(at), bytes.mid(at + 1)};
}
