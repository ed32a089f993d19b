// Language packs: the loader reads any bytes without harm, and reads them as the parser of
// decoded lines does; a pack source that converts reads back to its own lines.

#include "FuzzSupport.h"

#include "shared/lang/LanguagePack.h"
#include "shared/lang/PackSource.h"
#include "shared/text/TextFile.h"

namespace {

bool sameTexts(const LangTexts &a, const LangTexts &b) {
    return a.ID == b.ID && a.Copyright == b.Copyright && a.Compatibility == b.Compatibility && a.Texts == b.Texts;
}

void checkPack(const QByteArray &bytes) {
    const LanguagePackParseResult read = LanguagePack_ParseBytes(bytes);
    const TextFileLines lines = TextFile_DecodeLines(bytes);
    if (lines.status == TextFileStatus::Ok) {
        const LanguagePackParseResult parsed = LanguagePack_Parse(lines.lines);
        FUZZ_CHECK(read.ok == parsed.ok && read.failedLine == parsed.failedLine);
        FUZZ_CHECK(sameTexts(read.texts, parsed.texts));
        LanguagePack_ReadHeaderLines(lines.lines);
    } else {
        // The parser may stop at a negative text number before the line that cannot be decoded.
        FUZZ_CHECK(!read.ok && read.failedLine <= lines.failedLine);
    }
}

// The source's lines: ended by LF or CR LF, the last one also without.
QStringList sourceLines(const QString &text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

void checkSource(const QByteArray &utf8) {
    // The converter drops a byte order mark where a line begins with one.
    if (utf8.contains("\xEF\xBB\xBF"))
        return;
    const PackSourceResult converted = PackSource_Convert(utf8);
    if (!converted.ok)
        return;
    const TextFileLines lines = TextFile_DecodeLines(converted.bytes);
    FUZZ_CHECK(lines.status == TextFileStatus::Ok);
    FUZZ_CHECK(lines.lines == sourceLines(QString::fromUtf8(utf8)));
    checkPack(converted.bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = Fuzz_Bytes(data, size);
    checkPack(bytes);
    checkSource(bytes);
    return 0;
}
