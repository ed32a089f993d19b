#include "trainer/ui/widgets/InfoPage.h"

#include "shared/Deployment.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/WindowLook.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

InfoPage::InfoPage(Trainer &trainer, QObject *parent) : QObject(parent), m_trainer(trainer) {}

void InfoPage::Page_Build(QWidget *frame) {
    m_body = new QWidget(frame);
    QWidget *body = m_body;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(Pixels_Scaled(40), Pixels_Scaled(30), Pixels_Scaled(40), Pixels_Scaled(20));
    layout->setSpacing(Pixels_Scaled(6));
    for (int i = 0; i < int(lblInfo.size()); ++i) {
        lblInfo[i] = plainLabel(body, QStringLiteral("lblInfo_") + QString::number(i));
        lblInfo[i]->setWordWrap(true);
    }
    QFont product = lblInfo[0]->font();
    product.setBold(true);
    product.setPointSizeF(Points_Scaled(24));
    lblInfo[0]->setFont(product);
    setPlainLabel(lblInfo[0], QStringLiteral("Lexitor"));
    QFont version = lblInfo[8]->font();
    version.setBold(true);
    lblInfo[8]->setFont(version);
    QFont subtitle = lblInfo[1]->font();
    subtitle.setPointSizeF(Points_Scaled(11));
    lblInfo[1]->setFont(subtitle);

    // The maker's home page: a label that opens it when clicked.
    lblInfo[4]->setCursor(Qt::PointingHandCursor);
    QFont link = lblInfo[4]->font();
    link.setUnderline(true);
    lblInfo[4]->setFont(link);
    setTextColour(lblInfo[4], QColor(0, 0, 200));
    lblInfo[4]->installEventFilter(this);
    setPlainLabel(lblInfo[4], QString::fromLatin1(Deployment::WebPage(0)));
    lblInfo[7]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setPlainLabel(lblInfo[7], QString::fromLatin1(Deployment::SupportEmail));

    layout->addWidget(lblInfo[0]);
    layout->addWidget(lblInfo[8]);
    layout->addWidget(lblInfo[1]);
    layout->addSpacing(Pixels_Scaled(10));
    layout->addWidget(lblInfo[2]);
    layout->addSpacing(Pixels_Scaled(16));
    auto *addresses = new QGridLayout;
    addresses->setHorizontalSpacing(Pixels_Scaled(12));
    addresses->addWidget(lblInfo[3], 0, 0);
    addresses->addWidget(lblInfo[4], 0, 1);
    addresses->addWidget(lblInfo[6], 1, 0);
    addresses->addWidget(lblInfo[7], 1, 1);
    addresses->setColumnStretch(1, 1);
    layout->addLayout(addresses);
    layout->addSpacing(Pixels_Scaled(10));
    layout->addWidget(lblInfo[11]);
    layout->addStretch(1);
    layout->addWidget(lblInfo[9]);
    for (int unused : {5, 10})
        lblInfo[unused]->hide();
}

void InfoPage::Texts_Apply() {
    const std::pair<int, int> infoTexts[] = {{1, TextNo(90)}, {2, TextNo(91)}, {3, TextNo(92)},
                                             {6, TextNo(93)}, {11, TextNo(94)}};
    for (const auto &[label, text] : infoTexts)
        setPlainLabel(lblInfo[label], LangText(text));
    setPlainLabel(lblInfo[9], LangText(95) + QStringLiteral(" (Qt ") + QString::fromLatin1(qVersion())
                                  + u')');
    Info_GUIInitialize();
}

void InfoPage::Info_GUIInitialize() {
    setPlainLabel(lblInfo[8], QStringLiteral("Version ") + m_trainer.app.ProgramVersion);
}

bool InfoPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lblInfo[4] && event->type() == QEvent::MouseButtonRelease) {
        Web_OpenPage(0);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
