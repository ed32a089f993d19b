#include "shared/handover/HandOverToken.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kUsers = QStringLiteral("Users");
const QDateTime kMade = QDateTime(QDate(2026, 3, 29), QTime(1, 55), Qt::UTC);

QDateTime after(int seconds) { return kMade.addSecs(seconds); }

TEST(HandOverToken, NewTokensAre32RandomHexDigits) {
    const QString a = HandOverToken_New();
    const QString b = HandOverToken_New();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
}

TEST(HandOverToken, StoreKeepsOnlyTheHashAndTheExpiryInTheLearnersRecord) {
    MemorySettingsStore store;
    ASSERT_TRUE(HandOverToken_Store(store, 2, "abc", kMade));
    EXPECT_EQ(store.value(kUsers, "User#2.Assist_HandOverHash"), HandOverToken_Hash("abc"));
    EXPECT_EQ(store.value(kUsers, "User#2.Assist_HandOverExpiry"), QString::number(kMade.toSecsSinceEpoch() + 600));
    EXPECT_EQ(store.value(kUsers, "User#2.Assist_HandOverHash").size(), 64);
    EXPECT_GE(store.syncCount(), 1);
}

struct AcceptCase {
    const char *name;
    int slot;
    const char *token;
    int secondsLater;
    bool accepted;
};

TEST(HandOverToken, AcceptedOnlyRightInTimeAndForItsLearner) {
    const QList<AcceptCase> cases{
        {"right token at once", 2, "abc", 0, true},
        {"right token just before expiry", 2, "abc", 599, true},
        {"at expiry", 2, "abc", 600, false},
        {"after expiry", 2, "abc", 3600, false},
        {"clock set back past the making", 2, "abc", -60, false},
        {"wrong token", 2, "abd", 10, false},
        {"empty token", 2, "", 10, false},
        {"another learner's slot", 1, "abc", 10, false},
    };
    for (const AcceptCase &c : cases) {
        MemorySettingsStore store;
        ASSERT_TRUE(HandOverToken_Store(store, 2, "abc", kMade));
        EXPECT_EQ(HandOverToken_Accept(store, c.slot, c.token, after(c.secondsLater)), c.accepted) << c.name;
    }
}

TEST(HandOverToken, AnyLookUsesTheTokenUp) {
    MemorySettingsStore store;
    ASSERT_TRUE(HandOverToken_Store(store, 1, "abc", kMade));
    EXPECT_TRUE(HandOverToken_Accept(store, 1, "abc", after(5)));
    EXPECT_FALSE(HandOverToken_Accept(store, 1, "abc", after(6))) << "reused";
    EXPECT_FALSE(store.contains(kUsers, "User#1.Assist_HandOverHash"));
    EXPECT_FALSE(store.contains(kUsers, "User#1.Assist_HandOverExpiry"));

    ASSERT_TRUE(HandOverToken_Store(store, 1, "abc", kMade));
    EXPECT_FALSE(HandOverToken_Accept(store, 1, "wrong", after(5)));
    EXPECT_FALSE(HandOverToken_Accept(store, 1, "abc", after(6))) << "a wrong guess ends the token";
}

TEST(HandOverToken, RefusedWhenTheRemovalCannotBeWritten) {
    MemorySettingsStore removalFails;
    ASSERT_TRUE(HandOverToken_Store(removalFails, 1, "abc", kMade));
    removalFails.failWritesOf(kUsers, "User#1.Assist_HandOverHash");
    EXPECT_FALSE(HandOverToken_Accept(removalFails, 1, "abc", after(5)));

    MemorySettingsStore syncFails;
    ASSERT_TRUE(HandOverToken_Store(syncFails, 1, "abc", kMade));
    syncFails.setSyncFails(true);
    EXPECT_FALSE(HandOverToken_Accept(syncFails, 1, "abc", after(5)));
    EXPECT_FALSE(HandOverToken_Store(syncFails, 1, "abc", kMade)) << "a token that is not stored is no hand-over";
}

} // namespace
