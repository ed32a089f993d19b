// xlsx and ods files as a whole, the zip archive with the XML inside: any bytes read
// without harm into a book of the shape every reader keeps; and a workbook whose parts all
// unpack reads the same from its archive as from those parts held by name.

#include "FuzzSheets.h"

#include "trainer/exchange/SheetOds.h"
#include "trainer/exchange/SheetXlsx.h"
#include "trainer/exchange/SheetZip.h"

namespace {

// Every part of the archive unpacked by name; false when the archive cannot be listed or
// a part does not unpack whole.
bool unpack(const QByteArray &bytes, QHash<QString, QByteArray> *parts) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const QStringList names = zip.getFileNameList();
    zip.close();
    SheetZip archive(bytes);
    if (!archive.isOpen())
        return false;
    for (const QString &name : names) {
        FUZZ_CHECK(archive.contains(name));
        QByteArray part;
        if (archive.read(name, &part) != SheetParts::Read::Ok)
            return false;
        parts->insert(name, part);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzSheets_Start();
    const QByteArray bytes = Fuzz_Bytes(data, size);
    const SheetBook book = SheetFile_ReadBytes(bytes, QStringLiteral("list.xlsx"));
    FuzzSheets_Check(book);
    if (!SheetZip_LooksLikeZip(bytes))
        return 0;

    QHash<QString, QByteArray> parts;
    if (!unpack(bytes, &parts))
        return 0;
    SheetPartMap unpacked(parts);
    if (parts.contains(QStringLiteral("xl/workbook.xml"))) {
        FUZZ_CHECK(FuzzSheets_Same(Xlsx_ReadParts(unpacked), Xlsx_Read(bytes)));
    } else if (parts.contains(QStringLiteral("content.xml"))) {
        FUZZ_CHECK(FuzzSheets_Same(Ods_ReadParts(unpacked), Ods_Read(bytes)));
    }
    return 0;
}
