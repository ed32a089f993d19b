#pragma once

#include "assistant/files/FileHandler.h"

#include <QDialog>

#include <memory>

class QAbstractItemView;
class QAction;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QToolBar;
class QToolButton;
class QTreeView;

namespace AssistantFiles {

class FileListModel;

// The views of the file list, chosen from the drop-down of toolbar button 12.
enum class FileListView { LargeIcons = 0, SmallIcons = 1, List = 2, Details = 3 };

// The Assistant's file dialog: a places list and a folder tree on the left, the files of
// the folder shown on the right, the file name box, the file type list, OK and cancel, the
// toolbar of its small file management, and the extras of its purpose (the "only unknown
// words" box for a reminder's unit, the unit's description and notes for an export). Its
// rules are FileHandler's: the window passes on what the user does and shows the state
// that results. What OK does for a word list (load, save, export) is the caller's
// FileDialogActions; the dialog closes when it succeeded.
//
// Open it with exec() (or FileDialog_Run); fileResult() holds the choice and the folder
// shown last, whatever way the dialog was closed.
class frmFileHandler : public QDialog {
    Q_OBJECT
public:
    frmFileHandler(FileDialogRequest request, FileDialogActions *actions = nullptr, QWidget *parent = nullptr);
    ~frmFileHandler() override;

    const FileHandler &handler() const { return *m_handler; }
    FileDialogResult fileResult() const;
    // The toolbar's button with this number (1 to 12; nullptr for the separators).
    QAction *toolButton(int number) const;
    FileListView view() const { return m_view; }
    void setView(FileListView view);
    // Shows folder as if it was chosen in the folder tree (refused as there).
    void folderChosen(const QString &folder);
    // The file list as the view shown shows it.
    QAbstractItemView *fileList() const;

    // The controls, named as the dialog's parts are known.
    QToolBar *tbToolBar = nullptr;
    QToolButton *cmdView = nullptr;
    QComboBox *cboPlaces = nullptr;
    QTreeView *tvFolders = nullptr;
    QListView *lvIcons = nullptr;   // the icon and list views
    QTreeView *lvDetails = nullptr; // the details view: name and date
    QLineEdit *txtFileName = nullptr;
    QComboBox *cboFileType = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QCheckBox *CheckOnlyUnknown = nullptr; // purpose 4
    QGroupBox *Frame = nullptr;            // purpose 5: the unit's properties
    QLineEdit *txtDescription = nullptr;
    QPlainTextEdit *txtNotes = nullptr;

private:
    class DialogAsk;

    void buildControls();
    void Texts_Set();
    void showState();
    void showFolderInTree();
    void run(void (FileHandler::*call)());
    void folderClicked(const QModelIndex &index);
    void placeChosen(int index);
    void fileClicked(const QModelIndex &index);
    void fileDoubleClicked(const QModelIndex &index);
    void cleanExportBox(bool notes);
    void okClicked();

    std::unique_ptr<DialogAsk> m_ask;
    std::unique_ptr<FileHandler> m_handler;
    QFileSystemModel *m_folders = nullptr;
    QSortFilterProxyModel *m_folderFilter = nullptr;
    FileListModel *m_files = nullptr;
    QList<FilePlace> m_places;
    QList<QAction *> m_buttons; // by number - 1
    FileListView m_view = FileListView::Details;
    int m_listVersion = -1;
    bool m_showing = false;
};

// Opens the dialog modally over parent and returns what it gave.
FileDialogResult FileDialog_Run(const FileDialogRequest &request, FileDialogActions *actions, QWidget *parent);

} // namespace AssistantFiles
