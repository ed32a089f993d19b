#pragma once

#include "assistant/shell/pages/AssistantPage.h"

#include <QObject>

class AssistantPageHost;
class QPushButton;
class QTreeWidget;

// The reminder page ("Lern-Timer"): the list of reminders (when, what, and a hidden column
// the list is sorted by) with its buttons new, edit and delete. Here the page has its
// controls and captions; what the reminders do comes with the reminders.
class ReminderPage : public QObject, public AssistantPage {
    Q_OBJECT
public:
    explicit ReminderPage(AssistantPageHost &host, QObject *parent = nullptr);

    QWidget *Page_Build(QWidget *frame) override;
    void Texts_Apply() override;
    QWidget *focusField() const override;

    // The hidden column the list is sorted by.
    static constexpr int SortColumn = 2;

    QTreeWidget *lvAppointments = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;

protected:
    AssistantPageHost &m_host;
};
