// Option sets: any file reads without harm, as a test set and as a learning set; a set
// read writes back and reads again as the same page, and writing that gives the same line.

#include "FuzzSupport.h"

#include "shared/text/TextFile.h"
#include "trainer/study/OptionSets.h"

namespace {

template <typename Page>
void checkRoundTrip(QStringView line, Page (*parse)(QStringView), QString (*serialise)(const Page &)) {
    const Page page = parse(line);
    const QString written = serialise(page);
    FUZZ_CHECK(!written.contains(u'\r') && !written.contains(u'\n'));
    const Page again = parse(written);
    FUZZ_CHECK(again == page);
    FUZZ_CHECK(serialise(again) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The page takes the file's first line, as loading a set does.
    const TextFileLines file = TextFile_DecodeLines(Fuzz_Bytes(data, size));
    if (file.status != TextFileStatus::Ok)
        return 0;
    const QStringView line = file.lines.isEmpty() ? QStringView() : QStringView(file.lines.front());
    checkRoundTrip<TestPageState>(line, &OptionSet_ParseTest, &OptionSet_SerialiseTest);
    checkRoundTrip<LearnPageState>(line, &OptionSet_ParseLearn, &OptionSet_SerialiseLearn);
    return 0;
}
