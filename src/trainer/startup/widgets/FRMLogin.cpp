#include "trainer/startup/widgets/FRMLogin.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RefusedCharNote.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/startup/widgets/Artwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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
        setLightText(lblLabels[i]);
    }
    lblLabels[0]->setBuddy(cmbUser);
    lblLabels[1]->setBuddy(txtPassword);
    lblLabels[2]->setWordWrap(true);
    setLightText(chkPassword);

    LBLVersion = new QLabel(this);
    LBLVersion->setObjectName(QStringLiteral("LBLVersion"));
    LBLVersion->setTextFormat(Qt::PlainText);
    setLightText(LBLVersion);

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

    // Texts.
    setWindowTitle(LangText(30));
    lblLabels[0]->setText(LangText(31));
    lblLabels[1]->setText(LangText(32));
    chkPassword->setText(LangText(33));
    lblLabels[2]->setText(LangText(34));
    cmdOK->setText(LangText(0));
    cmdClose->setText(LangText(7));
    LBLVersion->setText(LangText(2) + u' ' + trainer.app.ProgramVersion);

    // Layout below the logo band.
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

    // The window keeps its own size unless the texts need more; a taller window has taller
    // bands, so the margins follow the height once more.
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

    connect(cmbUser, &QComboBox::editTextChanged, this, &FRMLogin::cmbUser_Change);
    connect(txtPassword, &QLineEdit::textEdited, this, &FRMLogin::txtPassword_Edited);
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
        setSavedPassword(user.SavePassword && !user.Password.isEmpty());
    } else {
        chkPassword->setChecked(false);
        setSavedPassword(false);
    }
}

void FRMLogin::setSavedPassword(bool shown) {
    m_savedPassword = shown;
    const QSignalBlocker blocker(txtPassword);
    txtPassword->setText(shown ? Login_SavedPasswordPlaceholder() : QString());
    Input_Check();
}

void FRMLogin::cmbUser_Change(const QString &text) {
    Users_LoadUserSettings(User_Find(m_trainer.users, Text_TrimBlanks(text)));
}

void FRMLogin::txtPassword_Edited(const QString &text) {
    if (!m_savedPassword)
        return;
    // Whatever the edit was, the remembered password is gone: the box holds what was typed.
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
    LoginInput input;
    input.name = cmbUser->currentText();
    input.savedPassword = m_savedPassword;
    if (!m_savedPassword)
        input.password = txtPassword->text();
    input.savePassword = chkPassword->isChecked();
    const LoginConfirmation confirm =
        m_confirm ? m_confirm : LoginConfirmation([this] { return frmNewPassword::askConfirmation(this); });
    if (Login_Complete(m_trainer, input, confirm)) {
        accept();
        return;
    }
    if (!m_savedPassword) {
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
    if (m_background.isNull() || m_background.deviceIndependentSize().toSize() != size())
        m_background = Artwork_LoginBackground(m_german, size());
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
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
