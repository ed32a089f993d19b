#pragma once

#include <QString>

// Passwords in the settings store are kept as Argon2id hash strings (libsodium,
// interactive limits). A stored value that is not such a hash is a password written by an
// older version of the store: it is compared as it stands and hashed at the next save.
// No function here logs or shows a password.

// The hash string of plain ("$argon2id$..."); empty text when hashing failed (out of
// memory, or the library could not start), so a caller never stores the plain text instead.
QString Password_Hash(const QString &plain);

// True when stored is an Argon2id hash string as Password_Hash makes it.
bool Password_IsHash(const QString &stored);

// True when typed is the password that stored stands for: a hash is checked through the
// library only; any other stored value is an old plain password, compared exactly. An
// empty stored value or an empty typed password never matches.
bool Password_Verify(const QString &stored, const QString &typed);
