#include "trainer/manager/UnitManager.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"
#include "trainer/manager/ManagerPaths.h"
#include "trainer/study/MeaningSplit.h"
#include "trainer/units/UnitVersions.h"

#include <QFileInfo>

namespace {

constexpr int kDescriptionMax = 100;
constexpr int kIntroMax = 1000;
constexpr int kHeightShort = 4485;
constexpr int kHeightDetails = 6270;

} // namespace

UnitManager::UnitManager(ManagerContext context, UnitManagerPort &port)
    : m_context(std::move(context)), m_port(port) {}

void UnitManager::open() {
    initialize();
    m_clipboard.clear();
    m_clipboardMode = 0;
    loadStructure();
    setFileName(QString());
    showProperties(); // nothing named yet: no properties (saving keeps the editor's)
    checkLx1();
}

void UnitManager::initialize() {
    ManagerControls &c = m_controls;
    c = ManagerControls{};
    c.DetailsShown = m_context.FileDialogDetails && *m_context.FileDialogDetails;
    c.HeightTwips = c.DetailsShown ? kHeightDetails : kHeightShort;
    c.DetailsTextNo = c.DetailsShown ? TextNo(555) : TextNo(554);
    switch (m_context.Mode) {
    case LoadModeSave:
        c.ActionTextNo = TextNo(560);
        c.FileNameEditable = true;
        c.PropertiesReadOnly = false;
        if (const EditorState *editor = m_context.Opening.Editor) {
            c.Description = editor->Info.Description.left(kDescriptionMax);
            c.Intro = editor->Info.Intro.left(kIntroMax);
        }
        break;
    case LoadModeEditor:
    case LoadModeTestList:
    case LoadModeLearning:
        c.ActionTextNo = TextNo(552);
        c.FileNameEditable = false;
        c.PropertiesReadOnly = true;
        c.TendencyVisible = false;
        c.OnlyUnknownVisible = m_context.Mode != LoadModeEditor;
        break;
    default:
        break; // the controls as designed
    }
    c.ActionEnabled = false;
}

void UnitManager::loadStructure() {
    m_port.status_Show(TextNo(571));
    m_items.clear();
    m_item = -1;
    m_tree = Files_GetAll(m_context.Opening.DataRoot, m_context.Opening.UserName,
                          [this] { m_port.keepResponsive(); });
    m_port.status_Show(0);
    if (!m_tree.Problems.isEmpty())
        Error_Report(QStringLiteral("An error occurred while loading the file structure."),
                     QStringLiteral("frmFileHandler_Files_GetAll(") +
                         Manager_UserDir(m_context.Opening.DataRoot, m_context.Opening.UserName) + u')',
                     QStringLiteral("Error #75: Path/File access error\n") + m_tree.Problems.join(u'\n'),
                     false);
    m_node = 0;
    fillList();
}

QString UnitManager::selectedFolder() const {
    if (m_node < 0 || m_node >= m_tree.Nodes.size())
        return QString();
    return Files_NodeFolder(m_tree.Nodes[m_node].Path, m_context.Opening.DataRoot);
}

void UnitManager::fillList() {
    m_controls.Button[ButtonCut] = false;
    m_controls.Button[ButtonCopy] = false;
    m_items.clear();
    m_item = -1;
    const QString folder = selectedFolder();
    if (!folder.isEmpty()) {
        // Old units are converted only inside the user's own folder.
        const bool convert = Manager_WriteAllowed(Path_Join(folder, QStringLiteral("x.lxu")),
                                                  m_context.Opening.DataRoot, m_context.Opening.UserName);
        UnitListCallbacks callbacks;
        callbacks.status = [this](int textNo) { m_port.status_Show(textNo); };
        callbacks.keepResponsive = [this] { m_port.keepResponsive(); };
        m_items = Files_UnitsGetAll(folder, convert, callbacks).Items;
    }
    m_sortColumn = 1; // a listing comes in the order of the names
    if (!m_items.isEmpty())
        m_item = 0;
    refresh(1);
}

void UnitManager::refreshList() {
    m_port.status_Show(TextNo(585));
    fillList();
    m_port.status_Show(0);
    refresh(0);
}

