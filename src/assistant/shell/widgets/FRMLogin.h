#pragma once

#include <QDialog>
#include <QPixmap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RememberedPasswordBox;
struct Assistant;

// The Assistant's login: one of the trainer's learners is chosen from a list (new learners
// are made in the trainer only) and logs in with the trainer's password. A learner who
// chose to stay logged in finds the remembered login in the password box. The command
// line's learner is chosen when the dialog is first activated, and logged in at once only
// when that learner stays logged in.
//
// exec() gives Accepted after a successful login (UserNumber and LastUser set, the
// learner's folders exist; the main window does the rest) and Rejected when the learner
// chose to end the program (QuitRequested is then set).
class FRMLogin : public QDialog {
    Q_OBJECT
public:
    FRMLogin(Assistant &assistant, QWidget *parent);

    // Chooses learner slot (0: nobody): the password box shows the remembered login for a
    // learner who stays logged in, else it is emptied.
    void Users_LoadUserSettings(int slot);

    // True while the password box stands for the remembered login.
    bool showsSavedPassword() const;

    QComboBox *userBox() const { return cmbUser; }
    QLineEdit *passwordBox() const { return txtPassword; }
    QPushButton *okButton() const { return cmdOK; }
    QPushButton *closeButton() const { return cmdClose; }
    // 0 user name, 1 password, 2 the note that learners are made in the trainer
    QLabel *label(int index) const { return lblLabels[index]; }

protected:
    void reject() override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cmdOK_Click();
    void cmbUser_Change(int index);
    void Input_Check();
    void AutoLogin_Check();

    Assistant &m_assistant;
    RememberedPasswordBox *m_password = nullptr;
    bool m_german = false;
    QPixmap m_background;

    QComboBox *cmbUser = nullptr;
    QLineEdit *txtPassword = nullptr;
    QLabel *lblLabels[3] = {};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdClose = nullptr;
};
