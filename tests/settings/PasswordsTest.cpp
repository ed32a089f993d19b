#include "shared/settings/Passwords.h"

#include <gtest/gtest.h>

namespace {

TEST(Passwords, HashIsArgon2idAndVerifiesOnlyTheSamePassword) {
    const QString plain = QStringLiteral("Pässwört €1");
    const QString hash = Password_Hash(plain);
    ASSERT_FALSE(hash.isEmpty());
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(hash.contains(plain));
    // Nothing a task line or a settings line would trip over.
    EXPECT_FALSE(hash.contains(u'?'));
    EXPECT_FALSE(hash.contains(u'|'));
    EXPECT_TRUE(Password_IsHash(hash));

    EXPECT_TRUE(Password_Verify(hash, plain));
    for (const QString &wrong : {QStringLiteral("pässwört €1"), QStringLiteral("Pässwört €1 "),
                                 QStringLiteral("Pässwört"), hash, QString()})
        EXPECT_FALSE(Password_Verify(hash, wrong)) << qPrintable(wrong);

    // A new salt every time.
    EXPECT_NE(Password_Hash(plain), hash);
}

TEST(Passwords, ValueThatIsNoHashIsAnOldPlainPasswordComparedExactly) {
    struct Case {
        QString stored;
        QString typed;
        bool accepted;
    };
    const Case cases[] = {
        {QStringLiteral("secret"), QStringLiteral("secret"), true},
        {QStringLiteral("secret"), QStringLiteral("Secret"), false},
        {QStringLiteral("secret"), QStringLiteral("secret "), false},
        {QStringLiteral("secret"), QStringLiteral("secre"), false},
        {QStringLiteral("x"), QStringLiteral("x"), true},
        // Looks like a hash but is none: a password someone chose.
        {QStringLiteral("$argon2id$nonsense"), QStringLiteral("$argon2id$nonsense"), true},
        {QStringLiteral("$argon2id$nonsense"), QStringLiteral("nonsense"), false},
        // No stored password lets nobody in, not even with an empty entry.
        {QString(), QString(), false},
        {QString(), QStringLiteral("x"), false},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(Password_IsHash(c.stored)) << qPrintable(c.stored);
        EXPECT_EQ(Password_Verify(c.stored, c.typed), c.accepted)
            << qPrintable(c.stored) << " / " << qPrintable(c.typed);
    }
}

TEST(Passwords, DamagedHashIsNotTakenForOne) {
    const QString hash = Password_Hash(QStringLiteral("secret"));
    ASSERT_TRUE(Password_IsHash(hash));
    EXPECT_FALSE(Password_IsHash(hash.left(20)));
    EXPECT_FALSE(Password_IsHash(hash + QStringLiteral(" trailing")));
    EXPECT_FALSE(Password_IsHash(QStringLiteral("$argon2i$") + hash.mid(10)));
}

} // namespace
