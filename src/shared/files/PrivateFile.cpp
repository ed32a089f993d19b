#include "shared/files/PrivateFile.h"

#include "shared/files/AtomicFile.h"
#include "shared/text/TextFile.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

void setError(QString *error, const QString &text) {
    if (error)
        *error = text;
}

} // namespace

bool PrivateFile_Replace(const QString &path, QByteArrayView content, QString *error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            setError(error, QStringLiteral("'%1' is a link; it is not written through").arg(path));
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            setError(error, QStringLiteral("'%1' is not a regular file").arg(path));
            return false;
        }
        // The old file stays its owner's alone too, should the write fail.
        if ((info.st_mode & 0777) != 0600 &&
            ::fchmodat(AT_FDCWD, native.constData(), 0600, AT_SYMLINK_NOFOLLOW) != 0) {
            setError(error, QStringLiteral("Cannot restrict '%1' to its owner: %2")
                                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
    }
    // The new file is restricted before its first byte and appears in the folder only whole,
    // so a write killed half-way leaves the old file or none, never an empty one.
    AtomicFileWriter writer(path);
    if (writer.open() && writer.restrictToOwner() && writer.write(content) && writer.commit())
        return true;
    setError(error, writer.errorString());
    return false;
}

bool PrivateFile_WriteLines(const QString &path, const QStringList &lines, QString *error) {
    QByteArray bytes;
    qsizetype bad = 0;
    if (!TextFile_EncodeLines(lines, bytes, &bad)) {
        setError(error, QStringLiteral("Line %1 holds a character that Windows-1252 cannot hold").arg(bad));
        return false;
    }
    return PrivateFile_Replace(path, bytes, error);
}
