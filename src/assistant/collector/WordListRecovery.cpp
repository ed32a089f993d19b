#include "assistant/collector/WordListRecovery.h"

#include "shared/files/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString OptionsFolder = QStringLiteral("options");
const QString RecoveryFile = QStringLiteral("UnsavedWordList.lxw");

QString optionsDir(const QString &userDir) { return Path_Join(userDir, OptionsFolder); }

WordListRecoveryResult outcome(WordListRecoveryStatus status, const QString &message = QString()) {
    return WordListRecoveryResult{status, message};
}

// The options folder a real folder inside the learner's folder, and the copy a real file
// (or nothing yet) inside it.
bool placeAllowed(const QString &userDir, QString &why) {
    const QString options = optionsDir(userDir);
    const QFileInfo folder(options);
    if (folder.isSymLink() || !folder.isDir() || !Path_IsInside(options, userDir)) {
        why = QStringLiteral("The folder '%1' is no folder of its own inside the user's folder").arg(options);
        return false;
    }
    const QString path = WordListRecovery_Path(userDir);
    const QFileInfo file(path);
    if (file.isSymLink() || (file.exists() && !file.isFile()) || !Path_IsInside(path, options)) {
        why = QStringLiteral("'%1' is a link or no file of its own").arg(path);
        return false;
    }
    return true;
}

bool present(const QString &path) {
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

} // namespace

WordListEndStep WordList_EndStep(const WordList &list, bool changed, const QString &currentFile,
                                 bool currentFileExists, bool autoSaveFile) {
    if (!changed)
        return WordListEndStep::Nothing;
    if (!currentFile.isEmpty() && currentFileExists && autoSaveFile)
        return WordListEndStep::SaveToFile;
    return list.isEmpty() ? WordListEndStep::Nothing : WordListEndStep::KeepRecovery;
}

QString WordListRecovery_Path(const QString &userDir) { return Path_Join(optionsDir(userDir), RecoveryFile); }

WordListRecoveryResult WordListRecovery_Write(const QString &userDir, const WordList &list) {
    QString why;
    if (!placeAllowed(userDir, why))
        return outcome(WordListRecoveryStatus::Refused, why);
    const WordListSaveResult saved = WordListFile_Write(WordListRecovery_Path(userDir), list);
    if (saved.status != WordListSaveStatus::Ok)
        return outcome(WordListRecoveryStatus::Failed, saved.message);
    return outcome(WordListRecoveryStatus::Ok);
}

bool WordListRecovery_Offered(const QString &userDir) {
    QString why;
    return QFileInfo(WordListRecovery_Path(userDir)).isFile() && placeAllowed(userDir, why);
}

WordListRecoveryRead WordListRecovery_Read(const QString &userDir) {
    WordListRecoveryRead read;
    const QString path = WordListRecovery_Path(userDir);
    if (!present(path)) {
        read.result = outcome(WordListRecoveryStatus::NotFound);
        return read;
    }
    QString why;
    if (!placeAllowed(userDir, why)) {
        read.result = outcome(WordListRecoveryStatus::Refused, why);
        return read;
    }
    WordListLoadResult loaded = File_LoadLXA(path);
    if (loaded.status != WordListLoadStatus::Ok) {
        read.result = outcome(WordListRecoveryStatus::Failed, loaded.message);
        return read;
    }
    read.list = std::move(loaded.list);
    return read;
}

WordListRecoveryResult WordListRecovery_Delete(const QString &userDir) {
    const QString path = WordListRecovery_Path(userDir);
    const QFileInfo folder(optionsDir(userDir));
    if (folder.isSymLink() || !Path_IsInside(optionsDir(userDir), userDir))
        return outcome(WordListRecoveryStatus::Refused, QStringLiteral("The options folder is not the user's own"));
    QFile file(path);
    if (!file.remove() && present(path))
        return outcome(WordListRecoveryStatus::Failed, file.errorString());
    return outcome(WordListRecoveryStatus::Ok);
}
