#include "trainer/units/UnitStore.h"

#include "shared/files/AtomicFile.h"
#include "shared/text/Cp1252.h"
#include "shared/text/Numbers.h"
#include "shared/text/TextFile.h"
#include "trainer/units/UnitVersions.h"

#include <QFileInfo>

#include <cstring>
#include <optional>

namespace {

// ---------------------------------------------------------------------------------------
// Splitting an entry line. One algorithm for bytes (the loader) and for text
// (Files_ParseLineContent), so both read a line the same way.

qsizetype findSeparator(QByteArrayView line, qsizetype from) {
    const char *data = line.data();
    const qsizetype size = line.size();
    while (from + 3 <= size) {
        const void *hit = std::memchr(data + from, '<', size_t(size - from - 2));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char *>(hit) - data;
        if (data[at + 1] == ';' && data[at + 2] == '>')
            return at;
        from = at + 1;
    }
    return -1;
}

qsizetype findSeparator(QStringView line, qsizetype from) { return line.indexOf(u"<;>", from); }

bool isQuote(char c) { return c == '"'; }
bool isQuote(QChar c) { return c == u'"'; }

// True when the line starts and ends with a double quote (two different characters).
template <typename View> bool isEnclosed(View line) {
    return line.size() >= 2 && isQuote(line.front()) && isQuote(line.back());
}

// Splits the line into at most six fields; fields not produced stay empty. The number
// of fields produced is returned (0 for a line without any separator); discarded gets
// the text behind the sixth field, which is dropped.
template <typename View> int splitLine(View line, std::array<View, 6> &fields, View *discarded = nullptr) {
    fields.fill(View());
    if (isEnclosed(line))
        line = line.sliced(1, line.size() - 2);
    qsizetype pos = 0;
    int count = 0;
    for (qsizetype at; (at = findSeparator(line, pos)) >= 0;) {
        fields[count++] = line.sliced(pos, at - pos);
        pos = at + 3;
        if (count == 6) {
            if (discarded)
                *discarded = line.sliced(pos);
            return count;
        }
    }
    if (count == 0) {
        if (discarded)
            *discarded = line;
        return 0;
    }
    if (pos < line.size())
        fields[count++] = line.sliced(pos);
    return count;
}

// ---------------------------------------------------------------------------------------
// Reading

// Index of the first byte Windows-1252 leaves undefined, or -1. All five have the high
// bit set, so runs of plain ASCII are passed over eight bytes at a time.
qsizetype findUndefinedByte(QByteArrayView bytes) {
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        if (!(word & kHighBits))
            continue;
        for (qsizetype k = i; k < i + 8; ++k)
            if ((data[k] & 0x80) && Cp1252::isUndefinedByte(data[k]))
                return k;
    }
    for (; i < size; ++i)
        if ((data[i] & 0x80) && Cp1252::isUndefinedByte(data[i]))
            return i;
    return -1;
}

// A field as text; an empty field stays a null QString. False (and the index of the
// byte within the field) at a byte Windows-1252 leaves undefined.
bool decodeField(QByteArrayView bytes, QString &text, qsizetype *badIndex = nullptr) {
    if (bytes.isEmpty()) {
        text = QString();
        return true;
    }
    text = QString(bytes.size(), Qt::Uninitialized); // exactly as long as needed
    return Cp1252::decode(bytes, text, badIndex);
}

// Clamped substring: characters from start (0-based) up to, not including, end.
QString span(const QString &text, qsizetype start, qsizetype end) {
    start = qBound<qsizetype>(0, start, text.size());
    end = qBound<qsizetype>(start, end, text.size());
    if (end == start)
        return QString();
    return text.mid(start, end - start);
}

QString hexByte(char byte) {
    return QString::number(static_cast<unsigned char>(byte), 16).toUpper().rightJustified(2, u'0');
}

// The four content fields of an entry line into a main or sub slot.
template <typename Entry> void fillEntry(Entry &entry, QString (&text)[4]) {
    entry.Foreign = std::move(text[0]);
    entry.Native = std::move(text[1]);
    entry.Pronunciation = std::move(text[2]);
    entry.Annotation = std::move(text[3]);
}

