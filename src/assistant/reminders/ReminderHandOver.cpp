#include "assistant/reminders/ReminderHandOver.h"

#include "shared/handover/TaskLine.h"

QString Reminder_TaskLine(const Reminder &reminder, const QString &userName, const QString &token) {
    QList<TaskLineTask> tasks;
    tasks.reserve(reminder.Tasks.size());
    for (const ReminderTask &task : reminder.Tasks)
        tasks.append(TaskLineTask{task.TestType, task.UnitFile, task.OptionFile});
    return TaskLine_Build(userName, token, tasks);
}
