#pragma once

#include "trainer/startup/Login.h"
#include "trainer/startup/widgets/frmNewPassword.h"

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RefusedCharNote;
class RememberedPasswordBox;
struct Trainer;

// The login dialog: a frameless window with the program's background picture, where a
// known user logs in and a new user is created by typing a new name and a password.
// exec() gives Accepted after a successful login (CurrentUser and LastUser set, the
// user's folders exist) and Rejected when the user chose to end the program.
class FRMLogin : public QDialog {
    Q_OBJECT
public:
    FRMLogin(Trainer &trainer, QWidget *parent);

    // Fills the dialog from the record of user slot (0: no user): the check box from the
    // user's SavePassword, the password box with the remembered-login placeholder when the
    // user saved the password, else empty (a password typed before is dropped).
    void Users_LoadUserSettings(int slot);

    // Replaces the window that confirms a new user's password (tests, other programs).
    void setConfirmation(LoginConfirmation confirmation) { m_confirm = std::move(confirmation); }

    // True while the password box stands for the remembered password.
    bool showsSavedPassword() const;

    QComboBox *userBox() const { return cmbUser; }
    QLineEdit *passwordBox() const { return txtPassword; }
    QCheckBox *savePasswordBox() const { return chkPassword; }
    QPushButton *okButton() const { return cmdOK; }
    QPushButton *closeButton() const { return cmdClose; }
    QLabel *versionLabel() const { return LBLVersion; }
    // The note shown under the name box when a character was refused.
    QLabel *refusedCharNote() const;
    // 0 user name, 1 password, 2 the hint for new users
    QLabel *label(int index) const { return lblLabels[index]; }

protected:
    void reject() override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cmdOK_Click();
    void cmbUser_Change(const QString &text);
    void Input_Check();
    // The learner of a task hand-over (trainer.handOver) is chosen, and logged in at once
    // when the Assistant's one-time token was accepted.
    void autoLogin_Prepare();

    Trainer &m_trainer;
    LoginConfirmation m_confirm;
    RememberedPasswordBox *m_password = nullptr;
    QString m_autoLoginName; // the handed-over learner logged in once the dialog shows
    bool m_german = false;
    QPixmap m_background;

    QComboBox *cmbUser = nullptr;
    RefusedCharNote *nameNote = nullptr;
    QLineEdit *txtPassword = nullptr;
    QCheckBox *chkPassword = nullptr;
    QLabel *LBLVersion = nullptr;
    QLabel *lblLabels[3] = {};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdClose = nullptr;
};
