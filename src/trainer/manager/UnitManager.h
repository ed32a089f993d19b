#pragma once

#include "shared/lang/LangTexts.h"
#include "trainer/manager/StudyChoice.h"
#include "trainer/manager/UnitFileOps.h"
#include "trainer/manager/UnitList.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/manager/UnitTree.h"

#include <QString>

#include <array>
#include <optional>

class LearningRecordsStore;

// The unit manager's rules without its window (frmFileHandler): the folder tree and the
// unit list of the logged-in user, the enabled states of the toolbar and the buttons for
// each UnitLoadMode, the file name box, the properties, the "only unknown words" choice
// and the action button. The window shows controls() after every call and forwards the
// user's actions to the methods below.

// What the dialog needs besides opening and saving.
class UnitManagerPort : public UnitOpeningPort {
public:
    // The file name box takes the focus (after a refused name).
    virtual void focus_FileName() {}
    // The file name box takes the focus with its name selected, to be typed over (after
    // the learner declined to replace an existing unit).
    virtual void select_FileName() {}
    // The editor's file name is shown again in the status line (on closing in modes 1 and 2).
    virtual void editor_ShowFileName() {}
    // The learning records of a unit (the results window in its records-only mode).
    virtual void records_Show(const QString &unitPath) { (void)unitPath; }
    // Runs between folders and files of a long listing.
    virtual void keepResponsive() {}
    // An input box with prompt, title and a default answer; no value when cancelled.
    virtual std::optional<QString> askText(const QString &prompt, const QString &title, const QString &defaultText) {
        (void)prompt;
        (void)title;
        (void)defaultText;
        return std::nullopt;
    }
    // A unit or folder was renamed (stored paths): the recent files follow it.
    virtual void paths_Moved(const QString &oldStored, const QString &newStored) {
        (void)oldStored;
        (void)newStored;
    }
};

// Toolbar buttons (1 to 10; 3 and 9 are separators).
enum ManagerButton : int {
    ButtonUpperDir = 1,
    ButtonNewFolder = 2,
    ButtonCut = 4,
    ButtonCopy = 5,
    ButtonPaste = 6,
    ButtonDelete = 7,
    ButtonRename = 8,
    ButtonRecords = 10,
};

// The state of the dialog's controls.
struct ManagerControls {
    std::array<bool, 11> Button{}; // index = toolbar button number

    int ActionTextNo = 0;          // 560 save, 552 open or choose; 0 for the designed caption
    bool ActionEnabled = false;

    bool FileNameEditable = true;  // saving (and the designed state); read-only and grey otherwise
    QString FileName;

    bool TendencyVisible = true;   // "new learning records": saving only
    bool TendencyEnabled = false;
    bool TendencyChecked = true;

    bool OnlyUnknownVisible = false; // test list and learning only
    bool OnlyUnknownEnabled = false;
    bool OnlyUnknownChecked = false;

    bool PropertiesReadOnly = false; // read-only in modes 2 to 4
    QString Description;             // at most 100 characters
    QString Intro;                   // at most 1000 characters, line breaks as "\n"

    bool DetailsShown = false;       // the properties area is shown
    int DetailsTextNo = TextNo(554);       // 554 show, 555 hide
    int HeightTwips = 4485;          // 4485 without the properties, 6270 with them
};

// What a file operation would act on, derived from the focused pane and its selection.
struct ManagerTarget {
    enum class Kind { None, Folder, Unit };
    Kind kind = Kind::None;
    QString nodePath; // Folder: the folder's node path (never the user's own folder)
    QString unitPath; // Unit: full path of the unit file
};

struct ManagerContext {
    UnitOpeningContext Opening;   // data root, user, editor and study records, date source
    int Mode = LoadModeImport;    // UnitLoadMode
    int TimeFormatId = 0;
    bool *FileDialogDetails = nullptr; // the session's memory of the properties area
    LearningRecordsStore *Records = nullptr; // kept in step by the file operations
};

