#include "shared/text/Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

// Qt's ICU-backed codec is the reference for every one of the 256 bytes.
TEST(Cp1252, DecodesEveryDefinedByteLikeTheReferenceCodec) {
    QStringDecoder reference("windows-1252");
    ASSERT_TRUE(reference.isValid());
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        QString ours;
        const bool ok = Cp1252::decode(QByteArrayView(&byte, 1), ours);
        if (Cp1252::isUndefinedByte(byte)) {
            EXPECT_FALSE(ok) << "byte " << b;
            continue;
        }
        ASSERT_TRUE(ok) << "byte " << b;
        EXPECT_EQ(ours, reference.decode(QByteArrayView(&byte, 1))) << "byte " << b;
    }
}

TEST(Cp1252, TheFiveUndefinedBytes) {
    int undefined = 0;
    for (int b = 0; b < 256; ++b)
        undefined += Cp1252::isUndefinedByte(static_cast<char>(b));
    EXPECT_EQ(undefined, 5);
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_TRUE(Cp1252::isUndefinedByte(static_cast<char>(b)));
}

TEST(Cp1252, EncodeRoundTripsAndStopsAtUnencodable) {
    const QString text = QStringLiteral("Grüße € „so“ – œ");
    QByteArray bytes;
    ASSERT_TRUE(Cp1252::encodeAppend(text, bytes));
    QString back;
    ASSERT_TRUE(Cp1252::decode(bytes, back));
    EXPECT_EQ(back, text);
    EXPECT_EQ(bytes.at(bytes.indexOf("\x80")), '\x80');

    QByteArray partial("x");
    qsizetype bad = -1;
    EXPECT_FALSE(Cp1252::encodeAppend(QStringLiteral("ab\u0416c"), partial, &bad));
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(partial, QByteArray("xab"));
    EXPECT_EQ(Cp1252::firstUnencodable(QStringLiteral("ok\u20ACok\u0101")), 5);
    EXPECT_EQ(Cp1252::encodeLossy(QStringLiteral("a\u0416b")), QByteArray("a?b"));
}

TEST(Cp1252, DecodeStopsAtUndefinedByteKeepingWhatCameBefore) {
    QString out;
    qsizetype bad = -1;
    EXPECT_FALSE(Cp1252::decode(QByteArrayView("ab\x81" "cd"), out, &bad));
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(out, QStringLiteral("ab"));
}
