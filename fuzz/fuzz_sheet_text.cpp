// CSV and TSV files and cells copied from a spreadsheet program: any bytes read without
// harm into a book of the shape every reader keeps; the file reader that looks at what
// the bytes are agrees with the text reader; and the cells read, written again as text
// with the separator found (quoted where a cell needs it), read back the same, as a file
// and, with tabs, as the clipboard.

#include "FuzzSheets.h"

#include "trainer/exchange/SheetDelimited.h"
#include "trainer/exchange/SheetZip.h"

namespace {

// The text of the cells as a spreadsheet program writes it: a cell that holds the
// separator, a quote or a line break is quoted, its quotes doubled.
QString written(const SheetGrid &grid, QChar separator) {
    QStringList lines;
    for (const QStringList &row : grid.rows) {
        QStringList cells;
        for (const QString &cell : row) {
            const bool quote = cell.contains(separator) || cell.contains(u'"') || cell.contains(u'\r') ||
                               cell.contains(u'\n');
            cells.append(quote ? u'"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"'
                               : cell);
        }
        lines.append(cells.join(separator));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzSheets_Start();
    const QByteArray bytes = Fuzz_Bytes(data, size);
    const SheetBook file = SheetFile_ReadBytes(bytes, QStringLiteral("list.csv"));
    FuzzSheets_Check(file);
    if (SheetZip_LooksLikeZip(bytes) || bytes.startsWith("\xD0\xCF\x11\xE0") ||
        (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")))
        return 0;
    const SheetBook text = DelimitedFile_Read(bytes, QStringLiteral("list"));
    FUZZ_CHECK(FuzzSheets_Same(file, text));
    FUZZ_CHECK(!text.ok() || (text.singleSheet && text.sheets.size() == 1 && text.sheets[0].name == u"list"));
    if (!text.ok())
        return 0;

    QString decoded;
    int row = 0;
    FUZZ_CHECK(Delimited_DecodeText(bytes, &decoded, &row));
    const QChar separator = Delimited_DetectSeparator(decoded);
    const QString again = written(text.sheets[0], separator);
    FUZZ_CHECK(FuzzSheets_Same(Delimited_Parse(again, separator, QStringLiteral("list")), text));
    if (separator == u'\t' && !again.isEmpty()) {
        const SheetBook clipboard = Clipboard_Read(again);
        FUZZ_CHECK(clipboard.ok() && clipboard.sheets[0].rows == text.sheets[0].rows);
    }
    return 0;
}
