#pragma once

#include "assistant/reminders/Reminder.h"
#include "shared/handover/TaskLine.h"
#include "shared/settings/SettingsStore.h"

#include <QDateTime>
#include <QList>

#include <QString>

// The task line that hands a reminder's tasks to the trainer (see shared/handover):
// the learner with a fresh one-time token, then the learning and test tasks in the
// reminder's order; tasks of another TestType are left out.
QString Reminder_TaskLine(const Reminder &reminder, const QString &userName, const QString &token);

// The tasks of a reminder as the task line takes them.
QList<TaskLineTask> Reminder_TaskLineTasks(const Reminder &reminder);

// Files_LoadToLexitor's line: a new token for the learner in slot, its hash stored, and the
// reminder's task line. Empty when the store could not be written: nothing is handed over.
// The caller writes it to the params file (ParamsFile_Write) or hands it to the running
// trainer.
QString Reminder_HandOverLine(const Reminder &reminder, SettingsStore &store, int slot, const QString &userName,
                              const QDateTime &now = QDateTime::currentDateTimeUtc());