void UnitManager::refresh(int elementId) {
    ManagerControls &c = m_controls;
    m_activePane = elementId == 0 ? 0 : 1;
    const bool clip = !m_clipboard.isEmpty();
    if (elementId == 0) {
        // The name box emptied: the action button and the records check box follow it.
        setFileName(QString());
        c.OnlyUnknownEnabled = false;
        c.OnlyUnknownChecked = false;
        if (!saving())
            showProperties();
        const bool notRoot = m_node > 0;
        c.Button[ButtonUpperDir] = notRoot;
        c.Button[ButtonDelete] = notRoot;
        c.Button[ButtonRename] = notRoot;
        c.Button[ButtonNewFolder] = true;
        c.Button[ButtonCut] = false;
        c.Button[ButtonCopy] = false;
        c.Button[ButtonRecords] = false;
        c.Button[ButtonPaste] = clip;
        return;
    }
    const bool any = !m_items.isEmpty();
    for (int b : {int(ButtonCut), int(ButtonCopy), int(ButtonDelete), int(ButtonRename), int(ButtonRecords)})
        c.Button[b] = any;
    c.Button[ButtonPaste] = clip;
    if (any) {
        if (m_item < 0 || m_item >= m_items.size())
            m_item = 0;
        setFileName(m_items[m_item].Name);
        c.ActionEnabled = true;
        if (saving()) {
            c.TendencyEnabled = true;
            c.TendencyChecked = true;
        }
        // The unit named in the box is the one whose properties and companion file show.
        showProperties();
        checkLx1();
    } else {
        // A name typed for saving stays usable when the focus passes over an empty list.
        c.ActionEnabled = !c.FileName.isEmpty();
        c.TendencyEnabled = false;
    }
}

bool UnitManager::listedUnitMatches(const QString &name) const {
    if (name.isEmpty() || m_node < 0)
        return false;
    // The file that a save would replace, exactly as the file system names it.
    return File_Exists(chosenPath());
}

void UnitManager::setFileName(const QString &text) {
    ManagerControls &c = m_controls;
    c.FileName = text;
    c.ActionEnabled = !text.isEmpty();
    if (saving()) {
        c.TendencyEnabled = listedUnitMatches(text);
        c.TendencyChecked = true;
    }
}

void UnitManager::showProperties() {
    if (saving())
        return;
    ManagerControls &c = m_controls;
    if (Text_TrimBlanks(c.FileName).isEmpty()) {
        c.Description.clear();
        c.Intro.clear();
        return;
    }
    // A unit whose header could not be read is not read again for its properties.
    bool damaged = false;
    for (const UnitListItem &item : m_items)
        if (item.Name == c.FileName)
            damaged = !item.headerRead();
    const QString path = chosenPath();
    const QString description = damaged ? QString() : FileLXU_GetPropDescription(path);
    const QString intro = damaged ? QString() : FileLXU_GetPropIntro(path);
    c.Description = description.isEmpty() ? LangText(572) : description;
    c.Intro = intro.isEmpty() ? LangText(573) : Text_DecodeLineBreaks(Text_EncodeLineBreaks(intro));
}

void UnitManager::checkLx1() {
    if (!studyMode())
        return;
    ManagerControls &c = m_controls;
    const bool available = !c.FileName.isEmpty() && FileLXU_CheckIfLX1Available(chosenPath());
    c.OnlyUnknownEnabled = available;
    if (!available)
        c.OnlyUnknownChecked = false;
}

QString UnitManager::itemText(int item, int column) const {
    if (item < 0 || item >= m_items.size())
        return QString();
    return UnitListItem_Text(m_items[item], column, m_context.TimeFormatId);
}

QString UnitManager::chosenPath() const {
    if (m_node < 0 || m_node >= m_tree.Nodes.size())
        return QString();
    const QString &nodePath = m_tree.Nodes[m_node].Path;
    if (saving())
        return Files_UnitPath(nodePath, m_controls.FileName, m_context.Opening.DataRoot);
    // Outside saving the box holds a listed unit's name as it stands: a unit saved as
    // "Notes.lxu.lxu" is listed as "Notes.lxu" and must not turn into "Notes.lxu".
    return Path_Join(Files_NodeFolder(nodePath, m_context.Opening.DataRoot),
                     m_controls.FileName + QStringLiteral(".lxu"));
}

void UnitManager::treeFocused() { refresh(0); }

void UnitManager::nodeClicked(int node) {
    if (node < 0 || node >= m_tree.Nodes.size())
        return;
    m_node = node;
    refreshList();
}

void UnitManager::gotoUpperDir() {
    if (m_node <= 0)
        return;
    nodeClicked(m_tree.Nodes[m_node].Parent);
}

void UnitManager::listFocused() { refresh(1); }

void UnitManager::itemClicked(int item) {
    if (item < 0 || item >= m_items.size())
        return;
    m_item = item;
    refresh(1);
}

