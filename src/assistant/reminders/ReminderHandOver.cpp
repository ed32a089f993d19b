#include "assistant/reminders/ReminderHandOver.h"

#include "shared/handover/HandOver.h"

QList<TaskLineTask> Reminder_TaskLineTasks(const Reminder &reminder) {
    QList<TaskLineTask> tasks;
    tasks.reserve(reminder.Tasks.size());
    for (const ReminderTask &task : reminder.Tasks)
        tasks.append(TaskLineTask{task.TestType, task.UnitFile, task.OptionFile});
    return tasks;
}

QString Reminder_TaskLine(const Reminder &reminder, const QString &userName, const QString &token) {
    return TaskLine_Build(userName, token, Reminder_TaskLineTasks(reminder));
}

QString Reminder_HandOverLine(const Reminder &reminder, SettingsStore &store, int slot, const QString &userName,
                              const QDateTime &now) {
    return HandOver_PrepareLine(store, slot, userName, Reminder_TaskLineTasks(reminder), now);
}