class UnitReader {
public:
    UnitReader(UnitLoadResult &result, bool withNotes) : m_result(result), m_withNotes(withNotes) {}

    // Handles one line; false when reading stops at it.
    bool line(QByteArrayView bytes, qint64 number);

private:
    bool headerOrVersionLine(QByteArrayView bytes, qint64 number, bool enclosed);
    bool entryLine(QByteArrayView bytes, qint64 number, bool enclosed);
    bool undefinedByte(qint64 number, char byte);
    void note(qint64 number, UnitLineNote::Kind kind, const QString &reason) {
        if (!m_withNotes)
            return;
        // A file of endless lines to note costs a bounded list; the line reading fails on
        // is always noted.
        if (kind != UnitLineNote::Kind::Failed && m_result.notes.size() >= UnitStore_MaxNotes) {
            if (!m_notesCut)
                m_result.notes.append(UnitLineNote{number, UnitLineNote::Kind::Ignored,
                                                   QStringLiteral("this and further lines to note are not listed")});
            m_notesCut = true;
            return;
        }
        m_result.notes.append(UnitLineNote{number, kind, reason});
    }
    bool fail(qint64 number, UnitLoadStatus status, const QString &reason) {
        m_result.status = status;
        m_result.failedLine = number;
        m_result.message = reason;
        note(number, UnitLineNote::Kind::Failed, reason);
        return false;
    }

    UnitLoadResult &m_result;
    const bool m_withNotes;
    bool m_notesCut = false;
    qsizetype m_main = -1; // main slot of the last main entry line
    qsizetype m_sub = -1;  // sub slot of the last sub entry line of that main entry
    const double m_supportedVersion = Number_Val(QString::fromLatin1(kUnitFileVersion));
};

bool UnitReader::line(QByteArrayView bytes, qint64 number) {
    if (number == 1)
        bytes = UnitFile_WithoutByteOrderMark(bytes);
    if (bytes.isEmpty())
        return true;
    const bool enclosed = isEnclosed(bytes);
    if (bytes.size() >= 2 && bytes[0] == '"' && (bytes[1] == 'v' || bytes[1] == 'i'))
        return headerOrVersionLine(bytes, number, enclosed);
    return entryLine(bytes, number, enclosed);
}

bool UnitReader::undefinedByte(qint64 number, char byte) {
    return fail(number, UnitLoadStatus::Failed,
                QStringLiteral("Line %1 holds the byte 0x%2, which Windows-1252 leaves undefined")
                    .arg(number)
                    .arg(hexByte(byte)));
}

bool UnitReader::headerOrVersionLine(QByteArrayView bytes, qint64 number, bool enclosed) {
    QString text;
    if (qsizetype bad = -1; !Cp1252::decode(bytes, text, &bad))
        return undefinedByte(number, bytes[bad]);
    const qsizetype last = text.size() - 1; // position of the line's last character
    if (bytes[1] == 'v') {
        const QString version = UnitFile_FirstLineVersion(bytes);
        if (Number_Val(version) > m_supportedVersion)
            return fail(number, UnitLoadStatus::TooNew,
                        QStringLiteral("Line %1: the file version %2 is newer than %3, the version this "
                                       "program reads; reading stopped there")
                            .arg(number)
                            .arg(version, QLatin1StringView(kUnitFileVersion)));
    } else {
        UnitInfo &info = m_result.info;
        switch (text.size() > 2 ? text[2].unicode() : 0) {
        case u'0':
            info.Created = span(text, 4, 14);
            info.LastTest = span(text, last - 10, last);
            break;
        case u'1':
            info.Description = span(text, 4, last);
            break;
        case u'2':
            info.Intro = Text_DecodeLineBreaks(span(text, 4, last));
            break;
        default:
            note(number, UnitLineNote::Kind::Ignored, QStringLiteral("unknown header kind"));
            return true;
        }
    }
    if (!enclosed)
        note(number, UnitLineNote::Kind::Unquoted,
             bytes[1] == 'v' ? QStringLiteral("not enclosed in double quotes")
                             : QStringLiteral("not enclosed in double quotes: its value loses its last character"));
    return true;
}

