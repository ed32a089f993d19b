#include "assistant/shell/pages/ReminderPage.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ReminderPage::ReminderPage(AssistantPageHost &host, QObject *parent) : QObject(parent), m_host(host) {}

QWidget *ReminderPage::Page_Build(QWidget *frame) {
    auto *page = new QWidget(frame);
    page->setObjectName(QStringLiteral("ReminderPage"));
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(Pixels_Scaled(4), Pixels_Scaled(2), Pixels_Scaled(4), Pixels_Scaled(4));
    row->setSpacing(Pixels_Scaled(6));

    lvAppointments = new QTreeWidget(page);
    lvAppointments->setObjectName(QStringLiteral("lvAppointments"));
    lvAppointments->setColumnCount(3);
    lvAppointments->setRootIsDecorated(false);
    lvAppointments->setAllColumnsShowFocus(true);
    lvAppointments->setColumnHidden(SortColumn, true);
    lvAppointments->header()->setSectionsMovable(false);
    row->addWidget(lvAppointments, 1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(Pixels_Scaled(3));
    cmdNew = new QPushButton(page);
    cmdNew->setObjectName(QStringLiteral("cmdNewReminder"));
    cmdEdit = new QPushButton(page);
    cmdEdit->setObjectName(QStringLiteral("cmdEditReminder"));
    cmdDelete = new QPushButton(page);
    cmdDelete->setObjectName(QStringLiteral("cmdDeleteReminder"));
    for (QPushButton *button : {cmdNew, cmdEdit, cmdDelete})
        buttons->addWidget(button);
    buttons->addStretch(1);
    row->addLayout(buttons);
    return page;
}

void ReminderPage::Texts_Apply() {
    lvAppointments->setHeaderLabels({LangText(941), LangText(942), QString()});
    cmdNew->setText(LangText(938));
    cmdEdit->setText(LangText(939));
    cmdDelete->setText(LangText(940));
}

QWidget *ReminderPage::focusField() const {
    return lvAppointments;
}
