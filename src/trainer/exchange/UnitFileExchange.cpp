#include "trainer/exchange/UnitFileExchange.h"

#include "shared/errors/ErrorReport.h"
#include "shared/files/FileNames.h"
#include "shared/files/Paths.h"
#include "trainer/manager/ManagerPaths.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QFileInfo>

QString Exchange_UnitPath(const QString &folder, const QString &nameText) {
    return Path_Join(folder, Files_StripUnitExtension(nameText) + QStringLiteral(".lxu"));
}

bool Exchange_ImportUnitToEditor(const QString &path, const UnitOpeningContext &context, UnitOpeningPort &port) {
    // Read first: the editor's unit is given up only for a unit that was read whole.
    EditorState loaded;
    UnitOpeningContext into = context;
    into.Editor = &loaded;
    VocTable table;
    if (Files_LoadUnitToArray(path, LoadModeImport, into, port, table) != UnitLoadStatus::Ok)
        return false;
    port.editor_New();
    if (context.Editor) {
        context.Editor->FileName.clear();
        context.Editor->Info = loaded.Info;
    }
    port.editor_ShowUnit(table);
    if (context.Editor)
        context.Editor->Modified = false;
    return true;
}

bool Exchange_OpenUnitFile(const QString &path, const UnitOpeningContext &context, UnitOpeningPort &port) {
    if (Manager_WriteAllowed(path, context.DataRoot, context.UserName))
        return Files_LoadUnitForEditor(path, context, port);
    return Exchange_ImportUnitToEditor(path, context, port);
}

bool Import_BeginProcess(const QString &folder, const QString &nameText, const UnitOpeningContext &context,
                         UnitOpeningPort &port) {
    return Exchange_ImportUnitToEditor(Exchange_UnitPath(folder, nameText), context, port);
}

bool Export_FolderAllowed(const QString &folder, const QString &dataRoot) {
    if (folder.isEmpty() || dataRoot.isEmpty())
        return false;
    if (Path_IsInside(folder, dataRoot))
        return false;
    // The data root itself, also when reached through a link.
    const QString canonicalRoot = QFileInfo(dataRoot).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (!canonicalFolder.isEmpty() && canonicalFolder == canonicalRoot)
        return false;
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) != QDir::cleanPath(QFileInfo(dataRoot).absoluteFilePath());
}

ExchangeResult Export_BeginProcess(const QString &folder, const QString &nameText, const VocTable &table,
                                   const UnitInfo &info, const QString &dataRoot,
                                   const ConfirmReplace &confirmReplace) {
    ExchangeResult result;
    result.Path = Exchange_UnitPath(folder, nameText);
    if (!Files_UnitNameIsValid(nameText)) {
        result.Outcome = ExchangeOutcome::InvalidName;
        return result;
    }
    // The target too: a file there may be a link into the learners' data.
    if (!Export_FolderAllowed(folder, dataRoot) || Path_IsInside(result.Path, dataRoot)) {
        result.Outcome = ExchangeOutcome::Refused;
        return result;
    }
    const QFileInfo target(result.Path);
    if ((target.exists() || target.isSymLink()) && confirmReplace && !confirmReplace(result.Path)) {
        result.Outcome = ExchangeOutcome::Declined;
        return result;
    }
    const UnitSaveResult saved = UnitStore_Save(result.Path, table, info);
    if (!saved.ok) {
        result.Error = saved.message;
        Error_Report(QStringLiteral("An error occurred while exporting a file."),
                     QStringLiteral("frmFileExchange_Export_BeginProcess()"),
                     QStringLiteral("Error #75: ") + saved.message + QStringLiteral("\nFile: ") + result.Path, false);
        result.Outcome = ExchangeOutcome::Failed;
        return result;
    }
    result.Outcome = ExchangeOutcome::Written;
    return result;
}
