// The clipboard filter: any text and any filter settings are judged without harm, and a
// text it takes is one a word list keeps: its field text holds no line break, separator or
// quote, encodes in Windows-1252, and survives the word list file unchanged.

#include "FuzzSupport.h"

#include "assistant/collector/AutoInsertFilter.h"
#include "assistant/collector/WordListFile.h"
#include "shared/text/Cp1252.h"
#include "shared/text/TextFile.h"

namespace {

// The first bytes set the filter (each a small number, as the settings hold them).
AutoInsertFilter filterOf(QByteArrayView bytes) {
    const auto at = [&](int i) { return i < bytes.size() ? int(static_cast<unsigned char>(bytes[i])) : 0; };
    AutoInsertFilter f;
    f.AutoInsertType = at(0) & 1;
    f.UseMaxWordLength = at(1) & 1;
    f.MaxWordLength = at(2);
    f.UseMinWordLength = at(3) & 1;
    f.MinWordLength = at(4) & 63;
    f.UseMaxWordCount = at(5) & 1;
    f.MaxWordCount = at(6) & 63;
    f.IgnoreNewLines = at(7) & 1;
    f.IgnoreFigures = at(7) >> 1 & 1;
    f.IgnoreURLs = at(7) >> 2 & 1;
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    constexpr size_t kFilterBytes = 8;
    const QByteArray bytes = Fuzz_Bytes(data, size);
    const AutoInsertFilter filter = filterOf(bytes);
    const QString text = QString::fromUtf8(bytes.mid(kFilterBytes));
    const QString field = AutoInsert_FieldText(text);
    if (!AutoInsert_TextValid(text, filter))
        return 0;

    FUZZ_CHECK(!Text_IsBlankOnly(field));
    for (const QChar c : {u'\r', u'\n', u'<', u'>', u'"'})
        FUZZ_CHECK(!field.contains(c));
    QByteArray encoded;
    FUZZ_CHECK(Cp1252::encodeAppend(field, encoded));
    FUZZ_CHECK(AutoInsert_FieldText(field) == field);

    WordList list;
    list.append(WordEntry{field, field, QString(), QString()});
    QByteArray file;
    FUZZ_CHECK(TextFile_EncodeLines(WordListFile_Lines(list), file));
    const TextFileLines read = TextFile_DecodeLines(file);
    FUZZ_CHECK(read.status == TextFileStatus::Ok);
    FUZZ_CHECK(WordListFile_Parse(read.lines) == list);
    return 0;
}
