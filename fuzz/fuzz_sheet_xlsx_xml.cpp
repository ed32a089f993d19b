// The XML parts of an xlsx workbook, without having to make a zip archive: the input,
// split at its bytes 0, is the first sheet, the shared strings, the styles, the workbook
// and its relations, in that order; a workbook and relations naming that one sheet stand
// in for those left out. The parts read without harm into a book of the shape every reader
// keeps, and read the same in a zip archive, through the file reader.

#include "FuzzSheets.h"

#include "trainer/exchange/SheetXlsx.h"
#include "trainer/exchange/SheetZip.h"

namespace {

const QByteArray kWorkbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
  xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";

const QByteArray kRelations = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzSheets_Start();
    const QList<QByteArray> given = Fuzz_Bytes(data, size).split('\0');
    const auto piece = [&given](qsizetype i, const QByteArray &otherwise) {
        return i < given.size() ? given[i] : otherwise;
    };
    QList<std::pair<QString, QByteArray>> parts{
        {QStringLiteral("xl/workbook.xml"), piece(3, kWorkbook)},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), piece(4, kRelations)},
        {QStringLiteral("xl/worksheets/sheet1.xml"), given[0]},
    };
    if (given.size() > 1)
        parts.append({QStringLiteral("xl/sharedStrings.xml"), given[1]});
    if (given.size() > 2)
        parts.append({QStringLiteral("xl/styles.xml"), given[2]});

    SheetPartMap map(QHash<QString, QByteArray>(parts.cbegin(), parts.cend()));
    const SheetBook book = Xlsx_ReadParts(map);
    FuzzSheets_Check(book);
    const SheetBook zipped = SheetFile_ReadBytes(FuzzSheets_Zip(parts), QStringLiteral("list.xlsx"));
    FUZZ_CHECK(FuzzSheets_Same(zipped, book));
    return 0;
}
