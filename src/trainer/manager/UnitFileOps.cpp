#include "trainer/manager/UnitFileOps.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/AtomicFile.h"
#include "shared/files/FileNames.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"
#include "trainer/manager/ManagerPaths.h"
#include "trainer/study/MeaningSplit.h"
#include "trainer/study/LearningRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

QString quoted(const QString &text) { return u'"' + text + u'"'; }

QString stored(const QString &path, const FileOpsContext &context) {
    return Path_RelativeToDataRoot(path, context.DataRoot);
}

QString parentOf(const QString &path) { return QFileInfo(path).path(); }

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

// Inside the user's own folder (links resolved), and neither the "options" folder nor
// anything inside it.
bool allowed(const QString &path, const FileOpsContext &context) {
    if (!Manager_WriteAllowed(path, context.DataRoot, context.UserName))
        return false;
    const QString options = Path_Join(Manager_UserDir(context.DataRoot, context.UserName), QStringLiteral("options"));
    return !FileOps_SameFile(path, options) && !Path_IsInside(path, options);
}

// A place the learner may not change: told, nothing done.
FileOpsOutcome refusePlace() {
    Message_Show(MessageIcon::Error, LangText(2281));
    return FileOpsOutcome::Refused;
}

FileOpsOutcome sourceMissing(const QString &path) {
    Message_Show(MessageIcon::Error, LangText(2280) + u'\n' + quoted(Path_GetFileName(path)));
    return FileOpsOutcome::Failed;
}

// Copies source to a temporary file beside target, which then takes target's place.
bool copyOver(const QString &source, const QString &target, QString *error) {
    return AtomicFile_CopyOver(source, target, error);
}

bool removeFile(const QString &path, QString *error) {
    if (!QFileInfo::exists(path) && !isLink(path))
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    *error = file.errorString();
    return false;
}

// The companion of a unit that arrived at target: the source's ".lx1" replaces the
// target's, or the target's old one goes when the source has none.
bool carryCompanion(const QString &source, const QString &target, QString *error) {
    const QString from = FileOps_Lx1Path(source);
    const QString to = FileOps_Lx1Path(target);
    if (File_Exists(from))
        return copyOver(from, to, error);
    return removeFile(to, error);
}

void reportPaste(const QString &error, const QString &source, const QString &destination) {
    Error_Report(QStringLiteral("File operation could not be finished! ") + error,
                 QStringLiteral("frmFileHandler_Files_PasteSourceFile"),
                 QStringLiteral("Source: ") + quoted(source) + QStringLiteral("; Destination: ") + quoted(destination),
                 false);
}

void reportRename(const QString &error, const QString &source, const QString &destination) {
    Error_Report(QStringLiteral("Unable to rename file or directory! ") + error,
                 QStringLiteral("frmFileHandler_Files_RenameFileOrDir"),
                 QStringLiteral("Source: ") + quoted(source) + QStringLiteral("; Destination: ") + quoted(destination),
                 false);
}

void reportDelete(const QString &error, const QString &path) {
    Error_Report(QStringLiteral("A file or directory could not be deleted! ") + error,
                 QStringLiteral("frmFileHandler_Files_KillFileOrDir()"),
                 QStringLiteral("Source: ") + quoted(path) + QStringLiteral("; Destination: \"\""), false);
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A name for a new or renamed entry, or the empty text after telling why it is refused.
QString checkedName(const QString &typed, int refusedTextNo) {
    const QString name = Text_TrimBlanks(typed);
    if (!FileOps_FolderNameIsValid(name)) {
        Message_Show(refusedTextNo == TextNo(569) ? MessageIcon::Warning : MessageIcon::Error, LangText(refusedTextNo));
        return QString();
    }
    return name;
}

} // namespace

QString FileOps_Lx1Path(const QString &unitPath) {
    return unitPath.left(unitPath.size() - 4) + QStringLiteral(".lx1");
}

bool FileOps_SameFile(const QString &a, const QString &b) {
    return Path_IsSameFile(a, b);
}

namespace {

QString movedPath(const QString &path, const QString &oldPath, const QString &newPath, QChar separator) {
    if (oldPath.isEmpty() || path.isEmpty())
        return path;
    if (path == oldPath)
        return newPath;
    if (oldPath.size() > 4 && path == FileOps_Lx1Path(oldPath) && newPath.size() > 4)
        return FileOps_Lx1Path(newPath);
    if (path.startsWith(oldPath) && path.size() > oldPath.size() && path[oldPath.size()] == separator)
        return newPath + path.mid(oldPath.size());
    return path;
}

} // namespace

QString FileOps_MovedPath(const QString &path, const QString &oldStored, const QString &newStored) {
    return movedPath(path, oldStored, newStored, u'\\');
}

