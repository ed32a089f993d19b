#include "assistant/collector/WordListExport.h"

#include "shared/files/AtomicFile.h"
#include "shared/files/FileNames.h"
#include "shared/files/Paths.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

bool sameFolder(const QString &a, const QString &b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// Where the file leads (links followed) or where it stands (its folder, links followed)
// lies inside the learner's folder.
bool insideUserDir(const QString &path, const QString &userDir) {
    if (userDir.isEmpty())
        return false;
    if (Path_IsInside(path, userDir))
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    return sameFolder(folder, userDir) || Path_IsInside(folder, userDir);
}

WordListExportResult outcome(WordListExportResult result, WordListExportStatus status,
                             const QString &message = QString()) {
    result.status = status;
    result.message = message;
    return result;
}

} // namespace

QString WordListExport_WithExtension(const QString &path) {
    return path.endsWith(QLatin1String(".lxu"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".lxu");
}

WordListUnit WordListExport_Unit(const WordList &list, const QString &description, const QString &notes,
                                 const QDate &today) {
    WordListUnit unit;
    unit.Table.resize(std::max<qsizetype>(2, list.slotCount()));
    for (qsizetype i = 0; i < list.slotCount(); ++i) {
        const WordEntry entry = WordEntry_Clean(list.at(i));
        if (entry.Foreign.isEmpty())
            continue;
        MainVoc &main = unit.Table[i];
        main.Foreign = entry.Foreign;
        main.Native = entry.Native;
        main.Pronunciation = entry.Pronunciation;
        main.Annotation = entry.Annotation;
    }
    unit.Info.Created = today.toString(QStringLiteral("dd.MM.yyyy"));
    unit.Info.LastTest = QStringLiteral("00.00.0000");
    unit.Info.Description = description;
    unit.Info.Intro = notes;
    return unit;
}

WordListExportResult File_ExportLXAToLXU(const QString &folder, const QString &name, const WordList &list,
                                         const QString &description, const QString &notes, const QDate &today,
                                         const QString &userDir, bool overwrite) {
    WordListExportResult result;
    const QString fileName = WordListExport_WithExtension(name);
    result.path = Path_Join(folder, fileName);
    if (!FileName_IsValid(name) || !FileName_IsValid(fileName))
        return outcome(result, WordListExportStatus::InvalidName);
    const QFileInfo target(result.path);
    if (target.exists() || target.isSymLink()) {
        if (insideUserDir(result.path, userDir))
            return outcome(result, WordListExportStatus::Refused);
        if (!overwrite)
            return outcome(result, WordListExportStatus::Exists);
        if (target.isSymLink())
            return outcome(result, WordListExportStatus::Failed,
                           QStringLiteral("'%1' is a link; it is not replaced").arg(result.path));
        int error = 0;
        if (!File_ClearWriteProtection(result.path, &error))
            return outcome(result, WordListExportStatus::WriteProtected, QString::fromLocal8Bit(std::strerror(error)));
    }
    const WordListUnit unit = WordListExport_Unit(list, description, notes, today);
    const UnitSaveResult saved = UnitStore_Save(result.path, unit.Table, unit.Info);
    if (!saved.ok)
        return outcome(result, WordListExportStatus::Failed, saved.message);
    return result;
}
