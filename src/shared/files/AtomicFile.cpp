#include "shared/files/AtomicFile.h"

#include <QFile>

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qsizetype kBufferSize = 1 << 20;
}

namespace {

// chmod of the file itself, never of what a link in its place points at (a link planted
// between the look and the change makes the call fail).
int setModeNoFollow(const QByteArray &native, mode_t mode) {
    if (::fchmodat(AT_FDCWD, native.constData(), mode, AT_SYMLINK_NOFOLLOW) == 0)
        return 0;
    return errno;
}

} // namespace

namespace {

bool isAsciiLetter(ushort c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// AtomicFile_IsLeftover on the bytes of names, so that a folder of many files is passed
// over without decoding each name.
bool isLeftoverName(const char *name, QByteArrayView fileName) {
    const size_t length = std::strlen(name);
    const size_t prefix = size_t(fileName.size());
    if (length != prefix + 7 || std::memcmp(name, fileName.data(), prefix) != 0 || name[prefix] != '.')
        return false;
    for (size_t i = prefix + 1; i < length; ++i)
        if (!isAsciiLetter(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

} // namespace

bool AtomicFile_IsLeftover(QStringView name, QStringView fileName) {
    if (name.size() != fileName.size() + 7 || !name.startsWith(fileName) || name[fileName.size()] != u'.')
        return false;
    for (QChar c : name.last(6))
        if (!isAsciiLetter(c.unicode()))
            return false;
    return true;
}

void AtomicFile_RemoveLeftovers(const QString &path) {
    const QFileInfo target(path);
    const QByteArray fileName = QFile::encodeName(target.fileName());
    DIR *dir = ::opendir(QFile::encodeName(target.path()).constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isLeftoverName(entry->d_name, fileName))
            continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid())
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool File_ClearWriteProtection(const QString &path, int *error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    int failure = 0;
    if (::lstat(native.constData(), &info) != 0)
        failure = (errno == ENOENT || errno == ENOTDIR) ? 0 : errno; // names no file
    else if (S_ISLNK(info.st_mode))
        failure = ELOOP; // what a link points at is not changed through the link
    else if (!(info.st_mode & S_IWUSR))
        failure = setModeNoFollow(native, (info.st_mode & 07777) | S_IWUSR);
    if (error)
        *error = failure;
    return failure == 0;
}

AtomicFileWriter::AtomicFileWriter(const QString &path, AtomicLinkTarget links)
    : m_path(path), m_links(links), m_file(path) {}

bool AtomicFileWriter::open() {
    if (m_links == AtomicLinkTarget::Refuse && QFileInfo(m_path).isSymLink()) {
        m_error = QStringLiteral("'%1' is a link; it is not written through").arg(m_path);
        m_failed = true;
        return false;
    }
    if (QFileInfo(m_path).isDir()) {
        m_error = QStringLiteral("'%1' is a folder").arg(m_path);
        m_failed = true;
        return false;
    }
    // A link the caller allowed is followed to the file it points at, as the write will be.
    const bool link = QFileInfo(m_path).isSymLink();
    if (!File_ClearWriteProtection(link ? QFileInfo(m_path).canonicalFilePath() : m_path)) {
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

bool AtomicFileWriter::restrictToOwner() {
    if (m_failed || !m_file.isOpen())
        return false;
    if (!m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_error = QStringLiteral("Cannot restrict the new '%1' to its owner").arg(m_path);
        m_failed = true;
        return false;
    }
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
    // The file written is where a followed link led.
    AtomicFile_RemoveLeftovers(QFileInfo(m_path).isSymLink() ? QFileInfo(m_path).canonicalFilePath() : m_path);
    return true;
}

void AtomicFileWriter::cancel() {
    if (m_file.isOpen())
        m_file.cancelWriting();
    if (m_file.isOpen())
        m_file.commit(); // with writing cancelled this only discards the temporary file
}

bool AtomicFile_CopyOver(const QString &source, const QString &target, QString *error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        if (error)
            *error = in.errorString();
        return false;
    }
    return AtomicFile_Replace(target, bytes, error);
}

bool AtomicFile_Replace(const QString &path, QByteArrayView content, QString *error,
                        AtomicLinkTarget links) {
    AtomicFileWriter writer(path, links);
    const bool ok = writer.open() && writer.write(content) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}
