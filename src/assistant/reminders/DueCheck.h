#pragma once

#include "assistant/reminders/Reminder.h"
#include "assistant/reminders/ReminderTime.h"

#include <QDate>
#include <QList>

#include <optional>

// When reminders fall due. Everything counts in wall-clock minutes (WallClock_MinuteIndex):
// the difference from now to a due point is the due point's minute index less now's, so it
// is 0 throughout the due minute and turns negative at the next minute boundary.

// The due point of a reminder on the day today: a one-time reminder's stored date and
// time; a regular one's time today when its DayCode matches today (0 to 6 the weekday,
// Monday 0; 7 to 37 the day of the month plus 6), else none. A kind other than 0 and 1, or
// a stored date or time that names no point in time (31.02.2025, 9:5, 25:00), has none.
std::optional<WallClock> Reminder_DuePoint(const Reminder &reminder, const QDate &today);

// Minutes from now to the due point (positive ahead), or nullopt without a due point.
std::optional<qint64> Reminder_MinutesUntil(const Reminder &reminder, const WallClock &now);

enum class DueState {
    NotDue,
    DueNow,  // its minute is now (heading text 948)
    Overdue, // a one-time reminder whose minute has passed (heading text 949)
};

// Whether an active reminder falls due now: in its own minute, or, for a one-time
// reminder, any time after it (the computer may have slept through it, or a modal window
// was open). A regular reminder whose minute has passed is not made up. Inactive
// reminders and those without a due point never fall due.
DueState Reminder_DueState(const Reminder &reminder, const WallClock &now);

// One reminder the due check found.
struct Announcement {
    int Number = 0;             // the reminder's number in the list, from 1
    DueState State = DueState::NotDue;
    QDate ShownDate;            // the date the notification shows: a regular one's is today
};

// Appointments_Check, one tick: reads the clock once, finds every reminder that falls due
// now, in list order, sets its Active to 0 and notes the minute it was announced in (a
// reminder ticked again within that minute is not announced a second time). The caller
// saves the list and shows the notifications one after the other.
QList<Announcement> Appointments_Check(QList<Reminder> &reminders, const Clock &clock);

// The due check runs only while a learner is logged in and no modal window is open.
bool Appointments_CheckRuns(bool learnerLoggedIn, bool modalWindowOpen);