void UnitManager::sortByColumn(int column) {
    const QString selected = m_item >= 0 && m_item < m_items.size() ? m_items[m_item].Path : QString();
    Files_SortUnitList(m_items, column, m_context.TimeFormatId);
    m_sortColumn = column;
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].Path == selected)
            m_item = i;
}

void UnitManager::fileNameEdited(const QString &text) {
    if (!m_controls.FileNameEditable)
        return;
    setFileName(text);
}

void UnitManager::propertiesEdited(const QString &description, const QString &intro) {
    if (m_controls.PropertiesReadOnly)
        return;
    m_controls.Description = description.left(kDescriptionMax);
    m_controls.Intro = intro.left(kIntroMax);
}

void UnitManager::tendencyToggled(bool checked) {
    if (m_controls.TendencyVisible && m_controls.TendencyEnabled)
        m_controls.TendencyChecked = checked;
}

void UnitManager::onlyUnknownToggled(bool checked) {
    if (m_controls.OnlyUnknownVisible && m_controls.OnlyUnknownEnabled)
        m_controls.OnlyUnknownChecked = checked;
}

void UnitManager::toggleDetails() {
    ManagerControls &c = m_controls;
    c.DetailsShown = !c.DetailsShown;
    c.HeightTwips = c.DetailsShown ? kHeightDetails : kHeightShort;
    c.DetailsTextNo = c.DetailsShown ? TextNo(555) : TextNo(554);
}

void UnitManager::showRecords() {
    if (!m_controls.Button[ButtonRecords] || m_item < 0 || m_item >= m_items.size())
        return;
    m_port.records_Show(m_items[m_item].Path);
}

void UnitManager::setFileClipboard(const QString &storedPath, int clipboardMode) {
    m_clipboard = storedPath;
    m_clipboardMode = clipboardMode;
    m_controls.Button[ButtonPaste] = !m_clipboard.isEmpty();
}

ManagerTarget UnitManager::target() const {
    ManagerTarget t;
    if (m_activePane == 0) {
        if (m_node > 0 && m_node < m_tree.Nodes.size()) {
            t.kind = ManagerTarget::Kind::Folder;
            t.nodePath = m_tree.Nodes[m_node].Path;
        }
    } else if (m_item >= 0 && m_item < m_items.size()) {
        t.kind = ManagerTarget::Kind::Unit;
        t.unitPath = m_items[m_item].Path;
    }
    return t;
}

bool UnitManager::action() {
    if (!m_controls.ActionEnabled)
        return false;
    const bool onlyUnknown = m_controls.OnlyUnknownVisible && m_controls.OnlyUnknownEnabled &&
                             m_controls.OnlyUnknownChecked;
    switch (m_context.Mode) {
    case LoadModeSave: {
        if (!Files_UnitNameIsValid(m_controls.FileName)) {
            Message_Show(MessageIcon::Error, LangText(12));
            m_port.focus_FileName();
            return false;
        }
        const QString path = chosenPath();
        EditorState *editor = m_context.Opening.Editor;
        UnitInfo before;
        if (editor) {
            before = editor->Info;
            editor->Info.Description = m_controls.Description;
            editor->Info.Intro = m_controls.Intro;
        }
        const UnitSaveOutcome outcome = Files_SaveUnit(path, true, m_controls.TendencyChecked ? 0 : 1,
                                                       m_context.Opening, m_port);
        if (outcome != UnitSaveOutcome::Saved && editor)
            editor->Info = before;
        if (outcome == UnitSaveOutcome::Saved || outcome == UnitSaveOutcome::Declined)
            m_port.recentFiles_Add(Path_RelativeToDataRoot(path, m_context.Opening.DataRoot));
        if (outcome == UnitSaveOutcome::Declined) {
            // The existing unit stays as it was; the learner chooses another name.
            m_port.select_FileName();
            return false;
        }
        return outcome == UnitSaveOutcome::Saved;
    }
    case LoadModeEditor:
        Files_LoadUnitForEditor(chosenPath(), m_context.Opening, m_port);
        return true;
    case LoadModeTestList:
        if (m_context.Opening.Study)
            Files_AddUnitToTest(m_context.Opening.Study->TestUnits, chosenPath(), onlyUnknown);
        return true;
    case LoadModeLearning:
        Files_LoadUnitForLearning(chosenPath(), onlyUnknown, m_context.Opening, m_port);
        return true;
    default:
        return false;
    }
}

void UnitManager::close() {
    if (m_context.Mode == LoadModeSave || m_context.Mode == LoadModeEditor)
        m_port.editor_ShowFileName();
    if (m_context.FileDialogDetails)
        *m_context.FileDialogDetails = m_controls.DetailsShown;
}

