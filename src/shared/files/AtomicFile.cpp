#include "shared/files/AtomicFile.h"

#include <QFileInfo>

namespace {
constexpr qsizetype kBufferSize = 1 << 20;
}

bool File_ClearWriteProtection(const QString &path) {
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    const QFileDevice::Permissions perms = file.permissions();
    if (perms & QFileDevice::WriteOwner)
        return true;
    return file.setPermissions(perms | QFileDevice::WriteOwner) &&
           (file.permissions() & QFileDevice::WriteOwner);
}

AtomicFileWriter::AtomicFileWriter(const QString &path) : m_path(path), m_file(path) {}

bool AtomicFileWriter::open() {
    if (QFileInfo(m_path).isDir()) {
        m_error = QStringLiteral("'%1' is a folder").arg(m_path);
        m_failed = true;
        return false;
    }
    if (!File_ClearWriteProtection(m_path)) {
        m_error = QStringLiteral("Cannot remove the write protection of '%1'").arg(m_path);
        m_failed = true;
        return false;
    }
    // Unbuffered: the writer batches on its own, and a short write to the disk must show
    // at once instead of vanishing in the device's buffer (which commit() would not notice).
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        m_failed = true;
        return false;
    }
    m_buffer.reserve(kBufferSize);
    return true;
}

bool AtomicFileWriter::flushBuffer() {
    if (m_buffer.isEmpty())
        return true;
    if (m_file.write(m_buffer) != m_buffer.size()) {
        m_error = m_file.errorString();
        m_failed = true;
        return false;
    }
    m_written += m_buffer.size();
    m_buffer.clear();
    return true;
}

bool AtomicFileWriter::write(QByteArrayView bytes) {
    if (m_failed || !m_file.isOpen())
        return false;
    m_buffer.append(bytes);
    if (m_buffer.size() >= kBufferSize)
        return flushBuffer();
    return true;
}

bool AtomicFileWriter::commit() {
    if (m_failed || !m_file.isOpen()) {
        cancel();
        return false;
    }
    if (!flushBuffer()) {
        cancel();
        return false;
    }
    if (m_file.size() != m_written) {
        m_error = QStringLiteral("Only %1 of %2 bytes could be written").arg(m_file.size()).arg(m_written);
        cancel();
        return false;
    }
    if (!m_file.commit()) {
        m_error = m_file.errorString();
        m_failed = true;
        return false;
    }
    return true;
}

void AtomicFileWriter::cancel() {
    if (m_file.isOpen())
        m_file.cancelWriting();
    if (m_file.isOpen())
        m_file.commit(); // with writing cancelled this only discards the temporary file
}

bool AtomicFile_Replace(const QString &path, QByteArrayView content, QString *error) {
    AtomicFileWriter writer(path);
    const bool ok = writer.open() && writer.write(content) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}
