#pragma once

#include "trainer/ui/TaskList.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
struct Trainer;

// What running a task reaches in the main window.
class TaskRunPort {
public:
    virtual ~TaskRunPort() = default;
    // Shows the task's page with its unit and option set chosen. False when the page could
    // not be shown or the unit not be loaded: the task stays and nothing starts.
    virtual bool task_Prepare(const TaskPick &task) = 0;
    // Presses the start button of the task's page.
    virtual void task_Start(TaskKind kind) = 0;
    // The tasks offered changed (the pages show their task buttons while tasks wait).
    virtual void tasks_Changed() = 0;
};

// The task window: the tasks handed over by the Assistant (tests first, then learning),
// the notes of tasks that were dropped, and the buttons to run, delete or close. A small
// window of the main window, not modal, centred and in front; it closes as soon as it is
// no longer the active window.
class frmTasks : public QDialog {
    Q_OBJECT
public:
    frmTasks(Trainer &trainer, TaskRunPort &port, QWidget *parent);

    // The captions from the language pack.
    void Texts_Apply();
    // Shows the window with the tasks offered and these notes (none: no notes shown).
    void GUI_OutPut(const QStringList &notes = {});
    // Rebuilds the list from the tasks offered; the first line is selected.
    void Tasks_Load();
    // Runs the selected task: its page, unit and option set are chosen, it is removed when
    // the check box is ticked, the window closes and the page's start button is pressed.
    void Task_Do();
    // Removes the task of the key (empty: the selected line's) and rebuilds the list.
    void Task_Delete(const QString &key = QString());

    QTreeWidget *taskList() const { return lvwTasks; }
    QCheckBox *deleteAfterRunBox() const { return chkDelete; }
    QPushButton *executeButton() const { return cmdExecute; }
    QPushButton *deleteButton() const { return cmdDelete; }
    QPushButton *closeButton() const { return cmdClose; }
    QLabel *notesLabel() const { return lblNotes; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString selectedKey() const;
    void buttons_Show();

    Trainer &m_trainer;
    TaskRunPort &m_port;
    bool m_wasActive = false;

    QLabel *lblNotes = nullptr;
    QTreeWidget *lvwTasks = nullptr;
    QCheckBox *chkDelete = nullptr;
    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClose = nullptr;
};