// ---------------------------------------------------------------------------------------
// File operations of the toolbar

namespace {

QString quotedName(const QString &name) { return u'"' + name + u'"'; }

} // namespace

FileOpsContext UnitManager::fileOpsContext() const {
    return FileOpsContext{m_context.Opening.DataRoot, m_context.Opening.UserName, m_context.Records};
}

QString UnitManager::selectedNodePath() const {
    return m_node >= 0 && m_node < m_tree.Nodes.size() ? m_tree.Nodes[m_node].Path : QString();
}

void UnitManager::reloadAt(const QString &nodePath, const QString &unitPath) {
    const int pane = m_activePane;
    m_tree = Files_GetAll(m_context.Opening.DataRoot, m_context.Opening.UserName, [this] { m_port.keepResponsive(); });
    // The folder asked for, or the nearest one above it that is still there.
    QString path = nodePath;
    m_node = m_tree.indexOf(path);
    while (m_node < 0 && !path.isEmpty()) {
        path = Files_NodeParent(path);
        m_node = path.isEmpty() ? 0 : m_tree.indexOf(path);
    }
    if (m_tree.isEmpty())
        m_node = -1;
    m_port.status_Show(TextNo(585));
    fillList();
    m_port.status_Show(0);
    // A unit that was cut stays out of the list until it is pasted.
    if (m_clipboardMode == int(PasteMode::Cut) && !m_clipboard.isEmpty()) {
        const QString cut = Path_FromDataRoot(m_clipboard, m_context.Opening.DataRoot);
        for (qsizetype i = m_items.size() - 1; i >= 0; --i)
            if (m_items[i].Path == cut)
                m_items.removeAt(i);
    }
    m_item = m_items.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].Path == unitPath)
            m_item = i;
    // The pane that had the focus keeps it, so the toolbar goes on acting on what it shows.
    refresh(pane);
    m_controls.Button[ButtonPaste] = !m_clipboard.isEmpty();
}

void UnitManager::followMove(const QString &oldPath, const QString &newPath) {
    const QString &root = m_context.Opening.DataRoot;
    const QString oldStored = Path_RelativeToDataRoot(oldPath, root);
    const QString newStored = Path_RelativeToDataRoot(newPath, root);
    m_clipboard = FileOps_MovedPath(m_clipboard, oldStored, newStored);
    if (EditorState *editor = m_context.Opening.Editor) {
        const QString moved = FileOps_MovedPath(editor->FileName, oldStored, newStored);
        if (moved != editor->FileName) {
            editor->FileName = moved;
            m_port.editor_ShowFileName();
        }
    }
    if (StudyChoice *study = m_context.Opening.Study) {
        study->Unit.FileName = FileOps_MovedPath(study->Unit.FileName, oldStored, newStored);
        for (StudyListEntry &entry : study->TestUnits)
            entry.Path = FileOps_MovedNativePath(entry.Path, oldPath, newPath);
        study->Learn.Path = FileOps_MovedNativePath(study->Learn.Path, oldPath, newPath);
    }
    m_port.paths_Moved(oldStored, newStored);
}

void UnitManager::forgetDeleted(const QString &path) {
    // What is still there (a folder delete that failed half way) keeps its name.
    const auto gone = [&path](const QString &native) {
        return FileOps_NativePathGoesWith(native, path) && !QFileInfo::exists(native);
    };
    const QString &root = m_context.Opening.DataRoot;
    EditorState *editor = m_context.Opening.Editor;
    if (editor && !editor->FileName.isEmpty() && gone(Path_FromDataRoot(editor->FileName, root))) {
        // The editor keeps the words; they are no longer saved anywhere.
        editor->FileName.clear();
        editor->Modified = true;
        m_port.editor_ShowFileName();
    }
    // The study pages no longer offer a deleted unit.
    if (StudyChoice *study = m_context.Opening.Study) {
        if (!study->Unit.FileName.isEmpty() && gone(Path_FromDataRoot(study->Unit.FileName, root)))
            study->Unit = StudyUnit{};
        study->TestUnits.removeIf([&gone](const StudyListEntry &entry) { return gone(entry.Path); });
        if (gone(study->Learn.Path))
            study->Learn = LearnUnit{};
    }
}