class UnitManager {
public:
    UnitManager(ManagerContext context, UnitManagerPort &port);

    // Opening the dialog: controls set up for the mode, the tree built, the user's own
    // folder selected and listed, the file name box empty.
    void open();

    const FolderTree &tree() const { return m_tree; }
    int selectedNode() const { return m_node; }
    const QList<UnitListItem> &items() const { return m_items; }
    int selectedItem() const { return m_item; }
    // The column (1 to 4) the list is sorted by: the name after every listing of a
    // folder, the clicked column after a heading was clicked.
    int sortColumn() const { return m_sortColumn; }
    const ManagerControls &controls() const { return m_controls; }
    int activePane() const { return m_activePane; }
    int mode() const { return m_context.Mode; }
    // The texts of a list item's columns (1 to 4).
    QString itemText(int item, int column) const;
    // The folder on disk of the selected node.
    QString selectedFolder() const;

    // Events of the window.
    void treeFocused();                 // ActivePane 0
    void nodeClicked(int node);         // lists that folder
    void gotoUpperDir();                // the parent of the selected folder
    void listFocused();                 // ActivePane 1
    void itemClicked(int item);
    void sortByColumn(int column);      // a column heading was clicked
    void fileNameEdited(const QString &text); // typed into the box (saving)
    void propertiesEdited(const QString &description, const QString &intro); // saving
    void tendencyToggled(bool checked);
    void onlyUnknownToggled(bool checked);
    void toggleDetails();
    void showRecords();                 // toolbar button 10
    // Cut or copy put a unit into the dialog's clipboard (stored path); paste follows it.
    void setFileClipboard(const QString &storedPath, int clipboardMode);
    const QString &fileClipboard() const { return m_clipboard; }
    int fileClipboardMode() const { return m_clipboardMode; }

    // The file operations of the toolbar (UnitFileOps), on the focused pane's selection.
    // Each ends with the tree and the list read again from disk, whatever happened.
    void createFolder();    // button 2: a folder inside the selected one
    void cutUnit();         // button 4: the unit leaves the list until it is pasted
    void copyUnit();        // button 5
    void pasteUnit();       // button 6: into the selected folder
    void deleteSelected();  // button 7: the selected folder or unit
    void renameSelected();  // button 8: the selected folder or unit

    // The action button (also double click and Enter, when it is enabled). True when the
    // dialog is to close; false when it stays open (a refused name, a declined
    // replacement of an existing unit, a failed save).
    bool action();
    // Closing (after the action or cancel): the unload steps.
    void close();

    // What a file operation of the toolbar acts on now.
    ManagerTarget target() const;

    // The unit path of the dialog: the selected folder, the file name box, ".lxu" (a name
    // typed for saving loses a trailing ".lxu" first; a listed name is taken as it stands).
    QString chosenPath() const;

private:
    void initialize();
    void loadStructure();
    void fillList();
    void refreshList();
    void refresh(int elementId);
    void setFileName(const QString &text);
    void showProperties();
    void checkLx1();
    bool saving() const { return m_context.Mode == LoadModeSave; }
    bool studyMode() const { return m_context.Mode == LoadModeTestList || m_context.Mode == LoadModeLearning; }
    bool listedUnitMatches(const QString &name) const;
    FileOpsContext fileOpsContext() const;
    QString selectedNodePath() const;
    void reloadAt(const QString &nodePath, const QString &unitPath);
    void followMove(const QString &oldPath, const QString &newPath);
    void forgetDeleted(const QString &path);

    ManagerContext m_context;
    UnitManagerPort &m_port;
    FolderTree m_tree;
    int m_node = -1;
    QList<UnitListItem> m_items;
    int m_item = -1;
    int m_sortColumn = 1;
    int m_activePane = 0;
    QString m_clipboard;
    int m_clipboardMode = 0;
    ManagerControls m_controls;
};
