#include "assistant/shell/widgets/frmInfo.h"

#include "assistant/shell/widgets/AssistantArtwork.h"
#include "shared/Deployment.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmInfo::frmInfo(const QString &title, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(LangText(994));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Pixels_Scaled(16), Pixels_Scaled(12), Pixels_Scaled(16), Pixels_Scaled(12));
    column->setSpacing(Pixels_Scaled(8));

    auto *head = new QHBoxLayout;
    auto *picture = new QLabel(this);
    picture->setPixmap(AssistantArtwork_AppIcon().pixmap(Pixels_Scaled(48), Pixels_Scaled(48)));
    head->addWidget(picture, 0, Qt::AlignTop);
    lblTitle = new QLabel(title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);
    head->addWidget(lblTitle, 1);
    column->addLayout(head);

    lblText = new QLabel(LangText(996) + QStringLiteral("\n\n") + LangText(995), this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setMinimumWidth(Pixels_Scaled(320));
    column->addWidget(lblText);

    const QString address = QString::fromLatin1(Deployment::WebPageAssistant);
    lblLink = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblLink->setCursor(Qt::PointingHandCursor);
    connect(lblLink, &QLabel::linkActivated, this, [](const QString &link) { Shell_Open(link); });
    column->addWidget(lblLink);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(LangText(997), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cmdOK);
    column->addLayout(buttons);
}

void frmInfo::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    Forms_CentreOnScreen(this);
}
