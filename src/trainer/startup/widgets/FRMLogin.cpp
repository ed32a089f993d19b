#include "trainer/startup/widgets/FRMLogin.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"
#include "shared/ui/Forms.h"
#include "shared/ui/LoginLayout.h"
#include "shared/ui/RefusedCharNote.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>

#include <utility>

namespace {

// Keeps the characters a user name cannot hold out of the name box, whether typed or
// pasted; the rest of a pasted text stays, and the note tells what a name cannot hold.
// The clipboard itself is left alone.
class UserNameValidator : public QValidator {
public:
    UserNameValidator(RefusedCharNote *note, QObject *parent) : QValidator(parent), m_note(note) {}
    State validate(QString &input, int &pos) const override {
        if (Login_RemoveRefusedNameChars(input, pos))
            m_note->refused();
        return Acceptable;
    }

private:
    RefusedCharNote *m_note;
};

} // namespace

FRMLogin::FRMLogin(Trainer &trainer, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), m_trainer(trainer) {
    setObjectName(QStringLiteral("FRMLogin"));
    setModal(true);
    m_german = Login_UsesGermanPicture(trainer.app);

    cmbUser = new QComboBox(this);
    cmbUser->setObjectName(QStringLiteral("cmbUser"));
    cmbUser->setEditable(true);
    cmbUser->setInsertPolicy(QComboBox::NoInsert);
    // Names are told apart by letter case: no completion that could change what is typed.
    cmbUser->setCompleter(nullptr);
    nameNote = new RefusedCharNote(cmbUser->lineEdit(), LangText(2190));
    cmbUser->setValidator(new UserNameValidator(nameNote, cmbUser));
    for (int i = 1; i <= trainer.userCount(); ++i)
        cmbUser->addItem(trainer.users[i].Name);
    cmbUser->setCurrentIndex(-1);
    cmbUser->setEditText(QString());

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);

    chkPassword = new QCheckBox(this);
    chkPassword->setObjectName(QStringLiteral("chkPassword"));

    for (int i = 0; i < 3; ++i) {
        lblLabels[i] = new QLabel(this);
        lblLabels[i]->setObjectName(QStringLiteral("lblLabels%1").arg(i));
        lblLabels[i]->setTextFormat(Qt::PlainText);
        LoginLayout_SetLightText(lblLabels[i]);
    }
    lblLabels[0]->setBuddy(cmbUser);
    lblLabels[1]->setBuddy(txtPassword);
    lblLabels[2]->setWordWrap(true);
    LoginLayout_SetLightText(chkPassword);

    LBLVersion = new QLabel(this);
    LBLVersion->setObjectName(QStringLiteral("LBLVersion"));
    LBLVersion->setTextFormat(Qt::PlainText);
    LoginLayout_SetLightText(LBLVersion);

    const LoginButtons buttons = LoginLayout_MakeButtons(this);
    cmdOK = buttons.ok;
    cmdClose = buttons.close;

    // Texts.
    setWindowTitle(LangText(30));
    lblLabels[0]->setText(LangText(31));
    lblLabels[1]->setText(LangText(32));
    chkPassword->setText(LangText(33));
    lblLabels[2]->setText(LangText(34));
    LBLVersion->setText(LangText(2) + u' ' + trainer.app.ProgramVersion);

    // Layout below the logo band.
    auto *grid = new QGridLayout(this);
    grid->addWidget(lblLabels[0], 0, 0);
    grid->addWidget(cmbUser, 0, 1);
    grid->addWidget(lblLabels[1], 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    grid->addWidget(chkPassword, 2, 1);
    grid->addWidget(lblLabels[2], 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(LBLVersion, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdClose);
    grid->addLayout(bottom, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    LoginLayout_Fix(this, grid);

    connect(cmbUser, &QComboBox::editTextChanged, this, &FRMLogin::cmbUser_Change);
    m_password = new RememberedPasswordBox(txtPassword, [this] { Input_Check(); });
    connect(txtPassword, &QLineEdit::textChanged, this, &FRMLogin::Input_Check);
    connect(cmdOK, &QPushButton::clicked, this, &FRMLogin::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FRMLogin::reject);

    const int last = trainer.app.LastUser;
    if (last >= 1 && last <= trainer.userCount())
        cmbUser->setCurrentIndex(last - 1); // loads the user's settings
    autoLogin_Prepare();
    Input_Check();
    if (cmbUser->currentText().isEmpty())
        cmbUser->setFocus();
    else
        txtPassword->setFocus();
}

bool FRMLogin::showsSavedPassword() const {
    return m_password->isShown();
}

QLabel *FRMLogin::refusedCharNote() const {
    return nameNote;
}

void FRMLogin::autoLogin_Prepare() {
    HandOverIntake &handOver = m_trainer.handOver;
    if (handOver.User.isEmpty())
        return;
    // The learner named by the hand-over is chosen (the hand-over names only known learners).
    // An accepted one-time token logs that learner in at once, for this one attempt only;
    // otherwise the learner types the password as always.
    cmbUser->setEditText(handOver.User);
    if (handOver.LoginApproved && User_Find(m_trainer.users, handOver.User) > 0)
        m_autoLoginName = handOver.User;
    handOver.LoginApproved = false;
}

void FRMLogin::Users_LoadUserSettings(int slot) {
    if (slot >= 1 && slot <= m_trainer.userCount()) {
        const UserSettings &user = m_trainer.users[slot];
        if (Text_TrimBlanks(cmbUser->currentText()) != user.Name) {
            const QSignalBlocker blocker(cmbUser);
            cmbUser->setEditText(user.Name);
        }
        chkPassword->setChecked(user.SavePassword);
        // A typed password belongs to the name it was typed for: the box shows the saved
        // password of this user, or nothing.
        m_password->setShown(user.SavePassword && !user.Password.isEmpty());
    } else {
        chkPassword->setChecked(false);
        m_password->setShown(false);
    }
}

void FRMLogin::cmbUser_Change(const QString &text) {
    Users_LoadUserSettings(User_Find(m_trainer.users, Text_TrimBlanks(text)));
}

void FRMLogin::Input_Check() {
    cmdOK->setEnabled(Login_InputComplete(cmbUser->currentText(), txtPassword->text()));
}

void FRMLogin::cmdOK_Click() {
    if (!cmdOK->isEnabled())
        return;
    LoginInput input;
    input.name = cmbUser->currentText();
    input.savedPassword = m_password->isShown();
    if (!m_password->isShown())
        input.password = txtPassword->text();
    input.savePassword = chkPassword->isChecked();
    const LoginConfirmation confirm =
        m_confirm ? m_confirm : LoginConfirmation([this] { return frmNewPassword::askConfirmation(this); });
    if (Login_Complete(m_trainer, input, confirm)) {
        accept();
        return;
    }
    if (!m_password->isShown()) {
        txtPassword->setFocus();
        txtPassword->selectAll();
    }
}

void FRMLogin::reject() {
    if (Message_Ask(MessageIcon::Question, LangText(35), LangText(30), MessageButtons::YesNo) ==
        MessageAnswer::Yes)
        QDialog::reject();
}

void FRMLogin::paintEvent(QPaintEvent *event) {
    LoginLayout_PaintBackground(this, m_german, m_background);
    QDialog::paintEvent(event);
}

void FRMLogin::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    Forms_CentreOnScreen(this);
    if (!m_autoLoginName.isEmpty()) {
        const QString name = std::exchange(m_autoLoginName, QString());
        QTimer::singleShot(0, this, [this, name] {
            if (Login_CompleteHandedOver(m_trainer, name))
                accept();
        });
    }
}
