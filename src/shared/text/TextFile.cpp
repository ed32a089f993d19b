#include "shared/text/TextFile.h"

#include "shared/files/AtomicFile.h"
#include "shared/text/Cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {
constexpr qsizetype kChunk = 1 << 20;
}

LineReader::LineReader(const QString &path) : m_file(path) {}

// The bytes are the whole buffer, already at their end: nothing is read or copied.
LineReader::LineReader(const QByteArray &bytes) : m_buffer(bytes), m_eof(true), m_inMemory(true) {}

bool LineReader::open() {
    if (m_inMemory)
        return true;
    const QFileInfo info(m_file.fileName());
    if (info.isDir()) {
        m_error = QStringLiteral("'%1' is a folder, not a file").arg(m_file.fileName());
        m_failed = true;
        return false;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        m_failed = true;
        return false;
    }
    m_buffer.reserve(kChunk);
    return true;
}

// Moves the unread rest to the front and appends the next chunk.
bool LineReader::fill() {
    if (m_eof)
        return false;
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    const qint64 got = m_file.read(m_buffer.data() + old, kChunk);
    if (got < 0) {
        m_buffer.resize(old);
        m_error = m_file.errorString();
        m_failed = true;
        m_eof = true;
        return false;
    }
    m_buffer.resize(old + got);
    if (got == 0)
        m_eof = true;
    return got > 0;
}

bool LineReader::next(QByteArrayView &line) {
    if (m_failed || (!m_inMemory && !m_file.isOpen()))
        return false;
    for (;;) {
        const char *start = m_buffer.constData() + m_pos;
        const qsizetype avail = m_buffer.size() - m_pos;
        const void *lf = avail > 0 ? std::memchr(start, '\n', size_t(avail)) : nullptr;
        if (lf || (m_eof && avail > 0)) {
            qsizetype len = lf ? static_cast<const char *>(lf) - start : avail;
            m_pos += lf ? len + 1 : len;
            if (len > 0 && start[len - 1] == '\r')
                --len;
            line = QByteArrayView(start, len);
            ++m_lineNumber;
            return true;
        }
        if (m_eof)
            return false;
        fill();
        if (m_failed)
            return false;
    }
}

namespace {

// Decodes the lines the reader gives (all, or the first maxLines); the first undecodable
// line stops with its number.
TextFileLines readLines(LineReader &reader, qsizetype maxLines) {
    TextFileLines result;
    if (!reader.open()) {
        result.status = TextFileStatus::Failed;
        result.error = reader.errorString();
        return result;
    }
    QByteArrayView bytes;
    while ((maxLines < 0 || result.lines.size() < maxLines) && reader.next(bytes)) {
        QString text;
        qsizetype bad = -1;
        if (!Cp1252::decode(bytes, text, &bad)) {
            result.status = TextFileStatus::Failed;
            result.failedLine = reader.lineNumber();
            const QString hex =
                QString::number(static_cast<unsigned char>(bytes[bad]), 16).toUpper();
            result.error = QStringLiteral("Line %1 holds the byte 0x%2, which Windows-1252 leaves undefined")
                               .arg(reader.lineNumber())
                               .arg(hex);
            return result;
        }
        result.lines.append(text);
    }
    if (reader.failed()) {
        result.status = TextFileStatus::Failed;
        result.error = reader.errorString();
    }
    return result;
}

} // namespace

TextFileLines TextFile_ReadLines(const QString &path, qsizetype maxLines) {
    TextFileLines result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = TextFileStatus::NotFound;
        result.error = QStringLiteral("File not found: '%1'").arg(path);
        return result;
    }
    if (info.isDir()) {
        result.status = TextFileStatus::NotAFile;
        result.error = QStringLiteral("'%1' is a folder, not a file").arg(path);
        return result;
    }
    LineReader reader(path);
    return readLines(reader, maxLines);
}

TextFileLines TextFile_DecodeLines(const QByteArray &bytes) {
    LineReader reader(bytes);
    return readLines(reader, -1);
}

bool TextFile_EncodeLines(const QStringList &lines, QByteArray &out, qsizetype *badLine) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!Cp1252::encodeAppend(lines[i], out)) {
            if (badLine)
                *badLine = i + 1;
            return false;
        }
        out.append("\r\n", 2);
    }
    return true;
}

bool TextFile_WriteLines(const QString &path, const QStringList &lines, QString *error) {
    QByteArray bytes;
    qsizetype bad = 0;
    if (!TextFile_EncodeLines(lines, bytes, &bad)) {
        if (error)
            *error = QStringLiteral("Line %1 holds a character that Windows-1252 cannot hold").arg(bad);
        return false;
    }
    return AtomicFile_Replace(path, bytes, error);
}
