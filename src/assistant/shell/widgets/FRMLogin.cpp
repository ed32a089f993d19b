#include "assistant/shell/widgets/FRMLogin.h"

#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantLogin.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/SavedLogin.h"
#include "shared/ui/Forms.h"
#include "shared/ui/LoginLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

FRMLogin::FRMLogin(Assistant &assistant, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), m_assistant(assistant) {
    setObjectName(QStringLiteral("FRMLogin"));
    setModal(true);
    m_german = LangTexts_Current().ID == QStringLiteral("Deutsch");

    // Only the trainer's learners: a list to choose from, nothing to type.
    cmbUser = new QComboBox(this);
    cmbUser->setObjectName(QStringLiteral("cmbUser"));
    cmbUser->setEditable(false);
    for (int i = 1; i <= assistant.userCount(); ++i)
        cmbUser->addItem(assistant.users[i].Name);
    cmbUser->setCurrentIndex(-1);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);

    for (int i = 0; i < 3; ++i) {
        lblLabels[i] = new QLabel(this);
        lblLabels[i]->setObjectName(QStringLiteral("lblLabels%1").arg(i));
        lblLabels[i]->setTextFormat(Qt::PlainText);
        LoginLayout_SetLightText(lblLabels[i]);
    }
    lblLabels[0]->setBuddy(cmbUser);
    lblLabels[1]->setBuddy(txtPassword);
    lblLabels[2]->setWordWrap(true);

    const LoginButtons buttons = LoginLayout_MakeButtons(this);
    cmdOK = buttons.ok;
    cmdClose = buttons.close;

    setWindowTitle(LangText(30));
    lblLabels[0]->setText(LangText(31));
    lblLabels[1]->setText(LangText(32));
    lblLabels[2]->setText(LangText(900));

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblLabels[0], 0, 0);
    grid->addWidget(cmbUser, 0, 1);
    grid->addWidget(lblLabels[1], 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    grid->addWidget(lblLabels[2], 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdClose);
    grid->addLayout(bottom, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    LoginLayout_Fix(this, grid);

    connect(cmbUser, &QComboBox::currentIndexChanged, this, &FRMLogin::cmbUser_Change);
    m_password = new RememberedPasswordBox(txtPassword, [this] { Input_Check(); });
    connect(txtPassword, &QLineEdit::textChanged, this, &FRMLogin::Input_Check);
    connect(cmdOK, &QPushButton::clicked, this, &FRMLogin::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FRMLogin::reject);

    Users_LoadUserSettings(Login_PreselectedUser(assistant));
    Input_Check();
}

bool FRMLogin::showsSavedPassword() const {
    return m_password->isShown();
}

void FRMLogin::Users_LoadUserSettings(int slot) {
    if (slot >= 1 && slot <= m_assistant.userCount()) {
        if (cmbUser->currentIndex() != slot - 1) {
            const QSignalBlocker blocker(cmbUser);
            cmbUser->setCurrentIndex(slot - 1);
        }
        m_password->setShown(Login_RemembersPassword(m_assistant.users[slot]));
        txtPassword->setFocus();
    } else {
        m_password->setShown(false);
        cmbUser->setFocus();
    }
}

void FRMLogin::cmbUser_Change(int index) {
    Users_LoadUserSettings(index + 1);
}

void FRMLogin::Input_Check() {
    cmdOK->setEnabled(Login_InputComplete(cmbUser->currentText(), txtPassword->text()));
}

void FRMLogin::cmdOK_Click() {
    if (!cmdOK->isEnabled())
        return;
    AssistantLoginInput input;
    input.name = cmbUser->currentText();
    input.savedPassword = m_password->isShown();
    if (!m_password->isShown())
        input.password = txtPassword->text();
    if (Login_Complete(m_assistant, input)) {
        accept();
        return;
    }
    if (!m_password->isShown()) {
        txtPassword->setFocus();
        txtPassword->selectAll();
    }
}

void FRMLogin::AutoLogin_Check() {
    const AutoLogin automatic = ::AutoLogin_Check(m_assistant.app, m_assistant.users);
    if (automatic.user == 0)
        return;
    Users_LoadUserSettings(automatic.user);
    if (automatic.logIn)
        QTimer::singleShot(0, this, [this] { cmdOK->click(); });
}

void FRMLogin::reject() {
    if (Message_Ask(MessageIcon::Question, LangText(901), LangText(30), MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return;
    m_assistant.state.QuitRequested = true;
    QDialog::reject();
}

void FRMLogin::paintEvent(QPaintEvent *event) {
    LoginLayout_PaintBackground(this, m_german, m_background);
    QDialog::paintEvent(event);
}

void FRMLogin::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        AutoLogin_Check();
}

void FRMLogin::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    Forms_CentreOnScreen(this);
    // Offscreen and some window managers never activate a dialog: the command line's
    // learner is taken when it is shown as well (it is taken once either way).
    QTimer::singleShot(0, this, [this] { AutoLogin_Check(); });
}
