#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The language packs are kept in the source tree as UTF-8 text with LF line ends, so that
// they can be read and edited; the programs read them as Windows-1252 with CR LF. This is
// the conversion the build runs.

struct PackSourceResult {
    bool ok = false;
    QByteArray bytes; // the pack as the programs read it (only when ok)
    qint64 failedLine = 0; // from 1; 0 when nothing failed
    QString message;       // English, naming the line
};

// Converts the source text: every line (ended by LF or CR LF, the last one also without)
// becomes its Windows-1252 bytes followed by CR LF. A line that is not valid UTF-8 or
// holds a character Windows-1252 cannot hold fails the whole conversion.
PackSourceResult PackSource_Convert(QByteArrayView utf8);
