#include "trainer/manager/UnitOpening.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "trainer/manager/ManagerPaths.h"
#include "trainer/units/UnitVersions.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

const QString kNoTest = QStringLiteral("00.00.0000");

} // namespace

QString UnitOpeningContext::todayText() const {
    const QDate d = today();
    return twoDigits(d.day()) + u'.' + twoDigits(d.month()) + u'.' +
           QString::number(d.year()).rightJustified(4, u'0');
}

UnitLoadStatus Files_LoadUnitToArray(const QString &path, int mode, const UnitOpeningContext &context,
                                     UnitOpeningPort &port, VocTable &table) {
    // Only an import reads units from anywhere; the editor and the study take the user's
    // own units, never one reached through a link that leads out of the user's folder.
    if (mode != LoadModeImport && !Manager_WriteAllowed(path, context.DataRoot, context.UserName)) {
        Message_Show(MessageIcon::Error, LangText(2001) + u'\n' + path);
        return UnitLoadStatus::Failed;
    }
    port.status_Show(TextNo(564));
    UnitLoadResult loaded = UnitStore_Load(path);
    port.status_Show(0);
    switch (loaded.status) {
    case UnitLoadStatus::Ok:
        break;
    case UnitLoadStatus::NotFound:
        Message_Show(MessageIcon::Warning, QStringLiteral("The following file could not be found:\n") + path);
        return loaded.status;
    case UnitLoadStatus::TooNew:
        Message_Show(MessageIcon::Information, LangText(565));
        return loaded.status;
    case UnitLoadStatus::Failed:
        Error_Report(QStringLiteral("An error occurred while loading a file into an array!"),
                     QStringLiteral("frmFileHandler.Files_LoadUnitToArray()"),
                     QStringLiteral("Error #321: ") + loaded.message + QStringLiteral("\nFile: ") + path,
                     false);
        return loaded.status;
    }

    table = std::move(loaded.table);
    const QString stored = Path_RelativeToDataRoot(path, context.DataRoot);
    switch (mode) {
    case LoadModeImport:
        if (context.Editor) {
            context.Editor->Info.Description = loaded.info.Description;
            context.Editor->Info.Intro = loaded.info.Intro;
            context.Editor->Info.Created = context.todayText();
            context.Editor->Info.LastTest = kNoTest;
        }
        break;
    case LoadModeEditor:
        if (context.Editor) {
            context.Editor->FileName = stored;
            context.Editor->Info = loaded.info;
        }
        break;
    case LoadModeTestList:
    case LoadModeLearning:
        if (context.Study) {
            context.Study->Unit.FileName = stored;
            context.Study->Unit.Info = loaded.info;
        }
        break;
    default:
        break;
    }
    return UnitLoadStatus::Ok;
}

bool Files_LoadUnitForEditor(const QString &path, const UnitOpeningContext &context, UnitOpeningPort &port) {
    // Read first: the editor's unit is given up only for a unit that was read whole.
    EditorState loadedState;
    UnitOpeningContext into = context;
    into.Editor = &loadedState;
    VocTable table;
    const UnitLoadStatus status = Files_LoadUnitToArray(path, LoadModeEditor, into, port, table);
    if (status == UnitLoadStatus::TooNew) {
        port.editor_Close();
        return false;
    }
    if (status != UnitLoadStatus::Ok)
        return false;
    port.editor_New();
    if (context.Editor) {
        context.Editor->FileName = loadedState.FileName;
        context.Editor->Info = loadedState.Info;
    }
    port.editor_ShowUnit(table);
    if (context.Editor)
        context.Editor->Modified = false;
    port.recentFiles_Add(loadedState.FileName);
    return true;
}

bool Files_LoadUnitForLearning(const QString &unitPath, bool onlyUnknown,
                               const UnitOpeningContext &context, UnitOpeningPort &port) {
    const QString path = onlyUnknown ? FileLXU_LX1Path(unitPath) : unitPath;
    StudyChoice loaded;
    UnitOpeningContext into = context;
    into.Study = &loaded;
    VocTable table;
    if (Files_LoadUnitToArray(path, LoadModeLearning, into, port, table) != UnitLoadStatus::Ok)
        return false;
    if (context.Study) {
        context.Study->Learn = LearnUnit{path, onlyUnknown};
        context.Study->Unit.FileName = loaded.Unit.FileName;
        context.Study->Unit.Info = loaded.Unit.Info;
    }
    port.study_TakeUnit(table);
    return true;
}

