// The content of an ods workbook (content.xml), without having to make a zip archive: the
// input reads without harm into a book of the shape every reader keeps, and reads the same
// in a zip archive, through the file reader.

#include "FuzzSheets.h"

#include "trainer/exchange/SheetOds.h"
#include "trainer/exchange/SheetZip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzSheets_Start();
    const QList<std::pair<QString, QByteArray>> parts{
        {QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.spreadsheet")},
        {QStringLiteral("content.xml"), Fuzz_Bytes(data, size)},
    };
    SheetPartMap map(QHash<QString, QByteArray>(parts.cbegin(), parts.cend()));
    const SheetBook book = Ods_ReadParts(map);
    FuzzSheets_Check(book);
    const SheetBook zipped = SheetFile_ReadBytes(FuzzSheets_Zip(parts), QStringLiteral("list.ods"));
    FUZZ_CHECK(FuzzSheets_Same(zipped, book));
    return 0;
}
