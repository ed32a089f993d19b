#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// Every data file is replaced as a whole: the new content is written to a temporary file
// beside the old one, which takes its place only when everything was written. A failed
// write leaves the old file exactly as it was. An existing file loses its write
// protection first (the owner may always replace his own files).
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path);

    // Opens the temporary file; false when it cannot be created (see errorString()).
    bool open();
    // Buffered; false once any write failed.
    bool write(QByteArrayView bytes);
    // Flushes and moves the new file into place; false when anything failed, and the
    // old file is then untouched.
    bool commit();
    // Drops what was written; the old file stays.
    void cancel();

    QString errorString() const { return m_error; }

private:
    bool flushBuffer();

    QString m_path;
    QSaveFile m_file;
    QByteArray m_buffer;
    qint64 m_written = 0;
    QString m_error;
    bool m_failed = false;
};

// Replaces the file with the given bytes; on failure the old file stays and error says why.
bool AtomicFile_Replace(const QString &path, QByteArrayView content, QString *error = nullptr);

// Gives the owner write permission on an existing file; true when the file does not
// exist or is writable by its owner now.
bool File_ClearWriteProtection(const QString &path);
