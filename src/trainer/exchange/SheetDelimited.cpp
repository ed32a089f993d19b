#include "trainer/exchange/SheetDelimited.h"

#include "shared/lang/LangTexts.h"
#include "shared/text/Cp1252.h"

#include <QStringDecoder>

#include <array>

namespace {

constexpr QChar Quote = u'"';

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Steps over the line end at i (CR LF counts as one).
qsizetype skipLineEnd(QStringView text, qsizetype i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

// Reads one cell from i; on return i is at the separator, the line end or the end of the
// text behind it. False for a quoted cell that never ends.
bool readCell(QStringView text, qsizetype &i, QChar separator, QString &cell) {
    cell.clear();
    const qsizetype n = text.size();
    if (i < n && text[i] == Quote) {
        ++i;
        for (;;) {
            if (i >= n)
                return false;
            if (text[i] == Quote) {
                if (i + 1 < n && text[i + 1] == Quote) {
                    cell.append(Quote);
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            cell.append(text[i++]);
        }
    }
    // Unquoted text, or what follows a closing quote before the separator, is taken as it is.
    const qsizetype start = i;
    while (i < n && text[i] != separator && !isLineEnd(text[i]))
        ++i;
    cell.append(text.mid(start, i - start));
    return true;
}

// Counts the cells of the first records for each separator candidate, and scores a
// candidate by the records that have the most common count of more than one cell.
int separatorScore(QStringView text, QChar separator) {
    constexpr int sampleRecords = 50;
    QList<int> counts;
    qsizetype i = 0;
    QString cell;
    while (i < text.size() && counts.size() < sampleRecords) {
        int cells = 1;
        for (;;) {
            if (!readCell(text, i, separator, cell))
                break;
            if (i < text.size() && text[i] == separator) {
                ++i;
                ++cells;
                continue;
            }
            break;
        }
        counts.append(cells);
        if (i >= text.size())
            break;
        i = skipLineEnd(text, i);
    }
    int best = 0;
    for (int candidate : counts) {
        if (candidate < 2)
            continue;
        best = qMax(best, int(counts.count(candidate)));
    }
    return best;
}

int rowOfByte(QByteArrayView bytes, qsizetype index) {
    int row = 1;
    for (qsizetype i = 0; i < index && i < bytes.size(); ++i)
        if (bytes[i] == '\n')
            ++row;
    return row;
}

bool decodeWith(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString *text) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

SheetBook Delimited_Parse(QStringView text, QChar separator, const QString &sheetName) {
    SheetBook book;
    book.singleSheet = true;
    qsizetype budget = SheetLimits::maxCells;
    SheetGridBuilder builder(sheetName, &budget);
    qsizetype i = 0;
    int row = 0;
    QString cell;
    while (i < text.size()) {
        builder.beginRow(row);
        for (int column = 0;; ++column) {
            if (!readCell(text, i, separator, cell))
                return SheetBook_Failed(SheetReadStatus::UnclosedQuote, row + 1);
            if (!builder.addCell(column, cell))
                return SheetBook_Failed(SheetReadStatus::TooLarge, row + 1);
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        if (!builder.endRow())
            return SheetBook_Failed(SheetReadStatus::TooLarge, row + 1);
        ++row;
        if (i < text.size())
            i = skipLineEnd(text, i);
    }
    book.sheets.append(builder.take());
    return book;
}

QChar Delimited_DetectSeparator(QStringView text) {
    constexpr std::array<QChar, 3> candidates{u'\t', u';', u','};
    QChar best = candidates[0];
    int bestScore = 0;
    for (QChar candidate : candidates) {
        const int score = separatorScore(text, candidate);
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

bool Delimited_DecodeText(QByteArrayView bytes, QString *text, int *row) {
    struct ByteOrderMark {
        QByteArrayView mark;
        QStringDecoder::Encoding encoding;
    };
    static const ByteOrderMark marks[] = {{"\xEF\xBB\xBF", QStringDecoder::Utf8},
                                          {"\xFF\xFE", QStringDecoder::Utf16LE},
                                          {"\xFE\xFF", QStringDecoder::Utf16BE}};
    *row = 0;
    for (const ByteOrderMark &bom : marks) {
        if (!bytes.startsWith(bom.mark))
            continue;
        if (decodeWith(bom.encoding, bytes.sliced(bom.mark.size()), text))
            return true;
        *row = 1;
        return false;
    }
    if (decodeWith(QStringDecoder::Utf8, bytes, text))
        return true;
    qsizetype bad = -1;
    if (Cp1252::decode(bytes, *text, &bad))
        return true;
    *row = rowOfByte(bytes, bad);
    return false;
}

SheetBook DelimitedFile_Read(QByteArrayView bytes, const QString &sheetName) {
    QString text;
    int row = 0;
    if (!Delimited_DecodeText(bytes, &text, &row))
        return SheetBook_Failed(SheetReadStatus::BadText, row);
    return Delimited_Parse(text, Delimited_DetectSeparator(text), sheetName);
}

SheetBook Clipboard_Read(QStringView text) {
    if (text.isEmpty())
        return SheetBook_Failed(SheetReadStatus::EmptyClipboard);
    return Delimited_Parse(text, u'\t', LangText(2530));
}
