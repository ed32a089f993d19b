#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the code page of every data file, through a 256-entry table each way.
// Qt's ICU-backed decoder gives the same characters but is several times slower on
// large units.
namespace Cp1252 {

// True when the character has a byte in Windows-1252.
bool canEncode(QChar c);

// Index of the first character of the text that Windows-1252 cannot hold, or -1.
qsizetype firstUnencodable(QStringView text);

// True for the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool isUndefinedByte(char byte);

// Decodes the bytes into out. At a byte that Windows-1252 leaves undefined it stops,
// returns false and gives the byte's index; out then holds the characters before it.
bool decode(QByteArrayView bytes, QString &out, qsizetype *badIndex = nullptr);

// Appends the bytes of the text to out. At a character Windows-1252 cannot hold it
// stops, returns false and gives the character's index; out then holds the bytes before it.
bool encodeAppend(QStringView text, QByteArray &out, qsizetype *badIndex = nullptr);

// For logs only: characters Windows-1252 cannot hold become "?".
QByteArray encodeLossy(QStringView text);

} // namespace Cp1252
