#include "assistant/files/FileHandler.h"

#include "shared/errors/Messages.h"
#include "shared/files/FileNames.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"
#include "trainer/units/TextFilter.h"
#include "trainer/units/UnitVersions.h"
#include "trainer/units/VocTable.h"

#include <QDir>

FileDialogExportTexts FileDialog_ExportTexts(const QString &description, const QString &notes) {
    FileDialogExportTexts texts;
    texts.Description = QString(description).replace(u'"', u'\'').left(100);
    texts.Notes = Text_EncodeLineBreaks(QString(notes).replace(u'"', u'\'')).left(1000);
    return texts;
}

QString FileDialog_CleanExportBox(const QString &text, bool notes, bool *refused) {
    const TextFieldRule &rule = notes ? TextField_Intro : TextField_Description;
    bool dropped = false;
    QString clean = TextFilter_CleanPasted(text, rule, &dropped);
    const qsizetype before = clean.size();
    clean.remove(u'#');
    if (clean.size() != before)
        dropped = true;
    if (clean.size() > rule.maxLength) {
        clean.truncate(rule.maxLength);
        dropped = true;
    }
    if (refused)
        *refused = dropped;
    return clean;
}

FileHandler::FileHandler(FileDialogRequest request, FileDialogAsk &ask, FileDialogActions *actions)
    : m_request(std::move(request)), m_ask(ask), m_actions(actions ? actions : &m_noActions) {}

void FileHandler::open() {
    const QString start = FileDialog_StartFolder(m_request.CurrentFolder, m_request.UserDir, m_request.DataRoot,
                                                 insideOnly());
    m_history = {start};
    m_folder = start;
    Files_LoadList();
}

bool FileHandler::allowed(const QString &path) const {
    return !insideOnly() || FileDialog_IsInsideUserDir(path, m_request.UserDir);
}

void FileHandler::show(const QString &folder) {
    m_folder = folder;
    if (m_history.isEmpty() || m_history.last() != folder)
        m_history.append(folder);
    Files_LoadList();
}

void FileHandler::refuseFolder() {
    Message_Show(MessageIcon::Error, LangText(969) + u'\n' + m_request.UserDir);
    show(QDir::cleanPath(m_request.UserDir));
}

bool FileHandler::folderChosen(const QString &folder) {
    const QString path = QDir::cleanPath(folder);
    if (!allowed(path)) {
        refuseFolder();
        return false;
    }
    show(path);
    return true;
}

void FileHandler::back() {
    if (m_history.size() > 1)
        m_history.removeLast();
    const QString folder = m_history.last();
    if (!allowed(folder)) {
        refuseFolder();
        return;
    }
    m_folder = folder;
    Files_LoadList();
}

void FileHandler::up() {
    const QString parent = FileDialog_ParentFolder(m_folder);
    if (parent.isEmpty() || !allowed(parent))
        return;
    show(parent);
}

QString FileHandler::selectedPath() const {
    if (m_selected < 0 || m_selected >= m_entries.size())
        return QString();
    return Path_Join(m_folder, m_entries[m_selected].Name);
}

void FileHandler::fileSelected(int index) {
    m_selected = index >= 0 && index < m_entries.size() ? index : -1;
    if (m_selected >= 0)
        m_controls.FileName = m_entries[m_selected].Name;
    updateControls();
}

void FileHandler::fileNameEdited(const QString &text) {
    if (!purpose().NameEditable)
        return;
    m_controls.FileName = text;
    updateControls();
}

void FileHandler::onlyUnknownToggled(bool checked) {
    m_controls.OnlyUnknownChecked = checked && m_controls.OnlyUnknownEnabled;
}

void FileHandler::updateControls() {
    const QString path = selectedPath();
    const bool manages = m_request.Purpose <= PurposeAlarmSound;
    m_controls.BackEnabled = m_history.size() > 1;
    const QString parent = FileDialog_ParentFolder(m_folder);
    m_controls.UpEnabled = !parent.isEmpty() && allowed(parent);
    m_controls.FileButtonsEnabled = manages && !path.isEmpty();
    m_controls.PasteEnabled = m_clipboard.Operation != FileClipOperation::None && File_Exists(m_clipboard.Source);
    m_controls.OkEnabled = !m_controls.FileName.isEmpty();
    // A unit without its file of unknown words cannot be taken with them: the box is
    // unticked whenever it is disabled.
    m_controls.OnlyUnknownEnabled = purpose().ShowsOnlyUnknown && path.size() >= 5 &&
                                    FileLXU_CheckIfLX1Available(path);
    if (!m_controls.OnlyUnknownEnabled)
        m_controls.OnlyUnknownChecked = false;
}

