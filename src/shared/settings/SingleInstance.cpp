#include "shared/settings/SingleInstance.h"

#include "shared/settings/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

} // namespace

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
