#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

// Line-based data files: Windows-1252 text whose lines end in CR LF. Readers accept
// lines that end in LF alone and a last line without an end.

// Streams a file line by line from a fixed-size buffer, so that a large file is never
// held whole in memory. Bytes already in memory are read by the same rules.
class LineReader {
public:
    explicit LineReader(const QString &path);
    explicit LineReader(const QByteArray &bytes);

    // False when the file cannot be opened; error() and errorString() say why.
    bool open();
    // The next line without its line end, valid until the next call; false at the end
    // of the file or on a read error (see failed()).
    bool next(QByteArrayView &line);
    // Number of the line last returned, counting from 1.
    qint64 lineNumber() const { return m_lineNumber; }
    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }

private:
    bool fill();

    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_lineNumber = 0;
    bool m_eof = false;
    bool m_failed = false;
    bool m_inMemory = false;
    QString m_error;
};

enum class TextFileStatus { Ok, NotFound, NotAFile, Failed };

struct TextFileLines {
    TextFileStatus status = TextFileStatus::Ok;
    QStringList lines;
    QString error;       // why reading failed, in English (for logs and reports)
    qint64 failedLine = 0; // the line that could not be decoded, from 1; 0 for none
};

// Reads and decodes the lines of a file: all of them, or the first maxLines (a reader that
// needs only the first line never reads the rest, whatever it holds).
TextFileLines TextFile_ReadLines(const QString &path, qsizetype maxLines = -1);

// Decodes the lines of a file's bytes already in memory, by the same rules.
TextFileLines TextFile_DecodeLines(const QByteArray &bytes);

// Encodes the lines as Windows-1252, each followed by CR LF. False (and the number of
// the line, from 1) when a character cannot be encoded.
bool TextFile_EncodeLines(const QStringList &lines, QByteArray &out, qsizetype *badLine = nullptr);

// Replaces the file atomically with the lines (CR LF after each). On failure the old file
// stays and error says why.
bool TextFile_WriteLines(const QString &path, const QStringList &lines, QString *error = nullptr);
