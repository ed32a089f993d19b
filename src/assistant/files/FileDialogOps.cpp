#include "assistant/files/FileDialogOps.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/AtomicFile.h"
#include "shared/files/FileNames.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString quoted(const QString &text) { return u'"' + text + u'"'; }

QString errorDetail(int error) {
    return QStringLiteral("Error #%1: %2").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

// Anything of that name: a file, a folder, or a link (also one to nothing).
bool taken(const QString &path) { return QFileInfo::exists(path) || isLink(path); }

// Write protection goes before a file is changed; a link has none of its own.
bool clearProtection(const QString &path) {
    return isLink(path) || File_ClearWriteProtection(path);
}

// The typed answer trimmed of blanks; no value when cancelled or blank.
std::optional<QString> askName(FileDialogAsk &ask, int prompt, int title, const QString &proposed) {
    const std::optional<QString> answer = ask.askText(LangText(prompt), LangText(title), proposed);
    if (!answer)
        return std::nullopt;
    const QString name = Text_TrimBlanks(*answer);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

// A copy of source written beside target, which then takes target's place. A link in the
// target's place is replaced itself, not the file it points at.
bool copyOver(const QString &source, const QString &target, QString *error) {
    if (isLink(target) && !QFile::remove(target)) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return AtomicFile_CopyOver(source, target, error);
}

void reportPaste(const FileClipboard &clipboard, const QString &target, const QString &detail) {
    Error_Report(QStringLiteral("An error occurred while processing a file:\nSource file: ") + clipboard.Source +
                     QStringLiteral("\nDestination file: ") + target + QStringLiteral("\nProcess: ") +
                     QString::number(int(clipboard.Operation)),
                 QStringLiteral("frmFileHandler.File_Paste()"), detail, false);
}

} // namespace

FileOpOutcome Folder_Create(const QString &folder, FileDialogAsk &ask, QString *created) {
    const std::optional<QString> name = askName(ask, 978, 979, LangText(980));
    if (!name)
        return FileOpOutcome::Nothing;
    if (!FileName_IsValid(*name)) {
        Message_Show(MessageIcon::Warning, LangText(12));
        return FileOpOutcome::Refused;
    }
    const QString target = Path_Join(folder, *name);
    if (taken(target)) {
        Message_Show(MessageIcon::Warning, LangText(981) + u'\n' + *name);
        return FileOpOutcome::Refused;
    }
    int error = 0;
    if (!Dir_CreatePrivate(target, &error)) {
        Error_Report(QStringLiteral("An error occurred while trying to create a folder: ") + quoted(target) + u'!',
                     QStringLiteral("frmFileHandler.Folder_Create()"), errorDetail(error), false);
        return FileOpOutcome::Failed;
    }
    if (created)
        *created = target;
    return FileOpOutcome::Done;
}

FileOpOutcome File_Delete(const QString &path) {
    const QString name = Path_GetFileName(path);
    if (Message_Ask(MessageIcon::Warning, LangText(976) + u'\n' + name, QString(), MessageButtons::YesNoDefaultNo) !=
        MessageAnswer::Yes)
        return FileOpOutcome::Nothing;
    if (!clearProtection(path)) {
        Message_Show(MessageIcon::Error, LangText(977));
        return FileOpOutcome::Failed;
    }
    if (!QFile::remove(path)) {
        Error_Report(QStringLiteral("An error occurred while trying to delete a file: ") + quoted(path) + u'!',
                     QStringLiteral("frmFileHandler.File_Delete()"), errorDetail(errno), false);
        return FileOpOutcome::Failed;
    }
    return FileOpOutcome::Done;
}

QString FileRename_Name(const QString &oldName, const QString &typed) {
    const qsizetype dot = oldName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : oldName.mid(dot);
    if (extension.isEmpty() || typed.endsWith(extension, Qt::CaseInsensitive))
        return typed;
    return typed + extension;
}

FileOpOutcome File_ReName(const QString &path, FileDialogAsk &ask, QString *newPath) {
    const QString oldName = Path_GetFileName(path);
    QString proposed;
    QString name;
    for (;;) {
        const std::optional<QString> typed = askName(ask, 972, 973, proposed);
        if (!typed)
            return FileOpOutcome::Nothing;
        name = FileRename_Name(oldName, *typed);
        if (FileName_IsValid(name))
            break;
        Message_Show(MessageIcon::Error, LangText(12));
        proposed = *typed;
    }
    if (name == oldName)
        return FileOpOutcome::Nothing;
    const QString target = Path_Join(QFileInfo(path).path(), name);
    if (newPath)
        *newPath = target;
    if (taken(target)) {
        Message_Show(MessageIcon::Error, LangText(974) + u'\n' + name);
        return FileOpOutcome::Refused;
    }
    if (!clearProtection(path)) {
        Message_Show(MessageIcon::Error, LangText(975));
        return FileOpOutcome::Failed;
    }
    QFile file(path);
    if (!file.rename(target)) {
        Error_Report(QStringLiteral("An error occurred while trying to rename a file: ") + quoted(path) + u'!',
                     QStringLiteral("frmFileHandler.File_ReName()"),
                     QStringLiteral("Error #%1: %2").arg(int(file.error())).arg(file.errorString()), false);
        return FileOpOutcome::Failed;
    }
    return FileOpOutcome::Done;
}

FileOpOutcome File_Paste(const FileClipboard &clipboard, const QString &folder, QString *targetPath) {
    if (clipboard.Operation == FileClipOperation::None || !File_Exists(clipboard.Source))
        return FileOpOutcome::Nothing;
    const QString name = Path_GetFileName(clipboard.Source);
    const QString target = Path_Join(folder, name);
    if (targetPath)
        *targetPath = target;
    // The source's own folder, also when reached through another path (a link).
    if (Path_IsSameFile(QFileInfo(clipboard.Source).path(), folder) || Path_IsSameFile(clipboard.Source, target))
        return FileOpOutcome::Nothing;
    if (taken(target)) {
        if (Message_Ask(MessageIcon::Warning, LangText(970) + u'\n' + name, QString(),
                        MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
            return FileOpOutcome::Nothing;
        if (QFileInfo(target).isDir() && !isLink(target)) {
            reportPaste(clipboard, target, errorDetail(EISDIR));
            return FileOpOutcome::Failed;
        }
        if (!clearProtection(target)) {
            Message_Show(MessageIcon::Error, LangText(971));
            return FileOpOutcome::Failed;
        }
    }
    if (clipboard.Operation == FileClipOperation::Move) {
        // One step on the same file system: the target is replaced or stays as it was.
        if (std::rename(QFile::encodeName(clipboard.Source).constData(), QFile::encodeName(target).constData()) == 0)
            return FileOpOutcome::Done;
        if (errno != EXDEV) {
            reportPaste(clipboard, target, errorDetail(errno));
            return FileOpOutcome::Failed;
        }
    }
    QString error;
    errno = 0;
    if (!copyOver(clipboard.Source, target, &error)) {
        reportPaste(clipboard, target, QStringLiteral("Error #%1: %2").arg(errno).arg(error));
        return FileOpOutcome::Failed;
    }
    if (clipboard.Operation == FileClipOperation::Move && !QFile::remove(clipboard.Source)) {
        // The file arrived; the source stays where it was, so nothing is lost.
        reportPaste(clipboard, target, errorDetail(errno));
        return FileOpOutcome::Failed;
    }
    return FileOpOutcome::Done;
}
