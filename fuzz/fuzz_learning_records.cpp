// Learning records: any file reads without harm; what was read writes back and reads
// again as the same records, and writing those gives the same bytes.

#include "FuzzSupport.h"

#include "trainer/study/LearningRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto everyUnitExists = [](const QString &) { return true; };
    const LearningRecords read = LearningRecords::parse(Fuzz_Bytes(data, size), everyUnitExists);
    for (const UnitRecords &unit : read.units()) {
        FUZZ_CHECK(!unit.Entries.isEmpty());
        for (const RecordEntry &entry : unit.Entries)
            FUZZ_CHECK(entry.Value >= 0 && entry.Value <= 100);
    }

    const QByteArray written = read.serialise();
    RecordsParseWarning warning = RecordsParseWarning::None;
    const LearningRecords again = LearningRecords::parse(written, everyUnitExists, &warning);
    FUZZ_CHECK(warning == RecordsParseWarning::None);
    FUZZ_CHECK(again.size() <= read.size());
    // Every unit kept is there with its newest results.
    for (const UnitRecords &unit : again.units()) {
        const QList<RecordEntry> before = read.entriesOf(unit.UnitPath);
        FUZZ_CHECK(unit.Entries == before.mid(0, kRecordsKept));
    }
    FUZZ_CHECK(again.serialise() == written);
    return 0;
}
