#pragma once

#include "assistant/reminders/Reminder.h"

// Reminders as the tests need them.

inline Reminder sampleOnce(const char *date, const char *time, const char *description = "", int active = 1) {
    Reminder r;
    r.Active = active;
    r.Kind = ReminderOnce;
    r.OnceDate = date;
    r.OnceTime = time;
    r.Description = description;
    return r;
}

inline Reminder sampleRegular(int dayCode, const char *time, const char *description = "", int active = 1) {
    Reminder r;
    r.Active = active;
    r.Kind = ReminderRegular;
    r.DayCode = dayCode;
    r.RegularTime = time;
    r.Description = description;
    return r;
}
