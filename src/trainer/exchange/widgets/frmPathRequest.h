#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The path of the spreadsheet program that the spreadsheet import's start button opens a
// file with. The search looks for the usual spreadsheet programs in the folders of PATH
// and their usual install places (never through a whole drive) and lists what it found;
// the "..." button chooses any program file.
class frmPathRequest : public QDialog {
    Q_OBJECT
public:
    frmPathRequest(const QString &path, const QString &title, QWidget *parent);

    // After apply: the path as it is to be kept (empty to clear it).
    QString path() const { return m_path; }

    // The controls, named as the dialog's parts are known.
    QLabel *lblLabel = nullptr;   // text 721
    QLineEdit *txtPath = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QLabel *lblSearch = nullptr;  // text 723, or what the search found not
    QListWidget *lstFound = nullptr;
    std::array<QPushButton *, 3> cmdCommand{}; // 0 cancel, 1 apply, 2 search

    // SearchProc_Start: the programs found, the first of them in the path box.
    void SearchProc_Start();

private:
    void cmdApply_Click();
    void browse();

    QString m_title;
    QString m_path;
};