void FileHandler::Files_LoadList() {
    m_entries = ::Files_LoadList(m_folder, purpose().Pattern, m_request.TimeFormatId,
                                 insideOnly() ? m_request.UserDir : QString());
    ++m_listVersion;
    m_selected = -1;
    m_controls.FileName.clear();
    updateControls();
}

void FileHandler::createFolder() {
    QString created;
    if (allowed(m_folder) && Folder_Create(m_folder, m_ask, &created) == FileOpOutcome::Done) {
        folderChosen(created);
        return;
    }
    Files_LoadList();
}

void FileHandler::deleteFile() {
    const QString path = selectedPath();
    if (path.isEmpty() || !m_controls.FileButtonsEnabled)
        return;
    if (File_Delete(path) == FileOpOutcome::Done && m_clipboard.Source == path)
        m_clipboard = {};
    Files_LoadList();
}

void FileHandler::renameFile() {
    const QString path = selectedPath();
    if (path.isEmpty() || !m_controls.FileButtonsEnabled)
        return;
    QString renamed;
    if (File_ReName(path, m_ask, &renamed) == FileOpOutcome::Done && m_clipboard.Source == path)
        m_clipboard.Source = renamed;
    Files_LoadList();
}

void FileHandler::cutFile() {
    const QString path = selectedPath();
    if (path.isEmpty() || !m_controls.FileButtonsEnabled)
        return;
    m_clipboard = {path, FileClipOperation::Move};
    m_entries.removeAt(m_selected);
    ++m_listVersion;
    m_selected = -1;
    m_controls.FileName.clear();
    updateControls();
}

void FileHandler::copyFile() {
    const QString path = selectedPath();
    if (path.isEmpty() || !m_controls.FileButtonsEnabled)
        return;
    m_clipboard = {path, FileClipOperation::Copy};
    updateControls();
}

void FileHandler::paste() {
    if (allowed(m_folder) && allowed(m_clipboard.Source) &&
        File_Paste(m_clipboard, m_folder) == FileOpOutcome::Done && m_clipboard.Operation == FileClipOperation::Move)
        m_clipboard = {};
    Files_LoadList();
}

bool FileHandler::accept(const QString &path) {
    m_result.Accepted = true;
    m_result.Path = path;
    return true;
}

bool FileHandler::ok(const QString &description, const QString &notes) {
    if (!m_controls.OkEnabled)
        return false;
    const QString name = purpose().NameEditable ? Text_TrimBlanks(m_controls.FileName) : m_controls.FileName;
    const QString path = Path_Join(m_folder, name);
    m_result = FileDialogResult();
    switch (m_request.Purpose) {
    case PurposeSaveWordList:
    case PurposeExportUnit: {
        if (!FileName_IsValid(name)) {
            Message_Show(MessageIcon::Error, LangText(12));
            return false;
        }
        if (!allowed(m_folder) || (insideOnly() && !Path_IsInside(path, m_request.UserDir))) {
            refuseFolder();
            return false;
        }
        if (m_request.Purpose == PurposeSaveWordList)
            return m_actions->wordList_Save(path) && accept(path);
        const FileDialogExportTexts texts = FileDialog_ExportTexts(description, notes);
        if (!m_actions->wordList_Export(path, texts.Description, texts.Notes))
            return false;
        m_result.Description = texts.Description;
        m_result.Notes = texts.Notes;
        return accept(path);
    }
    default:
        break;
    }
    if (!File_Exists(path)) {
        Message_Show(MessageIcon::Error, LangText(987));
        return false;
    }
    if (!allowed(path)) {
        refuseFolder();
        return false;
    }
    if (m_request.Purpose == PurposeLoadWordList)
        return m_actions->wordList_Load(path) && accept(path);
    if (m_request.Purpose == PurposeReminderUnit) {
        m_result.OnlyUnknown = m_controls.OnlyUnknownChecked && FileLXU_CheckIfLX1Available(path);
        return accept(m_result.OnlyUnknown ? path + u'*' : path);
    }
    return accept(path);
}

FileDialogResult FileHandler::result() const {
    FileDialogResult result = m_result;
    result.LastFolder = m_folder;
    return result;
}
