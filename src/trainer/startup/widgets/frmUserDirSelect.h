#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

// The choice of another base folder for the users' files, asked when the data root
// cannot be made in the current one. The "drive" list holds the file system root, the
// home folder and the mounted volumes; the tree shows the folders of the chosen one.
// There is only an OK button and no way to cancel.
class frmUserDirSelect : public QDialog {
    Q_OBJECT
public:
    frmUserDirSelect(const QString &startFolder, bool german, QWidget *parent = nullptr);

    // Shows the dialog modally; returns the chosen folder with a trailing "/".
    static QString choose(const QString &startFolder, bool german, QWidget *parent = nullptr);

    // The folder selected now, with a trailing "/".
    QString selectedFolder() const;
    // Selects a folder in the tree (its drive too).
    void selectFolder(const QString &folder);

protected:
    void reject() override {} // there is no way to cancel

private:
    void drives_Change(int index);
    void showDrive(const QString &root);
    void showSelected();

    QComboBox *drives = nullptr;
    QTreeView *dirs = nullptr;
    QFileSystemModel *m_model = nullptr;
    QLabel *lblInfo = nullptr;
    QLabel *lblSelected = nullptr; // the folder OK would choose
    QString m_root;                // the folder the tree shows
};
