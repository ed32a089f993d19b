#pragma once

#include "assistant/reminders/Reminder.h"

#include <QString>

// The task line that hands a reminder's tasks to the trainer (see shared/handover):
// the learner with a fresh one-time token, then the learning and test tasks in the
// reminder's order; tasks of another TestType are left out.
QString Reminder_TaskLine(const Reminder &reminder, const QString &userName, const QString &token);
