#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
struct Trainer;

// The start dialog's first steps, each a button with a title and a description.
enum class StartCommand { None, NewUnit, TestUnit, Archive, HomePage, Questions, Manual, WebHelp };

// The start dialog: shortcuts to the first steps and the box for showing the dialog after
// every login. A button closes the dialog; the caller carries out the command chosen.
// The questions and the manual are local documents: when one is not installed, the dialog
// offers the maker's web site instead, and stays open when the learner declines.
class frmStartScreen : public QDialog {
    Q_OBJECT
public:
    static constexpr int CommandCount = 6;

    // showAtStart: what the box shows when the dialog opens.
    frmStartScreen(Trainer &trainer, bool showAtStart, QWidget *parent);

    StartCommand command() const { return m_command; }
    bool showAtStart() const;

    // Button 0 to 5 in the order of the commands, 6 close.
    QPushButton *actionButton(int i) const { return cmdAction[i]; }
    QLabel *titleLabel(int i) const { return lblTitle[i]; }
    QLabel *descriptionLabel(int i) const { return lblDescription[i]; }
    QCheckBox *showAtStartBox() const { return Check; }

private:
    void Action_Click(int i);

    Trainer &m_trainer;
    StartCommand m_command = StartCommand::None;

    QPushButton *cmdAction[CommandCount + 1] = {};
    QLabel *lblTitle[CommandCount] = {};
    QLabel *lblDescription[CommandCount] = {};
    QCheckBox *Check = nullptr;
};
