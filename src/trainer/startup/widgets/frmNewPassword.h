#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
struct Trainer;

// The password dialog, in two modes: confirming the password of a new user at the login
// (one masked box), or changing the logged-in user's password from the settings page
// (new password and its repetition).
class frmNewPassword : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Confirmation, Change };

    // Confirmation mode: the text typed and confirmed, nullopt when cancelled.
    static std::optional<QString> askConfirmation(QWidget *parent);

    // Change mode: true when the password was changed (and the settings saved).
    static bool changePassword(Trainer &trainer, QWidget *parent);

    frmNewPassword(Mode mode, Trainer *trainer, QWidget *parent);

    QLineEdit *passwordBox(int index) const { return txtPassword[index]; }
    QPushButton *button(int index) const { return cmdButton[index]; }
    QLabel *label(int index) const { return lblLabel[index]; }

protected:
    void reject() override;

private:
    void cmdButton_Click(int index);

    Mode m_mode;
    Trainer *m_trainer;
    QLabel *lblLabel[2] = {};
    QLineEdit *txtPassword[2] = {};
    QPushButton *cmdButton[2] = {};
};

// Deletes the logged-in user's account after asking for the password in a masked prompt
// (title text 274, text 273). True when the account was deleted; the caller then ends
// the session. A wrong password or a cancelled prompt does nothing.
bool User_Delete(Trainer &trainer, QWidget *parent);
