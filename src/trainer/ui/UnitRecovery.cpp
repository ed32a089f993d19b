#include "trainer/ui/UnitRecovery.h"

#include "shared/files/AtomicFile.h"
#include "shared/files/Paths.h"
#include "trainer/units/UnitStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

const QString OptionsFolder = QStringLiteral("options");
const QString UnitFile = QStringLiteral("Unsaved.lxr");
const QString NameFile = QStringLiteral("Unsaved.lxn");

QString optionsDir(const QString &userDir) { return Path_Join(userDir, OptionsFolder); }

RecoveryResult outcome(RecoveryStatus status, const QString &message = QString()) {
    return RecoveryResult{status, message};
}

// The options folder must be a real folder inside the learner's folder.
bool folderAllowed(const QString &userDir, QString &why) {
    const QString options = optionsDir(userDir);
    const QFileInfo folder(options);
    if (folder.isSymLink() || !folder.isDir() || !Path_IsInside(options, userDir)) {
        why = QStringLiteral("The folder '%1' is no folder of its own inside the user's folder").arg(options);
        return false;
    }
    return true;
}

// And the file a real file (or nothing yet) inside it.
bool placeAllowed(const QString &userDir, const QString &path, QString &why) {
    if (!folderAllowed(userDir, why))
        return false;
    const QString options = optionsDir(userDir);
    const QFileInfo file(path);
    if (file.isSymLink() || (file.exists() && !file.isFile()) || !Path_IsInside(path, options)) {
        why = QStringLiteral("'%1' is a link or no file of its own").arg(path);
        return false;
    }
    return true;
}

// The SHA-256 of a file's bytes in hex; empty when it cannot be read.
QByteArray fileHash(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// The stored name is given back only when it names a unit in the learner's own folder.
bool nameBelongsToUser(const QString &storedName, const QString &userDir) {
    const QString prefix = Path_GetFileName(userDir) + u'\\';
    return storedName.startsWith(prefix) && storedName.size() > prefix.size();
}

// The name written with the copy whose hash is unitHash, or an empty text.
QString readName(const QString &userDir, const QByteArray &unitHash) {
    const QString path = UnitRecovery_NamePath(userDir);
    QString why;
    if (unitHash.isEmpty() || !placeAllowed(userDir, path, why))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 2 || lines[1].trimmed() != unitHash)
        return {};
    const QString name = QString::fromUtf8(lines[0]);
    return nameBelongsToUser(name, userDir) ? name : QString();
}

} // namespace

QString UnitRecovery_UnitPath(const QString &userDir) { return Path_Join(optionsDir(userDir), UnitFile); }

QString UnitRecovery_NamePath(const QString &userDir) { return Path_Join(optionsDir(userDir), NameFile); }

RecoveryResult UnitRecovery_Write(const QString &userDir, const UnitRecoveryCopy &copy) {
    const QString unitPath = UnitRecovery_UnitPath(userDir);
    const QString namePath = UnitRecovery_NamePath(userDir);
    QString why;
    if (!placeAllowed(userDir, unitPath, why) || !placeAllowed(userDir, namePath, why))
        return outcome(RecoveryStatus::Refused, why);
    const UnitSaveResult saved = UnitStore_Save(unitPath, copy.Table, copy.Info);
    if (!saved.ok)
        return outcome(RecoveryStatus::Failed, saved.message);
    const QByteArray hash = fileHash(unitPath);
    if (hash.isEmpty())
        return outcome(RecoveryStatus::Failed, QStringLiteral("Cannot read back '%1'").arg(unitPath));
    const QByteArray names = copy.FileName.toUtf8() + '\n' + hash + '\n';
    QString error;
    if (!AtomicFile_Replace(namePath, names, &error))
        return outcome(RecoveryStatus::Failed, error);
    return outcome(RecoveryStatus::Ok);
}

bool UnitRecovery_Exists(const QString &userDir) {
    const QFileInfo file(UnitRecovery_UnitPath(userDir));
    return file.isFile() && !file.isSymLink();
}

UnitRecoveryRead UnitRecovery_Read(const QString &userDir) {
    UnitRecoveryRead read;
    const QString unitPath = UnitRecovery_UnitPath(userDir);
    const QFileInfo file(unitPath);
    if (!file.exists() && !file.isSymLink()) {
        read.result = outcome(RecoveryStatus::NotFound);
        return read;
    }
    QString why;
    if (!placeAllowed(userDir, unitPath, why)) {
        read.result = outcome(RecoveryStatus::Refused, why);
        return read;
    }
    UnitLoadResult loaded = UnitStore_Load(unitPath);
    if (loaded.status != UnitLoadStatus::Ok) {
        read.result = outcome(RecoveryStatus::Failed, loaded.message);
        return read;
    }
    read.copy.Table = std::move(loaded.table);
    read.copy.Info = loaded.info;
    read.copy.FileName = readName(userDir, fileHash(unitPath));
    return read;
}

RecoveryResult UnitRecovery_Delete(const QString &userDir) {
    QString why;
    if (!folderAllowed(userDir, why))
        return outcome(RecoveryStatus::Refused, why);
    // The copy first: while it is there, its name stays with it.
    const QString unitPath = UnitRecovery_UnitPath(userDir);
    QFile unit(unitPath);
    if (!unit.remove() && (QFileInfo(unitPath).exists() || QFileInfo(unitPath).isSymLink()))
        return outcome(RecoveryStatus::Failed, unit.errorString());
    QFile::remove(UnitRecovery_NamePath(userDir));
    return outcome(RecoveryStatus::Ok);
}