bool UnitReader::entryLine(QByteArrayView bytes, qint64 number, bool enclosed) {
    std::array<QByteArrayView, 6> fields;
    QByteArrayView discarded;
    const int count = splitLine(bytes, fields, &discarded);
    const QByteArrayView kind = fields[1];
    const bool isMain = kind == QByteArrayView("M");
    const bool isSub = kind == QByteArrayView("S");
    if (!isMain && !isSub) {
        if (const qsizetype bad = findUndefinedByte(bytes); bad >= 0)
            return undefinedByte(number, bytes[bad]);
        QString kindText;
        decodeField(kind, kindText);
        QString reason = count == 0      ? QStringLiteral("no field separator \"<;>\"")
                         : kind.isEmpty() ? QStringLiteral("empty entry kind")
                                          : QStringLiteral("unknown entry kind \"%1\"").arg(kindText);
        if (!enclosed)
            reason += QStringLiteral("; not enclosed in double quotes");
        note(number, UnitLineNote::Kind::Ignored, reason);
        return true;
    }

    // The content fields are checked while they are decoded, the rest here.
    for (const QByteArrayView part : {fields[0], discarded})
        if (const qsizetype bad = findUndefinedByte(part); bad >= 0)
            return undefinedByte(number, part[bad]);
    QString text[4];
    for (int f = 0; f < 4; ++f) {
        qsizetype bad = -1;
        if (!decodeField(fields[f + 2], text[f], &bad))
            return undefinedByte(number, fields[f + 2][bad]);
    }
    if (isSub && m_main < 0)
        return fail(number, UnitLoadStatus::Failed,
                    QStringLiteral("Line %1 holds a sub entry before the first main entry").arg(number));

    // An entry line without any text leaves its slot empty, which costs no entry.
    const bool blank = text[0].isEmpty() && text[1].isEmpty() && text[2].isEmpty() && text[3].isEmpty();
    VocTable &table = m_result.table;
    if (isMain) {
        ++m_main;
        if (m_main >= table.size())
            table.resize(m_main + 1);
        if (!blank)
            fillEntry(table[m_main], text);
        m_sub = -1;
    } else {
        ++m_sub;
        if (m_sub >= table.at(m_main).Subs.size())
            table[m_main].Subs.resize(m_sub + 1);
        if (!blank)
            fillEntry(table[m_main].Subs[m_sub], text);
    }
    if (!enclosed)
        note(number, UnitLineNote::Kind::Unquoted, QStringLiteral("not enclosed in double quotes"));
    return true;
}

// ---------------------------------------------------------------------------------------
// Writing

// Appends the text in Windows-1252; with breaksAsBlanks every CR LF, CR or LF becomes one
// blank. False (and the character's index) at a character Windows-1252 cannot hold.
bool appendText(QByteArray &out, QStringView text, bool breaksAsBlanks, qsizetype *badIndex) {
    if (text.isEmpty())
        return true;
    const qsizetype start = out.size();
    if (!Cp1252::encodeAppend(text, out, badIndex))
        return false;
    if (!breaksAsBlanks)
        return true;
    char *data = out.data();
    const qsizetype end = out.size();
    const size_t length = size_t(end - start);
    if (!std::memchr(data + start, '\n', length) && !std::memchr(data + start, '\r', length))
        return true;
    qsizetype to = start;
    for (qsizetype i = start; i < end; ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            data[to++] = ' ';
            if (c == '\r' && i + 1 < end && data[i + 1] == '\n')
                ++i;
        } else {
            data[to++] = c;
        }
    }
    out.truncate(to);
    return true;
}

const char *const kFieldNames[4] = {"foreign word", "native meaning", "pronunciation", "annotation"};

QString unencodableMessage(const QString &where, QStringView text, qsizetype index) {
    const QChar c = text[index];
    return where + QStringLiteral(" holds the character \"%1\" (U+%2), which Windows-1252 cannot "
                                  "hold; the unit was not saved")
                       .arg(QString(c))
                       .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
}

