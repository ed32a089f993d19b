#include "shared/handover/ParamsFile.h"

#include "shared/files/PrivateFile.h"
#include "shared/text/Cp1252.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

ParamsFileTake result(ParamsFileStatus status, const QString &error) {
    ParamsFileTake take;
    take.Status = status;
    take.Error = error;
    return take;
}

QString tooLong() { return QStringLiteral("The line is longer than %1 bytes").arg(ParamsFile_MaxLineBytes); }

// The bytes of the first line (without its LF). False when reading failed or the line is
// longer than the limit.
bool readFirstLine(int fd, QByteArray &line, QString &error) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = systemError(errno);
            return false;
        }
        if (got == 0)
            break;
        const void *end = std::memchr(buffer, '\n', size_t(got));
        line.append(buffer, end ? static_cast<const char *>(end) - buffer : got);
        if (line.size() > ParamsFile_MaxLineBytes) {
            error = tooLong();
            return false;
        }
        if (end)
            break;
    }
    return true;
}

// The first line's bytes (without its LF) as the line handed over.
ParamsFileTake decodeLine(QByteArray bytes) {
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    ParamsFileTake take;
    if (!Cp1252::decode(bytes, take.Line)) {
        take.Line.clear();
        take.Status = ParamsFileStatus::Failed;
        take.Error = QStringLiteral("The line holds a byte that Windows-1252 leaves undefined");
        return take;
    }
    take.Status = ParamsFileStatus::Taken;
    return take;
}

ParamsFileTake readParams(const QString &path, bool deleteFile) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return result(errno == ENOENT || errno == ENOTDIR ? ParamsFileStatus::Absent : ParamsFileStatus::Failed,
                      systemError(errno));
    if (!S_ISREG(info.st_mode))
        return result(ParamsFileStatus::Ignored, QStringLiteral("'%1' is not a regular file").arg(path));

    // Opened without following a link and without waiting on a pipe put in its place since.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return result(errno == ELOOP ? ParamsFileStatus::Ignored : ParamsFileStatus::Failed, systemError(errno));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return result(ParamsFileStatus::Ignored, QStringLiteral("'%1' is not a regular file").arg(path));
    }
    QByteArray bytes;
    QString error;
    const bool read = readFirstLine(fd, bytes, error);
    ::close(fd);
    if (!read)
        return result(ParamsFileStatus::Failed, error);

    if (deleteFile && ::unlink(native.constData()) != 0)
        return result(ParamsFileStatus::NotDeleted,
                      QStringLiteral("Cannot delete '%1': %2").arg(path, systemError(errno)));
    return decodeLine(bytes);
}

} // namespace

bool ParamsFile_Write(const QString &path, const QString &line, QString *error) {
    return PrivateFile_WriteLines(path, QStringList{line}, error);
}

ParamsFileTake ParamsFile_Take(const QString &path) { return readParams(path, true); }

ParamsFileTake ParamsFile_Read(const QString &path) { return readParams(path, false); }

ParamsFileTake ParamsFile_ReadBytes(const QByteArray &bytes) {
    const qsizetype end = bytes.indexOf('\n');
    const QByteArray line = end < 0 ? bytes : bytes.left(end);
    if (line.size() > ParamsFile_MaxLineBytes)
        return result(ParamsFileStatus::Failed, tooLong());
    return decodeLine(line);
}
