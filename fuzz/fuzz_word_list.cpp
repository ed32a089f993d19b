// Word list files (".lxa"): any file reads without harm; a list read writes back and reads
// again as the same list; and the list's export as a unit holds its entries.

#include "FuzzSupport.h"

#include "assistant/collector/WordListExport.h"
#include "assistant/collector/WordListFile.h"
#include "shared/text/TextFile.h"
#include "trainer/units/UnitStore.h"

#include <QDate>

namespace {

WordList readList(const QByteArray &bytes, bool *ok) {
    // File_LoadLXA: the decoded lines, parsed.
    const TextFileLines file = TextFile_DecodeLines(bytes);
    *ok = file.status == TextFileStatus::Ok;
    return *ok ? WordListFile_Parse(file.lines) : WordList();
}

void checkExport(const WordList &list) {
    const WordListUnit unit = WordListExport_Unit(list, QStringLiteral("list"), QString(), QDate(2026, 12, 24));
    QByteArray bytes;
    const UnitSaveResult saved = UnitStore_Encode(unit.Table, unit.Info, bytes);
    FUZZ_CHECK(saved.ok);
    const UnitLoadResult loaded = UnitStore_LoadBytes(bytes);
    FUZZ_CHECK(loaded.status == UnitLoadStatus::Ok);
    FUZZ_CHECK(UnitStore_CountEntries(loaded.table) == saved.entryCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    bool ok = false;
    const WordList list = readList(Fuzz_Bytes(data, size), &ok);
    if (!ok)
        return 0;
    FUZZ_CHECK(list.slotCount() >= 1);

    QByteArray written;
    FUZZ_CHECK(TextFile_EncodeLines(WordListFile_Lines(list), written));
    const WordList again = readList(written, &ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(again == list);
    checkExport(list);
    return 0;
}