constexpr qsizetype kChunk = 1 << 20;

// Writes a unit into a file in chunks, or, made without a path, keeps every byte in memory.
class UnitWriter {
public:
    UnitWriter(const QString &path, UnitSaveResult &result) : m_path(path), m_result(result) {
        m_writer.emplace(path);
        m_buffer.reserve(kChunk + 4096);
    }
    explicit UnitWriter(UnitSaveResult &result) : m_result(result) {}

    bool open() { return !m_writer || m_writer->open() || fileError(); }

    // Starts a line: the opening quote.
    void begin() { m_buffer.append('"'); }
    // Ends a line: the closing quote and CR LF; hands full chunks to the file.
    bool end() {
        m_buffer.append("\"\r\n", 3);
        if (!m_writer || m_buffer.size() < kChunk)
            return true;
        return flush();
    }
    void ascii(QByteArrayView bytes) { m_buffer.append(bytes); }
    void number(qint64 n) {
        char digits[24];
        char *end = digits + sizeof digits;
        char *p = end;
        do {
            *--p = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        m_buffer.append(p, end - p);
    }

    // Appends a text; on a character Windows-1252 cannot hold the message names where
    // it stands (the name is made only then).
    template <typename Where> bool text(QStringView text, bool breaksAsBlanks, const Where &where) {
        qsizetype bad = -1;
        if (appendText(m_buffer, text, breaksAsBlanks, &bad))
            return true;
        m_result.message = unencodableMessage(where(), text, bad);
        return false;
    }

    bool flush() {
        if (!m_writer)
            return true;
        const bool ok = m_writer->write(m_buffer);
        m_buffer.resize(0); // keeps the capacity
        return ok || fileError();
    }

    bool commit() { return (flush() && m_writer->commit()) || fileError(); }

    void cancel() { m_writer->cancel(); }

    // What was written, when kept in memory.
    QByteArray takeBytes() { return std::move(m_buffer); }

private:
    bool fileError() {
        m_result.message = QStringLiteral("Cannot save the unit file '%1': %2").arg(m_path, m_writer->errorString());
        return false;
    }

    QString m_path;
    std::optional<AtomicFileWriter> m_writer;
    UnitSaveResult &m_result;
    QByteArray m_buffer;
};

QString entryName(qsizetype row, qsizetype sub, int field) {
    QString name = QStringLiteral("Entry ") + QString::number(row + 1);
    if (sub >= 0)
        name += u'.' + QString::number(sub);
    return name + QStringLiteral(" (") + QLatin1StringView(kFieldNames[field]) + u')';
}

// Writes the entry fields; on failure names the field that holds the character.
template <typename Entry>
bool writeEntry(UnitWriter &out, UnitSaveResult &result, const Entry &entry, qsizetype row, qsizetype sub) {
    const QString *fields[4] = {&entry.Foreign, &entry.Native, &entry.Pronunciation, &entry.Annotation};
    for (int f = 0; f < 4; ++f) {
        out.ascii("<;>");
        if (!out.text(*fields[f], true, [&] { return entryName(row, sub, f); })) {
            result.failedMain = int(row);
            result.failedSub = int(sub);
            return false;
        }
    }
    return true;
}

bool writeUnit(UnitWriter &out, UnitSaveResult &result, const VocTable &table, const UnitInfo &info) {
    out.begin();
    out.ascii("v");
    out.ascii(kUnitFileVersion);
    if (!out.end())
        return false;

    out.begin();
    out.ascii("i0;");
    if (!out.text(info.Created, true, [] { return QStringLiteral("The creation date"); }))
        return false;
    out.ascii(";");
    out.number(result.entryCount);
    out.ascii(";");
    if (!out.text(info.LastTest, true, [] { return QStringLiteral("The date of the last test"); }) || !out.end())
        return false;

    out.begin();
    out.ascii("i1;");
    if (!out.text(info.Description, true, [] { return QStringLiteral("The description"); }) || !out.end())
        return false;

    out.begin();
    out.ascii("i2;");
    if (!out.text(Text_EncodeLineBreaks(info.Intro), false, [] { return QStringLiteral("The introduction"); }) ||
        !out.end())
        return false;

    for (qsizetype r = 0; r < table.size(); ++r) {
        const MainVoc &main = table[r];
        if (main.isEmptyRow())
            continue;
        out.begin();
        out.number(r + 1);
        out.ascii("<;>M");
        if (!writeEntry(out, result, main, r, -1) || !out.end())
            return false;
        for (qsizetype k = 0; k < main.Subs.size(); ++k) {
            const SubVoc &sub = main.Subs[k];
            if (sub.isEmpty())
                continue;
            out.begin();
            out.number(r + 1);
            out.ascii(".");
            out.number(k);
            out.ascii("<;>S");
            if (!writeEntry(out, result, sub, r, k) || !out.end())
                return false;
        }
    }
    return true;
}

} // namespace