void Files_AddUnitToTest(TestUnitList &list, const QString &unitPath, bool onlyUnknown) {
    if (onlyUnknown)
        TestUnitList_Add(list, StudyListEntry{FileLXU_LX1Path(unitPath), true});
    else
        TestUnitList_Add(list, StudyListEntry{unitPath, false});
}

void Files_RenewReplacedUnit(const QString &path, const QString &procedure, const UnitOpeningContext &context,
                             UnitOpeningPort &port) {
    const QString lx1 = FileLXU_LX1Path(path);
    if (!port.records_Renew(Path_RelativeToDataRoot(path, context.DataRoot),
                            Path_RelativeToDataRoot(lx1, context.DataRoot)))
        Error_Report(QStringLiteral("The learning records of the unit could not be renewed."), procedure,
                     QStringLiteral("FileName=") + path, false);
    if (File_Exists(lx1) && Manager_WriteAllowed(lx1, context.DataRoot, context.UserName) && !QFile::remove(lx1))
        Error_Report(QStringLiteral("The file of unknown words of the replaced unit could not be removed."),
                     procedure, QStringLiteral("FileName=") + lx1, false);
}

QString Files_OverwriteQuestion(const QString &path) {
    return LangText(561) + QStringLiteral(" \"") + Path_GetFileName(path) + QStringLiteral("\" ") +
           LangText(562);
}

UnitSaveOutcome Files_SaveUnit(const QString &path, bool overwriteQuestion, int overwriteTendDataMode,
                               const UnitOpeningContext &context, UnitOpeningPort &port) {
    const QString procedure = QStringLiteral("frmFileHandler.Files_SaveUnit()");
    const QString detail = QStringLiteral("FileName=") + path + QStringLiteral("; OverWriteQuestion=") +
                           (overwriteQuestion ? QStringLiteral("True") : QStringLiteral("False")) +
                           QStringLiteral("; OverwriteTendDataMode=") +
                           QString::number(overwriteTendDataMode);

    if (!Manager_WriteAllowed(path, context.DataRoot, context.UserName) ||
        !path.endsWith(QStringLiteral(".lxu"))) {
        Error_Report(QStringLiteral("A unit can only be saved inside the user's own folder: '") + path +
                         QStringLiteral("'."),
                     procedure, detail, false);
        return UnitSaveOutcome::Refused;
    }
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        Error_Report(QStringLiteral("Path not found (Error #76)! Filename: '") + path + QStringLiteral("'."),
                     procedure, detail, false);
        return UnitSaveOutcome::Failed;
    }

    UnitInfo info = context.Editor ? context.Editor->Info : UnitInfo{};
    if (info.Created.isEmpty())
        info.Created = context.todayText();
    if (info.LastTest.isEmpty())
        info.LastTest = kNoTest;

    bool renew = false;
    if (File_Exists(path)) {
        if (overwriteQuestion &&
            Message_Ask(MessageIcon::Warning, Files_OverwriteQuestion(path), QString(),
                        MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
            return UnitSaveOutcome::Declined;
        if (overwriteTendDataMode == 0)
            renew = true;
        else if (overwriteTendDataMode == 2)
            renew = Message_Ask(MessageIcon::Warning, LangText(563), QString(), MessageButtons::YesNoDefaultNo) ==
                    MessageAnswer::Yes;
    }
    if (renew) {
        info.Created = context.todayText();
        info.LastTest = kNoTest;
    }

    const VocTable table = port.editor_Table();
    const UnitSaveResult saved = UnitStore_Save(path, table, info);
    if (!saved.ok) {
        Error_Report(QStringLiteral("Error #75: ") + saved.message, procedure, detail, false);
        return UnitSaveOutcome::Failed;
    }

    const QString stored = Path_RelativeToDataRoot(path, context.DataRoot);
    if (renew)
        Files_RenewReplacedUnit(path, procedure, context, port);
    if (context.Editor) {
        context.Editor->FileName = stored;
        context.Editor->Info = info;
        context.Editor->Modified = false;
    }
    return UnitSaveOutcome::Saved;
}