QString FileOps_MovedNativePath(const QString &path, const QString &oldPath, const QString &newPath) {
    return movedPath(path, oldPath, newPath, u'/');
}

bool FileOps_NativePathGoesWith(const QString &path, const QString &gone) {
    if (gone.isEmpty() || path.isEmpty())
        return false;
    if (path == gone || (gone.size() > 4 && path == FileOps_Lx1Path(gone)))
        return true;
    return path.startsWith(gone) && path.size() > gone.size() && path[gone.size()] == u'/';
}

bool FileOps_FolderNameIsValid(const QString &name) {
    return FileName_IsValid(name) && name.compare(QStringLiteral("options"), Qt::CaseInsensitive) != 0;
}

FileOpsOutcome FileOps_PasteUnit(const QString &source, const QString &destFolder, PasteMode mode,
                                 const FileOpsContext &context, QString *destination) {
    const QString name = Path_GetFileName(source);
    const QString target = Path_Join(destFolder, name);
    if (destination)
        *destination = target;
    if (!allowed(source, context) || !allowed(target, context) || isLink(source))
        return refusePlace();
    if (!File_Exists(source))
        return sourceMissing(source);
    // The same file under another path (a linked folder) is neither copied nor moved.
    if (FileOps_SameFile(parentOf(source), destFolder) || FileOps_SameFile(source, target))
        return FileOpsOutcome::Nothing;
    if (QFileInfo::exists(target) || isLink(target)) {
        const QString question = LangText(583) + u' ' + quoted(name.left(name.size() - 4)) + u' ' + LangText(584);
        if (Message_Ask(MessageIcon::Question, question, QString(), MessageButtons::YesNoDefaultNo) !=
            MessageAnswer::Yes)
            return FileOpsOutcome::Nothing;
    }

    QString error;
    if (!copyOver(source, target, &error)) {
        reportPaste(error, source, target);
        return FileOpsOutcome::Failed;
    }
    // The unit has arrived: its companion follows, then the source goes (a cut). When the
    // companion cannot follow, the replaced unit's old one goes and a cut keeps its source,
    // so no unknown words are lost or given to the wrong unit.
    bool moved = mode == PasteMode::Cut;
    const bool carried = carryCompanion(source, target, &error);
    if (!carried) {
        reportPaste(error, FileOps_Lx1Path(source), FileOps_Lx1Path(target));
        QString ignored;
        removeFile(FileOps_Lx1Path(target), &ignored);
        moved = false;
    }
    if (moved && (!removeFile(source, &error) || !removeFile(FileOps_Lx1Path(source), &error)))
        reportDelete(error, source);

    if (LearningRecordsStore *records = context.Records) {
        const QString from = stored(source, context);
        const QString to = stored(target, context);
        records->records().remove(to);
        if (moved)
            records->records().rename(from, to);
        else
            records->records().copy(from, to);
        records->save();
    }
    return carried ? FileOpsOutcome::Done : FileOpsOutcome::Failed;
}

FileOpsOutcome FileOps_RenameUnit(const QString &unitPath, const QString &newName, const FileOpsContext &context,
                                  QString *newPath) {
    const QString name = checkedName(Files_StripUnitExtension(Text_TrimBlanks(newName)), TextNo(12));
    if (name.isEmpty())
        return FileOpsOutcome::Refused;
    if (!Files_UnitNameIsValid(name)) {
        Message_Show(MessageIcon::Error, LangText(12));
        return FileOpsOutcome::Refused;
    }
    const QString target = Path_Join(parentOf(unitPath), name + QStringLiteral(".lxu"));
    if (newPath)
        *newPath = target;
    if (target == unitPath)
        return FileOpsOutcome::Nothing;
    if (!allowed(unitPath, context) || !allowed(target, context) || isLink(unitPath))
        return refusePlace();
    if (!File_Exists(unitPath))
        return sourceMissing(unitPath);
    if (QFileInfo::exists(target) || isLink(target)) {
        Message_Show(MessageIcon::Error, LangText(580));
        return FileOpsOutcome::Refused;
    }

    if (!QFile::rename(unitPath, target)) {
        reportRename(systemError(), unitPath, target);
        return FileOpsOutcome::Failed;
    }
    // A left-over ".lx1" of the new name is never adopted.
    QString error;
    const QString oldLx1 = FileOps_Lx1Path(unitPath);
    const QString newLx1 = FileOps_Lx1Path(target);
    if (!removeFile(newLx1, &error))
        reportRename(error, oldLx1, newLx1);
    else if (File_Exists(oldLx1) && !QFile::rename(oldLx1, newLx1))
        reportRename(systemError(), oldLx1, newLx1);

    if (LearningRecordsStore *records = context.Records) {
        const QString to = stored(target, context);
        records->records().remove(to);
        records->records().rename(stored(unitPath, context), to);
        records->save();
    }
    return FileOpsOutcome::Done;
}

