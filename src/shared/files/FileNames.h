#pragma once

#include <QChar>
#include <QString>

// The check for every name that becomes part of a path: user names, folders, units,
// option sets and imports. A valid name holds none of / \ * " ? < > : |, is not empty,
// is not made of dots and blanks only ("." and ".." among them), holds no control
// character and no character Windows-1252 cannot hold, and is at most 255 bytes long
// on disk.
bool FileName_IsValid(const QString &name);

// True for a character no such name may hold: one of / \ * " ? < > : |, a control character,
// or a character Windows-1252 cannot hold (either half of a surrogate pair among them). Name
// boxes drop these as they are typed or pasted.
bool FileName_IsRefusedChar(QChar c);
