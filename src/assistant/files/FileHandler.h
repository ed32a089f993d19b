#pragma once

#include "assistant/files/FileDialogOps.h"
#include "assistant/files/FileDialogPurposes.h"
#include "assistant/files/FileListing.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the Assistant's file dialog (frmFileHandler) without its window: the folder
// shown with its history, the file list, the file name box, the enabled states of the
// toolbar, the purpose's extras, the file operations and what OK does. The window shows
// controls() after every call and forwards what the user does.

// What the caller opens the dialog with. Folders use "/".
struct FileDialogRequest {
    int Purpose = PurposeLoadWordList; // FileDialogPurpose, 1 to 5
    QString CurrentFolder;             // AssistantState::CurrentFolder: where the dialog starts
    QString UserDir;                   // the logged-in learner's folder
    QString DataRoot;
    int TimeFormatId = 1;              // the date column's format
    QString ExportDescription;         // purpose 5: the boxes' first texts
    QString ExportNotes;               // line breaks as "\n" or "#"
};

// What the dialog gives back when it closes.
struct FileDialogResult {
    bool Accepted = false;   // closed by OK
    QString Path;            // the chosen file; purpose 4: followed by "*" when OnlyUnknown
    bool OnlyUnknown = false; // purpose 4: the unit's unknown words alone
    QString Description;     // purpose 5, prepared for the unit file (see FileDialog_ExportTexts)
    QString Notes;
    QString LastFolder;      // the folder shown last (also when cancelled): the new CurrentFolder
};

// What OK does for the purposes that act on the word list; the caller gives it. Each
// gets the full path of the chosen or typed file and returns true when it succeeded:
// the dialog then closes. The defaults do nothing and let the dialog close, so that a
// caller can act on result() instead.
class FileDialogActions {
public:
    virtual ~FileDialogActions() = default;
    // Purpose 1: load the word list at path (an existing file).
    virtual bool wordList_Load(const QString &path) {
        (void)path;
        return true;
    }
    // Purpose 2: save the word list as path (the folder and the name typed, which passed
    // FileName_IsValid; the extension is the word list code's to add); an existing file
    // is not replaced without asking.
    virtual bool wordList_Save(const QString &path) {
        (void)path;
        return true;
    }
    // Purpose 5: export the word list as the unit path (as for saving), with the prepared
    // description and notes.
    virtual bool wordList_Export(const QString &path, const QString &description, const QString &notes) {
        (void)path;
        (void)description;
        (void)notes;
        return true;
    }
};

// The export's texts as a unit file holds them: every double quote becomes "'", every
// line break of the notes (CR LF, CR or LF) becomes "#"; at most 100 and 1000 characters.
struct FileDialogExportTexts {
    QString Description;
    QString Notes;
};
FileDialogExportTexts FileDialog_ExportTexts(const QString &description, const QString &notes);

// The text of the description box (notes false) or the notes box as it may stand, after
// anything was typed, pasted or dropped into it: a double quote becomes "'", a "#" (the
// unit file's line break) and any character a unit file cannot hold are dropped, the
// description ends at a line break, and the text is cut to 100 or 1000 characters.
// refused is set when something was dropped or cut off.
QString FileDialog_CleanExportBox(const QString &text, bool notes, bool *refused);

// Toolbar buttons (1 to 12; 3, 7 and 11 are separators).
enum FileDialogButton : int {
    ButtonBack = 1,
    ButtonUp = 2,
    ButtonNewFolder = 4,
    ButtonDelete = 5,
    ButtonRename = 6,
    ButtonCut = 8,
    ButtonCopy = 9,
    ButtonPaste = 10,
    ButtonView = 12,
};

// The state of the dialog's controls.
struct FileHandlerControls {
    bool BackEnabled = false;
    bool UpEnabled = false;
    bool FileButtonsEnabled = false; // delete, rename, cut and copy
    bool PasteEnabled = false;
    QString FileName;                // the file name box
    bool OkEnabled = false;          // while the name box is not empty
    bool OnlyUnknownEnabled = false; // purpose 4: the chosen unit has its unknown words beside it
    bool OnlyUnknownChecked = false;
};

class FileHandler {
public:
    FileHandler(FileDialogRequest request, FileDialogAsk &ask, FileDialogActions *actions = nullptr);

    const FileDialogRequest &request() const { return m_request; }
    const FileDialogPurposeInfo &purpose() const { return FileDialog_PurposeInfo(m_request.Purpose); }
    // The folder shown (no trailing "/"), the folders visited (the start folder first).
    const QString &folder() const { return m_folder; }
    const QStringList &history() const { return m_history; }
    const QList<FileListEntry> &entries() const { return m_entries; }
    // Counts the changes of entries(), so that a window refills its list only then.
    int listVersion() const { return m_listVersion; }
    int selected() const { return m_selected; }
    const FileHandlerControls &controls() const { return m_controls; }
    const FileClipboard &fileClipboard() const { return m_clipboard; }

    // Opening: the start folder shown and listed (FileDialog_StartFolder).
    void open();

    // The folder tree or the places list chose folder. For purposes 4 and 5 a folder
    // outside the learner's folder is refused (text 969 and the learner's folder) and the
    // learner's folder is shown instead: false then.
    bool folderChosen(const QString &folder);
    // Button 1: the folder before this one of the history (the start folder at the most).
    void back();
    // Button 2: the parent folder; not above the root, nor out of the learner's folder
    // for purposes 4 and 5.
    void up();
    // The file list: the entry at index chosen (-1: none).
    void fileSelected(int index);
    // The name box was typed into (purposes 2 and 5).
    void fileNameEdited(const QString &text);
    void onlyUnknownToggled(bool checked);

    // The file operations of the toolbar; each ends with the list rebuilt.
    void createFolder(); // button 4: the new folder is shown
    void deleteFile();   // button 5
    void renameFile();   // button 6
    void cutFile();      // button 8: the file leaves the list until it is pasted
    void copyFile();     // button 9
    void paste();        // button 10

    // OK (also Enter in the name box while OK is enabled): true when the dialog closes,
    // result() then holds the choice. Purpose 5 takes the texts of its two boxes.
    bool ok(const QString &description = QString(), const QString &notes = QString());

    FileDialogResult result() const;

    // Files_LoadList: the list of the folder shown, the selection and the name box emptied.
    void Files_LoadList();

private:
    bool insideOnly() const { return purpose().InsideUserDir; }
    bool allowed(const QString &path) const;
    void show(const QString &folder);
    void refuseFolder();
    QString selectedPath() const;
    void updateControls();
    bool accept(const QString &path);

    FileDialogRequest m_request;
    FileDialogAsk &m_ask;
    FileDialogActions m_noActions;
    FileDialogActions *m_actions;
    QString m_folder;
    QStringList m_history;
    QList<FileListEntry> m_entries;
    int m_selected = -1;
    int m_listVersion = 0;
    FileClipboard m_clipboard;
    FileHandlerControls m_controls;
    FileDialogResult m_result;
};