FileOpsOutcome FileOps_RenameFolder(const QString &folder, const QString &newName, const FileOpsContext &context,
                                    QString *newPath) {
    const QString name = checkedName(newName, TextNo(12));
    if (name.isEmpty())
        return FileOpsOutcome::Refused;
    const QString target = Path_Join(parentOf(folder), name);
    if (newPath)
        *newPath = target;
    if (target == folder)
        return FileOpsOutcome::Nothing;
    if (!allowed(folder, context) || !allowed(target, context) || isLink(folder))
        return refusePlace();
    if (!QFileInfo(folder).isDir())
        return sourceMissing(folder);
    if (QFileInfo::exists(target) || isLink(target)) {
        Message_Show(MessageIcon::Error, LangText(577));
        return FileOpsOutcome::Refused;
    }
    if (!QDir().rename(folder, target)) {
        reportRename(systemError(), folder, target);
        return FileOpsOutcome::Failed;
    }
    if (LearningRecordsStore *records = context.Records)
        records->Tendencies_MoveDir(stored(folder, context), stored(target, context));
    return FileOpsOutcome::Done;
}

FileOpsOutcome FileOps_DeleteUnit(const QString &unitPath, const FileOpsContext &context) {
    if (!allowed(unitPath, context))
        return refusePlace();
    if (!File_Exists(unitPath))
        return sourceMissing(unitPath);
    const QString name = Path_GetFileName(unitPath);
    if (Message_Ask(MessageIcon::Question, LangText(582) + u'\n' + name.left(name.size() - 4), QString(),
                    MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return FileOpsOutcome::Nothing;
    QString error;
    if (!removeFile(unitPath, &error)) {
        reportDelete(error, unitPath);
        return FileOpsOutcome::Failed;
    }
    if (!removeFile(FileOps_Lx1Path(unitPath), &error))
        reportDelete(error, FileOps_Lx1Path(unitPath));
    if (LearningRecordsStore *records = context.Records)
        records->Tendencies_Remove(stored(unitPath, context));
    return FileOpsOutcome::Done;
}

FileOpsOutcome FileOps_DeleteFolder(const QString &folder, const FileOpsContext &context) {
    if (!allowed(folder, context) || isLink(folder))
        return refusePlace();
    if (!QFileInfo(folder).isDir())
        return sourceMissing(folder);
    if (Message_Ask(MessageIcon::Question, LangText(581) + u'\n' + Path_GetFileName(folder), QString(),
                    MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return FileOpsOutcome::Nothing;
    // Links inside are removed themselves; what they point at stays.
    const bool removed = QDir(folder).removeRecursively();
    LearningRecordsStore *records = context.Records;
    const QString folderStored = stored(folder, context);
    if (removed) {
        if (records)
            records->Tendencies_RemoveDir(folderStored);
        return FileOpsOutcome::Done;
    }
    reportDelete(QStringLiteral("Not everything inside the folder could be removed."), folder);
    if (records) {
        // Only the records of the units that are gone go with them.
        bool changed = false;
        const QList<UnitRecords> units = records->records().units();
        for (const UnitRecords &u : units)
            if (FileOps_MovedPath(u.UnitPath, folderStored, QString()) != u.UnitPath &&
                !QFileInfo::exists(Path_FromDataRoot(u.UnitPath, context.DataRoot)))
                changed = records->records().remove(u.UnitPath) || changed;
        if (changed)
            records->save();
    }
    return FileOpsOutcome::Failed;
}

FileOpsOutcome FileOps_CreateFolder(const QString &parent, const QString &typed, const FileOpsContext &context,
                                    QString *newPath) {
    const QString name = checkedName(typed, TextNo(569));
    if (name.isEmpty())
        return FileOpsOutcome::Refused;
    const QString target = Path_Join(parent, name);
    if (newPath)
        *newPath = target;
    if (!allowed(target, context))
        return refusePlace();
    if (QFileInfo::exists(target) || isLink(target)) {
        Message_Show(MessageIcon::Warning, LangText(570));
        return FileOpsOutcome::Refused;
    }
    int error = 0;
    if (!Dir_CreatePrivate(target, &error)) {
        Error_Report(QStringLiteral("Could not create folder!"), QStringLiteral("frmFileHandler_Files_CreateDir"),
                     QStringLiteral("Error #") + QString::number(error) + QStringLiteral(": ") +
                         QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral("\nSource: ") + quoted(target),
                     false);
        return FileOpsOutcome::Failed;
    }
    return FileOpsOutcome::Done;
}
