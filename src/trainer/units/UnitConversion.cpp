#include "trainer/units/UnitConversion.h"

#include "trainer/units/UnitVersions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QDir::Filters kEverything =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The entries of a folder ordered by name ignoring letter case; names that differ only
// in case (this file system keeps them apart) in a fixed order too.
QFileInfoList sortedEntries(const QString &dir) {
    QFileInfoList entries = QDir(dir).entryInfoList(kEverything, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const int c = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.fileName() < b.fileName();
    });
    return entries;
}

bool isUnitFileName(const QString &name) {
    return name.endsWith(QStringLiteral(".lxu"), Qt::CaseInsensitive);
}

void collect(const QString &dir, bool takeFiles, QStringList &found,
             const std::function<void()> &onFolder) {
    if (onFolder)
        onFolder();
    const QFileInfoList entries = sortedEntries(dir);
    if (takeFiles) {
        for (const QFileInfo &entry : entries) {
            if (!entry.isSymLink() && entry.isFile() && isUnitFileName(entry.fileName()))
                found.append(entry.filePath());
        }
    }
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && entry.isDir())
            collect(entry.filePath(), true, found, onFolder);
    }
}

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

QString systemError(const QString &what, const QString &path, int error) {
    return what + QStringLiteral(" '") + path + QStringLiteral("': ") +
           QString::fromLocal8Bit(std::strerror(error));
}

bool makeDir(const QString &path, QString &error) {
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0) {
        error = systemError(QStringLiteral("Cannot create the folder"), path, errno);
        return false;
    }
    return true;
}

// Copies the folder source with everything in it to target (which must not exist yet).
// Goes on after a failing entry, so that as much as possible is saved; false and the
// first failure when anything could not be copied.
bool copyTree(const QString &source, const QString &target, QString &error) {
    if (!makeDir(target, error))
        return false;
    bool ok = true;
    const auto fail = [&](const QString &why) {
        if (ok)
            error = why;
        ok = false;
    };
    for (const QFileInfo &entry : sortedEntries(source)) {
        const QString to = target + u'/' + entry.fileName();
        if (entry.isSymLink()) {
            const QByteArray from = QFile::encodeName(entry.filePath());
            QByteArray link(4096, '\0');
            const ssize_t n = ::readlink(from.constData(), link.data(), size_t(link.size()));
            if (n < 0 || n >= link.size()) {
                fail(systemError(QStringLiteral("Cannot read the link"), entry.filePath(), errno));
                continue;
            }
            link.truncate(n);
            if (::symlink(link.constData(), QFile::encodeName(to).constData()) != 0)
                fail(systemError(QStringLiteral("Cannot create the link"), to, errno));
        } else if (entry.isDir()) {
            QString why;
            if (!copyTree(entry.filePath(), to, why))
                fail(why);
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            if (!file.copy(to))
                fail(QStringLiteral("Cannot copy '") + entry.filePath() + QStringLiteral("': ") +
                     file.errorString());
        }
        // Sockets, pipes and devices are no data: they are left out.
    }
    return ok;
}

} // namespace

QStringList FileSearch_Start(const QString &dataRoot, const std::function<void()> &onFolder) {
    QStringList found;
    if (QFileInfo(dataRoot).isDir())
        collect(QDir::cleanPath(dataRoot), false, found, onFolder);
    return found;
}

QString File_BackupFolderName(const QDateTime &when) {
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("Backup [") + twoDigits(d.day()) + u'.' + twoDigits(d.month()) + u'.' +
           QString::number(d.year()).rightJustified(4, u'0') + QStringLiteral(" - ") +
           twoDigits(t.hour()) + u'.' + twoDigits(t.minute()) + u'.' + twoDigits(t.second()) + u']';
}

bool File_IsBackupFolderName(const QString &name) {
    static const QRegularExpression pattern(
        QStringLiteral("^Backup \\[\\d{2}\\.\\d{2}\\.\\d{4} - \\d{2}\\.\\d{2}\\.\\d{2}\\]$"));
    return pattern.match(name).hasMatch();
}

BackupResult File_CreateBackup(const QString &dataRoot, const QDateTime &when) {
    BackupResult result;
    const QString root = QDir::cleanPath(QFileInfo(dataRoot).absoluteFilePath());
    if (!QFileInfo(root).isDir()) {
        result.error = QStringLiteral("The data root '") + root + QStringLiteral("' is no folder");
        return result;
    }
    result.path = QFileInfo(root).absolutePath() + u'/' + File_BackupFolderName(when);
    if (!makeDir(result.path, result.error))
        return result;
    // The umask may have left out nothing but bits we do not want; make sure of the rest.
    ::chmod(QFile::encodeName(result.path).constData(), 0700);

    bool ok = true;
    for (const QFileInfo &entry : sortedEntries(root)) {
        if (entry.isSymLink() || !entry.isDir())
            continue;
        QString why;
        if (!copyTree(entry.filePath(), result.path + u'/' + entry.fileName(), why) && ok) {
            result.error = why;
            ok = false;
        }
    }
    result.ok = ok;
    return result;
}

int LXUFiles_Convert(const QStringList &files,
                     const std::function<void(const ConvertStep &)> &progress) {
    ConvertStep step;
    step.total = int(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        step.position = int(i) + 1;
        step.path = files[i];
        step.problem.clear();
        const UnitConvertOutcome outcome = FileLXU_Convert(step.path, &step.problem);
        step.converted = outcome == UnitConvertOutcome::Converted;
        step.failed = outcome == UnitConvertOutcome::Failed;
        if (step.converted)
            ++step.convertedCount;
        if (progress)
            progress(step);
    }
    return step.convertedCount;
}
