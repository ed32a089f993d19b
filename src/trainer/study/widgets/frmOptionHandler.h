#pragma once

#include "trainer/study/OptionSets.h"
#include "trainer/study/widgets/StudyPageParts.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <optional>

class ManagerLineEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
struct Trainer;

// The option set dialog ("Optionssätze verwalten") of the learning and test pages.
//
// Save mode: the name box takes a name (the characters a file name cannot hold are refused
// with a beep and a note that names them), the list shows the sets of the page's kind; a click on a set copies its name
// into the box. Save writes the page's line under the name, asking first when a set of that
// name exists (the old set is replaced in one step, so a failed write keeps it).
//
// Manage mode: the name box and the save button are disabled; a set chosen in the list can
// be deleted after a question. Delete always acts on the chosen list entry, never on what the
// name box holds, so only a listed set inside the options folder can be deleted.
class frmOptionHandler : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Save, Manage };

    // line: the page's values in the form of a set file (only used in save mode).
    frmOptionHandler(Mode mode, OptionSetKind kind, const QString &optionsDir, const QString &line,
                     QWidget *parent);

    // The dialog in save mode, modal: the name the set was saved under, or nothing when the
    // dialog was cancelled (or closed after a failed delete).
    static std::optional<QString> OptionHandler_LoadSave(OptionSetKind kind, const QString &optionsDir,
                                                         const QString &line, QWidget *parent);
    // The dialog in manage mode, modal.
    static void OptionHandler_LoadManager(OptionSetKind kind, const QString &optionsDir, QWidget *parent);

    Mode mode() const { return m_mode; }
    // After a successful save: the set's name (without extension).
    const std::optional<QString> &savedName() const { return m_savedName; }

    // The controls, for the tests: cmdAction(0) save, (1) delete, (2) cancel.
    QListWidget *optionFiles() const { return lstOptionFiles; }
    ManagerLineEdit *fileNameBox() const { return txtFileName; }
    QPushButton *action(int index) const { return cmdAction[index]; }
    QLabel *label() const { return lblLabel; }

private:
    // Centres the dialog and sets its captions for the mode.
    void GUI_Initialize();
    // Fills the list with the sets of the kind, sorted.
    void Files_LoadToList();
    // The set chosen in the list (selected), or nullptr.
    QListWidgetItem *chosenSet() const;
    void cmdAction_Click(int index);
    void lstOptionFiles_Click(QListWidgetItem *item);
    void txtFileName_Change(const QString &text);
    void OptionFile_Save();
    void OptionFile_Delete(const QString &name, bool ask);

    Mode m_mode;
    OptionSetKind m_kind;
    QString m_optionsDir;
    QString m_line;
    std::optional<QString> m_savedName;

    QLabel *lblLabel = nullptr;
    ManagerLineEdit *txtFileName = nullptr;
    QListWidget *lstOptionFiles = nullptr;
    QPushButton *cmdAction[3] = {};
};

// The option set dialog as the learning and test pages call it (set on both pages by the
// main window). The dialogs open over the window of the page that asks, or over the window
// given here; nothing opens while nobody is logged in.
class OptionDialogs : public StudyPageOptionDialogs {
public:
    OptionDialogs(Trainer &trainer, QWidget *parent);

    std::optional<QString> OptionHandler_LoadSave(OptionSetKind kind, const QString &optionsDir,
                                                  const QString &line, QWidget *parent) override;
    void OptionHandler_LoadManager(OptionSetKind kind, const QString &optionsDir, QWidget *parent) override;

private:
    QWidget *owner(QWidget *parent) const;

    Trainer &m_trainer;
    QPointer<QWidget> m_parent;
};
