#pragma once

#include "shared/settings/SettingsStore.h"

#include <QDateTime>
#include <QString>

// The one-time token of a task hand-over. The params file names the learner and carries
// a token instead of a password: the Assistant keeps the token's SHA-256 hash and an
// expiry ten minutes ahead in the learner's record of the settings store; the trainer
// logs the learner in at once only when the token matches the stored hash before that
// expiry, and removes both first, so a token is accepted once at most.

// The store keys, in the "Users" section of the learner's slot: "User#" n "." key.
QString HandOverToken_HashKey();   // "Assist_HandOverHash": the token's hash, 64 hex digits
QString HandOverToken_ExpiryKey(); // "Assist_HandOverExpiry": seconds since 1970 (UTC)

// How long a token stays valid after the Assistant made it.
constexpr qint64 HandOverToken_LifetimeSeconds = 10 * 60;

// A new token: 16 bytes of the system's random source as 32 lower-case hex digits.
QString HandOverToken_New();

// The SHA-256 hash of the token as 64 lower-case hex digits.
QString HandOverToken_Hash(const QString &token);

// The Assistant's side: stores the hash of token and the expiry (now plus the lifetime) for
// the learner in slot and writes the store. False when either key or the sync failed; the
// hand-over must then not be written.
bool HandOverToken_Store(SettingsStore &store, int slot, const QString &token,
                         const QDateTime &now = QDateTime::currentDateTimeUtc());

// The trainer's side: removes the stored hash and expiry of slot (whatever the token) and
// then tells whether token was accepted: it matches the stored hash, the expiry lies ahead
// of now by no more than the lifetime, and the removal was written. A missing, wrong,
// expired or reused token, or one whose removal could not be written, is refused.
bool HandOverToken_Accept(SettingsStore &store, int slot, const QString &token,
                          const QDateTime &now = QDateTime::currentDateTimeUtc());
