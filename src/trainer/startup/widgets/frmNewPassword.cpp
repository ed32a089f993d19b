#include "trainer/startup/widgets/frmNewPassword.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

void centreOnScreen(QWidget *window) {
    if (window->parentWidget())
        return; // a dialog with a parent is centred over it
    Forms_CentreOnScreen(window);
}

} // namespace

frmNewPassword::frmNewPassword(Mode mode, Trainer *trainer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_mode(mode),
      m_trainer(trainer) {
    setObjectName(QStringLiteral("frmNewPassword"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    const int margin = Twips_ToPixels(180);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(Twips_ToPixels(60));
    for (int i = 0; i < 2; ++i) {
        lblLabel[i] = new QLabel(this);
        lblLabel[i]->setTextFormat(Qt::PlainText);
        lblLabel[i]->setWordWrap(true);
        txtPassword[i] = new QLineEdit(this);
        txtPassword[i]->setEchoMode(QLineEdit::Password);
        txtPassword[i]->setObjectName(QStringLiteral("txtPassword%1").arg(i));
        lblLabel[i]->setBuddy(txtPassword[i]);
        if (i == 1)
            layout->addSpacing(Twips_ToPixels(60));
        layout->addWidget(lblLabel[i]);
        layout->addWidget(txtPassword[i]);
    }
    layout->addSpacing(Twips_ToPixels(120));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->setMinimumWidth(Twips_ToPixels(1335));
        buttons->addWidget(cmdButton[i]);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    layout->addLayout(buttons);
    cmdButton[0]->setDefault(true);
    cmdButton[0]->setAutoDefault(true);

    if (mode == Mode::Confirmation) {
        setWindowTitle(LangText(38));
        lblLabel[0]->setText(LangText(39));
        lblLabel[1]->hide();
        txtPassword[1]->hide();
        cmdButton[0]->setText(LangText(13));
        cmdButton[1]->setText(LangText(1));
    } else {
        setWindowTitle(LangText(700));
        lblLabel[0]->setText(LangText(701));
        lblLabel[1]->setText(LangText(702));
        cmdButton[0]->setText(LangText(703));
        cmdButton[1]->setText(LangText(704));
    }

    // A fixed border: the width is the dialog's, the height what the texts need.
    const int width = Twips_ToPixels(5400);
    setFixedWidth(width);
    layout->activate();
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height();
    setFixedHeight(std::max(height, layout->totalMinimumSize().height()));
    txtPassword[0]->setFocus();
    centreOnScreen(this);
}

void frmNewPassword::cmdButton_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    if (m_mode == Mode::Confirmation) {
        accept();
        return;
    }
    switch (User_ChangePassword(*m_trainer, txtPassword[0]->text(), txtPassword[1]->text())) {
    case PasswordChange::Changed:
        accept();
        break;
    case PasswordChange::Mismatch:
        txtPassword[0]->clear();
        txtPassword[1]->clear();
        txtPassword[0]->setFocus();
        break;
    case PasswordChange::TooShort:
    case PasswordChange::Failed:
        txtPassword[0]->setFocus();
        break;
    }
}

void frmNewPassword::reject() {
    if (m_mode == Mode::Confirmation)
        txtPassword[0]->clear();
    QDialog::reject();
}

std::optional<QString> frmNewPassword::askConfirmation(QWidget *parent) {
    frmNewPassword dialog(Mode::Confirmation, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.txtPassword[0]->text();
}

bool frmNewPassword::changePassword(Trainer &trainer, QWidget *parent) {
    if (!trainer.isLoggedIn())
        return false;
    frmNewPassword dialog(Mode::Change, &trainer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool User_Delete(Trainer &trainer, QWidget *parent) {
    if (!trainer.isLoggedIn())
        return false;
    QInputDialog prompt(parent);
    prompt.setObjectName(QStringLiteral("User_DeletePrompt"));
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setTextEchoMode(QLineEdit::Password);
    prompt.setWindowTitle(LangText(274));
    prompt.setLabelText(LangText(273));
    // The pack text is shown as it stands, never as markup.
    for (QLabel *label : prompt.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    std::optional<QString> typed;
    if (prompt.exec() == QDialog::Accepted)
        typed = prompt.textValue();
    return User_DeleteCurrent(trainer, typed);
}
