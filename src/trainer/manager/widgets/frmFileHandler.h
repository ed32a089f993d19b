#pragma once

#include "trainer/manager/UnitManager.h"

#include <QDialog>
#include <QList>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class ManagerLineEdit;
class ManagerTextEdit;

// The unit manager: the dialog through which units are opened, saved and chosen for study.
// It shows the logged-in user's folders as a tree, the units of the chosen folder as a
// list, a file name box, the action button of the mode (context.Mode) and, on request, the
// chosen unit's properties. Its rules are UnitManager's: the window passes on what the
// user does and shows the controls' state that results. exec() shows it modally; what
// happens outside the dialog (the editor, the study pages, the status line, the recent
// files) goes through the port.
class frmFileHandler : public QDialog {
    Q_OBJECT
public:
    frmFileHandler(ManagerContext context, UnitManagerPort &port, QWidget *parent);
    ~frmFileHandler() override;

    const UnitManager &manager() const { return m_manager; }
    // The toolbar's button with this number (1 to 10; nullptr for the separators 3 and 9).
    QAction *toolButton(int number) const;

    // Closing, by any way: the unit manager's closing steps run once.
    void done(int result) override;

    // The controls, named as the dialog's parts are known.
    QToolBar *tbToolBar = nullptr;
    QTreeWidget *tvTreeView = nullptr;
    QTreeWidget *lvFileList = nullptr;
    ManagerLineEdit *txtFileName = nullptr;
    QCheckBox *CheckTendency = nullptr;
    QCheckBox *CheckOnlyUnknown = nullptr;
    std::array<QPushButton *, 3> cmdAction{}; // 0 action, 1 cancel, 2 details
    QGroupBox *Frame = nullptr;
    ManagerLineEdit *txtDescription = nullptr; // the description property
    ManagerTextEdit *txtIntro = nullptr;       // the introduction property
    std::array<QLabel *, 4> LblLabel{};        // 0 description, 1 introduction, 2 file name, 3 note

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class DialogPort;

    void buildControls();
    void GUI_Initialize();
    void FileStructure_Load();
    void Files_UnitsGetAll();
    void Files_ShowAll(); // the tree and the list, after a file operation
    void ToolBarAndButtons_Show();
    void selectCurrent();
    void cmdAction_Click(int index);
    void toolButton_Click(int number);
    void nodeChosen(QTreeWidgetItem *item);
    void itemChosen(QTreeWidgetItem *item);
    void propertiesEdited();
    void focusFileName();
    // Runs a call into the unit manager; events let in meanwhile do not call it again.
    template <typename F> void run(F &&call);

    std::unique_ptr<DialogPort> m_port;
    UnitManager m_manager;
    QList<QTreeWidgetItem *> m_nodes; // tree items by node index
    std::array<QAction *, 11> m_buttons{};
    bool m_busy = false;    // a call into the unit manager runs
    bool m_showing = false; // the widgets are being brought in line with the controls
    bool m_closed = false;
};
