#include "shared/settings/SingleInstance.h"

#include "shared/settings/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// True when a process of this user still holds a lock file that was at path but has been
// deleted or replaced since: its open file shows as "<path> (deleted)".
bool deletedLockIsHeld(const QByteArray &path) {
    const QByteArray deleted = path + " (deleted)";
    DIR *processes = ::opendir("/proc");
    if (!processes)
        return false;
    bool found = false;
    while (!found) {
        const dirent *process = ::readdir(processes);
        if (!process)
            break;
        if (process->d_name[0] < '1' || process->d_name[0] > '9')
            continue;
        const QByteArray fdDir = QByteArray("/proc/") + process->d_name + "/fd";
        DIR *fds = ::opendir(fdDir.constData()); // fails for other users' processes
        if (!fds)
            continue;
        while (const dirent *fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            char target[4096];
            const QByteArray link = fdDir + '/' + fd->d_name;
            const ssize_t length = ::readlink(link.constData(), target, sizeof target);
            if (length == deleted.size() && QByteArray(target, int(length)) == deleted) {
                found = true;
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(processes);
    return found;
}

// True when fd is still the file at path (not deleted or replaced in between).
bool isFileAt(int fd, const QByteArray &path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The kernel's list of held locks, one per line: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"
// (device as major:minor in hex, then the inode). nullopt when it cannot be read.
std::optional<bool> lockListHolds(const struct stat &file) {
    QFile list(QStringLiteral("/proc/locks"));
    if (!list.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray id = QByteArray::number(::major(file.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(::minor(file.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(qulonglong(file.st_ino));
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A lock others wait for is listed with "->" after its number.
        const int shift = fields.size() > 1 && fields[1] == "->" ? 1 : 0;
        if (fields.size() > 5 + shift && fields[1 + shift] == "FLOCK" && fields[5 + shift] == id)
            return true;
    }
    return false;
}

} // namespace

bool SingleInstance_IsHeld(const QString &name, const QString &folder) {
    const QString dir = folder.isEmpty() ? SingleInstance_DefaultFolder() : folder;
    const QByteArray path = QFile::encodeName(QDir(dir).filePath(name + QStringLiteral(".lock")));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false; // no lock file: nobody ever held it here
    struct stat file {};
    bool held = false;
    if (::fstat(fd, &file) == 0) {
        if (const std::optional<bool> listed = lockListHolds(file))
            held = *listed;
        else if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
            held = errno == EWOULDBLOCK;
    }
    ::close(fd);
    return held;
}

SingleInstance::SingleInstance(const QString &name, const QString &folder) {
    const QString dir = folder.isEmpty() ? SingleInstance_DefaultFolder() : folder;
    m_path = QDir(dir).filePath(name + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance() {
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock; the file stays for the next start
}

bool SingleInstance::acquire() {
    if (m_fd >= 0)
        return true;
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QFileInfo(dir).isDir()) {
        QDir().mkpath(dir);
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    const QByteArray path = QFile::encodeName(m_path);
    // The open files of processes show the path with every link in it resolved.
    const QByteArray resolved =
        QFile::encodeName(QFileInfo(dir).canonicalFilePath() + u'/' + QFileInfo(m_path).fileName());
    // A few rounds: the file may be replaced between opening and locking it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd); // a living holder
            return false;
        }
        if (!isFileAt(fd, path)) {
            ::close(fd);
            continue;
        }
        if (deletedLockIsHeld(resolved)) {
            ::close(fd);
            return false;
        }
        ::fchmod(fd, 0600);
        m_fd = fd;
        return true;
    }
    return false;
}

QString SingleInstance_DefaultFolder() {
    return QFileInfo(IniSettingsStore::DefaultPath()).absolutePath();
}