void UnitManager::createFolder() {
    if (!m_controls.Button[ButtonNewFolder] || m_node < 0)
        return;
    const std::optional<QString> answer = m_port.askText(LangText(566), LangText(567), LangText(568));
    if (!answer || Text_TrimBlanks(*answer).isEmpty())
        return;
    QString created;
    const FileOpsOutcome outcome = FileOps_CreateFolder(selectedFolder(), *answer, fileOpsContext(), &created);
    const QString nodePath = selectedNodePath();
    reloadAt(outcome == FileOpsOutcome::Done ? nodePath + u'\\' + Path_GetFileName(created) : nodePath, QString());
}

void UnitManager::cutUnit() {
    const ManagerTarget t = target();
    if (!m_controls.Button[ButtonCut] || t.kind != ManagerTarget::Kind::Unit)
        return;
    setFileClipboard(Path_RelativeToDataRoot(t.unitPath, m_context.Opening.DataRoot), int(PasteMode::Cut));
    reloadAt(selectedNodePath(), QString());
}

void UnitManager::copyUnit() {
    const ManagerTarget t = target();
    if (!m_controls.Button[ButtonCopy] || t.kind != ManagerTarget::Kind::Unit)
        return;
    setFileClipboard(Path_RelativeToDataRoot(t.unitPath, m_context.Opening.DataRoot), int(PasteMode::Copy));
}

void UnitManager::pasteUnit() {
    if (m_clipboard.isEmpty() || m_node < 0)
        return;
    const QString source = Path_FromDataRoot(m_clipboard, m_context.Opening.DataRoot);
    const QString folder = selectedFolder();
    const PasteMode mode = PasteMode(m_clipboardMode);
    QString destination;
    const FileOpsOutcome outcome = FileOps_PasteUnit(source, folder, mode, fileOpsContext(), &destination);
    if (mode == PasteMode::Cut) {
        if (outcome == FileOpsOutcome::Done)
            followMove(source, destination);
        // A cut unit pasted into its own folder comes back into its list unchanged.
        if (outcome == FileOpsOutcome::Done || FileOps_SameFile(QFileInfo(source).path(), folder))
            setFileClipboard(QString(), 0);
    }
    reloadAt(selectedNodePath(), outcome == FileOpsOutcome::Done ? destination : QString());
}

void UnitManager::deleteSelected() {
    const ManagerTarget t = target();
    if (!m_controls.Button[ButtonDelete] || t.kind == ManagerTarget::Kind::None)
        return;
    const FileOpsContext context = fileOpsContext();
    const QString path = t.kind == ManagerTarget::Kind::Folder ? Files_NodeFolder(t.nodePath, context.DataRoot)
                                                               : t.unitPath;
    const FileOpsOutcome outcome = t.kind == ManagerTarget::Kind::Folder ? FileOps_DeleteFolder(path, context)
                                                                         : FileOps_DeleteUnit(path, context);
    if (outcome == FileOpsOutcome::Done || outcome == FileOpsOutcome::Failed) {
        forgetDeleted(path);
        setFileClipboard(QString(), 0);
    }
    const QString nodePath = selectedNodePath();
    reloadAt(t.kind == ManagerTarget::Kind::Folder ? Files_NodeParent(nodePath) : nodePath, QString());
}

void UnitManager::renameSelected() {
    const ManagerTarget t = target();
    if (!m_controls.Button[ButtonRename] || t.kind == ManagerTarget::Kind::None)
        return;
    const FileOpsContext context = fileOpsContext();
    const bool folder = t.kind == ManagerTarget::Kind::Folder;
    const QString path = folder ? Files_NodeFolder(t.nodePath, context.DataRoot) : t.unitPath;
    const QString name = folder ? Files_NodeText(t.nodePath) : m_items[m_item].Name;
    const std::optional<QString> answer =
        folder ? m_port.askText(LangText(575) + u'\n' + quotedName(name), LangText(576), name)
               : m_port.askText(LangText(578) + u'\n' + quotedName(name), LangText(579), name);
    if (!answer || Text_TrimBlanks(*answer).isEmpty())
        return;
    QString renamed;
    const FileOpsOutcome outcome = folder ? FileOps_RenameFolder(path, *answer, context, &renamed)
                                          : FileOps_RenameUnit(path, *answer, context, &renamed);
    if (outcome == FileOpsOutcome::Done)
        followMove(path, renamed);
    const QString nodePath = selectedNodePath();
    if (folder)
        reloadAt(outcome == FileOpsOutcome::Done
                     ? Files_NodeParent(nodePath) + u'\\' + Path_GetFileName(renamed)
                     : nodePath,
                 QString());
    else
        reloadAt(nodePath, outcome == FileOpsOutcome::Done ? renamed : path);
}
