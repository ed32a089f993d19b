#include "assistant/shell/widgets/FRMLogin.h"

#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantLogin.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/SavedLogin.h"
#include "shared/ui/Artwork.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// The login's own size; it grows only when the texts of a language pack need more room.
constexpr int LoginWidthTwips = 6900;
constexpr int LoginHeightTwips = 4650;
// The upper part of the background holds the logo and its lower edge three stripes; the
// controls sit between them.
constexpr double LogoBandShare = 0.28;
constexpr double StripesShare = 0.075;

void setLightText(QWidget *widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

} // namespace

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
        setLightText(lblLabels[i]);
    }
    lblLabels[0]->setBuddy(cmbUser);
    lblLabels[1]->setBuddy(txtPassword);
    lblLabels[2]->setWordWrap(true);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setEnabled(false);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    for (QPushButton *button : {cmdOK, cmdClose})
        button->setMinimumWidth(Twips_ToPixels(1215));

    setWindowTitle(LangText(30));
    lblLabels[0]->setText(LangText(31));
    lblLabels[1]->setText(LangText(32));
    lblLabels[2]->setText(LangText(900));
    cmdOK->setText(LangText(0));
    cmdClose->setText(LangText(7));

    const QSize base(Twips_ToPixels(LoginWidthTwips), Twips_ToPixels(LoginHeightTwips));
    auto *grid = new QGridLayout(this);
    const int side = Twips_ToPixels(360);
    auto setMargins = [&](int height) {
        grid->setContentsMargins(side, int(height * LogoBandShare) + Twips_ToPixels(120), side,
                                 int(height * StripesShare) + Twips_ToPixels(120));
    };
    setMargins(base.height());
    grid->setHorizontalSpacing(Twips_ToPixels(150));
    grid->setVerticalSpacing(Twips_ToPixels(90));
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

    const int width = std::max(base.width(), grid->totalMinimumSize().width());
    auto neededHeight = [&] {
        grid->invalidate();
        grid->activate();
        return grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->totalSizeHint().height();
    };
    int height = std::max(base.height(), neededHeight());
    if (height > base.height()) {
        setMargins(height);
        height = std::max(height, neededHeight());
    }
    setFixedSize(width, height);

    connect(cmbUser, &QComboBox::currentIndexChanged, this, &FRMLogin::cmbUser_Change);
    connect(txtPassword, &QLineEdit::textEdited, this, &FRMLogin::txtPassword_Edited);
    connect(txtPassword, &QLineEdit::textChanged, this, &FRMLogin::Input_Check);
    connect(cmdOK, &QPushButton::clicked, this, &FRMLogin::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FRMLogin::reject);

    Users_LoadUserSettings(Login_PreselectedUser(assistant));
    Input_Check();
}

void FRMLogin::Users_LoadUserSettings(int slot) {
    if (slot >= 1 && slot <= m_assistant.userCount()) {
        if (cmbUser->currentIndex() != slot - 1) {
            const QSignalBlocker blocker(cmbUser);
            cmbUser->setCurrentIndex(slot - 1);
        }
        setSavedPassword(Login_RemembersPassword(m_assistant.users[slot]));
        txtPassword->setFocus();
    } else {
        setSavedPassword(false);
        cmbUser->setFocus();
    }
}

void FRMLogin::setSavedPassword(bool shown) {
    m_savedPassword = shown;
    const QSignalBlocker blocker(txtPassword);
    txtPassword->setText(shown ? Login_SavedPasswordPlaceholder() : QString());
    Input_Check();
}

void FRMLogin::cmbUser_Change(int index) {
    Users_LoadUserSettings(index + 1);
}

void FRMLogin::txtPassword_Edited(const QString &text) {
    if (!m_savedPassword)
        return;
    // Whatever the edit was, the remembered login is gone: the box holds what was typed.
    m_savedPassword = false;
    const QSignalBlocker blocker(txtPassword);
    txtPassword->setText(Login_ReplacePlaceholder(text));
    Input_Check();
}

void FRMLogin::Input_Check() {
    cmdOK->setEnabled(Login_InputComplete(cmbUser->currentText(), txtPassword->text()));
}

void FRMLogin::cmdOK_Click() {
    if (!cmdOK->isEnabled())
        return;
    AssistantLoginInput input;
    input.name = cmbUser->currentText();
    input.savedPassword = m_savedPassword;
    if (!m_savedPassword)
        input.password = txtPassword->text();
    if (Login_Complete(m_assistant, input)) {
        accept();
        return;
    }
    if (!m_savedPassword) {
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
    if (m_background.isNull() || m_background.deviceIndependentSize().toSize() != size())
        m_background = Artwork_LoginBackground(m_german, size());
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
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
