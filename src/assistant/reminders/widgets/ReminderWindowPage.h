#pragma once

#include "assistant/reminders/DueCheck.h"
#include "assistant/reminders/Reminder.h"
#include "assistant/reminders/widgets/ReminderUnitChoice.h"
#include "assistant/reminders/widgets/TrainerStart.h"
#include "assistant/shell/pages/ReminderPage.h"

#include <QList>

class Clock;
class ReminderTimer;
class QTreeWidgetItem;
struct Assistant;

// The reminder page at work: the logged-in learner's reminders in the list (with the
// icons of their state, refreshed at every tick), new, edit and delete, the tick of each
// line, the reminder file (read at login, written after every change), and the due check
// every ten seconds with a notification for each reminder that falls due, one after the
// other.
class ReminderWindowPage : public ReminderPage {
    Q_OBJECT
public:
    explicit ReminderWindowPage(AssistantPageHost &host, QObject *parent = nullptr);

    QWidget *Page_Build(QWidget *frame) override;
    void Command_Run(int toolbarPosition) override;
    void Timers_Set(bool on) override;
    void User_LoggedIn() override;
    bool Session_Leave(SessionLeave why) override;
    void UserSettings_Take() override;

    // Appointments_Init: reads the learner's reminder file into the list.
    void Appointments_Init();
    // Rebuilds the list from the reminders (icons and sort keys for the present moment).
    void Appointments_LoadToList();
    // The icons and the sort order of the lines for the present moment (at each tick).
    void Appointments_RefreshStates();
    // Appointments_Check: one tick of the due check, with the notifications.
    void Appointments_Check();
    // New reminder, edit the selected one, delete the selected one.
    void Appoint_New();
    void Appoint_Edit();
    void Appoint_DeleteSelected();

    const QList<Reminder> &reminders() const { return m_reminders; }
    ReminderTimer *timer() const { return m_timer; }

    // For tests: the clock of the list and the due check (nullptr: the system clock), the
    // stand-in of the file dialog, and where the trainer's lock is looked for.
    void setClock(const Clock *clock);
    void setUnitDialog(ReminderUnitDialog dialog) { m_unitDialog = std::move(dialog); }
    void setTrainerPlace(const TrainerPlace &place) { m_trainerPlace = place; }

private:
    Assistant *assistant() const;
    bool File_Save();
    void Editor_Run(const Reminder &buffer, int number);
    QWidget *dialogParent() const;
    void Announce(Announcement announcement, QList<Announcement> &waiting);
    bool Tasks_Start(const Reminder &reminder);
    QString Unit_Choose(QWidget *parent);
    void Item_Changed(QTreeWidgetItem *item, int column);
    void Selection_Changed();
    void Header_Clicked(int column);
    void Sort_Apply();
    void Status_Show(bool running);
    int selectedNumber() const;

    QList<Reminder> m_reminders;
    ReminderTimer *m_timer = nullptr;
    ReminderUnitDialog m_unitDialog;
    TrainerPlace m_trainerPlace;
    bool m_loggedIn = false;
    bool m_saveRefused = false; // a damaged file whose copy could not be kept is not written over
    bool m_filling = false;
    bool m_sorted = true;
    int m_sortColumn = SortColumn;
};
