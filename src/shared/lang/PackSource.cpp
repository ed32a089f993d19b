#include "shared/lang/PackSource.h"

#include "shared/text/Cp1252.h"

#include <QStringDecoder>

namespace {

PackSourceResult failure(qint64 line, const QString &reason) {
    PackSourceResult result;
    result.failedLine = line;
    result.message = QStringLiteral("line %1: %2").arg(line).arg(reason);
    return result;
}

} // namespace

PackSourceResult PackSource_Convert(QByteArrayView utf8) {
    PackSourceResult result;
    result.bytes.reserve(utf8.size() + utf8.size() / 16);
    qint64 number = 0;
    for (qsizetype start = 0; start < utf8.size();) {
        qsizetype end = utf8.indexOf('\n', start);
        const qsizetype next = end < 0 ? utf8.size() : end + 1;
        if (end < 0)
            end = utf8.size();
        ++number;
        QByteArrayView line = utf8.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = next;

        // Stateless: a character cut off at the line's end is an error, not one held back
        // for more bytes that never come.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(line);
        if (decoder.hasError())
            return failure(number, QStringLiteral("not valid UTF-8"));
        qsizetype bad = -1;
        if (!Cp1252::encodeAppend(text, result.bytes, &bad)) {
            const QChar c = text[bad];
            return failure(number, QStringLiteral("the character \"%1\" (U+%2) at position %3 has no "
                                                  "byte in Windows-1252")
                                       .arg(QString(c))
                                       .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'))
                                       .arg(bad + 1));
        }
        result.bytes.append("\r\n", 2);
    }
    result.ok = true;
    return result;
}