void Files_ParseLineContent(QStringView line, std::array<QString, 6> &fields) {
    std::array<QStringView, 6> views;
    splitLine(line, views);
    for (int k = 0; k < 6; ++k)
        fields[k] = views[k].isEmpty() ? QString() : views[k].toString();
}

namespace {

// Reads every line the reader gives into the result.
void readUnit(LineReader &reader, UnitLoadResult &result, bool withNotes) {
    if (!reader.open()) {
        result.status = UnitLoadStatus::Failed;
        result.message = reader.errorString();
        return;
    }
    UnitReader unit(result, withNotes);
    QByteArrayView bytes;
    bool anyLine = false;
    while (reader.next(bytes)) {
        anyLine = true;
        if (!unit.line(bytes, reader.lineNumber()))
            return;
    }
    if (reader.failed()) {
        result.status = UnitLoadStatus::Failed;
        result.failedLine = reader.lineNumber() + 1;
        result.message = QStringLiteral("Reading stopped at line %1: %2")
                             .arg(result.failedLine)
                             .arg(reader.errorString());
        if (withNotes)
            result.notes.append(UnitLineNote{result.failedLine, UnitLineNote::Kind::Failed, result.message});
    } else if (!anyLine && withNotes) {
        result.notes.append(UnitLineNote{0, UnitLineNote::Kind::Ignored, QStringLiteral("the file is empty")});
    }
}

} // namespace

UnitLoadResult UnitStore_Load(const QString &path, bool withNotes) {
    UnitLoadResult result;
    const QFileInfo file(path);
    if (!file.exists()) {
        result.status = UnitLoadStatus::NotFound;
        result.message = QStringLiteral("The following file could not be found:\n") + path;
        return result;
    }
    LineReader reader(path);
    readUnit(reader, result, withNotes);
    return result;
}

UnitLoadResult UnitStore_LoadBytes(const QByteArray &bytes, bool withNotes) {
    UnitLoadResult result;
    LineReader reader(bytes);
    readUnit(reader, result, withNotes);
    return result;
}

int UnitStore_CountEntries(const VocTable &table) {
    int count = 0;
    for (const MainVoc &main : table) {
        if (main.isEmptyRow())
            continue;
        ++count;
        for (const SubVoc &sub : main.Subs)
            count += !sub.isEmpty();
    }
    return count;
}

UnitSaveResult UnitStore_Save(const QString &path, const VocTable &table, const UnitInfo &info) {
    UnitSaveResult result;
    result.entryCount = UnitStore_CountEntries(table);
    UnitWriter out(path, result);
    if (!out.open())
        return result;
    if (!writeUnit(out, result, table, info)) {
        out.cancel();
        return result;
    }
    result.ok = out.commit();
    return result;
}

UnitSaveResult UnitStore_Encode(const VocTable &table, const UnitInfo &info, QByteArray &bytes) {
    UnitSaveResult result;
    result.entryCount = UnitStore_CountEntries(table);
    UnitWriter out(result);
    result.ok = writeUnit(out, result, table, info);
    bytes = result.ok ? out.takeBytes() : QByteArray();
    return result;
}
